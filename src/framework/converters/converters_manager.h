#pragma once
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/injection.h"
#include "engine/core/object.h"
#include "framework/attributes/attributable.h"
#include "framework/composition/installer.h"

namespace game {

/// Turns a data record into a record of another kind, as a view expects it.
class IConverter : public virtual engine::Described, public engine::IInitializable {
 public:
  virtual const engine::TypeInfo& SourceType() const = 0;
  virtual const engine::TypeInfo& TargetType() const = 0;
  /// The converted record, or null when this record cannot be converted. The result belongs to the converter or to
  /// the game's content: callers keep it no longer than the next conversion.
  virtual IData* Convert(IData* sourceData) = 0;
};

/// Base of the converters from `TSource` records to `TTarget` records.
template <typename TSource, typename TTarget>
class Converter : public IConverter {
 public:
  const engine::TypeInfo& SourceType() const final { return engine::TypeOf<TSource>(); }
  const engine::TypeInfo& TargetType() const final { return engine::TypeOf<TTarget>(); }
};

/// Finds the converter for a pair of record types among the configured ones, remembering what it found.
class ConvertersManager final : public engine::Object {
  DESCRIBED(ConvertersManager);

 public:
  /// Every registered converter, in registration order.
  void Construct(std::vector<IConverter*> converters) { _converters = std::move(converters); }

  /// The converted record; null, with an error logged, when no converter serves the pair. A null record fails.
  IData* Convert(IData* sourceData, const engine::TypeInfo& targetType);
  /// The conversion when it is a T, else null.
  template <typename T>
  T* Convert(IData* sourceData) {
    return dynamic_cast<T*>(Convert(sourceData, engine::TypeOf<T>()));
  }
  /// An exact match of both types first, then one whose source and target the given types are or derive from; the
  /// earlier converter wins within each pass. Misses are not remembered.
  IConverter* GetConvertor(const engine::TypeInfo& source, const engine::TypeInfo& target);

 private:
  std::vector<IConverter*> _converters;
  std::map<std::pair<const engine::TypeInfo*, const engine::TypeInfo*>, IConverter*> _convertersCache;
};

/// Registers each configured converter, then the converters manager.
class ConvertersManagerInstaller final : public Installer {
  DESCRIBED(ConvertersManagerInstaller);

 public:
  void Install(engine::Container& builder) override;
  /// Passes injection on to the converters.
  void Construct(engine::Resolver& objectResolver);

 private:
  std::vector<std::shared_ptr<IConverter>> _converters;
};

}  // namespace game
