#pragma once
#include "engine/core/event.h"
#include "engine/core/injection.h"
#include "engine/scene/component.h"
#include "framework/composition/installer.h"

namespace game {

/// Relays the application's quit and pause notifications. Made from a template while the installers run, so it
/// exists before any manager; it survives scene loads.
class GameEventsProvider final : public engine::Component {
  DESCRIBED(GameEventsProvider);

 public:
  engine::Event<> OnQuitApplication;
  /// Raised when the application pauses and when it resumes.
  engine::Event<> OnPauseApplication;

 protected:
  void Awake() override;
  void Destroyed() override;

 private:
  void HandlePause(bool paused);
  void HandleQuit();
};

/// Re-raises the provider's notifications for the rest of the game.
class GameManager final : public virtual engine::Described, public engine::IInitializable, public engine::IDisposable {
  DESCRIBED(GameManager);

 public:
  engine::Event<> OnApplicationQuit;
  engine::Event<> OnApplicationPause;

  void Construct(GameEventsProvider& gameEventsProvider);
  void Initialize() override;
  void Dispose() override;

 private:
  void HandleQuit();
  void HandlePause();
  engine::Ref<GameEventsProvider> _gameEventsProvider;
};

class GameManagerInstaller final : public Installer {
  DESCRIBED(GameManagerInstaller);

 public:
  void Install(engine::Container& builder) override;

 private:
  engine::Ref<GameEventsProvider> _template;
};

}  // namespace game
