#pragma once
#include <memory>
#include <string>

#include "engine/core/describe.h"
#include "engine/core/object.h"

namespace engine {

class SceneObject;

/// Base of everything the catalogue loads by id: configuration assets and templates.
class Asset : public Object {
  DESCRIBED(Asset);

 public:
  /// The catalogue id: the content path without its extension, such as "configs/database".
  const std::string& Id() const { return _id; }

 private:
  friend class Catalogue;
  std::string _id;
};

/// A scene-object tree described in content, ready to instantiate. Its prototype is one inactive instance kept by
/// the catalogue, so fields can refer to a template's components.
class Template final : public Asset {
  DESCRIBED(Template);

 public:
  const Json& Description() const { return *_description; }
  /// The inactive instance that stands for the template; made on first use.
  SceneObject& Prototype();

 private:
  friend class Catalogue;
  std::shared_ptr<const Json> _description;
  SceneObject* _prototype = nullptr;
};

}  // namespace engine
