#include "target.h"

#include <sstream>

#include "engine/canvas/label.h"
#include "engine/core/injection.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace playtest {
namespace {

engine::Json Describe(engine::Object& o) {
  engine::WriteContext ctx(engine::WriteContext::Mode::Content);
  if (auto* so = dynamic_cast<engine::SceneObject*>(&o)) {
    engine::Json j = engine::Json::object();
    j["name"] = so->Name();
    j["active"] = so->IsActiveInHierarchy();
    engine::Json comps = engine::Json::array();
    for (auto& c : so->Components()) comps.push_back(c->Type().Name());
    j["components"] = comps;
    if (auto* label = so->GetComponent<engine::Label>()) j["text"] = label->Text();
    return j;
  }
  engine::Json j = engine::WriteFields(o, o.Type(), ctx, true);
  // Read accessors too (a label's text as shown, an image's picture size): what a script wants to see.
  for (const engine::FieldInfo* f : o.Type().AllFields())
    if (f->writeOnly) j[f->name] = f->write(o, ctx);
  return j;
}

engine::Object* FindFirst(engine::World& world, const std::string& head);

/// The child of that name; "Name[N]" is the one after N others of the same name (rows of a list).
engine::SceneObject* FindChild(const engine::SceneObject& parent, std::string part) {
  size_t skip = 0;
  if (const size_t open = part.find('['); open != std::string::npos && part.back() == ']') {
    const std::string number = part.substr(open + 1, part.size() - open - 2);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return nullptr;
    skip = std::stoul(number);
    part.resize(open);
  }
  for (const auto& child : parent.Children())
    if (child->Name() == part && skip-- == 0) return child.get();
  return nullptr;
}

/// "Head/Child/Grandchild": the active object at that path below the head (an object, or a component's object).
engine::Object* FindPath(engine::World& world, const std::string& head) {
  const size_t slash = head.find('/');
  engine::Object* first = FindFirst(world, head.substr(0, slash));
  auto* found = dynamic_cast<engine::SceneObject*>(first);
  if (auto* component = dynamic_cast<engine::Component*>(first)) found = &component->GetSceneObject();
  std::stringstream parts(head.substr(slash + 1));
  for (std::string part; found && std::getline(parts, part, '/');) found = FindChild(*found, part);
  return found && found->IsActiveInHierarchy() ? found : nullptr;
}

engine::Object* FindFirst(engine::World& world, const std::string& head) {
  if (head.find('/') != std::string::npos) return FindPath(world, head);
  const engine::TypeInfo* type = engine::TypeRegistry::Find(head);
  engine::Object* found = nullptr;
  for (auto& scene : world.Scenes()) {
    for (auto& root : scene->Roots()) {
      root->Visit([&](engine::SceneObject& o) {
        if (found || !o.IsActiveInHierarchy()) return;
        if (type) {
          for (auto& c : o.Components())
            if (c->IsEnabled() && c->Type().IsA(*type)) {
              found = c.get();
              return;
            }
        } else if (o.Name() == head) {
          found = &o;
        }
      });
      if (found) return found;
    }
  }
  // A class that no scene holds may be one of the game's services: "CasesManager.DropWeights".
  if (type)
    if (auto* container = dynamic_cast<engine::Container*>(world.injector))
      return dynamic_cast<engine::Object*>(container->Created(type->CppType()));
  return found;
}

}  // namespace

Target FindTarget(engine::Engine& engine, const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream s(text);
  std::string p;
  while (std::getline(s, p, '.')) parts.push_back(p);
  Target t;
  if (parts.empty()) return t;
  engine::Object* object = FindFirst(engine.world(), parts[0]);
  if (!object) return t;
  size_t first = 1;
  // An object's name followed by one of its component classes stands for that component: "Score.Label.Text".
  if (auto* so = dynamic_cast<engine::SceneObject*>(object); so && parts.size() > 1)
    for (auto& c : so->Components())
      if (c->Type().Name() == parts[1]) {
        object = c.get();
        first = 2;
        break;
      }
  engine::Json value = Describe(*object);
  // Fields by name; list elements by number.
  for (size_t i = first; i < parts.size(); ++i) {
    engine::Json next;
    if (value.is_object() && value.contains(parts[i])) {
      next = value[parts[i]];
    } else if (value.is_array() && !parts[i].empty() && parts[i].find_first_not_of("0123456789") == std::string::npos &&
               std::stoul(parts[i]) < value.size()) {
      next = value[std::stoul(parts[i])];
    } else {
      return t;
    }
    value = std::move(next);
  }
  t.object = object;
  t.value = std::move(value);
  return t;
}

}  // namespace playtest
