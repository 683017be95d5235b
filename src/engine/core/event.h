#pragma once
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {

template <typename Signature>
class Delegate;

/// A callback bound to an owner and one of its members. Two delegates are equal when they call the same member of
/// the same owner. An owner that is an Object is watched: once it is destroyed the delegate does nothing.
template <typename... Args>
class Delegate<void(Args...)> {
 public:
  Delegate() = default;

  template <typename C>
  Delegate(C* owner, void (C::*member)(Args...)) : _owner(owner), _invoke(&InvokeMember<C>) {
    static_assert(sizeof(member) <= sizeof(_member), "member pointer too large");
    std::memcpy(_member, &member, sizeof(member));
    if (Object* o = AsObject(owner)) _life = LifeLink(o->GetLife());
  }

  /// A delegate over a plain function object, for tests and glue. It equals only its own copies.
  static Delegate FromFunction(std::function<void(Args...)> fn) {
    Delegate d;
    d._function = std::make_shared<std::function<void(Args...)>>(std::move(fn));
    d._owner = d._function.get();
    d._invoke = &InvokeFunction;
    return d;
  }

  explicit operator bool() const { return _invoke != nullptr; }
  /// False once an owner that is an engine object has been destroyed.
  bool OwnerAlive() const { return _life.Empty() || _life.Alive(); }
  void operator()(Args... args) const {
    if (_invoke && OwnerAlive()) _invoke(*this, std::forward<Args>(args)...);
  }
  bool operator==(const Delegate& o) const {
    return _owner == o._owner && _invoke == o._invoke && std::memcmp(_member, o._member, sizeof(_member)) == 0;
  }
  const void* Owner() const { return _owner; }

 private:
  template <typename C>
  static void InvokeMember(const Delegate& d, Args... args) {
    void (C::*member)(Args...);
    std::memcpy(&member, d._member, sizeof(member));
    (static_cast<C*>(const_cast<void*>(d._owner))->*member)(std::forward<Args>(args)...);
  }
  static void InvokeFunction(const Delegate& d, Args... args) { (*d._function)(std::forward<Args>(args)...); }

  const void* _owner = nullptr;
  void (*_invoke)(const Delegate&, Args...) = nullptr;
  alignas(void*) unsigned char _member[2 * sizeof(void*)] = {};
  LifeLink _life;
  std::shared_ptr<std::function<void(Args...)>> _function;
};

/// An ordered list of subscribers. A raise calls a snapshot of the list in subscription order, so changes made during
/// a raise count from the next one; it allocates nothing, skips destroyed owners and keeps its arguments alive.
/// Unsubscribing removes the latest subscription of that owner and member. A subscriber's exception reaches the raiser.
template <typename... Args>
class Event {
 public:
  using Handler = Delegate<void(Args...)>;

  template <typename C>
  void Subscribe(C* owner, void (C::*member)(Args...)) {
    Subscribe(Handler(owner, member));
  }
  template <typename C>
  void Unsubscribe(C* owner, void (C::*member)(Args...)) {
    Unsubscribe(Handler(owner, member));
  }
  void Subscribe(const Handler& handler) {
    if (!handler) return;
    Writable().push_back(handler);
  }
  void Unsubscribe(const Handler& handler) {
    if (!_list) return;
    for (size_t i = _list->size(); i-- > 0;) {
      if ((*_list)[i] == handler) {
        List& list = Writable();
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }
  /// Arguments are taken by value: a subscriber that resets the raiser's own copy cannot pull them away.
  void Raise(Args... args) const {
    std::shared_ptr<const List> snapshot = _list;
    if (!snapshot) return;
    for (const Handler& h : *snapshot) h(args...);
  }
  void operator()(Args... args) const { Raise(std::move(args)...); }
  size_t Count() const { return _list ? _list->size() : 0; }
  void Clear() { _list.reset(); }

 private:
  using List = std::vector<Handler>;
  /// The list to change: a copy while a raise holds a snapshot of it, else the list itself, so that a pooled object
  /// that subscribes as it is taken and unsubscribes as it goes back allocates nothing once the list has grown.
  List& Writable() {
    if (!_list || _list.use_count() > 1) {
      auto copy = _list ? std::make_shared<List>(*_list) : std::make_shared<List>();
      _list = copy;
      return *copy;
    }
    return *_list;
  }
  std::shared_ptr<List> _list;
};

}  // namespace engine
