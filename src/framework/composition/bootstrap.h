#pragma once
#include <string>

#include "engine/core/async.h"
#include "engine/scene/component.h"
#include "framework/composition/game_scope.h"

namespace game {

/// In the first scene: loads the bootstrap scene in single mode and does not wait for it.
class Loader final : public engine::Component {
  DESCRIBED(Loader);

 protected:
  void Start() override;

 private:
  static engine::Async<> LoadScene(std::string id, bool additive);
  std::string _bootstrapScene;  // catalogue id of the bootstrap scene
  bool _additive = false;       // keeps this scene loaded beside the bootstrap scene (test screens use it)
};

/// In the bootstrap scene: keeps the screen awake, sets the frame rate and builds the game scope.
class BootstrapController final : public engine::Component {
  DESCRIBED(BootstrapController);

 protected:
  void Start() override;

 private:
  engine::Ref<GameScope> _gameScope;
  int _targetFrameRate = 60;  // frames per second
};

}  // namespace game
