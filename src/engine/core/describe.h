#pragma once
// Type descriptions. Each class describes itself once, in its own source file:
//
//   class Beacon final : public Component {
//     DESCRIBED(Beacon);
//     ...
//   };
//   DESCRIBE(Beacon, Component, FIELD(_lamp), FIELD(_period), INJECT(Construct));
//
// The description serves content loading, cloning, save files, injection and the test tools.
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/codec.h"
#include "engine/core/injection.h"
#include "engine/core/type.h"

namespace engine {

namespace detail {

template <typename T>
struct InjectParam {
  static T Get(Resolver&, std::string_view) = delete;
};
template <typename T>
struct InjectParam<T&> {
  static T& Get(Resolver& r, std::string_view name) {
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Resolver>) {
      return r.Lasting();
    } else {
      T* p = r.template Get<std::remove_cv_t<T>>(name);
      if (!p) throw ResolveError(fmt::format("nothing is registered for {}", typeid(T).name()));
      return *p;
    }
  }
};
template <typename T>
struct InjectParam<T*> {
  static T* Get(Resolver& r, std::string_view name) { return r.template Get<std::remove_cv_t<T>>(name); }
};
template <typename T>
struct InjectParam<std::vector<T*>> {
  static std::vector<T*> Get(Resolver& r, std::string_view) {
    std::vector<T*> all;
    for (void* p : r.ResolveAll(typeid(T))) all.push_back(static_cast<T*>(p));
    return all;
  }
};

template <typename Self, typename... P, size_t... I>
void CallInject(Self& self, void (Self::*m)(P...), Resolver& r, const std::vector<std::string>& names,
                std::index_sequence<I...>) {
  auto name = [&](size_t i) { return i < names.size() ? std::string_view(names[i]) : std::string_view(); };
  // Parameters are resolved left to right before the call.
  std::tuple<P...> args{InjectParam<P>::Get(r, name(I))...};
  (self.*m)(std::get<I>(args)...);
}

}  // namespace detail

/// Collects a class's description items (fields, injection methods, flags).
template <typename Self>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& t) : _t(t) {}

  template <typename... Items>
  void Add(Items&&... items) {
    (items(_t), ...);
  }

 private:
  TypeInfo& _t;
};

/// `member` may belong to a base of `Self`.
template <typename Self, typename M, typename Owner>
auto MakeField(const char* name, M Owner::* member, unsigned flags) {
  static_assert(std::is_base_of_v<Owner, Self>);
  return [=](TypeInfo& t) {
    FieldInfo f;
    f.name = name;
    f.flags = flags;
    f.read = [member](Described& o, const Json& j, ReadContext& ctx) {
      ReadValue(j, dynamic_cast<Self&>(o).*member, ctx);
    };
    f.write = [member](const Described& o, WriteContext& ctx) {
      return WriteValue(dynamic_cast<const Self&>(o).*member, ctx);
    };
    t._fields.push_back(std::move(f));
  };
}

/// A read accessor written to save files beside the fields and ignored when read.
template <typename Self, typename R>
auto MakeGetter(const char* name, R (Self::*getter)() const) {
  return [=](TypeInfo& t) {
    FieldInfo f;
    f.name = name;
    f.flags = FieldInfo::kSave;
    f.writeOnly = true;
    f.write = [getter](const Described& o, WriteContext& ctx) {
      using V = std::remove_cvref_t<R>;
      return WriteValue<V>((dynamic_cast<const Self&>(o).*getter)(), ctx);
    };
    t._fields.push_back(std::move(f));
  };
}

template <typename Self, typename... P, typename... Names>
auto MakeInject(void (Self::*method)(P...), Names... names) {
  return [=](TypeInfo& t) {
    std::vector<std::string> n{std::string(names)...};
    t._injects.push_back({[method, n](Described& o, Resolver& r) {
      detail::CallInject(dynamic_cast<Self&>(o), method, r, n, std::index_sequence_for<P...>{});
    }});
  };
}

inline auto MakeSavable(const char* ns) {
  return [=](TypeInfo& t) {
    t._savable = true;
    t._namespace = ns;
  };
}
inline auto MakeNamespace(const char* ns) {
  return [=](TypeInfo& t) { t._namespace = ns; };
}
template <typename I>
auto MakeInterface() {
  return [](TypeInfo& t) { t._interfaces.push_back(&TypeOf<I>()); };
}

template <typename Self, typename Base, typename Build>
const TypeInfo& DefineType(const char* name, std::string_view file, Build build) {
  const TypeInfo* base = std::is_same_v<Self, Base> ? nullptr : &TypeOf<Base>();
  std::string_view shortName(name);
  if (auto colon = shortName.rfind("::"); colon != std::string_view::npos) shortName.remove_prefix(colon + 2);
  auto* t = new TypeInfo(std::string(shortName), base, typeid(Self));
  t->_cppName = name;
  if (auto root = file.rfind("src/"); root != std::string_view::npos) file.remove_prefix(root + 4);
  t->_sourceFile = file;
  if constexpr (!std::is_abstract_v<Self> && std::is_default_constructible_v<Self>) {
    t->_create = [] { return std::unique_ptr<Described>(new Self()); };
  }
  TypeBuilder<Self> b(*t);
  build(b);
  TypeRegistry::Add(*t);
  return *t;
}

}  // namespace engine

/// Inside a class: its description is its type, and the description may read its private fields.
#define DESCRIBED(Class)                                                                \
 public:                                                                                \
  const ::engine::TypeInfo& Type() const override { return ::engine::TypeOf<Class>(); } \
                                                                                        \
 private:                                                                               \
  template <typename DescribedT>                                                        \
  friend struct ::engine::Describe

/// Only the friendship, for classes whose Type() comes from a base template.
#define DESCRIBED_FIELDS()       \
  template <typename DescribedT> \
  friend struct ::engine::Describe

#define DUEL_CONCAT_INNER(a, b) a##b
#define DUEL_CONCAT(a, b) DUEL_CONCAT_INNER(a, b)

/// At global scope, in the class's own source file. `Base` is the described base (engine::Described for roots).
#define DESCRIBE(Class, Base, ...)                                                                                    \
  template <>                                                                                                         \
  struct engine::Describe<Class> {                                                                                    \
    static const ::engine::TypeInfo& Define() {                                                                       \
      static const ::engine::TypeInfo& type = ::engine::DefineType<Class, Base>(#Class, __FILE__, [](auto& builder) { \
        using Self = Class;                                                                                           \
        (void)sizeof(Self);                                                                                           \
        builder.Add(__VA_ARGS__);                                                                                     \
      });                                                                                                             \
      return type;                                                                                                    \
    }                                                                                                                 \
  };                                                                                                                  \
  [[maybe_unused]] static const bool DUEL_CONCAT(kDescribed, __COUNTER__) =                                           \
      ::engine::TypeRegistry::Declare(typeid(Class), &::engine::Describe<Class>::Define)

/// A field read from content and written to save files.
#define FIELD(name) ::engine::MakeField<Self>(#name, &Self::name, ::engine::FieldInfo::kBoth)
/// A field set in content only (editor data), never saved.
#define EDITOR_FIELD(name) ::engine::MakeField<Self>(#name, &Self::name, ::engine::FieldInfo::kContent)
/// A field of save files only.
#define SAVED_FIELD(name) ::engine::MakeField<Self>(#name, &Self::name, ::engine::FieldInfo::kSave)
/// A field under another name in files.
#define NAMED_FIELD(text, name, flags) ::engine::MakeField<Self>(text, &Self::name, flags)
#define GETTER(text, method) ::engine::MakeGetter<Self>(text, &Self::method)
/// The injection method; optional texts name its parameters, for named registrations.
#define INJECT(method, ...) ::engine::MakeInject<Self>(&Self::method __VA_OPT__(, ) __VA_ARGS__)
/// Savable: save files may name this class; `ns` is its namespace there.
#define SAVABLE(ns) ::engine::MakeSavable(ns)
#define NAMESPACE(ns) ::engine::MakeNamespace(ns)
#define INTERFACE(I) ::engine::MakeInterface<I>()
