#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "framework/attributes/attributable.h"

namespace game::ai {

class IStateMachine;

enum class StateStage { Running = 0, Completed = 1 };

/// One behaviour of a walking enemy. A state is Running from Enter until it sets Completed itself.
class IState {
 public:
  virtual ~IState() = default;
  virtual StateStage Stage() const = 0;
  virtual void Enter(IStateMachine& stateMachine) = 0;
  virtual void Update() = 0;
  virtual void FixedUpdate() = 0;
  virtual void Exit() = 0;
};

/// A guard of a transition.
class IStateCondition {
 public:
  virtual ~IStateCondition() = default;
  virtual bool Check() = 0;
};

class ITransition {
 public:
  virtual ~ITransition() = default;
  virtual IState* CurrentState() const = 0;
  virtual IState* NextState() const = 0;
  virtual bool CheckCondition() = 0;
};

class IStateMachine {
 public:
  virtual ~IStateMachine() = default;
  virtual IState* ActiveState() const = 0;
  virtual void ChangeState(IState* state) = 0;
  virtual void AddTransition(std::shared_ptr<ITransition> transition) = 0;
  virtual void SetData(const std::string& key, std::shared_ptr<IData> value) = 0;
  virtual std::shared_ptr<IData> GetData(const std::string& key) const = 0;

  template <typename T>
  std::shared_ptr<T> GetData(const std::string& key) const {
    return std::dynamic_pointer_cast<T>(GetData(key));
  }
};

/// The base of the states: an engine object, so event subscriptions of a freed state are never called.
class BaseState : public engine::Object, public IState {
  DESCRIBED(BaseState);

 public:
  StateStage Stage() const override { return _stage; }
  void Enter(IStateMachine& stateMachine) override;
  void Exit() override {}
  void Update() override {}
  void FixedUpdate() override {}

 protected:
  BaseState() = default;
  void SetStage(StateStage stage) { _stage = stage; }
  IStateMachine* Machine() const { return _stateMachine; }

 private:
  StateStage _stage = StateStage::Running;
  IStateMachine* _stateMachine = nullptr;
};

/// Leaves `currentState` for `nextState` when its condition holds. The states belong to whoever built them.
class BaseTransition : public ITransition {
 public:
  BaseTransition(IState* currentState, IState* nextState, std::shared_ptr<IStateCondition> stateCondition)
      : _nextState(nextState), _currentState(currentState), _stateCondition(std::move(stateCondition)) {}

  IState* CurrentState() const override { return _currentState; }
  IState* NextState() const override { return _nextState; }
  bool CheckCondition() override { return _stateCondition && _stateCondition->Check(); }

 private:
  IState* _nextState;
  IState* _currentState;
  std::shared_ptr<IStateCondition> _stateCondition;
};

/// Runs one active state and leaves it by the first of its transitions whose guard holds, tested once per frame
/// after the state's own update, in the order the transitions were added.
class StateMachine final : public IStateMachine {
 public:
  engine::Event<IState*> OnStateEnter;
  engine::Event<IState*> OnStateExit;

  IState* ActiveState() const override { return _activeState; }
  void ChangeState(IState* state) override;
  void AddTransition(std::shared_ptr<ITransition> transition) override;
  void SetData(const std::string& key, std::shared_ptr<IData> value) override;
  std::shared_ptr<IData> GetData(const std::string& key) const override;
  using IStateMachine::GetData;

  /// Once per frame.
  void LogicUpdate();
  /// Once per physics step.
  void FixedUpdate();
  /// Exits the active state without the exit event and drops every transition, so their states can be freed.
  void Reset();

  /// For inspection: the active state's class and stage, "None" without one.
  const std::string& ActiveStateName() const { return _activeStateName; }
  const std::string& ActiveStateStage() const { return _activeStateStage; }

 private:
  IState* _activeState = nullptr;
  std::string _activeStateName = "None";
  std::string _activeStateStage = "None";
  std::unordered_map<std::string, std::shared_ptr<IData>> _data;
  std::map<IState*, std::vector<std::shared_ptr<ITransition>>> _transitions;
};

}  // namespace game::ai
