#pragma once
#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/core/event.h"
#include "framework/attributes/attribute_map.h"

namespace game {

/// Marker of every data record that can be shown or converted.
class IData : public virtual engine::Described {};

namespace detail {
/// A fresh instance for a null argument; a class without a parameterless constructor is a programming error.
template <typename T>
std::shared_ptr<T> MakeDefault() {
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    return std::make_shared<T>();
  } else {
    throw std::logic_error("class " + engine::TypeOf<T>().Name() + " cannot be made without arguments");
  }
}
template <typename T>
bool IsExactly(const engine::Described& o) {
  return typeid(o) == typeid(T);
}
inline bool SameRuntimeClass(const engine::Described& a, const engine::Described& b) { return typeid(a) == typeid(b); }
}  // namespace detail

/// An object holding attributes grouped under tags. In the operations T1 is a tag class and T2 an attribute class;
/// a null tag means GetTag<T1>(). An attribute is a T2 when its class is T2 or derives from it; it is exactly of a
/// class when its class is that class itself. Through AddAttribute a tag's list never holds two attributes of one
/// class; lists read from content or save files are taken as they are. A tag stays in the map once it is there.
/// Every attributable keeps the same state, so it lives here: the map (the field `_attributes` of content and
/// saves), the cache of tag keys and the two events.
class IAttributable : public IData {
 public:
  /// Carries the tag used and the attribute concerned.
  using AttributeEvent = engine::Event<std::shared_ptr<ITag>, std::shared_ptr<IAttribute>>;

  /// The map itself, not a copy.
  AttributeMap& Attributes() { return _attributes; }
  /// Raised after an attribute is appended to a list.
  AttributeEvent& OnAttributeAdded() { return _added; }
  /// Raised after an attribute is taken out of a list.
  AttributeEvent& OnAttributeRemoved() { return _removed; }

  /// With a null attribute, the first T2 under the tag; with one given, the first exactly of its class.
  template <typename T1, typename T2>
  std::shared_ptr<T2> GetAttribute(std::shared_ptr<T1> tag, std::shared_ptr<T2> attribute) {
    if (!tag) tag = GetTag<T1>();
    const AttributeList* list = Attributes().Find(*tag);
    if (!list) return nullptr;
    for (const auto& a : *list) {
      if (!a) continue;
      if (!attribute) {
        if (auto t = std::dynamic_pointer_cast<T2>(a)) return t;
      } else if (detail::SameRuntimeClass(*a, *attribute)) {
        return std::dynamic_pointer_cast<T2>(a);
      }
    }
    return nullptr;
  }
  template <typename T1, typename T2>
  std::shared_ptr<T2> GetAttribute() {
    return GetAttribute<T1, T2>(GetTag<T1>(), nullptr);
  }

  /// A new list: with a null attribute every T2 under the tag; with one given, every attribute exactly of class T2
  /// (the argument only selects the rule).
  template <typename T1, typename T2>
  std::vector<std::shared_ptr<T2>> GetAttributes(std::shared_ptr<T1> tag, std::shared_ptr<T2> attribute) {
    if (!tag) tag = GetTag<T1>();
    std::vector<std::shared_ptr<T2>> found;
    const AttributeList* list = Attributes().Find(*tag);
    if (!list) return found;
    for (const auto& a : *list) {
      if (!a) continue;
      if (attribute && !detail::IsExactly<T2>(*a)) continue;
      if (auto t = std::dynamic_pointer_cast<T2>(a)) found.push_back(std::move(t));
    }
    return found;
  }
  template <typename T1, typename T2>
  std::vector<std::shared_ptr<T2>> GetAttributes() {
    return GetAttributes<T1, T2>(GetTag<T1>(), nullptr);
  }

  template <typename T1, typename T2>
  bool ContainAttribute(std::shared_ptr<T1> tag, std::shared_ptr<T2> attribute) {
    return GetAttribute<T1, T2>(std::move(tag), std::move(attribute)) != nullptr;
  }
  template <typename T1, typename T2>
  bool ContainAttribute() {
    return GetAttribute<T1, T2>() != nullptr;
  }
  /// True when every element is contained, tested in order; an empty sequence gives true.
  template <typename T1, typename T2>
  bool ContainAttributes(std::shared_ptr<T1> tag, std::span<const std::shared_ptr<T2>> attributes) {
    for (const auto& a : attributes)
      if (!ContainAttribute<T1, T2>(tag, a)) return false;
    return true;
  }
  template <typename T1, typename T2>
  bool ContainAttributes(std::span<const std::shared_ptr<T2>> attributes) {
    return ContainAttributes<T1, T2>(GetTag<T1>(), attributes);
  }

  /// Puts the attribute under the tag or, when one exactly of its class is there, hands it to that one's SetInstance
  /// and stores nothing. A null attribute means a fresh T2.
  template <typename T1, typename T2>
  void AddAttribute(std::shared_ptr<T1> tag, std::shared_ptr<T2> attribute) {
    if (!tag) tag = GetTag<T1>();
    if (!attribute) attribute = detail::MakeDefault<T2>();
    AttributeList* list = Attributes().Find(*tag);
    if (!list) list = &Attributes().Emplace(tag);
    if (auto held = GetAttribute<T1, T2>(tag, attribute)) {
      held->SetInstance(attribute.get());
      return;
    }
    list->push_back(attribute);
    OnAttributeAdded().Raise(tag, attribute);
  }
  template <typename T1, typename T2>
  void AddAttribute() {
    AddAttribute<T1, T2>(GetTag<T1>(), detail::MakeDefault<T2>());
  }
  template <typename T1, typename T2>
  void AddAttributes(std::shared_ptr<T1> tag, std::span<const std::shared_ptr<T2>> attributes) {
    for (const auto& a : attributes) AddAttribute<T1, T2>(tag, a);
  }
  template <typename T1, typename T2>
  void AddAttributes(std::span<const std::shared_ptr<T2>> attributes) {
    AddAttributes<T1, T2>(GetTag<T1>(), attributes);
  }

  /// Takes out the attribute of the given class (a null attribute means the first T2 under the tag). Of the elements
  /// equal to it, only one exactly of its class leaves. The removed event carries the argument, or the stored
  /// attribute when no element of its class equals the argument (classes that compare by identity).
  template <typename T1, typename T2>
  void RemoveAttribute(std::shared_ptr<T1> tag, std::shared_ptr<T2> attribute) {
    if (!tag) tag = GetTag<T1>();
    if (!attribute) attribute = GetAttribute<T1, T2>(tag, nullptr);
    if (!attribute || !ContainAttribute<T1, T2>(tag, attribute)) return;
    AttributeList& list = *Attributes().Find(*tag);
    auto removable = [&](const std::shared_ptr<IAttribute>& a) {
      return a && detail::SameRuntimeClass(*a, *attribute) && a->Equals(attribute.get());
    };
    auto it = std::find_if(list.begin(), list.end(), removable);
    if (it == list.end()) {
      attribute = GetAttribute<T1, T2>(tag, attribute);
      it = std::find(list.begin(), list.end(), std::static_pointer_cast<IAttribute>(attribute));
    }
    list.erase(it);
    OnAttributeRemoved().Raise(tag, attribute);
  }
  template <typename T1, typename T2>
  void RemoveAttribute() {
    RemoveAttribute<T1, T2>(GetTag<T1>(), nullptr);
  }
  template <typename T1, typename T2>
  void RemoveAttributes(std::shared_ptr<T1> tag, std::span<const std::shared_ptr<T2>> attributes) {
    for (const auto& a : attributes) RemoveAttribute<T1, T2>(tag, a);
  }
  template <typename T1, typename T2>
  void RemoveAttributes(std::span<const std::shared_ptr<T2>> attributes) {
    RemoveAttributes<T1, T2>(GetTag<T1>(), attributes);
  }

 protected:
  using TagCache = std::unordered_map<std::type_index, std::shared_ptr<ITag>>;
  TagCache& Tags() { return _tags; }

  AttributeMap _attributes;

  /// The cached key of class exactly T, else a map key of that class (then cached), else a new T that is neither
  /// cached nor stored.
  template <typename T>
  std::shared_ptr<T> GetTag() {
    TagCache& cache = Tags();
    if (auto it = cache.find(typeid(T)); it != cache.end()) return std::dynamic_pointer_cast<T>(it->second);
    for (auto& [key, list] : Attributes()) {
      if (key && detail::IsExactly<T>(*key)) {
        cache.emplace(typeid(T), key);
        return std::dynamic_pointer_cast<T>(key);
      }
    }
    return detail::MakeDefault<T>();
  }
  template <typename T>
  bool ContainTag(const std::shared_ptr<T>& tag) {
    return tag && Attributes().Contains(*tag);
  }

 private:
  TagCache _tags;
  AttributeEvent _added;
  AttributeEvent _removed;
};

}  // namespace game
