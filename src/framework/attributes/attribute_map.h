#pragma once
#include <memory>
#include <vector>

#include "framework/attributes/attribute.h"
#include "framework/attributes/tag.h"
#include "framework/utilities/ordered_map.h"

namespace game {

using AttributeList = std::vector<std::shared_ptr<IAttribute>>;

/// Keys compare as tags do: the stored key's Equals asked with the looked-up tag, among keys of the same hash, so any
/// instance of a tag class finds that class's entry. A null key is never found.
struct TagKeyMatch {
  bool operator()(const std::shared_ptr<ITag>& key, const ITag& tag) const {
    return key && key->Hash() == tag.Hash() && key->Equals(&tag);
  }
  bool operator()(const std::shared_ptr<ITag>& key, const std::shared_ptr<ITag>& tag) const {
    return tag && (*this)(key, *tag);
  }
};

/// The map from tag to the list of attributes held under it, in insertion order.
class AttributeMap : public OrderedMap<std::shared_ptr<ITag>, AttributeList, TagKeyMatch> {
 public:
  bool Contains(const ITag& tag) const { return Find(tag) != nullptr; }
};

}  // namespace game
