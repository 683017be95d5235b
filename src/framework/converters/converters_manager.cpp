/*
 * Chooses a converter by the types of the source record and the wanted target, and runs it. The
 * installer registers its configured converters as instances and the manager receives them through
 * Construct. GetConvertor searches them in order and caches each pair it resolves, so a pair is
 * searched for once after it first succeeds.
 */
#include "framework/converters/converters_manager.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace game {

IData* ConvertersManager::Convert(IData* sourceData, const engine::TypeInfo& targetType) {
  if (!sourceData) throw std::invalid_argument("a null record has no type to convert from");
  // The lookup uses the record's own runtime type, so a derived record can get a more specific
  // converter than its base.
  IConverter* converter = GetConvertor(sourceData->Type(), targetType);
  if (!converter) {
    engine::Log::Error("Covertor of source " + sourceData->Type().Name() + " to target " + targetType.Name() +
                       " does not exist!");
    return nullptr;
  }
  return converter->Convert(sourceData);
}

IConverter* ConvertersManager::GetConvertor(const engine::TypeInfo& source, const engine::TypeInfo& target) {
  // Types are compared by address here and in the exact pass, which relies on one TypeInfo object
  // per type.
  const auto key = std::make_pair(&source, &target);
  if (auto it = _convertersCache.find(key); it != _convertersCache.end()) return it->second;
  for (IConverter* converter : _converters)
    if (&converter->SourceType() == &source && &converter->TargetType() == &target)
      return _convertersCache[key] = converter;
  // A converter to a base type can also be chosen for a derived target. Its result may then not be
  // a T, and the templated Convert returns null.
  for (IConverter* converter : _converters)
    if (source.IsA(converter->SourceType()) && target.IsA(converter->TargetType()))
      return _convertersCache[key] = converter;
  return nullptr;
}

void ConvertersManagerInstaller::Install(engine::Container& builder) {
  // The container gets plain pointers; the installer's shared pointers are what own the
  // converters.
  for (const auto& converter : _converters)
    if (converter) builder.RegisterInstance<IConverter>(converter.get());
  builder.Register<ConvertersManager>().AsEntryPoint();
}

void ConvertersManagerInstaller::Construct(engine::Resolver& objectResolver) {
  for (const auto& converter : _converters)
    if (converter) objectResolver.Inject(*converter);
}

}  // namespace game

DESCRIBE(game::IConverter, engine::Described, NAMESPACE("Services.Converters"));
DESCRIBE(game::ConvertersManager, engine::Object, NAMESPACE("Services.Converters"), INJECT(Construct));
DESCRIBE(game::ConvertersManagerInstaller, game::Installer, NAMESPACE("Services.Converters"), EDITOR_FIELD(_converters),
         INJECT(Construct));
