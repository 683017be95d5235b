/*
 * Turns JSON content and generated WAV files into assets and scene objects, found by id. Load
 * returns the cached asset or reads its file, and templates are flattened into one description,
 * with "extends" and nested children merged, before they are stored. Objects are built from such a
 * description below an inactive holder, get their references, and only then move to the parent or
 * scene where their hooks may run. Asynchronous requests wait as closures until Update runs them.
 * Counted holds decide when an asset is freed, unless LoadNow has marked it as kept.
 */
#include "engine/content/catalogue.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/core/injection.h"
#include "engine/core/log.h"
#include "engine/device/file_writer.h"
#include "engine/scene/world.h"

DESCRIBE(engine::Asset, engine::Object);
DESCRIBE(engine::Template, engine::Asset);

namespace engine {
namespace fs = std::filesystem;

namespace {
constexpr int kMaxTemplateDepth = 16;

/// Resolves references while one file's objects are built: paths within the file first, then asset ids.
class BuildReferences final : public ReferenceResolver {
 public:
  // With rootRelative a path starts below the single root, as in templates and copies; otherwise
  // its first part names one of the roots, as in scenes.
  BuildReferences(Catalogue& catalogue, bool rootRelative) : _catalogue(catalogue), _rootRelative(rootRelative) {}
  /// The file's roots, known once they are built; references are resolved after that.
  void SetRoots(std::vector<SceneObject*> roots) { _roots = std::move(roots); }

  // Tries the object, then its transform, then its components in order. With two fitting
  // components, the reference gets the earlier one.
  static Object* Pick(SceneObject& o, const std::function<bool(Object*)>& fits) {
    if (fits(&o)) return &o;
    if (fits(&o.GetTransform())) return &o.GetTransform();
    for (auto& c : o.Components())
      if (fits(c.get())) return c.get();
    return nullptr;
  }

  // A path that finds an object with no fitting part does not end the search: the text is then
  // tried as an asset id. A template found that way offers itself first, then the parts of its
  // prototype. Assets reached here go through LoadNow and so stay for the run.
  Object* FindReference(const std::string& text, const std::function<bool(Object*)>& fits, Object* anchor) override {
    if (SceneObject* o = FindPath(text, dynamic_cast<SceneObject*>(anchor)))
      if (Object* found = Pick(*o, fits)) return found;
    if (_catalogue.Exists(text)) {
      Asset& a = _catalogue.LoadNow(text);
      if (fits(&a)) return &a;
      if (auto* t = dynamic_cast<Template*>(&a)) return Pick(t->Prototype(), fits);
    }
    return nullptr;
  }

 private:
  /// "." is the object itself; other paths are looked for below the object, then below each of its ancestors,
  /// then from the file's roots by name.
  SceneObject* FindPath(const std::string& text, SceneObject* anchor) const {
    if (anchor && text == ".") return anchor;
    // The nearest match wins: a "Lamp" below the object itself is taken before one below its
    // parent.
    for (SceneObject* o = anchor; o; o = o->Parent())
      if (SceneObject* found = o->Find(text)) return found;
    if (_roots.empty()) return nullptr;
    if (_rootRelative) return text == "." ? _roots.front() : _roots.front()->Find(text);
    // For "Lamp/Bulb" the root is "Lamp" and "Bulb" is looked for below it; plain "Lamp" has no
    // slash, so the root itself is returned. Roots may share a name, so a failed search goes on to
    // the next one.
    const size_t slash = text.find('/');
    const std::string root = text.substr(0, slash);
    for (SceneObject* r : _roots) {
      if (r->Name() != root) continue;
      if (slash == std::string::npos) return r;
      if (SceneObject* o = r->Find(text.substr(slash + 1))) return o;
    }
    return nullptr;
  }

  Catalogue& _catalogue;
  std::vector<SceneObject*> _roots;
  bool _rootRelative;
};

const std::vector<std::string> kObjectKeys = {"name",  "active",  "layer",      "position", "rotation",
                                              "scale", "extends", "components", "children"};

void CheckObjectKeys(const Json& d, ReadContext& ctx) {
  if (!d.is_object()) ctx.Fail("expected an object description");
  for (auto it = d.begin(); it != d.end(); ++it)
    if (std::find(kObjectKeys.begin(), kObjectKeys.end(), it.key()) == kObjectKeys.end())
      ctx.Fail(fmt::format("an object has no \"{}\"", it.key()));
}

/// Builds one object (and its subtree) from a resolved description. Hooks do not run: the caller keeps the root
/// under an inactive parent or inactive itself.
SceneObject& Build(const Json& d, SceneObject* parent, Scene* scene, ReadContext& ctx) {
  CheckObjectKeys(d, ctx);
  World& world = Engine::Current().world();
  std::string name = "Object";
  if (d.contains("name")) {
    ReadContext::Step s(ctx, "name");
    ReadValue(d["name"], name, ctx);
  }
  SceneObject& o = world.CreateObject(name, parent, scene);
  bool active = true;
  if (d.contains("active")) {
    ReadContext::Step s(ctx, "active");
    ReadValue(d["active"], active, ctx);
  }
  o.SetActive(parent ? active : false);  // a root stays inactive while it is built
  if (d.contains("layer")) {
    ReadContext::Step s(ctx, "layer");
    int layer = 0;
    ReadValue(d["layer"], layer, ctx);
    if (layer < 0 || layer > 31) ctx.Fail("layers run from 0 to 31");
    o.SetLayer(layer);
  }
  Transform& t = o.GetTransform();
  if (d.contains("position")) {
    ReadContext::Step s(ctx, "position");
    glm::vec3 p;
    ReadValue(d["position"], p, ctx);
    t.SetLocalPosition(p);
  }
  if (d.contains("rotation")) {
    ReadContext::Step s(ctx, "rotation");
    glm::quat r;
    ReadValue(d["rotation"], r, ctx);
    t.SetLocalRotation(r);
  }
  if (d.contains("scale")) {
    ReadContext::Step s(ctx, "scale");
    glm::vec3 sc;
    // A single number scales all axes alike: 2 becomes (2, 2, 2).
    if (d["scale"].is_number()) {
      float f = d["scale"].get<float>();
      sc = glm::vec3(f);
    } else {
      ReadValue(d["scale"], sc, ctx);
    }
    t.SetLocalScale(sc);
  }
  if (d.contains("components")) {
    ReadContext::Step s(ctx, "components");
    const Json& list = d["components"];
    if (!list.is_array()) ctx.Fail("expected a list of components");
    for (size_t i = 0; i < list.size(); ++i) {
      ReadContext::Step s2(ctx, std::to_string(i));
      // Relative reference paths start at the anchor. It is set only while this object's component
      // is read, so that no later read picks up a stale one.
      ctx.anchor = &o;
      std::unique_ptr<Described> made = CreateFromJson(list[i], TypeOf<Component>(), ctx);
      ctx.anchor = nullptr;
      // Tested before release(): after it, a failed cast would leave the component with no owner.
      if (!dynamic_cast<Component*>(made.get())) ctx.Fail("not a component");
      o.Attach(std::unique_ptr<Component>(dynamic_cast<Component*>(made.release())));
    }
  }
  if (d.contains("children")) {
    ReadContext::Step s(ctx, "children");
    const Json& list = d["children"];
    if (!list.is_array()) ctx.Fail("expected a list of children");
    for (size_t i = 0; i < list.size(); ++i) {
      ReadContext::Step s2(ctx, std::to_string(i));
      Build(list[i], &o, nullptr, ctx);
    }
  }
  return o;
}

bool ActiveOf(const Json& d) { return !d.contains("active") || d["active"] == true; }

}  // namespace

// Built on the first call and then reused. Passing no parent and no scene makes Instantiate put
// the copy below the inactive "Templates" holder, so the prototype's hooks do not run.
SceneObject& Template::Prototype() {
  if (!_prototype) _prototype = &Engine::Current().catalogue().Instantiate(*this, nullptr);
  return *_prototype;
}

// The predicate holds a plain pointer, so the caller must keep the OperationPtr until the wait has
// ended.
UntilWait Operation::Wait() const {
  return WaitUntil([this] { return _done; });
}

Catalogue::Catalogue(std::string contentDir) : _contentDir(std::move(contentDir)) {}

namespace {
bool IsSound(const std::string& id) { return id.rfind(AudioClip::kFolder, 0) == 0; }
}  // namespace

std::string Catalogue::GeneratedPathOf(const std::string& id) const {
  return (fs::path(_generatedDir) / (id + ".wav")).string();
}

Catalogue::~Catalogue() { _assets.clear(); }

// ".json" wins when both files exist. With neither, the ".json" path is returned all the same, so
// an error can name it; callers must test for existence themselves.
std::string Catalogue::PathOf(const std::string& id) const {
  const fs::path base(_contentDir);
  for (const char* ext : {".json", ".jsonc"}) {
    fs::path p = base / (id + ext);
    if (fs::exists(p)) return p.string();
  }
  return (base / (id + ".json")).string();
}

bool Catalogue::Exists(const std::string& id) const {
  // A leading slash would replace the base path when joined, and ".." could climb out of the
  // content folder. The test is on plain text, so "a..b" is refused too.
  if (id.empty() || id.find("..") != std::string::npos || id.front() == '/') return false;
  if (IsSound(id)) return !_generatedDir.empty() && fs::exists(GeneratedPathOf(id));
  return fs::exists(PathOf(id));
}

// Ids are relative to the content folder, not to `folder`, and lose their extension:
// "items/sword.json" gives "items/sword". The final sort is needed because directory iteration has
// no fixed order.
std::vector<std::string> Catalogue::List(const std::string& folder) const {
  std::vector<std::string> ids;
  const fs::path base(_contentDir);
  const fs::path start = folder.empty() ? base : base / folder;
  if (!fs::exists(start)) return ids;
  for (auto& e : fs::recursive_directory_iterator(start)) {
    if (!e.is_regular_file()) continue;
    const auto ext = e.path().extension().string();
    if (ext != ".json" && ext != ".jsonc") continue;
    fs::path rel = fs::relative(e.path(), base);
    rel.replace_extension();
    ids.push_back(rel.generic_string());
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

Json Catalogue::ReadJson(const std::string& id) const {
  if (!Exists(id)) throw ReadError(fmt::format("{}: no such content", id));
  const std::string path = PathOf(id);
  auto text = FileWriter::Read(path);
  if (!text) throw ReadError(fmt::format("{}: cannot be read", path));
  try {
    return Json::parse(*text, nullptr, true, true);
  } catch (const Json::parse_error& e) {
    throw ReadError(fmt::format("{}: {}", path, e.what()));
  }
}

namespace {
// Each override goes to the first base component of its class not yet taken. With two "Light"
// components in the base, the first "Light" override changes the first, the second the second, and
// a third is appended.
void MergeComponents(Json& base, const Json& overrides) {
  if (!base.is_array()) base = Json::array();
  std::vector<bool> used(base.size(), false);
  for (const Json& c : overrides) {
    bool merged = false;
    // "$replaces": "Base" puts a subclass in the place of the base template's component of that class.
    const std::string target = c.is_object() ? c.value("$replaces", c.value("$type", "")) : std::string();
    for (size_t i = 0; i < base.size() && !merged; ++i) {
      if (used[i] || !c.is_object() || base[i].value("$type", "") != target) continue;
      // Fields are laid over one by one, so those the override leaves out keep the base's values.
      // "$type" is copied too, which is how a replacement changes the class.
      for (auto f = c.begin(); f != c.end(); ++f)
        if (f.key() != "$replaces") base[i][f.key()] = f.value();
      used[i] = merged = true;
    }
    if (!merged) {
      base.push_back(c);
      used.push_back(true);  // an added component takes no later override of its class
    }
  }
}

/// Overrides: plain keys replace; components merge by class, children by name.
Json MergeObject(const Json& base, const Json& over) {
  Json result = base;
  for (auto it = over.begin(); it != over.end(); ++it) {
    const std::string& key = it.key();
    if (key == "extends") continue;
    if (key == "components") {
      MergeComponents(result["components"], it.value());
    } else if (key == "children") {
      Json& kids = result["children"];
      if (!kids.is_array()) kids = Json::array();
      for (const Json& c : it.value()) {
        Json* match = nullptr;
        // A child with its own "extends" is added as a new object even when its name matches one
        // in the base, and so is a child without a name. Among several equal names, the last takes
        // the override.
        if (c.is_object() && !c.contains("extends") && c.contains("name"))
          for (Json& k : kids)
            if (k.contains("name") && k["name"] == c["name"]) match = &k;
        if (match) {
          *match = MergeObject(*match, c);
        } else {
          kids.push_back(c);
        }
      }
    } else {
      result[key] = it.value();
    }
  }
  return result;
}
}  // namespace

// The depth counts levels of nested children and may reach 16. An "extends" chain does not add to
// it: each base is resolved from depth 0 by its own load, and a chain that comes back to itself is
// stopped in Load.
Json Catalogue::Resolve(const Json& d, const std::string& file, int depth) {
  if (depth > kMaxTemplateDepth) throw ReadError(fmt::format("{}: templates extend each other too deeply", file));
  if (!d.is_object()) return d;
  Json result = d;
  if (d.contains("extends")) {
    if (!d["extends"].is_string()) throw ReadError(fmt::format("{}: \"extends\" names a template id", file));
    // The base arrives already resolved, so one merge is enough however long the chain is. Being
    // loaded with LoadNow, it stays for the run.
    auto& t = LoadNow<Template>(d["extends"].get<std::string>());
    result = MergeObject(t.Description(), d);
  }
  if (result.contains("children") && result["children"].is_array())
    for (Json& c : result["children"]) c = Resolve(c, file, depth + 1);
  return result;
}

Asset& Catalogue::LoadNow(const std::string& id) {
  Asset& asset = Load(id);
  _kept.insert(id);
  return asset;
}

Asset& Catalogue::Load(const std::string& id) {
  if (auto it = _assets.find(id); it != _assets.end()) return *it->second;
  // _loading is the stack of ids now being read. If "a" extends "b" and "b" extends "a", the
  // second request for "a" ends here, because a template is stored only once it is resolved.
  if (std::find(_loading.begin(), _loading.end(), id) != _loading.end())
    throw ReadError(fmt::format("{}: refers to itself through other content", id));
  _loading.push_back(id);
  // The destructor removes the id on a throw as well; otherwise the next attempt to load it would
  // be taken for a cycle.
  struct Pop {
    std::vector<std::string>& l;
    ~Pop() { l.pop_back(); }
  } pop{_loading};
  ++_reads;
  if (IsSound(id)) return LoadSound(id);
  Json json = ReadJson(id);
  if (json.is_object() && !json.contains("$type")) return LoadTemplate(id, std::move(json));
  ReadContext ctx(ReadContext::Mode::Content, PathOf(id));
  BuildReferences refs(*this, true);
  ctx.references = &refs;
  std::unique_ptr<Described> made = CreateFromJson(json, TypeOf<Asset>(), ctx);
  auto* asset = dynamic_cast<Asset*>(made.release());
  asset->_id = id;
  Asset& ref = *asset;
  // Stored before its references are set, so content that refers back to this id gets this asset
  // instead of the cycle error. If a reference fails it is removed again, or later calls would
  // return it half set.
  _assets.emplace(id, std::unique_ptr<Asset>(asset));
  try {
    ctx.RunFixups();
  } catch (...) {
    _assets.erase(id);
    throw;
  }
  return ref;
}

Asset& Catalogue::LoadTemplate(const std::string& id, Json json) {
  auto t = std::make_unique<Template>();
  t->_id = id;
  t->_description = std::make_shared<const Json>(Resolve(json, PathOf(id), 0));
  Template& ref = *t;
  _assets.emplace(id, std::move(t));
  return ref;
}

Asset& Catalogue::LoadSound(const std::string& id) {
  if (!Exists(id)) throw ReadError(fmt::format("{}: no such sound; the synth target generates it", id));
  const std::string path = GeneratedPathOf(id);
  auto bytes = FileWriter::Read(path);
  if (!bytes) throw ReadError(fmt::format("{}: cannot be read", path));
  std::unique_ptr<AudioClip> clip = AudioClip::FromWav(*bytes, path);
  clip->_id = id;
  Asset& ref = *clip;
  _assets.emplace(id, std::move(clip));
  return ref;
}

int Catalogue::HoldCount(const std::string& id) const {
  auto it = _holds.find(id);
  return it == _holds.end() ? 0 : it->second;
}

// Releasing an id without holds does nothing. With two holds, the first call leaves one and
// returns; the second drops the entry and goes on to free the asset, unless it is kept.
void Catalogue::Release(const std::string& id) {
  auto hold = _holds.find(id);
  if (hold == _holds.end()) return;
  if (--hold->second > 0) return;
  _holds.erase(hold);
  auto it = _assets.find(id);
  if (it == _assets.end() || _kept.count(id)) return;
  // The prototype lives in the world, not in the template, so it has to be destroyed separately
  // before the template goes.
  if (auto* t = dynamic_cast<Template*>(it->second.get()); t && t->_prototype)
    Engine::Current().world().Destroy(*t->_prototype);
  _assets.erase(it);
}

OperationPtr Catalogue::Finish(std::function<void(Operation&)> work, int frames) {
  auto op = std::make_shared<Operation>();
  op->_finish = std::move(work);
  _pending.push_back({op, frames});
  return op;
}

OperationPtr Catalogue::LoadAsync(const std::string& id) {
  // The hold is counted after Load returns, so a failed request takes none and needs no Release.
  return Finish([this, id](Operation& op) {
    op._result = Ref<Object>(&Load(id));
    ++_holds[id];
  });
}

void Catalogue::Update() {
  // Requests end in a later frame than the one that made them.
  auto pending = std::move(_pending);
  // Work run below may make new requests. They land in the emptied list and wait for the next
  // Update instead of growing the list being walked.
  _pending.clear();
  for (auto& p : pending) {
    if (--p.frames > 0) {
      p.op->_percent = 0.5f;
      _pending.push_back(p);
      continue;
    }
    try {
      p.op->_finish(*p.op);
    } catch (const std::exception& e) {
      p.op->_error = e.what();
    }
    // Drops what the work captured, even if the caller keeps the operation for long.
    p.op->_finish = nullptr;
    p.op->_percent = 1;
    p.op->_done = true;
  }
}

namespace {
/// Builds the roots of one file under an inactive holder, so that no hook runs before references are set.
std::vector<SceneObject*> BuildAll(Catalogue& catalogue, const std::vector<const Json*>& descriptions,
                                   const std::string& file, bool rootRelative, SceneObject& holder) {
  ReadContext ctx(ReadContext::Mode::Content, file);
  BuildReferences refs(catalogue, rootRelative);
  ctx.references = &refs;
  std::vector<SceneObject*> roots;
  for (size_t i = 0; i < descriptions.size(); ++i) {
    ReadContext::Step s(ctx, rootRelative ? std::string() : "objects/" + std::to_string(i));
    SceneObject& r = Build(*descriptions[i], &holder, nullptr, ctx);
    r.SetDescription(std::make_shared<const Json>(*descriptions[i]));
    roots.push_back(&r);
  }
  // The whole list is built before any reference is set, so a component may refer to an object
  // that comes later in the file.
  refs.SetRoots(roots);
  ctx.RunFixups();
  return roots;
}
}  // namespace

SceneObject& Catalogue::Instantiate(const Template& source, SceneObject* parent, Scene* scene) {
  World& world = Engine::Current().world();
  SceneObject& holder = world.CreateObject("Building", nullptr, &world.PersistentScene());
  holder.SetActive(false);
  SceneObject* root = nullptr;
  try {
    root = BuildAll(*this, {&source.Description()}, PathOf(source.Id()), true, holder).front();
  } catch (...) {
    // Whatever was built before the failure hangs below the holder and goes with it.
    world.Destroy(holder);
    throw;
  }
  if (!parent && !scene && !_prototypes) {
    // Prototypes live in the persistent scene, under one inactive holder.
    _prototypes = &world.CreateObject("Templates", nullptr, &world.PersistentScene());
    _prototypes->SetActive(false);
  }
  if (!parent && !scene) parent = _prototypes;
  root->SetParent(parent, false, scene);
  root->SetActive(ActiveOf(source.Description()));
  world.Destroy(holder);
  return *root;
}

OperationPtr Catalogue::InstantiateAsync(const Template& source, SceneObject* parent) {
  Ref<Template> keep(const_cast<Template*>(&source));
  Ref<SceneObject> under(parent);
  // A null Ref alone could not tell "no parent wanted" from "parent destroyed since"; in the
  // second case the copy would end up as a root of the active scene.
  const bool hasParent = parent != nullptr;
  return Finish([this, keep, under, hasParent](Operation& op) {
    if (!keep) throw ReadError("the template was released");
    if (hasParent && !under) throw ReadError("the parent was destroyed");
    World& world = Engine::Current().world();
    SceneObject* p = under.Get();
    op._result = Ref<Object>(&Instantiate(*keep, p, p ? nullptr : world.ActiveScene()));
  });
}

// Rebuilds the whole root from its description and returns the part that matches the original, so
// cloning a child copies its root too. Values changed at run time are not carried over, apart from
// the root's own active flag.
Object* Catalogue::Clone(Object& original, SceneObject* parent) {
  SceneObject* object = dynamic_cast<SceneObject*>(&original);
  Component* component = dynamic_cast<Component*>(&original);
  if (component) object = &component->GetSceneObject();
  if (!object) throw std::logic_error("only scene objects and components can be copied");
  // Find the root that carries a description, and the way down to the original.
  std::vector<size_t> way;
  SceneObject* root = object;
  // Indices are gathered from the original upwards and later walked backwards: for child 2 of the
  // root's child 0, `way` is {2, 0}, and the copy is descended by 0, then 2.
  while (!root->Description() && root->Parent()) {
    const auto& siblings = root->Parent()->Children();
    for (size_t i = 0; i < siblings.size(); ++i)
      if (siblings[i].get() == root) way.push_back(i);
    root = root->Parent();
  }
  if (!root->Description()) throw std::logic_error("the object was not made from content");
  World& world = Engine::Current().world();
  SceneObject& holder = world.CreateObject("Building", nullptr, &world.PersistentScene());
  holder.SetActive(false);
  SceneObject* copy = BuildAll(*this, {root->Description().get()}, "copy of " + root->Name(), true, holder).front();
  // The original's own state, set while still under the holder: an original deactivated at run time must not run
  // its copy's hooks on the way out.
  copy->SetActive(root->IsActiveSelf());
  copy->SetParent(parent, false, parent ? nullptr : world.ActiveScene());
  world.Destroy(holder);
  SceneObject* target = copy;
  for (auto it = way.rbegin(); it != way.rend(); ++it) target = target->Children().at(*it).get();
  if (!component) return target;
  const auto& comps = object->Components();
  for (size_t i = 0; i < comps.size(); ++i)
    if (comps[i].get() == component) return target->Components().at(i).get();
  // A component that is not in the list is the transform, which is held apart from the others.
  return &target->GetTransform();
}

std::vector<Json> Catalogue::ReadScene(const std::string& id) {
  Json json = ReadJson(id);
  const std::string file = PathOf(id);
  if (!json.is_object() || !json.contains("objects") || !json["objects"].is_array())
    throw ReadError(fmt::format("{}: a scene holds a list \"objects\"", file));
  for (auto it = json.begin(); it != json.end(); ++it)
    if (it.key() != "objects") throw ReadError(fmt::format("{}: a scene has no \"{}\"", file, it.key()));
  std::vector<Json> resolved;
  for (const Json& o : json["objects"]) resolved.push_back(Resolve(o, file, 0));
  return resolved;
}

// Builds and links the objects as LoadScene does, but they never leave the inactive holder, which
// is destroyed on success and on failure. Assets they refer to remain loaded.
void Catalogue::CheckScene(const std::string& id) {
  World& world = Engine::Current().world();
  std::vector<Json> resolved = ReadScene(id);
  std::vector<const Json*> list;
  list.reserve(resolved.size());
  for (const Json& r : resolved) list.push_back(&r);
  SceneObject& holder = world.CreateObject("Checking", nullptr, &world.PersistentScene());
  holder.SetActive(false);
  try {
    BuildAll(*this, list, PathOf(id), false, holder);
  } catch (...) {
    world.Destroy(holder);
    throw;
  }
  world.Destroy(holder);
}

OperationPtr Catalogue::LoadScene(const std::string& id, bool additive) {
  return Finish([this, id, additive](Operation& op) {
    World& world = Engine::Current().world();
    const std::string file = PathOf(id);
    // Read before the old scenes are unloaded, so a missing or malformed file leaves them in
    // place. An error found later, while building, comes after they are gone.
    std::vector<Json> resolved = ReadScene(id);
    if (!additive) {
      std::vector<Scene*> old;
      for (auto& s : world.Scenes())
        if (s.get() != &world.PersistentScene()) old.push_back(s.get());
      for (Scene* s : old) world.UnloadScene(*s);
    }
    // "levels/one" names the scene "one". With no slash, rfind gives npos, npos + 1 wraps to 0,
    // and the whole id is the name.
    Scene& scene = world.CreateScene(id.substr(id.rfind('/') + 1), id);
    SceneObject& holder = world.CreateObject("Building", nullptr, &world.PersistentScene());
    holder.SetActive(false);
    std::vector<const Json*> list;
    list.reserve(resolved.size());
    for (const Json& r : resolved) list.push_back(&r);
    std::vector<SceneObject*> roots;
    try {
      roots = BuildAll(*this, list, file, false, holder);
    } catch (...) {
      world.Destroy(holder);
      world.UnloadScene(scene);
      throw;
    }
    // Held inactive while they move into the scene: the whole scene is injected before any of its hooks run.
    for (SceneObject* r : roots) {
      r->SetActive(false);
      r->SetParent(nullptr, false, &scene);
    }
    if (world.injector)
      for (SceneObject* r : roots)
        r->Visit([&](SceneObject& o) {
          for (auto& c : o.Components()) world.injector->Inject(*c);
        });
    // `roots` and `resolved` share one order, so index i pairs a root with its description. An
    // earlier root may become active before a later one, but by now all of them have been
    // injected.
    for (size_t i = 0; i < roots.size(); ++i) roots[i]->SetActive(ActiveOf(resolved[i]));
    world.Destroy(holder);
    op._scene = &scene;
  });
}

OperationPtr Catalogue::UnloadScene(Scene& scene) {
  Engine::Current().world().UnloadScene(scene);
  // Objects are freed at the end of this frame; the operation ends in the next.
  return Finish([](Operation&) {});
}

}  // namespace engine
