#pragma once
#include <memory>
#include <string_view>

#include "framework/attributes/attributable.h"
#include "framework/attributes/text_attributes.h"

namespace game::ExtensionMethods {

/// Sets `attribute` to the first T2 under the tag and tells whether there is one.
template <typename T1, typename T2>
bool TryGetAttribute(IAttributable& attributable, std::shared_ptr<T2>& attribute) {
  attribute = attributable.GetAttribute<T1, T2>();
  return attribute != nullptr;
}

/// The first T2 under the tag; a fresh one is added first when there is none.
template <typename T1, typename T2>
std::shared_ptr<T2> GetOrAddAttribute(IAttributable& attributable) {
  if (!attributable.ContainAttribute<T1, T2>()) attributable.AddAttribute<T1, T2>();
  return attributable.GetAttribute<T1, T2>(nullptr, nullptr);
}

/// Adds a fresh T2, which resets one exactly of that class already there, and returns the first T2 under the tag.
template <typename T1, typename T2>
std::shared_ptr<T2> InsertAttribute(IAttributable& attributable) {
  attributable.AddAttribute<T1, T2>();
  return attributable.GetAttribute<T1, T2>();
}

/// Removes the first T2 under the tag and returns it; null when there is none.
template <typename T1, typename T2>
std::shared_ptr<T2> TakeAttribute(IAttributable& attributable) {
  auto attribute = attributable.GetAttribute<T1, T2>();
  if (attribute) attributable.RemoveAttribute<T1, T2>(nullptr, attribute);
  return attribute;
}

/// Removes every attribute under tag class T one by one, each with its own removed event carrying one new T. The
/// list is copied first, so subscribers may change the attributable. The tag stays with an empty list.
template <typename T>
void RemoveAttributesAlloc(IAttributable& attributable) {
  auto tag = std::make_shared<T>();
  const AttributeList* list = attributable.Attributes().Find(*tag);
  if (!list) return;
  const AttributeList copy = *list;
  for (const auto& attribute : copy) attributable.RemoveAttribute<T, IAttribute>(tag, attribute);
}

/// The first element whose StaticsTag IdAttribute holds `id` (ordinal comparison), or null. Elements without one are
/// passed over. Works on any range of pointers to attributables.
template <typename Range>
auto FirstOrDefaultById(const Range& sequence, std::string_view id)
    -> std::remove_cvref_t<decltype(*sequence.begin())> {
  for (const auto& element : sequence) {
    if (!element) continue;
    auto idAttribute = (*element).template GetAttribute<StaticsTag, IdAttribute>();
    if (idAttribute && idAttribute->Value() && *idAttribute->Value() == id) return element;
  }
  return {};
}

}  // namespace game::ExtensionMethods
