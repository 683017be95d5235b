#pragma once
#include <string>

#include "engine/core/async.h"
#include "engine/core/describe.h"

namespace game {

// What scene loading needs of the features above the framework. Each feature registers its side.

/// The screen that covers a group load.
class ILoadingScreen : public virtual engine::Described {
 public:
  /// 0 to 1 over the whole group.
  virtual void SetProgress(float value) = 0;
};

/// Shows and hides the loading screen (the UI's side).
class ILoadingScreenProvider : public virtual engine::Described {
 public:
  /// The shown screen, or null when none could be shown.
  virtual engine::Async<ILoadingScreen*> ShowLoadingScreen() = 0;
  /// Starts hiding it; does not wait.
  virtual void HideLoadingScreen(ILoadingScreen& screen) = 0;
};

/// Tutorial progress that decides where start-up goes (progression's side).
class ITutorialProgress : public virtual engine::Described {
 public:
  virtual bool IsTutorialSequenceCompleted(const std::string& sequenceId) const = 0;
};

/// Prepares the match of the first tutorial: selects the pistol (progression's side).
class ITutorialWeapon : public virtual engine::Described {
 public:
  virtual void SelectTutorialWeapon() = 0;
};

}  // namespace game
