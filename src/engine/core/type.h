#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;
class TypeInfo;
class ReadContext;
class WriteContext;
class Resolver;

/// Root of every class that describes itself. Interfaces derive from it virtually, so a class may implement several.
class Described {
 public:
  virtual ~Described() = default;
  virtual const TypeInfo& Type() const = 0;
};

/// Each class's DESCRIBE specialises this with a Define() that builds its description.
template <typename T>
struct Describe;

/// One described field: how to read it from content or a save file and how to write it.
struct FieldInfo {
  enum Flags : unsigned { kContent = 1, kSave = 2, kBoth = 3 };
  std::string name;
  unsigned flags = kBoth;
  bool writeOnly = false;  // a read accessor written beside the fields and ignored when read
  std::function<void(Described&, const Json&, ReadContext&)> read;
  std::function<Json(const Described&, WriteContext&)> write;
};

/// One injection method: called by the container with the method's parameters resolved.
struct InjectInfo {
  std::function<void(Described&, Resolver&)> call;
};

class TypeInfo {
 public:
  TypeInfo(std::string name, const TypeInfo* base, std::type_index cppType);

  const std::string& Name() const { return _name; }
  /// The name in save files: namespace and class.
  std::string FullName() const { return _namespace.empty() ? _name : _namespace + "." + _name; }
  const TypeInfo* Base() const { return _base; }
  std::type_index CppType() const { return _cppType; }
  bool IsSavable() const { return _savable; }
  bool IsAbstract() const { return !_create; }
  /// True for this class, its bases and the interfaces it names.
  bool IsA(const TypeInfo& other) const;
  template <typename T>
  bool IsA() const {
    return IsA(TypeOf<T>());
  }

  /// A new instance made with the class's constructor; nullptr for abstract classes.
  std::unique_ptr<Described> Create() const { return _create ? _create() : nullptr; }
  /// This class's own fields (not its bases').
  const std::vector<FieldInfo>& OwnFields() const { return _fields; }
  const FieldInfo* FindField(std::string_view name) const;
  /// Every field, the root class's first.
  std::vector<const FieldInfo*> AllFields() const;
  /// Runs every class level's injection methods, the root's first.
  void Inject(Described& object, Resolver& resolver) const;

  /// The C++ name as its description wrote it, such as "game::IntAttribute"; for tools that write source.
  const std::string& CppName() const { return _cppName; }
  /// The source file that describes the class, from the source root on, such as
  /// "framework/attributes/number_attributes.cpp"; its header has the same name.
  const std::string& SourceFile() const { return _sourceFile; }

  // Filled by DefineType and TypeBuilder.
  std::string _cppName;
  std::string _sourceFile;
  std::string _namespace;
  bool _savable = false;
  std::vector<const TypeInfo*> _interfaces;
  std::vector<FieldInfo> _fields;
  std::vector<InjectInfo> _injects;
  std::function<std::unique_ptr<Described>()> _create;

 private:
  std::string _name;
  const TypeInfo* _base;
  std::type_index _cppType;
};

/// Every described class by name. Filled at start-up by the classes themselves and never changed after.
class TypeRegistry {
 public:
  using Definer = const TypeInfo& (*)();
  /// Called at start-up by DESCRIBE; the description itself is built on first use.
  static bool Declare(std::type_index type, Definer definer);
  /// The description of a class; throws if the class never described itself.
  static const TypeInfo& Get(std::type_index type);
  static void Add(const TypeInfo& type);
  /// By short or full name; nullptr when unknown.
  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* Find(std::type_index type);
  static std::vector<const TypeInfo*> All();
};

/// The description of `T`.
template <typename T>
const TypeInfo& TypeOf() {
  static const TypeInfo& type = TypeRegistry::Get(typeid(T));
  return type;
}

}  // namespace engine
