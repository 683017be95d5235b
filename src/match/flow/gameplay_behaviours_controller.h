#pragma once
#include <memory>
#include <vector>

#include "engine/core/async.h"
#include "engine/core/cancel.h"
#include "engine/core/injection.h"
#include "engine/scene/component.h"
#include "framework/events/game_events.h"
#include "match/flow/gameplay_behaviour.h"

namespace game {

class EventsManager;

/// Runs one match: the start list once, then the base list in a cycle until the first outcome event, then the win
/// or the lose list once. One controller runs one match; the next match has the next level scene's controller.
class GameplayBehavioursController final : public engine::Component {
  DESCRIBED(GameplayBehavioursController);

 public:
  using Steps = std::vector<std::shared_ptr<IGameplayBehaviour>>;

  /// True while a match runs: from the end of the start list until an outcome is handled. One flag per engine.
  static bool GameplayActive();

  void Construct(engine::Resolver& objectResolver, EventsManager& eventsManager);

  engine::Async<> StartGameplay();
  engine::Async<> ExecuteStartBehaviours();
  engine::Async<> ExecuteBaseBehaviours(engine::CancelSource* source);
  engine::Async<> ExecuteFinishWinBehaviours(engine::CancelSource* source);
  engine::Async<> ExecuteFinishLoseBehaviours(engine::CancelSource* source);

  Steps& StartSteps() { return _startGameplayBehaviour; }
  Steps& BaseSteps() { return _baseGameplayBehaviour; }
  Steps& WinSteps() { return _finalWinGameplayBehaviour; }
  Steps& LoseSteps() { return _finalLoseGameplayBehaviour; }

 private:
  void Enable() override;
  void Disable() override;
  void Start() override;

  engine::Async<> RunStartUp();
  engine::Async<> ExecuteFinish(Steps* steps, engine::CancelSource* source);
  void GameWonHandler(GameWonEvent);
  void GameLostHandler(GameLostEvent);
  /// Ends the match; false when no match was running.
  bool Finish();
  void UnsubscribeOutcomes();

  Steps _startGameplayBehaviour;
  Steps _baseGameplayBehaviour;
  Steps _finalWinGameplayBehaviour;
  Steps _finalLoseGameplayBehaviour;
  engine::CancelSource _gameplayCancellationTokenSource;
  bool _left = false;  // disabled: no further step starts and the match is never marked running again
  EventsManager* _eventsManager = nullptr;
};

}  // namespace game
