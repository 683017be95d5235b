#pragma once
#include <string>

#include "engine/core/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "framework/data/data_manager.h"

namespace game {

/// Publishes one object of its scene in the data registry under `_id` when it is injected. It never removes what it
/// published: once the object is destroyed its entry reads as absent until replaced.
template <typename T>
class DataProvider : public engine::Component {
  DESCRIBED_FIELDS();

 public:
  void Construct(DataManager& dataManager) {
    _dataManager = &dataManager;
    _dataManager->SetData<T>(_id, _object.Get());
  }

 protected:
  DataProvider() = default;

  std::string _id;
  engine::Ref<T> _object;                 // set in the editor
  engine::Ref<DataManager> _dataManager;  // gone once the game scope has ended, before the last scenes go
};

/// The description of each published type's provider base: its fields and its injection.
#define DESCRIBE_DATA_PROVIDER(Alias) \
  DESCRIBE(Alias, engine::Component, EDITOR_FIELD(_id), EDITOR_FIELD(_object), INJECT(Construct))

using TransformDataProvider = DataProvider<engine::Transform>;
using CameraDataProvider = DataProvider<engine::Camera>;

/// Publishes a camera, such as the one that pointer input picks through.
class CameraProvider final : public CameraDataProvider {
  DESCRIBED(CameraProvider);
};

/// Publishes a transform, such as the parent of hidden UI elements.
class TransformProvider final : public TransformDataProvider {
  DESCRIBED(TransformProvider);
};

}  // namespace game
