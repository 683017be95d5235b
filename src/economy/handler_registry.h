#pragma once
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/type.h"

namespace game {

/// Handlers by the class they handle, in registration order. A lookup takes the exact class, else the first
/// registered proper base class (interfaces do not count), which is then remembered for that class.
template <typename Handler>
class HandlerRegistry {
 public:
  /// A second handler for one class is a configuration error.
  void Add(const engine::TypeInfo& type, Handler* handler) {
    for (const auto& [known, h] : _handlers)
      if (known == &type) throw std::invalid_argument("An item with the same key has already been added");
    _handlers.emplace_back(&type, handler);
  }

  /// The handler for a class, or null; a miss is not remembered, so it is looked for again next time.
  Handler* Find(const engine::TypeInfo& type) {
    for (const auto& [known, handler] : _handlers)
      if (known == &type) return handler;
    for (size_t i = 0; i < _handlers.size(); ++i) {
      if (!IsProperBase(*_handlers[i].first, type)) continue;
      Handler* handler = _handlers[i].second;
      _handlers.emplace_back(&type, handler);
      return handler;
    }
    return nullptr;
  }

  size_t Size() const { return _handlers.size(); }

 private:
  static bool IsProperBase(const engine::TypeInfo& base, const engine::TypeInfo& type) {
    for (const engine::TypeInfo* t = type.Base(); t; t = t->Base())
      if (t == &base) return true;
    return false;
  }

  std::vector<std::pair<const engine::TypeInfo*, Handler*>> _handlers;
};

}  // namespace game
