/*
 * Holds the untyped part of the event bus, on which the header's typed templates rest.
 */
#include "framework/events/events_manager.h"

#include <algorithm>

namespace game {

void EventsManager::Add(std::type_index type, Entry entry) { _eventsDictionary[type].push_back(std::move(entry)); }

void EventsManager::Remove(std::type_index type, const Entry& entry) {
  auto it = _eventsDictionary.find(type);
  if (it == _eventsDictionary.end()) return;
  auto& list = it->second;
  // Equality compares only the identifiers, so the entry built for unsubscribing matches without a
  // call.
  auto found = std::find(list.begin(), list.end(), entry);
  if (found != list.end()) list.erase(found);
}

}  // namespace game

DESCRIBE(game::EventsManager, engine::Object, NAMESPACE("Implementations.Events"));
