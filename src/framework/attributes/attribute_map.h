#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "framework/attributes/attribute.h"
#include "framework/attributes/tag.h"

namespace game {

using AttributeList = std::vector<std::shared_ptr<IAttribute>>;

/// The map from tag to the list of attributes held under it, in insertion order. Keys compare as tags do: the stored
/// key's Equals asked with the looked-up tag, among keys of the same hash, so any instance of a tag class finds that
/// class's entry.
class AttributeMap {
 public:
  using KeyType = std::shared_ptr<ITag>;
  using ValueType = AttributeList;
  using Entry = std::pair<KeyType, ValueType>;

  /// The list under a tag equal to `tag`, or nullptr.
  AttributeList* Find(const ITag& tag);
  const AttributeList* Find(const ITag& tag) const;
  bool Contains(const ITag& tag) const { return Find(tag) != nullptr; }
  bool ContainsKey(const KeyType& tag) const { return tag && Contains(*tag); }
  /// Adds a key with a list; the caller makes sure no equal key is there.
  AttributeList& Emplace(std::shared_ptr<ITag> tag, AttributeList list = {});

  size_t Size() const { return _entries.size(); }
  bool Empty() const { return _entries.empty(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  std::vector<Entry> _entries;
};

}  // namespace game
