#pragma once
#include <memory>

#include "economy/cases/case_instance.h"
#include "economy/rewards/rewards.h"
#include "engine/canvas/raw_image.h"
#include "engine/scene/transform.h"
#include "framework/assets/contracts.h"
#include "framework/data/data_provider.h"
#include "presentation/cameras/object_preview_container.h"
#include "ui/behaviours/behaviour.h"

namespace game {

class AssetsManager;
class BaseDataContainer;
class CasesFactory;
class DataManager;
class FactoriesManager;

/// The data-registry key of the case model that the opening steps play.
inline constexpr const char* kCasePreviewKey = "Case Preview";

/// Brings the model of the opened case into a preview rig under `_spawnpoint`, shows the rig's picture and waits
/// until the model's arrival animation is over.
class SpawnCaseBehaviour final : public Behaviour {
  DESCRIBED(SpawnCaseBehaviour);

 public:
  void Construct(FactoriesManager& factoriesManager, AssetsManager& assetsManager);
  void Initialize(IData* data) override;
  engine::Async<> Execute() override;
  void Interrupt() override;
  void CaseSpawnedHandler();

 private:
  engine::Ref<engine::Transform> _spawnpoint;
  engine::Ref<engine::RawImage> _renderImage;
  std::shared_ptr<CatalogInstantiateContract<ObjectPreviewContainer>> _previewContainerContract;
  AssetsManager* _assetsManager = nullptr;
  CasesFactory* _casesFactory = nullptr;
  CaseRewardStatus _caseRewardData;
  engine::Ref<CaseInstance> _caseInstance;
  bool _isSpawned = false;
};

/// Plays the opening of the case published under "Case Preview" and waits until it is open.
class OpenCaseBehaviour final : public Behaviour {
  DESCRIBED(OpenCaseBehaviour);

 public:
  ~OpenCaseBehaviour() override;
  void Construct(DataManager& dataManager);
  void HandleCamerasController(engine::Object* casePreview);
  void Initialize(IData*) override { _isExecuted = false; }
  engine::Async<> Execute() override;
  void Interrupt() override;
  void CaseOpenedHandler();

 private:
  engine::Ref<DataManager> _dataManager;
  engine::Ref<CaseInstance> _casePreview;
  engine::Ref<CaseInstance> _subscribed;  // the case whose opened event the handler is subscribed to
  bool _isOpened = false;
};

/// Lays out one reward card per item won, amounts of one item merged, in the order the items first appear.
class ShowRewardsBehaviour final : public Behaviour {
  DESCRIBED(ShowRewardsBehaviour);

 public:
  void Construct(AssetsManager& assetsManager) { _assetsManager = &assetsManager; }
  void Initialize(IData* data) override;
  engine::Async<> Execute() override;
  void Interrupt() override;

 private:
  engine::Ref<engine::Transform> _cardViewContext;
  std::shared_ptr<CatalogInstantiateContract<BaseDataContainer>> _baseDataContainerContract;
  AssetsManager* _assetsManager = nullptr;
  CaseRewardStatus _caseRewardData;
  bool _hasData = false;
  std::vector<std::shared_ptr<ItemReward>> _shown;  // the merged rewards the cards show, kept while they may read them
};

/// Publishes its case model under its id each time the model is handed out, not only when it is first injected: with
/// several pooled case models the opening must play the one that came out last.
class CaseInstanceProvider final : public DataProvider<CaseInstance> {
  DESCRIBED(CaseInstanceProvider);

 protected:
  void Enable() override;
};

}  // namespace game
