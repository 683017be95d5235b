/*
 * Keeps two maps keyed by type and then by id, one of stored handles and one of callback lists.
 * They are filled independently, so a subscriber may come before or after the value. The typed
 * templates in the header turn T into the type index used here.
 */
#include "framework/data/data_manager.h"

#include <algorithm>

namespace game {

void DataManager::SetData(std::type_index type, const std::string& id, engine::Object* value) {
  // Stored before the callbacks run, so a callback that reads this key already sees the new value.
  // A null value is passed on to the subscribers too.
  _datas[type][id] = engine::Ref<engine::Object>(value);
  auto byType = _actions.find(type);
  if (byType == _actions.end()) return;
  auto list = byType->second.find(id);
  if (list == byType->second.end()) return;
  // The live list, by index: callbacks must not change the subscriptions of this type and id.
  const std::vector<Callback>& callbacks = list->second;
  for (size_t i = 0; i < callbacks.size(); ++i) {
    const Callback callback = callbacks[i];
    callback(value);
  }
}

engine::Object* DataManager::GetData(std::type_index type, const std::string& id) const {
  auto byType = _datas.find(type);
  if (byType == _datas.end()) return nullptr;
  auto entry = byType->second.find(id);
  return entry == byType->second.end() ? nullptr : entry->second.Get();
}

void DataManager::ResetData(std::type_index type, const std::string& id) {
  if (auto byType = _datas.find(type); byType != _datas.end()) byType->second.erase(id);
}

void DataManager::Subscribe(std::type_index type, const std::string& id, const Callback& callback) {
  auto& list = _actions[type][id];
  if (callback) list.push_back(callback);
}

void DataManager::Unsubscribe(std::type_index type, const std::string& id, const Callback& callback) {
  auto byType = _actions.find(type);
  if (byType == _actions.end()) return;
  auto list = byType->second.find(id);
  if (list == byType->second.end()) return;
  // Stops at the first match, so a callback subscribed twice needs two calls to be gone.
  auto found = std::find(list->second.begin(), list->second.end(), callback);
  if (found != list->second.end()) list->second.erase(found);
}

}  // namespace game

DESCRIBE(game::DataManager, engine::Object, NAMESPACE("Implementations.Data"));
