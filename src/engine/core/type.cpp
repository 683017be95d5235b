/*
 * Holds the registry of class descriptions and the walks along a class's bases. Classes declare a
 * definer, which costs little; Get runs it when the type has no entry yet, and the definer files
 * its description through Add, as DefineDescribed does. A lookup by name must first run all
 * definers, because a class that is not yet built has no name to find. A lookup by type builds
 * just what it needs.
 */
#include "engine/core/type.h"

#include <map>

#include "engine/core/injection.h"

namespace engine {
namespace {
struct Registry {
  std::unordered_map<std::type_index, TypeRegistry::Definer> definers;
  bool allDefined = false;
  std::map<std::string, const TypeInfo*, std::less<>> byName;
  std::unordered_map<std::type_index, const TypeInfo*> byType;
  std::vector<const TypeInfo*> all;
};
// The local static is built on first use, so classes can declare themselves from static
// initialisers in whatever order those run.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}
}  // namespace

TypeInfo::TypeInfo(std::string name, const TypeInfo* base, std::type_index cppType)
    : _name(std::move(name)), _base(base), _cppType(cppType) {}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->_base) {
    if (t == &other) return true;
    // An interface is searched along its own bases and interfaces too, so indirect ones count.
    for (const TypeInfo* i : t->_interfaces)
      if (i->IsA(other)) return true;
  }
  return false;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
  // Goes from the class towards the root, so a derived field hides a base field of the same name.
  for (const TypeInfo* t = this; t; t = t->_base)
    for (const FieldInfo& f : t->_fields)
      if (f.name == name) return &f;
  return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
  std::vector<const TypeInfo*> chain;
  for (const TypeInfo* t = this; t; t = t->_base) chain.push_back(t);
  std::vector<const FieldInfo*> fields;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (const FieldInfo& f : (*it)->_fields) fields.push_back(&f);
  return fields;
}

void TypeInfo::Inject(Described& object, Resolver& resolver) const {
  // Bases go first, so a derived class's injection methods can rely on what its base received.
  if (_base) _base->Inject(object, resolver);
  for (const InjectInfo& i : _injects) i.call(object, resolver);
}

void TypeRegistry::Add(const TypeInfo& type) {
  Registry& r = TheRegistry();
  // A short name that two classes share is ambiguous: content must then use the full name.
  auto [it, added] = r.byName.emplace(type.Name(), &type);
  // The null entry stays in the map, so a third class with this short name cannot claim it, and
  // Find reports the name as unknown.
  if (!added) it->second = nullptr;
  // Without a namespace both names are equal, and writing here would undo the null mark just made.
  if (type.FullName() != type.Name()) r.byName[type.FullName()] = &type;
  r.byType.emplace(type.CppType(), &type);
  r.all.push_back(&type);
}

bool TypeRegistry::Declare(std::type_index type, Definer definer) {
  TheRegistry().definers.emplace(type, definer);
  return true;
}

const TypeInfo& TypeRegistry::Get(std::type_index type) {
  Registry& r = TheRegistry();
  if (auto it = r.byType.find(type); it != r.byType.end()) return *it->second;
  auto d = r.definers.find(type);
  if (d == r.definers.end()) throw std::logic_error(std::string("class without a description: ") + type.name());
  return d->second();
}

namespace {
void DefineAll() {
  Registry& r = TheRegistry();
  if (r.allDefined) return;
  // Set before the loop, so a definer that looks up a name does not start the loop again; it sees
  // the classes built so far.
  r.allDefined = true;
  for (auto& [type, definer] : r.definers) TypeRegistry::Get(type);
}
}  // namespace

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  DefineAll();
  Registry& r = TheRegistry();
  auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
  Registry& r = TheRegistry();
  // An undeclared type gives nullptr here, where Get would throw.
  if (r.definers.count(type) == 0) return nullptr;
  return &Get(type);
}

std::vector<const TypeInfo*> TypeRegistry::All() {
  DefineAll();
  return TheRegistry().all;
}

namespace {
const TypeInfo& DefineDescribed() {
  static const TypeInfo* type = [] {
    // Not deleted, so pointers to the description stay valid until the process ends.
    auto* t = new TypeInfo("Described", nullptr, typeid(Described));
    TypeRegistry::Add(*t);
    return t;
  }();
  return *type;
}
[[maybe_unused]] const bool kDescribedDeclared = TypeRegistry::Declare(typeid(Described), &DefineDescribed);
}  // namespace

}  // namespace engine
