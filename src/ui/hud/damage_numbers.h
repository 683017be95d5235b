#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/async.h"
#include "engine/scene/component.h"
#include "framework/assets/contracts.h"
#include "ui/widgets/text_instance.h"

namespace game {

class AssetsManager;
class AttackData;
class SimpleDamageReceiver;

/// One floating text while it shows. Whoever showed it may change it until it is gone; each change holds its fade
/// off for the whole hold again, so a number that counts up stays until its hits stop.
class PopUpText {
 public:
  PopUpText(std::string text, glm::vec4 color, float scale) : _text(std::move(text)), _color(color), _scale(scale) {}
  void Change(std::string text, glm::vec4 color, float scale);
  /// Faded out, cleared, or never shown for want of a text object.
  bool IsGone() const { return _gone; }
  const std::string& Text() const { return _text; }
  glm::vec4 Color() const { return _color; }
  float Scale() const { return _scale; }

 private:
  friend class PopUpTextController;
  std::string _text;
  glm::vec4 _color;
  float _scale;
  int _changes = 0;
  bool _gone = false;
  engine::Ref<TextInstance> _instance;
};

/// Floating texts: each rises from the spawn point with a small random offset, fades and goes back to its pool.
/// Disabling the controller takes every text it shows off the screen at once: the match's result leaves none behind.
class PopUpTextController final : public engine::Component {
  DESCRIBED(PopUpTextController);

 public:
  void Construct(AssetsManager& assetsManager) { _assetsManager = &assetsManager; }

  /// Shows `text` in `color` (white when absent) at `scale`, from `origin` or, without one, the spawn point.
  std::shared_ptr<PopUpText> ShowText(std::string text, std::optional<glm::vec4> color, float scale,
                                      std::optional<glm::vec3> origin = std::nullopt);

 private:
  void Disable() override;
  engine::Async<> Show(std::shared_ptr<PopUpText> popUp, glm::vec3 spawn);
  void Hide(PopUpText& popUp);

  std::shared_ptr<CatalogInstantiateContract<TextInstance>> _contract;
  engine::Ref<engine::Transform> _spawnPoint;
  float _moveY = 5;                // height a text rises, world units
  float _spawnRandomOffsetX = 12;  // largest random offsets, world units
  float _spawnRandomOffsetY = 2;
  float _spawnRandomOffsetZ = 6;
  float _objectLifetime = 5;  // seconds from appearance (or the last change) to release, scaled time
  AssetsManager* _assetsManager = nullptr;
  std::vector<std::shared_ptr<PopUpText>> _shown;
};

/// Turns the hits a receiver takes into floating numbers: the damage applied, red and larger for a critical hit
/// or a headshot. With a sum window, hits that follow one another that closely (a minigun's burst, a shotgun's
/// pellets) count up on one number instead of piling new ones onto each other; the sum is red once one of its hits
/// was.
class VisualizeDamageController final : public engine::Component {
  DESCRIBED(VisualizeDamageController);

 public:
  void DamageReceivedHandler(std::shared_ptr<AttackData> attackData);

 private:
  void Enable() override;
  void Disable() override;

  engine::Ref<SimpleDamageReceiver> _simpleDamageReceiver;
  engine::Ref<PopUpTextController> _popUpTextController;
  // Numbers may pop where the hit landed rather than at the spawn point: lifted and pulled toward the main camera,
  // so that the body they came from does not hide them.
  bool _fromHitPosition = false;
  float _hitLift = 0;    // metres up from the hit
  float _hitPull = 0;    // metres from the hit toward the camera
  float _sumWindow = 0;  // seconds of scaled time between hits that one number sums; 0 gives each hit its own

  std::shared_ptr<PopUpText> _sum;  // the number the last hit went to
  int _sumDamage = 0;
  bool _sumMarked = false;
  double _lastHitTime = 0;  // scaled time
};

}  // namespace game
