#pragma once
#include <memory>

#include "engine/core/event.h"

namespace game {

class INarrativeStep;

/// The two announcements through which the narrative manager talks to whichever dialogue view the scene holds.
/// One pair per engine.
class NarrativeEvents {
 public:
  /// Show (true) or hide (false) the dialogue view.
  static engine::Event<bool>& OnNarrativeView();
  /// Play this step.
  static engine::Event<std::shared_ptr<INarrativeStep>>& OnStep();
};

}  // namespace game
