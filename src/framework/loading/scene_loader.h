#pragma once
#include "engine/scene/component.h"
#include "framework/loading/loading_data.h"

namespace game {

class LoadingManager;

/// Loads a scene group shortly after it is enabled.
class SceneLoader final : public engine::Component {
  DESCRIBED(SceneLoader);

 public:
  void Construct(LoadingManager& loadingManager) { _loadingManager = &loadingManager; }

 protected:
  void Enable() override;

 private:
  engine::Async<> LoadAfterDelay(engine::CancelToken token);

  static constexpr double kDelay = 0.2;  // seconds of scaled time
  engine::Ref<LoadingData> _data;
  LoadingManager* _loadingManager = nullptr;
};

}  // namespace game
