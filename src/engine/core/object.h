#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/type.h"

namespace engine {

class Object;
class TaskStateBase;

/// Shared record of one object's life. Handles keep it after the object is gone, so they can tell.
struct Life {
  Object* object = nullptr;
  uint32_t handles = 0;  // live Ref and delegate handles
  bool alive = true;
};

/// A counted pointer to a Life: the building block of Ref and of event subscriptions.
class LifeLink {
 public:
  LifeLink() = default;
  explicit LifeLink(Life* life) : _life(life) {
    if (_life) ++_life->handles;
  }
  LifeLink(const LifeLink& o) : LifeLink(o._life) {}
  LifeLink(LifeLink&& o) noexcept : _life(o._life) { o._life = nullptr; }
  LifeLink& operator=(LifeLink o) noexcept {
    std::swap(_life, o._life);
    return *this;
  }
  ~LifeLink() { Drop(); }
  bool Alive() const { return _life && _life->alive; }
  bool Empty() const { return _life == nullptr; }
  Life* Get() const { return _life; }

 private:
  void Drop();
  Life* _life = nullptr;
};

/// Thrown when an empty or expired Ref is followed.
class EmptyReference : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// Base of everything that others hold by Ref: scene objects, components, assets and managers.
/// Member coroutines are tied to their object and unwound before it is freed.
class Object : public virtual Described {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  bool IsAlive() const { return _life->alive; }
  Life* GetLife() const { return _life; }
  /// Ends every coroutine tied to this object. Owners call it before they free the object.
  void KillTasks();

 private:
  friend class TaskStateBase;
  Life* _life;
  TaskStateBase* _tasks = nullptr;  // intrusive list of tied coroutines
};

template <typename T>
Object* AsObject(T* p) {
  if constexpr (std::is_base_of_v<Object, T>) {
    return p;
  } else if constexpr (std::is_polymorphic_v<T>) {
    return dynamic_cast<Object*>(p);
  } else {
    return nullptr;
  }
}

/// A weak handle to an Object (or to an interface that an Object implements). It reads as empty once the target is
/// destroyed, and throws rather than crashes when an empty one is followed.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : _ptr(p) {
    if (!p) return;
    Object* o = AsObject(p);
    if (!o) throw EmptyReference("Ref to something that is not an engine object");
    _link = LifeLink(o->GetLife());
  }
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& o) : _ptr(o.Get() ? static_cast<T*>(o.Get()) : nullptr), _link(o.Link()) {}

  /// The target, or nullptr when empty or destroyed.
  T* Get() const { return _link.Alive() ? _ptr : nullptr; }
  T* operator->() const { return &Deref(); }
  T& operator*() const { return Deref(); }
  explicit operator bool() const { return Get() != nullptr; }
  /// True when a target was set, even if it has been destroyed since.
  bool WasSet() const { return !_link.Empty(); }
  const LifeLink& Link() const { return _link; }
  void Reset() { *this = Ref(); }

  template <typename U>
  Ref<U> As() const {
    T* p = Get();
    if (!p) return {};
    return Ref<U>(dynamic_cast<U*>(p));
  }

  // Engine-object comparison: the same object, or both absent or destroyed.
  template <typename U>
  bool operator==(const Ref<U>& o) const {
    return static_cast<const void*>(AsObjectOrNull()) == static_cast<const void*>(o.AsObjectOrNull());
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* p) const { return Get() == p; }

  const Object* AsObjectOrNull() const { return _link.Alive() ? _link.Get()->object : nullptr; }

 private:
  T& Deref() const {
    T* p = Get();
    if (!p)
      throw EmptyReference(_link.Empty() ? "empty reference followed" : "reference to a destroyed object followed");
    return *p;
  }
  T* _ptr = nullptr;
  LifeLink _link;
};

}  // namespace engine
