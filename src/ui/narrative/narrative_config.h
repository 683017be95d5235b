#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/composition/scriptable_node_object.h"
#include "ui/narrative/narrative_steps.h"

namespace game {

/// One dialogue: its id (compared ignoring case) and its steps in playing order.
class NarrativeDialogData final : public ScriptableNodeObject {
  DESCRIBED(NarrativeDialogData);

 public:
  std::string ID;
  std::vector<std::shared_ptr<INarrativeStep>> NarrativeSteps;
};

/// Every dialogue of the game.
class NarrativeGlobalConfig final : public ScriptableNodeObject {
  DESCRIBED(NarrativeGlobalConfig);

 public:
  std::vector<engine::Ref<NarrativeDialogData>> Dialogs;
};

}  // namespace game
