/*
 * Runs one state at a time. Each frame update runs the active state, then tries the transitions
 * filed under it and switches at the first guard that holds. States are held as bare pointers, so
 * whoever built them must keep them alive until Reset has let go of them. Values stored with
 * SetData outlive both a switch and a Reset.
 */
#include "units/ai/state_machine.h"

namespace game::ai {

void BaseState::Enter(IStateMachine& stateMachine) {
  _stateMachine = &stateMachine;
  _stage = StateStage::Running;
}

// Passing the active state again exits and re-enters it, and null leaves the machine idle. While
// Exit runs, ActiveState still gives the old state; while Enter runs, it already gives the new
// one.
void StateMachine::ChangeState(IState* state) {
  if (IState* previous = _activeState) {
    previous->Exit();
    OnStateExit.Raise(previous);
  }
  _activeState = state;
  if (!state) return;
  state->Enter(*this);
  OnStateEnter.Raise(state);
}

void StateMachine::AddTransition(std::shared_ptr<ITransition> transition) {
  if (!transition) return;
  // The move is only a cast at this point: the pointer is emptied inside push_back, after
  // CurrentState has supplied the key.
  _transitions[transition->CurrentState()].push_back(std::move(transition));
}

void StateMachine::SetData(const std::string& key, std::shared_ptr<IData> value) { _data[key] = std::move(value); }

std::shared_ptr<IData> StateMachine::GetData(const std::string& key) const {
  auto it = _data.find(key);
  return it == _data.end() ? nullptr : it->second;
}

void StateMachine::LogicUpdate() {
  if (!_activeState) {
    _activeStateName = "None";
    _activeStateStage = "None";
    return;
  }
  _activeState->Update();
  // The update may have changed or reset the machine.
  if (!_activeState) return;
  // Looked up after the update, so if the state switched the machine itself, the new state's
  // transitions are the ones tested.
  auto it = _transitions.find(_activeState);
  if (it != _transitions.end()) {
    // A copy: entering the next state may add transitions.
    const auto transitions = it->second;
    for (const auto& transition : transitions) {
      if (transition->CheckCondition()) {
        ChangeState(transition->NextState());
        return;
      }
    }
  }
  auto* described = dynamic_cast<engine::Described*>(_activeState);
  _activeStateName = described ? described->Type().Name() : "State";
  _activeStateStage = _activeState->Stage() == StateStage::Completed ? "Completed" : "Running";
}

void StateMachine::FixedUpdate() {
  if (_activeState) _activeState->FixedUpdate();
}

void StateMachine::Reset() {
  // The pointer is cleared before Exit, so code that Exit runs already finds no active state.
  IState* active = _activeState;
  _activeState = nullptr;
  if (active) active->Exit();
  _transitions.clear();
}

}  // namespace game::ai

DESCRIBE(game::ai::BaseState, engine::Object);
