/*
 * Converts C++ values to and from JSON through one template, specialised by type; lists, vectors
 * and enumerations call back into it for their parts. Checks report through ctx.Fail, and the code
 * after a check relies on control not coming back from it. The context's mode and typeNames decide
 * whether enumerations are written as names and whether lists and objects carry their type.
 * References are not filled while reading: they queue a fixup that does so later.
 */
#pragma once
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/serialization.h"

namespace engine {

/// Names for an enumeration's values in content; without a specialisation enumerations read and write numbers.
template <typename E>
struct EnumNames {
  // A specialisation that sets this to true must also supply kValues, a range of value and name
  // pairs.
  static constexpr bool kNamed = false;
};

/// How one C++ type reads from and writes to JSON. Specialised below for the types that fields use.
template <typename T, typename = void>
struct Codec;

template <typename T>
void ReadValue(const Json& j, T& v, ReadContext& ctx) {
  Codec<T>::Read(j, v, ctx);
}
template <typename T>
Json WriteValue(const T& v, WriteContext& ctx) {
  return Codec<T>::Write(v, ctx);
}

template <>
struct Codec<bool> {
  static void Read(const Json& j, bool& v, ReadContext& ctx) {
    if (!j.is_boolean()) ctx.Fail("expected true or false");
    v = j.get<bool>();
  }
  static Json Write(bool v, WriteContext&) { return v; }
  static std::string Name() { return "Boolean"; }
};

template <typename T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(const Json& j, T& v, ReadContext& ctx) {
    if (!j.is_number_integer()) ctx.Fail("expected a whole number");
    // An unsigned number can exceed int64_t, so it is compared as uint64_t before narrowing:
    // 3000000000 read into a 32-bit signed field is above 2147483647 and fails.
    if (j.is_number_unsigned()) {
      const auto u = j.get<uint64_t>();
      if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) ctx.Fail("number out of range");
      v = static_cast<T>(u);
      return;
    }
    const auto i = j.get<int64_t>();
    // The lower bound is compared signed, so -1 fails for an unsigned T, whose minimum is 0. The
    // upper bound is compared unsigned, because the maximum of uint64_t would turn into -1 as
    // int64_t; the i > 0 test keeps negative numbers from becoming huge in that cast.
    if (i < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
        (i > 0 && static_cast<uint64_t>(i) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
      ctx.Fail("number out of range");
    v = static_cast<T>(i);
  }
  static Json Write(T v, WriteContext&) { return v; }
  // Only the size counts, not the sign: uint16_t is also Int32, and uint64_t is also Int64.
  static std::string Name() { return sizeof(T) == 8 ? "Int64" : "Int32"; }
};

template <typename T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void Read(const Json& j, T& v, ReadContext& ctx) {
    if (!j.is_number()) ctx.Fail("expected a number");
    v = j.get<T>();
  }
  static Json Write(T v, WriteContext&) {
    if (!std::isfinite(v)) return nullptr;  // JSON has no NaN or infinity
    return v;
  }
  static std::string Name() { return sizeof(T) == 4 ? "Single" : "Double"; }
};

template <>
struct Codec<std::string> {
  static void Read(const Json& j, std::string& v, ReadContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected a text");
    v = j.get<std::string>();
  }
  static Json Write(const std::string& v, WriteContext&) { return v; }
  static std::string Name() { return "String"; }
};

/// A text that may be absent: null in JSON, unlike the empty text.
template <>
struct Codec<std::optional<std::string>> {
  static void Read(const Json& j, std::optional<std::string>& v, ReadContext& ctx) {
    if (j.is_null()) {
      v.reset();
      return;
    }
    if (!j.is_string()) ctx.Fail("expected a text or null");
    v = j.get<std::string>();
  }
  static Json Write(const std::optional<std::string>& v, WriteContext&) { return v ? Json(*v) : Json(nullptr); }
  static std::string Name() { return "String"; }
};

template <typename E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
  using U = std::underlying_type_t<E>;
  static void Read(const Json& j, E& v, ReadContext& ctx) {
    if constexpr (EnumNames<E>::kNamed) {
      if (j.is_string()) {
        // Names must match exactly, case included. A text that matches none fails below instead of
        // going on to the number path.
        for (const auto& [value, name] : EnumNames<E>::kValues)
          if (j.get<std::string>() == name) {
            v = value;
            return;
          }
        ctx.Fail(fmt::format("unknown value \"{}\"", j.get<std::string>()));
      }
    }
    // Reading through the underlying type brings its range check along: 256 fails for an
    // enumeration stored in uint8_t.
    U u{};
    Codec<U>::Read(j, u, ctx);
    v = static_cast<E>(u);
  }
  static Json Write(E v, WriteContext& ctx) {
    if constexpr (EnumNames<E>::kNamed) {
      // A value with no entry in kValues falls out of the loop and is written as its number.
      if (ctx.mode == WriteContext::Mode::Content)
        for (const auto& [value, name] : EnumNames<E>::kValues)
          if (value == v) return name;
    }
    return static_cast<U>(v);  // save files hold numbers
  }
  static std::string Name() { return "Int32"; }
};

template <int N>
struct Codec<glm::vec<N, float, glm::defaultp>> {
  using V = glm::vec<N, float, glm::defaultp>;
  static void Read(const Json& j, V& v, ReadContext& ctx) {
    if (!j.is_array() || j.size() != N) ctx.Fail(fmt::format("expected an array of {} numbers", N));
    for (int i = 0; i < N; ++i) {
      ReadContext::Step step(ctx, std::to_string(i));
      Codec<float>::Read(j[i], v[i], ctx);
    }
  }
  static Json Write(const V& v, WriteContext& ctx) {
    Json a = Json::array();
    for (int i = 0; i < N; ++i) a.push_back(Codec<float>::Write(v[i], ctx));
    return a;
  }
  static std::string Name() { return fmt::format("Vector{}", N); }
};

/// Rotations: [x, y, z] Euler angles in degrees (applied z, x, y), or a quaternion [x, y, z, w].
template <>
struct Codec<glm::quat> {
  static void Read(const Json& j, glm::quat& q, ReadContext& ctx);
  static Json Write(const glm::quat& q, WriteContext& ctx);
  static std::string Name() { return "Quaternion"; }
};

template <typename T>
inline constexpr bool kIsSharedPtr = false;
template <typename T>
inline constexpr bool kIsSharedPtr<std::shared_ptr<T>> = true;

template <typename T>
struct Codec<std::vector<T>> {
  static void Read(const Json& j, std::vector<T>& v, ReadContext& ctx) {
    // Write wraps a list in an object when save files carry all type names, so that form is
    // accepted beside the bare array.
    const Json* values = &j;
    if (j.is_object() && j.contains("$values")) values = &j["$values"];
    if (!values->is_array()) ctx.Fail("expected a list");
    // Clearing first makes resize build fresh elements, so nothing of the old list shows through
    // where an element's codec leaves a field untouched. Sizing once, before the loop, keeps
    // element addresses fixed: the fixup queued by Codec<Ref<T>> holds a reference to its element,
    // which would dangle if the vector grew between elements.
    v.clear();
    v.resize(values->size());
    for (size_t i = 0; i < values->size(); ++i) {
      ReadContext::Step step(ctx, std::to_string(i));
      if constexpr (kIsSharedPtr<T>) {
        // Save files never hold empty slots in lists of objects.
        if (ctx.mode == ReadContext::Mode::Save && (*values)[i].is_null()) ctx.Fail("null in a list of objects");
      }
      // std::vector<bool> packs its bits and yields proxies, which cannot bind to the bool& that
      // Read takes.
      if constexpr (std::is_same_v<T, bool>) {
        bool b = false;
        Codec<bool>::Read((*values)[i], b, ctx);
        v[i] = b;
      } else {
        Codec<T>::Read((*values)[i], v[i], ctx);
      }
    }
  }
  static Json Write(const std::vector<T>& v, WriteContext& ctx) {
    Json a = Json::array();
    for (const auto& e : v) a.push_back(Codec<T>::Write(e, ctx));
    if (ctx.mode == WriteContext::Mode::Save && ctx.typeNames == WriteContext::TypeNames::All) {
      Json o = Json::object();
      o["$type"] = SaveTypeName(Name());
      o["$values"] = std::move(a);
      return o;
    }
    return a;
  }
  static std::string Name() { return "List<" + Codec<T>::Name() + ">"; }
};

/// A described value held in place (not polymorphic).
template <typename T>
struct Codec<T, std::enable_if_t<std::is_base_of_v<Described, T> && !std::is_abstract_v<T>>> {
  static void Read(const Json& j, T& v, ReadContext& ctx) { ReadFields(v, TypeOf<T>(), j, ctx); }
  static Json Write(const T& v, WriteContext& ctx) {
    const bool typed = ctx.mode == WriteContext::Mode::Save && ctx.typeNames == WriteContext::TypeNames::All;
    return WriteFields(v, TypeOf<T>(), ctx, typed);
  }
  static std::string Name() { return TypeOf<T>().FullName(); }
};

/// Plain data shared by pointer: polymorphic, named by "$type".
template <typename T>
struct Codec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Described, T>>> {
  static void Read(const Json& j, std::shared_ptr<T>& v, ReadContext& ctx) {
    if (j.is_null()) {
      v.reset();
      return;
    }
    std::shared_ptr<Described> d = CreateFromJson(j, TypeOf<T>(), ctx);
    // CreateFromJson returns a pointer to the root type, so the cast checks that the created class
    // fits this field before it is stored.
    T* t = dynamic_cast<T*>(d.get());
    if (!t) ctx.Fail(fmt::format("class {} is not a {}", d->Type().Name(), TypeOf<T>().Name()));
    // The aliasing constructor shares ownership with d while pointing at its T part, so the whole
    // object lives as long as v holds it.
    v = std::shared_ptr<T>(d, t);
  }
  static Json Write(const std::shared_ptr<T>& v, WriteContext& ctx) {
    if (!v) return nullptr;
    const TypeInfo& type = v->Type();
    // A save file without all type names still needs one when the object's class differs from the
    // declared class, since the field alone would not reveal it. The test compares the addresses
    // of the descriptions, so it needs a single TypeInfo per class.
    const bool typed = ctx.mode == WriteContext::Mode::Content || ctx.typeNames == WriteContext::TypeNames::All ||
                       &type != &TypeOf<T>();
    return WriteFields(*v, type, ctx, typed);
  }
  static std::string Name() { return TypeOf<T>().FullName(); }
};

/// Scene objects, components and assets, by path within the file or by asset id. Never saved.
template <typename T>
struct Codec<Ref<T>> {
  static void Read(const Json& j, Ref<T>& v, ReadContext& ctx) {
    if (j.is_null()) {
      v.Reset();
      return;
    }
    if (!j.is_string()) ctx.Fail("expected a reference: a path within the file or an asset id");
    if (!ctx.references) ctx.Fail("references cannot be read here");
    std::string text = j.get<std::string>();
    // Taken now, because the context's place will have moved on by the time the fixup runs.
    std::string place = ctx.Place();
    ReferenceResolver* resolver = ctx.references;
    ReadContext* c = &ctx;
    Ref<Object> anchor(ctx.anchor);
    // Looking up later lets a reference name an object that comes further on in the file. The
    // closure holds v by reference and the context by pointer, so both must outlive the fixup and
    // v must not move. The anchor and resolver are copied, so later changes to those context
    // members do not affect this lookup.
    ctx.fixups.push_back([&v, text, place, resolver, c, anchor] {
      auto fits = [](Object* candidate) { return dynamic_cast<T*>(candidate) != nullptr; };
      Object* o = resolver->FindReference(text, fits, anchor.Get());
      if (!o) throw ReadError(fmt::format("{}: at {}: nothing named \"{}\" fits this reference", c->file, place, text));
      v = Ref<T>(dynamic_cast<T*>(o));
    });
  }
  static Json Write(const Ref<T>& v, WriteContext&) { return nullptr; }
  static std::string Name() { return "Reference"; }
};

}  // namespace engine
