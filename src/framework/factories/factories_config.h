#pragma once
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "engine/core/codec.h"
#include "engine/core/describe.h"
#include "framework/composition/scriptable_node_object.h"
#include "framework/factories/factory.h"

namespace game {

/// One entry of the factory map: the class asked for and the factory asset that serves it.
struct FactoryEntry {
  const engine::TypeInfo* key = nullptr;
  engine::Ref<IFactory> value;
};

/// Factories by class, in the order given. In content a list of {"Key": class name, "Value": asset id}; each class
/// appears once.
struct FactoryMap {
  std::vector<FactoryEntry> entries;
};

/// Which factory serves which class.
class FactoriesConfig final : public ScriptableNodeObject {
  DESCRIBED(FactoriesConfig);

 public:
  /// The factories of the map, in its order; empty slots are left out.
  std::vector<IFactory*> Factories() const;

  /// The factory configured for exactly `T` (not a base or a subclass of it), or nullptr for an empty slot. Throws
  /// std::logic_error when no entry has the class, and std::bad_cast when its factory is not a `T`.
  template <typename T>
  T* GetFactory() const {
    for (const FactoryEntry& entry : _factories.entries) {
      if (entry.key->CppType() != typeid(T)) continue;
      IFactory* factory = entry.value.Get();
      if (!factory) return nullptr;
      T* typed = dynamic_cast<T*>(factory);
      if (!typed) throw std::bad_cast();
      return typed;
    }
    throw std::logic_error(fmt::format("No factory available with type {0}", engine::TypeOf<T>().FullName()));
  }

 private:
  FactoryMap _factories;
};

}  // namespace game

template <>
struct engine::Codec<game::FactoryMap> {
  static void Read(const Json& j, game::FactoryMap& map, ReadContext& ctx);
  static Json Write(const game::FactoryMap& map, WriteContext& ctx);
  static std::string Name() { return "Dictionary<Type, IFactory>"; }
};
