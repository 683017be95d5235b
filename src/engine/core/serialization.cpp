/*
 * Turns JSON into described objects and back, guided by the field list of each class.
 * CreateFromJson chooses and checks the class, makes the instance and hands it to ReadFields;
 * WriteFields goes the other way. Unknown keys are errors in content but are skipped in save
 * files. The read context holds the path to the current value, which Step extends and shortens, so
 * a failure can name its place.
 */
#include "engine/core/serialization.h"

namespace engine {

void ReadContext::Fail(const std::string& message) const {
  throw ReadError(fmt::format("{}: at {}: {}", file.empty() ? "<text>" : file, Place(), message));
}

std::string ReadContext::Place() const {
  if (_path.empty()) return "/";
  std::string p;
  for (const auto& s : _path) p += "/" + s;
  return p;
}

void ReadContext::RunFixups() {
  // Moved out first, so a fixup that adds another does not disturb the loop; the new one waits for
  // a later call.
  auto list = std::move(fixups);
  fixups.clear();
  for (auto& f : list) f();
}

ReadContext::Step::Step(ReadContext& c, std::string part) : _c(c) {
  _c._path.push_back(std::move(part));
  // Checked after the push, so the message includes the part that went too deep: 48 levels pass
  // and the 49th fails.
  if (static_cast<int>(_c._path.size()) > kMaxDepth) _c.Fail("nested too deeply");
}

ReadContext::Step::~Step() { _c._path.pop_back(); }

std::string SaveTypeName(const std::string& fullName) { return fullName + ", " + kModuleName; }

namespace {
const TypeInfo* TypeFromName(const std::string& name, ReadContext& ctx) {
  if (ctx.mode == ReadContext::Mode::Save) {
    const std::string suffix = std::string(", ") + kModuleName;
    // The name must end in the module suffix and have something before it: "game.Item, Game" is
    // looked up as "game.Item", while ", Game" alone is refused.
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
      return nullptr;
    const TypeInfo* t = TypeRegistry::Find(std::string_view(name).substr(0, name.size() - suffix.size()));
    // Only the full name counts in save files.
    if (t && t->FullName() != name.substr(0, name.size() - suffix.size())) return nullptr;
    return t;
  }
  return TypeRegistry::Find(name);
}
}  // namespace

std::unique_ptr<Described> CreateFromJson(const Json& json, const TypeInfo& declared, ReadContext& ctx) {
  if (!json.is_object()) ctx.Fail(fmt::format("expected an object of class {}", declared.Name()));
  const TypeInfo* type = &declared;
  auto it = json.find("$type");
  if (it != json.end()) {
    if (!it->is_string()) ctx.Fail("\"$type\" must be a text");
    type = TypeFromName(it->get<std::string>(), ctx);
    if (!type) ctx.Fail(fmt::format("unknown class \"{}\"", it->get<std::string>()));
  }
  // The declared class, its subclasses and classes that name it as an interface pass, so "$type"
  // cannot bring in an unrelated class.
  if (!type->IsA(declared)) ctx.Fail(fmt::format("class {} is not a {}", type->Name(), declared.Name()));
  if (ctx.mode == ReadContext::Mode::Save && !type->IsSavable())
    ctx.Fail(fmt::format("class {} cannot be read from a save file", type->Name()));
  // Create returns nullptr for an abstract class, so this must come before the object is
  // dereferenced.
  if (type->IsAbstract())
    ctx.Fail(fmt::format("class {} is abstract; name a concrete class in \"$type\"", type->Name()));
  auto object = type->Create();
  ReadFields(*object, *type, json, ctx);
  return object;
}

void ReadFields(Described& object, const TypeInfo& type, const Json& json, ReadContext& ctx) {
  if (!json.is_object()) ctx.Fail(fmt::format("expected an object of class {}", type.Name()));
  for (auto it = json.begin(); it != json.end(); ++it) {
    const std::string& key = it.key();
    if (key == "$type") continue;
    const FieldInfo* field = type.FindField(key);
    // A field must carry the flag of the current mode: one marked kContent alone counts as unknown
    // in a save file, and one marked kSave alone is an error in content.
    const bool wanted = field && !field->writeOnly &&
                        (field->flags & (ctx.mode == ReadContext::Mode::Save ? FieldInfo::kSave : FieldInfo::kContent));
    if (!wanted) {
      // Save files may carry read accessors and members of older versions; content must be exact.
      if (ctx.mode == ReadContext::Mode::Save) continue;
      // Entered just to put the unknown key at the end of the place in the message.
      ReadContext::Step step(ctx, key);
      ctx.Fail(fmt::format("class {} has no field \"{}\"", type.Name(), key));
    }
    ReadContext::Step step(ctx, key);
    field->read(object, it.value(), ctx);
  }
}

Json WriteFields(const Described& object, const TypeInfo& type, WriteContext& ctx, bool withType) {
  Json j = Json::object();
  const bool save = ctx.mode == WriteContext::Mode::Save;
  if (withType) j["$type"] = save ? SaveTypeName(type.FullName()) : type.Name();
  // Base fields come first and the ordered JSON keeps that order. A derived field with the same
  // name replaces the value but keeps the earlier position.
  for (const FieldInfo* f : type.AllFields()) {
    if (!(f->flags & (save ? FieldInfo::kSave : FieldInfo::kContent))) continue;
    // ReadFields refuses write-only fields in content, so writing them there would make a file
    // that cannot be read back.
    if (f->writeOnly && !save) continue;
    ++ctx.depth;
    j[f->name] = f->write(object, ctx);
    --ctx.depth;
  }
  return j;
}

}  // namespace engine
