#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/injection.h"
#include "engine/core/object.h"
#include "framework/attributes/attributables.h"
#include "framework/composition/installer.h"
#include "framework/utilities/ordered_map.h"
#include "progression/conditions/condition.h"

namespace game {

class DatabaseManager;
class GameManager;
class RewardsManager;

/// Holds a condition. The plain one copies by sharing it; the activation and completion kinds copy the condition.
class ConditionAttribute : public IAttribute {
  DESCRIBED(ConditionAttribute);

 public:
  ConditionAttribute() = default;
  explicit ConditionAttribute(std::shared_ptr<Condition> value) : _value(std::move(value)) {}
  const std::shared_ptr<Condition>& Value() const { return _value; }
  /// Takes the other's condition object itself.
  void SetInstance(const IAttribute* attribute) override;
  std::shared_ptr<IAttribute> CopyInstance() const override { return std::make_shared<ConditionAttribute>(_value); }
  bool Equals(const IAttribute* other) const override;
  size_t Hash() const override { return TextHash(Type().Name()); }

 protected:
  std::shared_ptr<Condition> _value;
};

class ActivateConditionAttribute final : public ConditionAttribute {
  DESCRIBED(ActivateConditionAttribute);

 public:
  using ConditionAttribute::ConditionAttribute;
  std::shared_ptr<IAttribute> CopyInstance() const override;
};

class CompleteConditionAttribute final : public ConditionAttribute {
  DESCRIBED(CompleteConditionAttribute);

 public:
  using ConditionAttribute::ConditionAttribute;
  std::shared_ptr<IAttribute> CopyInstance() const override;
};

/// A quest's definition: under StaticsTag its id, activation and completion conditions and an optional reward.
class QuestData final : public AttributableScriptableData {
  DESCRIBED(QuestData);
};

/// A two-stage goal: activated once its activation condition is satisfied, completed once its completion condition
/// is. Both flags only ever turn true; they and the conditions' state are saved.
class Quest final : public Attributable {
  DESCRIBED(Quest);

 public:
  engine::Event<Quest*> OnActivated;
  engine::Event<Quest*> OnCompleted;

  Quest() = default;
  /// Takes a copy of the data's id and of its condition attributes.
  explicit Quest(IData* data);

  bool IsActivated() const { return _isActivated; }
  bool IsCompleted() const { return _isCompleted; }
  /// Takes up a stage reached in an earlier run, before the quest starts; flags that are set stay set.
  void Reach(bool activated, bool completed);
  /// Injects the conditions and lists the ones still awaited.
  void Construct(engine::Resolver& objectResolver);
  void Initialize();

 private:
  void StartCompletion();
  void OnActivateConditionSatisfiedHandler(Condition* condition);
  void OnCompleteConditionSatisfiedHandler(Condition* condition);

  bool _isActivated = false;
  bool _isCompleted = false;
  std::vector<Condition*> _conditionsToActivate;
  std::vector<Condition*> _conditionsToComplete;
};

class QuestsConfig final : public ScriptableNodeObject {
  DESCRIBED(QuestsConfig);

 public:
  const std::string& QuestsDatabaseKey() const { return _questsDatabaseKey; }
  const std::vector<engine::Ref<QuestData>>& QuestDatas() const { return _questDatas; }

 private:
  std::string _questsDatabaseKey;
  std::vector<engine::Ref<QuestData>> _questDatas;
};

/// Runs every configured quest from start-up, keeps their state under one key and announces activations and
/// completions by quest id; a completed quest's reward is granted (not awaited). The stage each quest reached is
/// kept under a second key as well (the quests' key followed by "Stages"): a damaged quests save loses the counts of
/// the quests under way, never a stage, so no reward is paid twice and the chain goes on from where it stood.
class QuestsManager final : public engine::Object, public engine::IInitializable, public engine::IDisposable {
  DESCRIBED(QuestsManager);

 public:
  using Quests = OrderedMap<std::string, std::shared_ptr<Quest>>;
  /// Quest id to "activated" or "completed"; quests not yet activated are left out.
  using Stages = OrderedMap<std::string, std::string>;

  engine::Event<std::string> OnQuestActivated;
  engine::Event<std::string> OnQuestCompleted;

  /// A repeated quest id fails.
  void Construct(engine::Resolver& objectResolver, QuestsConfig& questsConfig, DatabaseManager& databaseManager,
                 RewardsManager& rewardsManager, GameManager& gameManager);
  void Initialize() override;
  void Dispose() override;

  QuestData* GetQuestData(const std::string& id) const;
  Quest* GetQuest(const std::string& id) const;

 private:
  void OnQuestActivatedHandler(Quest* quest);
  void OnQuestCompletedHandler(Quest* quest);
  /// Counted progress has no save of its own: it is written at once when the game pauses or quits.
  void OnApplicationPauseOrQuitHandler();
  void ProvideQuestsToDatabase();
  std::string StagesKey() const;
  Stages ReachedStages() const;

  engine::Resolver* _objectResolver = nullptr;
  QuestsConfig* _questsConfig = nullptr;
  DatabaseManager* _databaseManager = nullptr;
  RewardsManager* _rewardsManager = nullptr;
  GameManager* _gameManager = nullptr;
  OrderedMap<std::string, QuestData*> _questsDatas;
  Quests _quests;
};

/// Registers the quests as an entry point with their configuration as "questsConfig".
class QuestsManagerInstaller final : public Installer {
  DESCRIBED(QuestsManagerInstaller);

 public:
  void Install(engine::Container& builder) override;

 private:
  engine::Ref<QuestsConfig> _questsConfig;
};

}  // namespace game
