/*
 * Finds tags by scanning the entries in insertion order, comparing hashes before calling Equals.
 */
#include "framework/attributes/attribute_map.h"

namespace game {

AttributeList* AttributeMap::Find(const ITag& tag) {
  return const_cast<AttributeList*>(static_cast<const AttributeMap&>(*this).Find(tag));
}

const AttributeList* AttributeMap::Find(const ITag& tag) const {
  const size_t hash = tag.Hash();
  for (const auto& [key, list] : _entries)
    if (key->Hash() == hash && key->Equals(&tag)) return &list;
  return nullptr;
}

// Appends without looking for an equal key, so call Find first, as AddAttribute does; Find would
// never reach a duplicate.
AttributeList& AttributeMap::Emplace(std::shared_ptr<ITag> tag, AttributeList list) {
  _entries.emplace_back(std::move(tag), std::move(list));
  return _entries.back().second;
}

}  // namespace game
