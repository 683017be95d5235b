/*
 * Keeps the two narrative events in one struct that belongs to the current engine, so listeners
 * and senders under the same engine share one pair.
 */
#include "ui/narrative/narrative_events.h"

#include "engine/core/engine.h"

namespace game {

namespace {
struct Events {
  engine::Event<bool> onNarrativeView;
  engine::Event<std::shared_ptr<INarrativeStep>> onStep;
};
Events& Current() { return engine::Engine::Current().Local<Events>(); }
}  // namespace

engine::Event<bool>& NarrativeEvents::OnNarrativeView() { return Current().onNarrativeView; }
engine::Event<std::shared_ptr<INarrativeStep>>& NarrativeEvents::OnStep() { return Current().onStep; }

}  // namespace game
