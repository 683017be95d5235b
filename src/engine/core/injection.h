#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/type.h"

namespace engine {

/// Start-up steps that the container runs on entry points, in registration order.
class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};
class IPostInitializable {
 public:
  virtual ~IPostInitializable() = default;
  virtual void PostInitialize() = 0;
};
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

/// What injection methods ask for their parameters.
class Resolver {
 public:
  virtual ~Resolver() = default;
  /// The instance registered as `type`, created on first use; nullptr when nothing is registered.
  virtual void* Resolve(std::type_index type) = 0;
  /// Every instance registered as `type`, in registration order.
  virtual std::vector<void*> ResolveAll(std::type_index type) = 0;
  /// A named parameter of the registration being built, if any.
  virtual Described* Named(std::string_view name) { return nullptr; }
  /// The resolver that outlives this call, for injection methods that keep theirs.
  virtual Resolver& Lasting() { return *this; }

  template <typename T>
  T* Get(std::string_view name = {}) {
    if constexpr (std::is_polymorphic_v<T>) {
      if (!name.empty())
        if (Described* d = Named(name))
          if (T* t = dynamic_cast<T*>(d)) return t;
    }
    return static_cast<T*>(Resolve(typeid(T)));
  }
  /// Runs the described injection methods of `object`, every class level's.
  void Inject(Described& object) { object.Type().Inject(object, *this); }
};

/// Thrown when a required dependency is not registered.
class ResolveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The dependency container: single instances created first and constructed afterwards (so they may refer to each
/// other), ready objects, named parameters, and entry points with Initialize, PostInitialize and Dispose.
class Container final : public Resolver {
 public:
  class Registration {
   public:
    /// Also resolvable as `I`.
    template <typename I>
    Registration& As() {
      _casts.push_back({typeid(I), [](Described* d) -> void* { return dynamic_cast<I*>(d); }});
      return *this;
    }
    /// Created by Build when it has start-up steps.
    Registration& AsEntryPoint() {
      _entryPoint = true;
      return *this;
    }
    /// Handed to the injection parameter of that name.
    Registration& WithParameter(std::string name, Described* value) {
      _named.emplace_back(std::move(name), value);
      return *this;
    }

   private:
    friend class Container;
    struct Cast {
      std::type_index type;
      void* (*cast)(Described*);
    };
    std::function<std::unique_ptr<Described>()> _create;  // empty for ready objects
    std::vector<Cast> _casts;                             // the first is the class itself
    std::vector<std::pair<std::string, Described*>> _named;
    bool _entryPoint = false;
    bool _hasInitialize = false, _hasPostInitialize = false, _hasDispose = false;
    bool _constructed = false;
    Described* _instance = nullptr;
    std::unique_ptr<Described> _owned;
  };

  Container() = default;
  Container(const Container&) = delete;
  ~Container() override;

  /// A single instance of T, made with its constructor when first resolved and then injected.
  template <typename T>
  Registration& Register() {
    static_assert(std::is_base_of_v<Described, T>, "registered classes describe themselves");
    Registration& r = Add<T>();
    r._create = [] { return std::unique_ptr<Described>(new T()); };
    return r;
  }
  /// A ready object, owned elsewhere.
  template <typename T>
  Registration& RegisterInstance(T* object) {
    Registration& r = Add<T>();
    r._instance = AsDescribed(object);
    r._constructed = true;
    return r;
  }

  /// Creates the entry points that have start-up steps, then runs Initialize, then PostInitialize, each in
  /// registration order. An exception in one step is logged and the others still run.
  void Build();
  /// Disposes, in reverse order of creation, the instances that have the step; then frees what the container made.
  void Dispose();

  void* Resolve(std::type_index type) override;
  std::vector<void*> ResolveAll(std::type_index type) override;
  bool IsCreated(std::type_index type) const;
  /// The instance already made for `type`, or nullptr; creates nothing. For tools that read services by class.
  Described* Created(std::type_index type) const;

 private:
  template <typename T>
  static Described* AsDescribed(T* p) {
    if constexpr (std::is_base_of_v<Described, T>) {
      return p;
    } else {
      return dynamic_cast<Described*>(p);
    }
  }
  template <typename T>
  Registration& Add() {
    auto r = std::make_unique<Registration>();
    r->_casts.push_back({typeid(T), [](Described* d) -> void* { return dynamic_cast<T*>(d); }});
    r->_hasInitialize = std::is_base_of_v<IInitializable, T>;
    r->_hasPostInitialize = std::is_base_of_v<IPostInitializable, T>;
    r->_hasDispose = std::is_base_of_v<IDisposable, T>;
    _registrations.push_back(std::move(r));
    return *_registrations.back();
  }
  Described* Instance(Registration& r);
  void RunStep(const char* step, const std::function<void()>& call);

  std::vector<std::unique_ptr<Registration>> _registrations;
  std::vector<Registration*> _creationOrder;
  bool _disposed = false;
};

}  // namespace engine
