/*
 * Takes quests through two stages, activation and completion, each reached when the last of its
 * awaited conditions is satisfied. The manager prepares one quest for each configured id, from the
 * save or from its definition, then injects, subscribes to and initializes it. A satisfied
 * condition calls back into its quest, which strikes it off a waiting list and raises its own
 * event once the list is empty. The manager answers by saving and passing the event on by id, and
 * on completion it also hands over the reward. Only a satisfied condition moves a running quest
 * on, so each stage needs at least one.
 */
#include "progression/quests/quests.h"

#include <algorithm>
#include <stdexcept>

#include "economy/rewards/rewards_manager.h"
#include "framework/attributes/text_attributes.h"
#include "framework/composition/game_manager.h"
#include "framework/database/database_manager.h"
#include "framework/database/save_key.h"

namespace game {
namespace {

// Copies the condition along with the attribute, so a quest's progress does not write into the
// shared definition. An attribute without a condition gives a copy without one.
template <typename T>
std::shared_ptr<T> Copied(const std::shared_ptr<Condition>& condition) {
  return std::make_shared<T>(condition ? condition->CopyInstance() : nullptr);
}

// Gives an empty text when the id attribute is absent or holds no value.
std::string IdOf(IAttributable& attributable) {
  auto id = attributable.GetAttribute<StaticsTag, IdAttribute>();
  return id && id->Value() ? *id->Value() : std::string();
}

// These words are written to the stages save and compared on loading, so changing them would leave
// stored stages unrecognized.
constexpr const char* kActivated = "activated";
constexpr const char* kCompleted = "completed";

// Returns false when the condition is not listed, so the callers unsubscribe only from a condition
// they were still awaiting.
bool Remove(std::vector<Condition*>& list, Condition* condition) {
  auto it = std::find(list.begin(), list.end(), condition);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

}  // namespace

void ConditionAttribute::SetInstance(const IAttribute* attribute) {
  // The cast gives null for a null attribute as well as for another kind, and both leave this one
  // unchanged.
  auto* other = dynamic_cast<const ConditionAttribute*>(attribute);
  if (!other) return;
  _value = other->_value;
  TriggerChanges();
}

bool ConditionAttribute::Equals(const IAttribute* other) const {
  auto* held = dynamic_cast<const ConditionAttribute*>(other);
  // Compares the condition pointers, not their contents: two attributes with separate but alike
  // conditions differ.
  return held && held->Type().IsA(Type()) && held->_value == _value;
}

std::shared_ptr<IAttribute> ActivateConditionAttribute::CopyInstance() const {
  return Copied<ActivateConditionAttribute>(_value);
}

std::shared_ptr<IAttribute> CompleteConditionAttribute::CopyInstance() const {
  return Copied<CompleteConditionAttribute>(_value);
}

Quest::Quest(IData* data) {
  auto* attributable = dynamic_cast<IAttributable*>(data);
  // Null data, or data that cannot hold attributes, gives a quest without id or conditions.
  if (!attributable) return;
  auto statics = std::make_shared<StaticsTag>();
  // All copies go under one tag object. The reward is left out, because the manager reads it from
  // the definition when the quest completes.
  if (auto id = attributable->GetAttribute<StaticsTag, IdAttribute>())
    AddAttribute<StaticsTag, IAttribute>(statics, id->CopyInstance());
  for (const auto& a : attributable->GetAttributes<StaticsTag, ActivateConditionAttribute>())
    AddAttribute<StaticsTag, IAttribute>(statics, a->CopyInstance());
  for (const auto& a : attributable->GetAttributes<StaticsTag, CompleteConditionAttribute>())
    AddAttribute<StaticsTag, IAttribute>(statics, a->CopyInstance());
}

void Quest::Construct(engine::Resolver& objectResolver) {
  // Cleared first, so that a second injection does not list a condition twice. The lists hold
  // plain pointers into the quest's attributes, which own the conditions; attributes without a
  // condition are skipped.
  _conditionsToActivate.clear();
  _conditionsToComplete.clear();
  for (const auto& a : GetAttributes<StaticsTag, ActivateConditionAttribute>()) {
    if (!a->Value()) continue;
    objectResolver.Inject(*a->Value());
    _conditionsToActivate.push_back(a->Value().get());
  }
  for (const auto& a : GetAttributes<StaticsTag, CompleteConditionAttribute>()) {
    if (!a->Value()) continue;
    objectResolver.Inject(*a->Value());
    _conditionsToComplete.push_back(a->Value().get());
  }
}

void Quest::Reach(bool activated, bool completed) {
  // Completion implies activation: Reach(false, true) sets both flags.
  _isActivated = _isActivated || activated || completed;
  _isCompleted = _isCompleted || completed;
}

void Quest::Initialize() {
  if (_isCompleted) return;
  if (!_isActivated) {
    // Walks a copy of the list, because a condition satisfied during its own Initialize calls the
    // handler, which erases it from the member list. Subscribing comes first for the same reason:
    // an event raised that early would otherwise be missed.
    for (Condition* condition : std::vector(_conditionsToActivate)) {
      condition->OnSatisfied.Subscribe(this, &Quest::OnActivateConditionSatisfiedHandler);
      condition->Initialize();
    }
    // The completion conditions are not started yet; the handler starts them after the last
    // activation condition.
    return;
  }
  StartCompletion();
}

void Quest::StartCompletion() {
  // Copied and subscribed in the same order as the activation conditions, since these can be
  // erased during the walk too.
  for (Condition* condition : std::vector(_conditionsToComplete)) {
    condition->OnSatisfied.Subscribe(this, &Quest::OnCompleteConditionSatisfiedHandler);
    condition->Initialize();
  }
}

void Quest::OnActivateConditionSatisfiedHandler(Condition* condition) {
  if (Remove(_conditionsToActivate, condition))
    condition->OnSatisfied.Unsubscribe(this, &Quest::OnActivateConditionSatisfiedHandler);
  // With two conditions, the first one satisfied leaves one in the list and returns here; the
  // second empties it and the quest moves on.
  if (!_conditionsToActivate.empty()) return;
  StartCompletion();
  _isActivated = true;
  OnActivated.Raise(this);
}

void Quest::OnCompleteConditionSatisfiedHandler(Condition* condition) {
  if (Remove(_conditionsToComplete, condition))
    condition->OnSatisfied.Unsubscribe(this, &Quest::OnCompleteConditionSatisfiedHandler);
  if (!_conditionsToComplete.empty()) return;
  _isCompleted = true;
  OnCompleted.Raise(this);
}

void QuestsManager::Construct(engine::Resolver& objectResolver, QuestsConfig& questsConfig,
                              DatabaseManager& databaseManager, RewardsManager& rewardsManager,
                              GameManager& gameManager) {
  _objectResolver = &objectResolver;
  _questsConfig = &questsConfig;
  _databaseManager = &databaseManager;
  _rewardsManager = &rewardsManager;
  _gameManager = &gameManager;
  for (const auto& data : questsConfig.QuestDatas()) {
    // Empty references and definitions without an id are passed over, since everything below finds
    // quests by id.
    if (!data || !data->ContainAttribute<StaticsTag, IdAttribute>()) continue;
    _questsDatas.Add(IdOf(*data), data.Get());
  }
}

void QuestsManager::Initialize() {
  const std::string& key = _questsConfig->QuestsDatabaseKey();
  Quests loaded;
  if (SaveKey::Load(*_databaseManager, key, loaded)) {
    // Quests no longer configured are dropped.
    for (auto& [id, quest] : loaded)
      if (quest && _questsDatas.ContainsKey(id)) _quests.Emplace(id, quest);
  } else {
    ProvideQuestsToDatabase();
  }
  // A stage reached is never lost with the quests save, which may be absent or damaged while this one is sound.
  Stages stages;
  SaveKey::Load(*_databaseManager, StagesKey(), stages);
  for (auto& [id, data] : _questsDatas) {
    // A quest found in the save keeps its own conditions and their progress; only one that is not
    // there yet is copied from its definition.
    if (!_quests.ContainsKey(id)) _quests.Emplace(id, std::make_shared<Quest>(data));
    Quest& quest = **_quests.Find(id);
    // The steps from here to Initialize depend on their order. Initialize picks what to start by
    // the flags that Reach may set, walks the lists that injection fills through Construct, and
    // may raise events that need the subscriptions in place.
    if (const std::string* stage = stages.Find(id)) quest.Reach(*stage == kActivated, *stage == kCompleted);
    _objectResolver->Inject(quest);
    quest.OnActivated.Subscribe(this, &QuestsManager::OnQuestActivatedHandler);
    quest.OnCompleted.Subscribe(this, &QuestsManager::OnQuestCompletedHandler);
    quest.Initialize();
  }
  // Saves from before the stages were kept, or whose stages fell behind, get them now.
  if (std::string reached = SaveKey::ToJson(ReachedStages()); reached != SaveKey::ToJson(stages))
    _databaseManager->ProvideByQueue(StagesKey(), reached);
  _gameManager->OnApplicationQuit.Subscribe(this, &QuestsManager::OnApplicationPauseOrQuitHandler);
  _gameManager->OnApplicationPause.Subscribe(this, &QuestsManager::OnApplicationPauseOrQuitHandler);
}

void QuestsManager::Dispose() {
  // Without a game manager Construct has not run, and there is nothing to unsubscribe from.
  if (!_gameManager) return;
  _gameManager->OnApplicationQuit.Unsubscribe(this, &QuestsManager::OnApplicationPauseOrQuitHandler);
  _gameManager->OnApplicationPause.Unsubscribe(this, &QuestsManager::OnApplicationPauseOrQuitHandler);
}

void QuestsManager::OnApplicationPauseOrQuitHandler() {
  _databaseManager->ProvideImmediatly(_questsConfig->QuestsDatabaseKey(), SaveKey::ToJson(_quests));
  _databaseManager->ProvideImmediatly(StagesKey(), SaveKey::ToJson(ReachedStages()));
}

std::string QuestsManager::StagesKey() const { return _questsConfig->QuestsDatabaseKey() + "Stages"; }

QuestsManager::Stages QuestsManager::ReachedStages() const {
  Stages stages;
  // Quests not yet activated are skipped, and completion is tested before activation, so a
  // finished quest is listed as completed although its activated flag may be set too.
  for (const auto& [id, quest] : _quests)
    if (quest && (quest->IsActivated() || quest->IsCompleted()))
      stages.Emplace(id, quest->IsCompleted() ? kCompleted : kActivated);
  return stages;
}

QuestData* QuestsManager::GetQuestData(const std::string& id) const {
  // Find gives a pointer to the stored pointer, or null for an unknown id, hence the second step.
  QuestData* const* data = _questsDatas.Find(id);
  return data ? *data : nullptr;
}

Quest* QuestsManager::GetQuest(const std::string& id) const {
  const auto* quest = _quests.Find(id);
  return quest ? quest->get() : nullptr;
}

void QuestsManager::OnQuestActivatedHandler(Quest* quest) {
  // Only the announcement needs an id; the new state is saved either way.
  if (quest->ContainAttribute<StaticsTag, IdAttribute>()) OnQuestActivated.Raise(IdOf(*quest));
  ProvideQuestsToDatabase();
}

void QuestsManager::OnQuestCompletedHandler(Quest* quest) {
  if (!quest->ContainAttribute<StaticsTag, IdAttribute>()) return;
  const std::string id = IdOf(*quest);
  // A missing definition or reward only skips the grant. The save comes before the announcement,
  // so listeners run after the completed state has been passed to the database.
  if (QuestData* data = GetQuestData(id))
    if (auto reward = data->GetAttribute<StaticsTag, RewardAttribute>(); reward && reward->Value())
      _rewardsManager->TryReceive(reward->Value());
  ProvideQuestsToDatabase();
  OnQuestCompleted.Raise(id);
}

void QuestsManager::ProvideQuestsToDatabase() {
  // The quests and their stages are written together, so that the two saves describe the same
  // moment.
  SaveKey::Save(*_databaseManager, _questsConfig->QuestsDatabaseKey(), _quests);
  SaveKey::Save(*_databaseManager, StagesKey(), ReachedStages());
}

void QuestsManagerInstaller::Install(engine::Container& builder) {
  builder.Register<QuestsManager>().AsEntryPoint().WithParameter("questsConfig", _questsConfig.Get());
}

}  // namespace game

// Marks the types that take part in the quests save; definitions and configuration are described
// with NAMESPACE instead.
#define QUESTS SAVABLE("Implementations.Quests")
DESCRIBE(game::ConditionAttribute, game::IAttribute, FIELD(_value), QUESTS);
DESCRIBE(game::ActivateConditionAttribute, game::ConditionAttribute, QUESTS);
DESCRIBE(game::CompleteConditionAttribute, game::ConditionAttribute, QUESTS);
DESCRIBE(game::QuestData, game::AttributableScriptableData, NAMESPACE("Implementations.Quests"));
// The waiting lists are not saved: they hold pointers, and Construct rebuilds them from the
// attributes.
DESCRIBE(game::Quest, game::Attributable, SAVED_FIELD(_isActivated), SAVED_FIELD(_isCompleted), INJECT(Construct),
         QUESTS);
DESCRIBE(game::QuestsConfig, game::ScriptableNodeObject, NAMESPACE("Implementations.Quests"),
         EDITOR_FIELD(_questsDatabaseKey), EDITOR_FIELD(_questDatas));
// The names go by position: "questsConfig" stands second because the configuration is Construct's
// second parameter, and it must match the installer's.
DESCRIBE(game::QuestsManager, engine::Object, NAMESPACE("Implementations.Quests"),
         INJECT(Construct, "", "questsConfig"));
DESCRIBE(game::QuestsManagerInstaller, game::Installer, NAMESPACE("Implementations.Quests"),
         EDITOR_FIELD(_questsConfig));
