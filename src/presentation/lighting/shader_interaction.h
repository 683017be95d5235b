#pragma once
#include <memory>
#include <vector>

#include "engine/core/codec.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
}

namespace game {

/// A moving body that scenery bends away from: publishes its position and reach to every shader each frame as
/// "_InteractionPosition" (x, y, z in metres, radius in metres). The scenery shaders work the push out from it.
class ShaderInteractionObject final : public engine::Component {
  DESCRIBED(ShaderInteractionObject);

 private:
  void LateTick() override;
  void Disable() override;

  float _radius = 5;  // metres
};

enum class InteractType { None = 0, Push = 1, Squash = 2 };

}  // namespace game

template <>
struct engine::EnumNames<game::InteractType> {
  static constexpr bool kNamed = true;
  static constexpr std::pair<game::InteractType, const char*> kValues[] = {
      {game::InteractType::None, "None"}, {game::InteractType::Push, "Push"}, {game::InteractType::Squash, "Squash"}};
};

namespace game {

/// Scenery that reacts to a ShaderInteractionObject: when made, gives each of its renderers (and its children's) an
/// own copy of its material with the keywords switched on, and tells them its pivot and height as "Pivot". The pivot
/// is set once; a subject that moves later keeps its old one.
class ShaderInteractionSubject final : public engine::Component {
  DESCRIBED(ShaderInteractionSubject);

 public:
  ~ShaderInteractionSubject() override;
  const std::vector<engine::Material*>& Materials() const { return _materialsList; }

 private:
  void Awake() override;

  InteractType _interactType = InteractType::Push;
  bool _windInfluence = true;
  std::vector<engine::Material*> _materialsList;              // those that take the pivot
  std::vector<std::unique_ptr<engine::Material>> _instances;  // this subject's own copies
};

}  // namespace game
