#pragma once
#include "engine/core/async.h"
#include "engine/core/cancel.h"
#include "engine/core/object.h"

namespace game {

/// One step of a match: a small object held in the lists of the match flow controller and assembled in scene data.
/// Its runs are tied to it, so they end when the controller that owns it goes.
class IGameplayBehaviour : public engine::Object {
 public:
  /// Performs the step; false means it failed (only the start list cares). `source` may be null, and a step that
  /// watches it ends early once it is cancelled.
  virtual engine::Async<bool> Execute(engine::CancelSource* source) = 0;
  /// Once for every step of all lists, before any step runs.
  virtual void Initialize() = 0;
  /// Undoes what the last run left behind: screens shown, sounds playing, event hooks.
  virtual void Release() = 0;
};

}  // namespace game
