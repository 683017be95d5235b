#pragma once
#include <any>
#include <functional>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace game {

/// Publish and subscribe bus keyed by the event's type. Delivery walks a copy of the subscriber list, so handlers may
/// subscribe and unsubscribe freely; unlike engine events, unsubscribing removes the earliest equal subscription.
class EventsManager final : public engine::Object {
  DESCRIBED(EventsManager);

 public:
  template <typename T>
  void Subscribe(const engine::Delegate<void(T)>& callback) {
    if (!callback) return;
    Add(typeid(T), Entry::Make(callback, [callback](const void* e) { callback(*static_cast<const T*>(e)); }));
  }
  template <typename T>
  void Subscribe(const engine::Delegate<void()>& callback) {
    if (!callback) return;
    Add(typeid(T), Entry::Make(callback, [callback](const void*) { callback(); }));
  }
  template <typename T, typename C, typename A>
  void Subscribe(C* owner, void (C::*handler)(A)) {
    static_assert(std::is_same_v<std::remove_cvref_t<A>, T>, "the handler takes another event");
    Subscribe<T>(engine::Delegate<void(A)>(owner, handler));
  }
  template <typename T, typename C>
  void Subscribe(C* owner, void (C::*handler)()) {
    Subscribe<T>(engine::Delegate<void()>(owner, handler));
  }

  template <typename T>
  void Unsubscribe(const engine::Delegate<void(T)>& callback) {
    Remove(typeid(T), Entry::Make(callback, nullptr));
  }
  template <typename T>
  void Unsubscribe(const engine::Delegate<void()>& callback) {
    Remove(typeid(T), Entry::Make(callback, nullptr));
  }
  template <typename T, typename C, typename A>
  void Unsubscribe(C* owner, void (C::*handler)(A)) {
    static_assert(std::is_same_v<std::remove_cvref_t<A>, T>, "the handler takes another event");
    Unsubscribe<T>(engine::Delegate<void(A)>(owner, handler));
  }
  template <typename T, typename C>
  void Unsubscribe(C* owner, void (C::*handler)()) {
    Unsubscribe<T>(engine::Delegate<void()>(owner, handler));
  }

  /// Delivers `signal` to the subscribers of `T`, in subscription order. Each call gets its own copy of the value; an
  /// exception ends the delivery and reaches the caller.
  template <typename T>
  void Fire(T signal) {
    auto it = _eventsDictionary.find(typeid(T));
    if (it == _eventsDictionary.end()) return;
    const std::vector<Entry> copy = it->second;
    for (const Entry& entry : copy) {
      T value = signal;
      entry.callback(&value);
    }
  }

  /// Subscriptions of `T`; for tests and tools.
  template <typename T>
  size_t Count() const {
    auto it = _eventsDictionary.find(typeid(T));
    return it == _eventsDictionary.end() ? 0 : it->second.size();
  }

 private:
  /// One subscription: the call that converts the event back to its type, and the callback as given, to recognise it.
  struct Entry {
    std::function<void(const void*)> callback;
    std::any identifier;
    bool (*same)(const std::any&, const std::any&) = nullptr;

    template <typename D>
    static Entry Make(const D& delegate, std::function<void(const void*)> call) {
      return {std::move(call), delegate, [](const std::any& a, const std::any& b) {
                const D* x = std::any_cast<D>(&a);
                const D* y = std::any_cast<D>(&b);
                return x && y && *x == *y;
              }};
    }
    bool operator==(const Entry& o) const { return same(identifier, o.identifier); }
  };

  void Add(std::type_index type, Entry entry);
  void Remove(std::type_index type, const Entry& entry);

  // A type's list is made by its first subscription and kept when it empties.
  std::unordered_map<std::type_index, std::vector<Entry>> _eventsDictionary;
};

}  // namespace game
