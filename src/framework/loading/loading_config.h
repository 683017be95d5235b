#pragma once
#include "engine/core/object.h"
#include "framework/composition/scriptable_node_object.h"
#include "framework/loading/loading_data.h"

namespace game {

/// The groups that start-up loads: the basic group first, then the main menu or the tutorial.
class LoadingConfig final : public ScriptableNodeObject {
  DESCRIBED(LoadingConfig);

 public:
  LoadingData* BasicsLoadingData() const { return _basicsLoadingData.Get(); }
  LoadingData* InitialLoadingData() const { return _initialLoadingData.Get(); }
  LoadingData* TutorLoadingData() const { return _tutorLoadingData.Get(); }

 private:
  engine::Ref<LoadingData> _basicsLoadingData;
  engine::Ref<LoadingData> _initialLoadingData;  // the main menu group
  engine::Ref<LoadingData> _tutorLoadingData;
};

}  // namespace game
