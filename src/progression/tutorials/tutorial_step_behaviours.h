#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "progression/tutorials/tutorial_step_anchor.h"

namespace engine {
class Label;
class NavMeshAgent;
class Rect;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class AbstractHandler;
class IAttributable;
class IAttribute;
class ITag;

/// Switches a list of handlers on when the step is due.
class TutorialStepActivateHandlers final : public ITutorialStepBehavior {
  DESCRIBED(TutorialStepActivateHandlers);

 public:
  void Activate() override;
  void Deactivate() override {}

 private:
  std::vector<engine::Ref<AbstractHandler>> _abstractHandlers;
};

/// Switches a list of handlers off when the step is due.
class TutorialStepDeactivateHandlers final : public ITutorialStepBehavior {
  DESCRIBED(TutorialStepDeactivateHandlers);

 public:
  void Activate() override;
  void Deactivate() override {}

 private:
  std::vector<engine::Ref<AbstractHandler>> _abstractHandlers;
};

/// Adds an attribute to an attributable when the step is due.
class TutorialStepAddAttribute final : public ITutorialStepBehavior {
  DESCRIBED(TutorialStepAddAttribute);

 public:
  void Activate() override;
  void Deactivate() override {}

 private:
  engine::Ref<IAttributable> _attributable;
  std::shared_ptr<ITag> _tag;
  std::shared_ptr<IAttribute> _attribute;
};

/// Takes an attribute out of an attributable when the step is due.
class TutorialStepRemoveAttribute final : public ITutorialStepBehavior {
  DESCRIBED(TutorialStepRemoveAttribute);

 public:
  void Activate() override;
  void Deactivate() override {}

 private:
  engine::Ref<IAttributable> _attributable;
  std::shared_ptr<ITag> _tag;
  std::shared_ptr<IAttribute> _attribute;
};

/// Lifts a UI element into another container (a highlight over a dimmed screen) while the step is due, keeping
/// where it is on screen; with `_autoDeactivate` it goes back to its parent and its anchored position afterwards.
class TutorialStepChangeTransform final : public ITutorialStepBehavior {
  DESCRIBED(TutorialStepChangeTransform);

 public:
  void Activate() override;
  void Deactivate() override;

 private:
  engine::Ref<engine::Rect> _target;
  engine::Ref<engine::Transform> _container;
  bool _autoDeactivate = false;
  engine::Ref<engine::Transform> _lastParent;
  glm::vec3 _startPosition{0};  // the anchored position, z = 0
};

/// Switches objects off while the step is due; with `_autoDeactive` back on afterwards.
class TutorialStepDisableObjects final : public ITutorialStepBehavior {
  DESCRIBED(TutorialStepDisableObjects);

 public:
  void Activate() override;
  void Deactivate() override;

 private:
  std::vector<engine::Ref<engine::SceneObject>> _objects;
  bool _autoDeactive = false;
};

/// Switches objects on while the step is due; with `_autoDeactive` off again afterwards.
class TutorialStepEnableObjects final : public ITutorialStepBehavior {
  DESCRIBED(TutorialStepEnableObjects);

 public:
  void Activate() override;
  void Deactivate() override;

 private:
  std::vector<engine::Ref<engine::SceneObject>> _objects;
  bool _autoDeactive = false;
};

/// Sets how fast a navigation agent walks when the step is due (a guide who slows down to be followed).
class TutorialStepSetNavigationSpeed final : public ITutorialStepBehavior {
  DESCRIBED(TutorialStepSetNavigationSpeed);

 public:
  void Activate() override;
  void Deactivate() override {}

 private:
  engine::Ref<engine::NavMeshAgent> _navigationAgent;
  float _speed = 0;  // metres per second
};

/// Shows a text on a label while the step is due; with `_autoReset` the label's earlier text comes back afterwards.
class TutorialStepSetText final : public ITutorialStepBehavior {
  DESCRIBED(TutorialStepSetText);

 public:
  void Activate() override;
  void Deactivate() override;

 private:
  engine::Ref<engine::Label> _textLabel;
  std::string _text;
  bool _autoReset = false;
  std::string _cachedText;
};

}  // namespace game
