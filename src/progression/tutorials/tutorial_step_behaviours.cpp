/*
 * Carries out what a due step changes in the scene: handlers, attributes, a UI element's parent,
 * object visibility, agent speed or label text. The owning anchor calls Activate when the step
 * becomes due and Deactivate once it is done. The transform and text behaviours store the earlier
 * state for a later return, the object lists simply apply the opposite switch, and each does so
 * only if its flag is set. The other behaviours leave their change in place. Single targets have
 * to be assigned before activation, while empty entries in lists are skipped.
 */
#include "progression/tutorials/tutorial_step_behaviours.h"

#include "engine/canvas/label.h"
#include "engine/canvas/rect.h"
#include "engine/core/describe.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/attributes/attributable.h"
#include "framework/attributes/attribute_handler.h"

namespace game {

namespace {
void SetAll(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool active) {
  for (const auto& object : objects)
    if (object) object->SetActive(active);
}
}  // namespace

void TutorialStepActivateHandlers::Activate() {
  for (const auto& handler : _abstractHandlers)
    if (handler) handler->Activate();
}

void TutorialStepDeactivateHandlers::Activate() {
  for (const auto& handler : _abstractHandlers)
    if (handler) handler->Deactivate();
}

// The attribute stays after the step is done; taking it away needs a separate remove behaviour.
void TutorialStepAddAttribute::Activate() { _attributable->AddAttribute<ITag, IAttribute>(_tag, _attribute); }

void TutorialStepRemoveAttribute::Activate() { _attributable->RemoveAttribute<ITag, IAttribute>(_tag, _attribute); }

void TutorialStepChangeTransform::Activate() {
  engine::Transform& target = _target->GetTransform();
  // Parent and anchored position are read before the move, since SetParent replaces the one and
  // can alter the other.
  _lastParent = target.Parent();
  const glm::vec2 anchored = _target->AnchoredPosition();
  _startPosition = glm::vec3(anchored, 0);
  target.SetParent(_container.Get(), true);
}

void TutorialStepChangeTransform::Deactivate() {
  if (!_autoDeactivate) return;
  // The parent is restored first because an anchored position is relative to the parent; set under
  // the container, it would describe a different place.
  _target->GetTransform().SetParent(_lastParent.Get(), true);
  _target->SetAnchoredPosition(glm::vec2(_startPosition));
}

void TutorialStepDisableObjects::Activate() { SetAll(_objects, false); }

void TutorialStepDisableObjects::Deactivate() {
  // No earlier state is kept, so an object that was already off before the step is switched on as
  // well.
  if (_autoDeactive) SetAll(_objects, true);
}

void TutorialStepEnableObjects::Activate() { SetAll(_objects, true); }

void TutorialStepEnableObjects::Deactivate() {
  // Likewise, an object that was already on before the step ends up off.
  if (_autoDeactive) SetAll(_objects, false);
}

// The previous speed is not stored, so the new one lasts until something else sets it.
void TutorialStepSetNavigationSpeed::Activate() { _navigationAgent->SetSpeed(_speed); }

void TutorialStepSetText::Activate() {
  // Read before the new text replaces it. Stored even without _autoReset, which is consulted only
  // in Deactivate.
  _cachedText = _textLabel->Text();
  _textLabel->SetText(_text);
}

void TutorialStepSetText::Deactivate() {
  if (_autoReset) _textLabel->SetText(_cachedText);
}

}  // namespace game

#define TUTORIALS NAMESPACE("Implementations.Tutorials")
DESCRIBE(game::TutorialStepActivateHandlers, game::ITutorialStepBehavior, TUTORIALS, EDITOR_FIELD(_abstractHandlers));
DESCRIBE(game::TutorialStepDeactivateHandlers, game::ITutorialStepBehavior, TUTORIALS, EDITOR_FIELD(_abstractHandlers));
DESCRIBE(game::TutorialStepAddAttribute, game::ITutorialStepBehavior, TUTORIALS, EDITOR_FIELD(_attributable),
         EDITOR_FIELD(_tag), EDITOR_FIELD(_attribute));
DESCRIBE(game::TutorialStepRemoveAttribute, game::ITutorialStepBehavior, TUTORIALS, EDITOR_FIELD(_attributable),
         EDITOR_FIELD(_tag), EDITOR_FIELD(_attribute));
// The stored parent and position are not listed as editor fields, because Activate fills them in.
DESCRIBE(game::TutorialStepChangeTransform, game::ITutorialStepBehavior, TUTORIALS, EDITOR_FIELD(_target),
         EDITOR_FIELD(_container), EDITOR_FIELD(_autoDeactivate));
DESCRIBE(game::TutorialStepDisableObjects, game::ITutorialStepBehavior, TUTORIALS, EDITOR_FIELD(_objects),
         EDITOR_FIELD(_autoDeactive));
DESCRIBE(game::TutorialStepEnableObjects, game::ITutorialStepBehavior, TUTORIALS, EDITOR_FIELD(_objects),
         EDITOR_FIELD(_autoDeactive));
DESCRIBE(game::TutorialStepSetNavigationSpeed, game::ITutorialStepBehavior, TUTORIALS, EDITOR_FIELD(_navigationAgent),
         EDITOR_FIELD(_speed));
DESCRIBE(game::TutorialStepSetText, game::ITutorialStepBehavior, TUTORIALS, EDITOR_FIELD(_textLabel),
         EDITOR_FIELD(_text), EDITOR_FIELD(_autoReset));
