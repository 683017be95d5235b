/*
 * Carries a case through its opening: one step fetches the model and lets it arrive, one opens the
 * published model, one lays out the rewards as cards. The spawn and reward steps copy the case
 * data in Initialize, while the open step takes its model from the data registry. The first two
 * start an animation on the model and check a flag each frame until the model's event sets it.
 */
#include "ui/cases/case_steps.h"

#include <stdexcept>

#include "economy/cases/cases_factory.h"
#include "engine/scene/scene_object.h"
#include "framework/assets/assets_manager.h"
#include "framework/factories/factories_manager.h"
#include "ui/data/data_view.h"

namespace game {

void SpawnCaseBehaviour::Construct(FactoriesManager& factoriesManager, AssetsManager& assetsManager) {
  _assetsManager = &assetsManager;
  _casesFactory = factoriesManager.GetFactory<CasesFactory>();
}

void SpawnCaseBehaviour::Initialize(IData* data) {
  _isExecuted = false;
  // Any other input, null included, leaves the case of an earlier Initialize in place.
  if (auto* status = dynamic_cast<CaseRewardStatus*>(data)) _caseRewardData = *status;
}

engine::Async<> SpawnCaseBehaviour::Execute() {
  if (_isExecuted) co_return;
  if (!_assetsManager || !_casesFactory) throw std::runtime_error("the case spawn step has no asset service");
  ObjectPreviewContainer* rig = co_await _assetsManager->GetAsset<ObjectPreviewContainer>(_previewContainerContract);
  if (!rig) throw std::runtime_error("the case spawn step got no preview rig");
  rig->GetTransform().SetParent(_spawnpoint.Get(), false);
  CaseInstance* model = co_await _casesFactory->Get(_caseRewardData.CaseId, {});
  if (!model) throw std::runtime_error("no model for the case \"" + _caseRewardData.CaseId + "\"");
  _caseInstance = engine::Ref<CaseInstance>(model);
  engine::Transform& transform = model->GetTransform();
  transform.SetParent(_spawnpoint.Get(), false);
  // The model hangs beside the rig under _spawnpoint, not inside it, so the pose of the rig's own
  // spawn point is copied over. A rig without one leaves the model where it is.
  if (engine::Transform* spawnPoint = rig->SpawnPoint()) {
    transform.SetRotation(spawnPoint->Rotation());
    transform.SetPosition(spawnPoint->Position());
  }
  if (_renderImage) _renderImage->SetTexture(rig->RenderTexture());
  model->OnCaseSpawned.Subscribe(this, &SpawnCaseBehaviour::CaseSpawnedHandler);
  // Cleared before CaseSpawn: if the event came inside that call and the flag were cleared
  // afterwards, the loop would never end.
  _isSpawned = false;
  model->CaseSpawn();
  while (!_isSpawned) co_await engine::NextFrame();
  _isExecuted = true;
}

void SpawnCaseBehaviour::CaseSpawnedHandler() {
  if (_isSpawned) return;
  _isSpawned = true;
  if (CaseInstance* model = _caseInstance.Get())
    model->OnCaseSpawned.Unsubscribe(this, &SpawnCaseBehaviour::CaseSpawnedHandler);
}

void SpawnCaseBehaviour::Interrupt() {
  if (_isExecuted) return;
  // Takes the same path as the model's event: the flag lets a waiting Execute leave its loop, and
  // the subscription is dropped.
  CaseSpawnedHandler();
  _isExecuted = true;
}

OpenCaseBehaviour::~OpenCaseBehaviour() {
  // Removes the callback that Construct registered, so that the registry does not call a freed
  // step. The registry may itself be gone first, hence the check.
  if (DataManager* data = _dataManager.Get())
    data->UnsubscribeToDataUpdates<CaseInstance>(kCasePreviewKey, this, &OpenCaseBehaviour::HandleCamerasController);
}

void OpenCaseBehaviour::Construct(DataManager& dataManager) {
  _dataManager = engine::Ref<DataManager>(&dataManager);
  // Reads the model published now and subscribes to later changes, so a model published after
  // injection is picked up as well.
  _casePreview = engine::Ref<CaseInstance>(
      dataManager.GetData<CaseInstance>(kCasePreviewKey, this, &OpenCaseBehaviour::HandleCamerasController));
  _isOpened = false;
}

void OpenCaseBehaviour::HandleCamerasController(engine::Object* casePreview) {
  // A null or an object of another type clears the preview, and Execute then throws until a case
  // is published.
  _casePreview = engine::Ref<CaseInstance>(dynamic_cast<CaseInstance*>(casePreview));
}

engine::Async<> OpenCaseBehaviour::Execute() {
  if (_isExecuted) co_return;
  CaseInstance* preview = _casePreview.Get();
  if (!preview) throw std::runtime_error("no case is published under \"Case Preview\"");
  // Kept apart from _casePreview, which the registry may switch to another model during the wait;
  // the handler has to unsubscribe from the model it subscribed to.
  _subscribed = engine::Ref<CaseInstance>(preview);
  preview->OnCaseOpened.Subscribe(this, &OpenCaseBehaviour::CaseOpenedHandler);
  _isOpened = false;
  preview->CaseOpen();
  while (!_isOpened) co_await engine::NextFrame();
  _isExecuted = true;
}

void OpenCaseBehaviour::CaseOpenedHandler() {
  if (_isOpened) return;
  _isOpened = true;
  if (CaseInstance* model = _subscribed.Get())
    model->OnCaseOpened.Unsubscribe(this, &OpenCaseBehaviour::CaseOpenedHandler);
  _subscribed.Reset();
}

void OpenCaseBehaviour::Interrupt() {
  if (_isExecuted) return;
  CaseOpenedHandler();
  _isExecuted = true;
}

void ShowRewardsBehaviour::Initialize(IData* data) {
  if (auto* status = dynamic_cast<CaseRewardStatus*>(data)) {
    _caseRewardData = *status;
    _hasData = true;
  }
  _isExecuted = false;
}

engine::Async<> ShowRewardsBehaviour::Execute() {
  if (_isExecuted) co_return;
  // Marked before the first wait, unlike in the two steps above, so that an interrupt while cards
  // are loading does not lay out a second set.
  _isExecuted = true;
  if (!_hasData) throw std::runtime_error("the reward cards have no case to show");
  // Sums amounts by item id: 2 of A, 1 of B and 3 of A give two cards, A with 5 and B with 1. The
  // sums go into new rewards, so the amounts in the case data stay as they were. The whole list is
  // checked before the first card is requested, so a reward of another kind throws with no card
  // made.
  std::vector<std::shared_ptr<ItemReward>> merged;
  for (const auto& reward : _caseRewardData.Rewards) {
    const auto* item = dynamic_cast<const ItemReward*>(reward.get());
    if (!item) throw std::runtime_error("a case reward that is no item reward");
    auto same =
        std::find_if(merged.begin(), merged.end(), [&](const auto& m) { return m->ItemId() == item->ItemId(); });
    if (same != merged.end())
      (*same)->SetAmount((*same)->Amount() + item->Amount());
    else
      merged.push_back(std::make_shared<ItemReward>(item->ItemId(), item->Amount()));
  }
  // Stored before the cards get raw pointers to these rewards, because the local list goes away
  // when the run ends.
  _shown = merged;
  for (const auto& reward : merged) {
    BaseDataContainer* card =
        co_await _assetsManager->GetAsset<BaseDataContainer>(_baseDataContainerContract, _cardViewContext);
    // Ends the layout quietly; the cards made so far stay.
    if (!card) co_return;
    card->Initialize(reward.get());
  }
}

void ShowRewardsBehaviour::Interrupt() {
  // The laid-out cards are this step's end state, so an interrupt before the run starts the
  // layout, without waiting for it.
  if (!_isExecuted) Execute();
}

void CaseInstanceProvider::Enable() {
  if (DataManager* data = _dataManager.Get()) data->SetData<CaseInstance>(_id, _object.Get());
}

}  // namespace game

DESCRIBE(game::SpawnCaseBehaviour, game::Behaviour, NAMESPACE("Implementations.UI.Behaviours"),
         EDITOR_FIELD(_spawnpoint), EDITOR_FIELD(_renderImage), EDITOR_FIELD(_previewContainerContract),
         INJECT(Construct));
DESCRIBE(game::OpenCaseBehaviour, game::Behaviour, NAMESPACE("Implementations.UI.Behaviours"), INJECT(Construct));
DESCRIBE(game::ShowRewardsBehaviour, game::Behaviour, NAMESPACE("Implementations.UI.Behaviours"),
         EDITOR_FIELD(_cardViewContext), EDITOR_FIELD(_baseDataContainerContract), INJECT(Construct));
DESCRIBE_DATA_PROVIDER(game::DataProvider<game::CaseInstance>);
DESCRIBE(game::CaseInstanceProvider, game::DataProvider<game::CaseInstance>, NAMESPACE("Implementations.Data"));
