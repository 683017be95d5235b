/*
 * Drives one match through its step lists and keeps the engine-wide flag that says whether a match
 * runs. Start initializes the steps, runs the start list, raises the flag and then cycles the base
 * list. The first win or lose event goes through Finish, which lowers the flag, drops both
 * subscriptions and cancels the base cycle before the matching final list begins. Disable may come
 * while a step is awaited, so the loops check _left before each step, and StartGameplay checks it
 * before raising the flag.
 */
#include "match/flow/gameplay_behaviours_controller.h"

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "framework/events/events_manager.h"

namespace game {

namespace {
/// The running flag of the engine's current match.
struct MatchState {
  bool gameplayActive = false;
  const GameplayBehavioursController* owner = nullptr;  // the controller that set it
};
MatchState& State() { return engine::Engine::Current().Local<MatchState>(); }
}  // namespace

// HasCurrent comes first because State reads the current engine; with no engine the answer is
// false.
bool GameplayBehavioursController::GameplayActive() { return engine::Engine::HasCurrent() && State().gameplayActive; }

void GameplayBehavioursController::Construct(engine::Resolver& objectResolver, EventsManager& eventsManager) {
  for (Steps* steps :
       {&_startGameplayBehaviour, &_baseGameplayBehaviour, &_finalWinGameplayBehaviour, &_finalLoseGameplayBehaviour})
    for (auto& step : *steps)
      if (step) objectResolver.Inject(*step);
  _eventsManager = &eventsManager;
}

void GameplayBehavioursController::Enable() {
  _eventsManager->Subscribe<GameLostEvent>(this, &GameplayBehavioursController::GameLostHandler);
  _eventsManager->Subscribe<GameWonEvent>(this, &GameplayBehavioursController::GameWonHandler);
}

void GameplayBehavioursController::Disable() {
  for (Steps* steps :
       {&_startGameplayBehaviour, &_baseGameplayBehaviour, &_finalWinGameplayBehaviour, &_finalLoseGameplayBehaviour})
    for (auto& step : *steps) step->Release();
  UnsubscribeOutcomes();
  // A level left in the middle of its match must not leave the next level's enemy believing a match runs, nor its
  // lists cycling on a scene that is gone.
  _left = true;
  _gameplayCancellationTokenSource.Cancel();
  MatchState& state = State();
  // Another controller may own the flag by now, and its running match must stay marked.
  if (state.owner == this) {
    state.gameplayActive = false;
    state.owner = nullptr;
  }
}

// All four lists are initialized before the first start step runs, so a step may rely on one from
// a later list.
void GameplayBehavioursController::Start() {
  for (Steps* steps :
       {&_startGameplayBehaviour, &_baseGameplayBehaviour, &_finalWinGameplayBehaviour, &_finalLoseGameplayBehaviour})
    for (auto& step : *steps) step->Initialize();
  RunStartUp();
}

engine::Async<> GameplayBehavioursController::RunStartUp() { co_await StartGameplay(); }

engine::Async<> GameplayBehavioursController::StartGameplay() {
  // A cancelled start list is swallowed here, and a start step that returns false merely ends its
  // list: either way the match still begins, unless _left is set.
  try {
    co_await ExecuteStartBehaviours();
  } catch (const engine::Cancelled&) {
  }
  if (_left) co_return;
  State() = {.gameplayActive = true, .owner = this};
  try {
    co_await ExecuteBaseBehaviours(&_gameplayCancellationTokenSource);
  } catch (const engine::Cancelled&) {
  }
}

engine::Async<> GameplayBehavioursController::ExecuteStartBehaviours() {
  for (size_t i = 0; i < _startGameplayBehaviour.size() && !_left; ++i)
    if (!co_await _startGameplayBehaviour[i]->Execute(nullptr)) co_return;
}

engine::Async<> GameplayBehavioursController::ExecuteBaseBehaviours(engine::CancelSource* source) {
  engine::Time& time = engine::Engine::Current().time;
  size_t i = 0;
  uint64_t passFrame = time.FrameCount();
  // An empty base list ends this at once, yet the match stays active until an outcome arrives.
  while (i < _baseGameplayBehaviour.size() && !_left) {
    if (source && source->IsCancelled()) co_return;
    co_await _baseGameplayBehaviour[i]->Execute(source);
    if (i + 1 >= _baseGameplayBehaviour.size()) {
      // With two instant steps in frame 10, the count still equals passFrame after the second, so
      // the next pass waits for frame 11. A pass that already spanned frames goes on without this
      // wait.
      i = 0;
      // A pass whose steps all finished at once would hold the main thread for good.
      if (time.FrameCount() == passFrame) co_await engine::NextFrame();
      passFrame = time.FrameCount();
    } else {
      ++i;
    }
  }
}

engine::Async<> GameplayBehavioursController::ExecuteFinishWinBehaviours(engine::CancelSource* source) {
  co_await ExecuteFinish(&_finalWinGameplayBehaviour, source);
}

engine::Async<> GameplayBehavioursController::ExecuteFinishLoseBehaviours(engine::CancelSource* source) {
  co_await ExecuteFinish(&_finalLoseGameplayBehaviour, source);
}

engine::Async<> GameplayBehavioursController::ExecuteFinish(Steps* steps, engine::CancelSource* source) {
  for (size_t i = 0; i < steps->size() && !_left; ++i) co_await (*steps)[i]->Execute(source);
}

bool GameplayBehavioursController::Finish() {
  MatchState& state = State();
  // False until the start list is over and again after the first outcome, so an early event is
  // dropped and a second one cannot start another final list.
  if (!state.gameplayActive) return false;
  state = {};
  UnsubscribeOutcomes();
  _gameplayCancellationTokenSource.Cancel();
  return true;
}

void GameplayBehavioursController::GameWonHandler(GameWonEvent) {
  // Passes null because Finish has just cancelled the match's source, and a step watching it would
  // end early.
  if (Finish()) ExecuteFinishWinBehaviours(nullptr);
}

void GameplayBehavioursController::GameLostHandler(GameLostEvent) {
  if (Finish()) ExecuteFinishLoseBehaviours(nullptr);
}

void GameplayBehavioursController::UnsubscribeOutcomes() {
  if (!_eventsManager) return;
  _eventsManager->Unsubscribe<GameLostEvent>(this, &GameplayBehavioursController::GameLostHandler);
  _eventsManager->Unsubscribe<GameWonEvent>(this, &GameplayBehavioursController::GameWonHandler);
}

}  // namespace game

DESCRIBE(game::IGameplayBehaviour, engine::Object, NAMESPACE("Gameplay"));
DESCRIBE(game::GameplayBehavioursController, engine::Component, EDITOR_FIELD(_startGameplayBehaviour),
         EDITOR_FIELD(_baseGameplayBehaviour), EDITOR_FIELD(_finalWinGameplayBehaviour),
         EDITOR_FIELD(_finalLoseGameplayBehaviour), NAMESPACE("Implementations.Gameplay"), INJECT(Construct));
