#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/describe.h"
#include "engine/core/serialization.h"

namespace game::testing {

/// Names the objects that a test's editor fields refer to.
class Names final : public engine::ReferenceResolver {
 public:
  explicit Names(std::map<std::string, engine::Object*> named) : _named(std::move(named)) {}
  engine::Object* FindReference(const std::string& text, const std::function<bool(engine::Object*)>& fits,
                                engine::Object*) override {
    auto it = _named.find(text);
    return it != _named.end() && fits(it->second) ? it->second : nullptr;
  }

 private:
  std::map<std::string, engine::Object*> _named;
};

/// Sets editor fields from JSON; references name the given objects.
inline void Configure(engine::Described& target, const std::string& json,
                      std::map<std::string, engine::Object*> named = {}) {
  Names names(std::move(named));
  engine::ReadContext ctx(engine::ReadContext::Mode::Content, "test");
  ctx.references = &names;
  engine::ReadFields(target, target.Type(), engine::Json::parse(json), ctx);
  ctx.RunFixups();
}

}  // namespace game::testing
