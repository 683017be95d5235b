#pragma once
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace game {

/// Run-time registry of engine objects keyed by a type and a text id, with change notification. An entry is keyed by
/// the type given to the call, never by the stored object's class. Entries hold handles: a destroyed object reads as
/// absent. Nothing is saved.
class DataManager final : public engine::Object {
  DESCRIBED(DataManager);

 public:
  using Callback = engine::Delegate<void(engine::Object*)>;

  /// Stores `value` under (T, id), replacing what was there, then calls the subscribers of (T, id) in order.
  template <typename T>
  void SetData(const std::string& id, T* value) {
    SetData(typeid(T), id, value ? engine::AsObject(value) : nullptr);
  }
  /// The object stored under (T, id), or nullptr.
  template <typename T>
  T* GetData(const std::string& id) const {
    return dynamic_cast<T*>(GetData(typeid(T), id));
  }
  /// Subscribes `callback` to (T, id), then returns the stored object; the callback is not called for it.
  template <typename T>
  T* GetData(const std::string& id, const Callback& callback) {
    SubscribeToDataUpdates<T>(id, callback);
    return GetData<T>(id);
  }
  /// Removes the entry; subscriptions stay and are not told.
  template <typename T>
  void ResetData(const std::string& id) {
    ResetData(typeid(T), id);
  }
  template <typename T>
  void SubscribeToDataUpdates(const std::string& id, const Callback& callback) {
    Subscribe(typeid(T), id, callback);
  }
  /// Removes the earliest equal subscription.
  template <typename T>
  void UnsubscribeToDataUpdates(const std::string& id, const Callback& callback) {
    Unsubscribe(typeid(T), id, callback);
  }

  // Member-handler forms.
  template <typename T, typename C>
  T* GetData(const std::string& id, C* owner, void (C::*handler)(engine::Object*)) {
    return GetData<T>(id, Callback(owner, handler));
  }
  template <typename T, typename C>
  void SubscribeToDataUpdates(const std::string& id, C* owner, void (C::*handler)(engine::Object*)) {
    SubscribeToDataUpdates<T>(id, Callback(owner, handler));
  }
  template <typename T, typename C>
  void UnsubscribeToDataUpdates(const std::string& id, C* owner, void (C::*handler)(engine::Object*)) {
    UnsubscribeToDataUpdates<T>(id, Callback(owner, handler));
  }

 private:
  void SetData(std::type_index type, const std::string& id, engine::Object* value);
  engine::Object* GetData(std::type_index type, const std::string& id) const;
  void ResetData(std::type_index type, const std::string& id);
  void Subscribe(std::type_index type, const std::string& id, const Callback& callback);
  void Unsubscribe(std::type_index type, const std::string& id, const Callback& callback);

  std::unordered_map<std::type_index, std::unordered_map<std::string, engine::Ref<engine::Object>>> _datas;
  std::unordered_map<std::type_index, std::unordered_map<std::string, std::vector<Callback>>> _actions;
};

}  // namespace game
