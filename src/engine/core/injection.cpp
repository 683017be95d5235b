/*
 * Resolves single instances by type and runs their start-up and shutdown steps. Resolve and
 * ResolveAll go through Instance, which makes an object on first demand, records it in the
 * creation order and then injects it, which may recurse into further lookups. Build reaches its
 * entry points by the same path. Dispose walks the recorded order, so ready objects, which never
 * enter it, are left to their owners.
 */
#include "engine/core/injection.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {
namespace {
/// Resolves for one registration: its named parameters first, then the container.
class RegistrationResolver final : public Resolver {
 public:
  RegistrationResolver(Container& container, const std::vector<std::pair<std::string, Described*>>& named)
      : _container(container), _named(named) {}
  void* Resolve(std::type_index type) override { return _container.Resolve(type); }
  std::vector<void*> ResolveAll(std::type_index type) override { return _container.ResolveAll(type); }
  // This resolver lives on the stack of Instance, so an injection method that keeps one gets the
  // container, which answers no named parameters.
  Resolver& Lasting() override { return _container; }
  Described* Named(std::string_view name) override {
    for (auto& [n, v] : _named)
      if (n == name) return v;
    return nullptr;
  }

 private:
  Container& _container;
  const std::vector<std::pair<std::string, Described*>>& _named;
};
}  // namespace

Container::~Container() { Dispose(); }

Described* Container::Instance(Registration& r) {
  if (!r._instance) {
    r._owned = r._create();
    r._instance = r._owned.get();
    _creationOrder.push_back(&r);
  }
  if (!r._constructed) {
    // Created first, constructed afterwards: a dependency that refers back finds this instance already.
    r._constructed = true;
    // The flag is already set, so a cycle ends: with A and B needing each other, injecting A makes
    // B, whose lookup of A returns at once.
    RegistrationResolver resolver(*this, r._named);
    resolver.Inject(*r._instance);
  }
  return r._instance;
}

void* Container::Resolve(std::type_index type) {
  // Walked backwards so the latest registration wins: of two for one type this returns the second,
  // while ResolveAll returns both.
  for (auto it = _registrations.rbegin(); it != _registrations.rend(); ++it) {
    for (const auto& c : (*it)->_casts)
      if (c.type == type) return c.cast(Instance(**it));
  }
  return nullptr;
}

std::vector<void*> Container::ResolveAll(std::type_index type) {
  std::vector<void*> all;
  for (auto& r : _registrations)
    for (const auto& c : r->_casts)
      if (c.type == type) all.push_back(c.cast(Instance(*r)));
  return all;
}

bool Container::IsCreated(std::type_index type) const {
  for (const auto& r : _registrations)
    for (const auto& c : r->_casts)
      if (c.type == type && r->_instance) return true;
  return false;
}

Described* Container::Created(std::type_index type) const {
  for (const auto& r : _registrations)
    for (const auto& c : r->_casts)
      if (c.type == type && r->_instance) return r->_instance;
  return nullptr;
}

void Container::RunStep(const char* step, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error("{} failed: {}", step, e.what());
  }
}

void Container::Build() {
  for (auto& r : _registrations) {
    if (!r->_entryPoint || !r->_hasInitialize) continue;
    // Instance runs inside the step, so an exception from a constructor or injection is logged too
    // and the next entry point still gets its turn.
    RunStep("Initialize", [&] {
      if (auto* i = dynamic_cast<IInitializable*>(Instance(*r))) i->Initialize();
    });
  }
  for (auto& r : _registrations) {
    if (!r->_entryPoint || !r->_hasPostInitialize) continue;
    RunStep("PostInitialize", [&] {
      if (auto* i = dynamic_cast<IPostInitializable*>(Instance(*r))) i->PostInitialize();
    });
  }
}

void Container::Dispose() {
  if (_disposed) return;
  _disposed = true;
  for (auto it = _creationOrder.rbegin(); it != _creationOrder.rend(); ++it) {
    Registration& r = **it;
    if (r._entryPoint && r._hasDispose)
      if (auto* d = dynamic_cast<IDisposable*>(r._instance)) RunStep("Dispose", [&] { d->Dispose(); });
  }
  // Coroutines of managers are unwound before any manager is freed, so none resumes into a freed one.
  for (Registration* r : _creationOrder)
    if (auto* o = dynamic_cast<Object*>(r->_owned.get())) o->KillTasks();
  // Freed in a pass of its own, so what the container made still exists while Dispose steps run
  // and coroutines unwind.
  for (auto it = _creationOrder.rbegin(); it != _creationOrder.rend(); ++it) (*it)->_owned.reset();
  _creationOrder.clear();
}

}  // namespace engine
