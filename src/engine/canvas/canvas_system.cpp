/*
 * Each update selects the outermost canvases, sorts them, lays out their rectangles from the root
 * down and walks every tree to collect its graphics' polygons into a draw list. Picking walks the
 * same trees with the same inherited clip and group state, then reverses the hits so that the last
 * drawn comes first. It relies on the canvas order and rectangles left by the last Update, so that
 * has to run first. Text input goes through a single focused-field pointer.
 */
#include "engine/canvas/canvas_system.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/fonts.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/sprites.h"
#include "engine/canvas/text_field.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

template <typename F>
void ForEachActiveChild(const SceneObject& o, F&& f) {
  for (const auto& child : o.Children())
    if (child->IsActiveInHierarchy()) f(*child);
}

// Null both when the component is absent and when it is disabled, so callers need one test.
template <typename T>
T* Enabled(const SceneObject& o) {
  T* c = o.GetComponent<T>();
  return c && c->IsEnabled() ? c : nullptr;
}

/// Calls `f` with each enabled component of class T on `o`, in order, without gathering them into a list: layout and
/// drawing run every frame and must not allocate.
template <typename T, typename F>
void ForEachEnabled(const SceneObject& o, F&& f) {
  for (const auto& component : o.Components())
    if (auto* t = dynamic_cast<T*>(component.get()); t && t->IsEnabled()) f(*t);
}

/// Places the rectangles below `o`, whose own rectangle (or nearest one above) is `parent`.
void PlaceBelow(const SceneObject& o, const Rect& parent) {
  ForEachActiveChild(o, [&](const SceneObject& child) {
    Rect* r = child.GetComponent<Rect>();
    // Placed before the recursion, because the rectangles below are computed from this one's
    // result.
    if (r) r->Place(parent.LocalRect(), parent.LocalToSpace());
    PlaceBelow(child, r ? *r : parent);
  });
}

// Children come first, so a controller can build on what the controllers below it have measured
// for this axis.
void CalculateBelow(const SceneObject& o, int axis) {
  ForEachActiveChild(o, [&](const SceneObject& child) { CalculateBelow(child, axis); });
  ForEachEnabled<LayoutController>(o, [&](LayoutController& c) { c.CalculateLayout(axis); });
}

// Parents come first here, the reverse of CalculateBelow, so children are arranged inside a
// rectangle that is already settled. With a null parent the top object keeps the placement it has.
void SetLayoutBelow(const SceneObject& o, const Rect* parent, int axis) {
  Rect* r = o.GetComponent<Rect>();
  auto place = [&] {
    if (r && parent) r->Place(parent->LocalRect(), parent->LocalToSpace());
  };
  place();
  ForEachEnabled<LayoutController>(o, [&](LayoutController& c) {
    if (axis == 0)
      c.SetLayoutHorizontal();
    else
      c.SetLayoutVertical();
    // The controller may have resized its own rectangle, which the next controller and the
    // children go on to read.
    place();
  });
  ForEachActiveChild(o, [&](const SceneObject& child) { SetLayoutBelow(child, r ? r : parent, axis); });
}

// Scale of a 2D transform along its x axis, whatever the rotation: a first column of (0, 2) gives
// 2. The floor keeps it above zero for a collapsed rectangle.
float ColumnLength(const glm::mat3& m) { return std::max(glm::length(glm::vec2(m[0])), 1e-4f); }

}  // namespace

// The atlas and content folder are declared before the sprites, so they are already constructed
// when Sprites receives them.
CanvasSystem::CanvasSystem(std::string contentDir)
    : _contentDir(std::move(contentDir)), _sprites(std::make_unique<Sprites>(_atlas, _contentDir)) {}

CanvasSystem::~CanvasSystem() = default;

Fonts& CanvasSystem::GetFonts() {
  // Created on first request, because the Fonts constructor searches the disk and throws when it
  // finds no font.
  if (!_fonts) _fonts = std::make_unique<Fonts>(_atlas);
  return *_fonts;
}

void CanvasSystem::Add(Canvas& canvas) {
  if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end()) _canvases.push_back(&canvas);
}

void CanvasSystem::Remove(Canvas& canvas) {
  std::erase(_canvases, &canvas);
  // PickAll follows this list between updates, so a removed canvas must leave it at once.
  std::erase(_ordered, &canvas);
  if (_focused && _focused->GetSceneObject().GetComponentInParent<Canvas>() == &canvas) _focused = nullptr;
}

void CanvasSystem::Update() {
  // Only the outermost canvas of a tree draws; a canvas inside another is part of it.
  _ordered.clear();
  for (Canvas* c : _canvases) {
    // The search starts at the parent so that the canvas cannot find itself.
    const SceneObject* parent = c->GetSceneObject().Parent();
    if (!parent || !parent->GetComponentInParent<Canvas>()) _ordered.push_back(c);
  }
  // By sort order, ties in enable order: an insertion sort, stable and without a buffer, for a handful of canvases.
  for (size_t i = 1; i < _ordered.size(); ++i)
    for (size_t j = i; j > 0 && _ordered[j]->SortOrder() < _ordered[j - 1]->SortOrder(); --j)
      std::swap(_ordered[j], _ordered[j - 1]);
  // Lists belong to positions, not canvases. Those kept are cleared and refilled by Build, which
  // reuses their buffers.
  _lists.resize(_ordered.size());
  for (size_t i = 0; i < _ordered.size(); ++i) {
    Layout(*_ordered[i]);
    Build(*_ordered[i], _lists[i]);
  }
}

// Places the tree, then for each axis measures upwards and applies downwards. Horizontal goes
// first, so that heights can be measured from final widths.
void CanvasSystem::Layout(Canvas& canvas) {
  Rect* root = canvas.GetComponent<Rect>();
  if (!root) return;
  if (canvas.Mode() == RenderMode::World) {
    // The offset puts the pivot on the transform's origin: a 200 by 100 canvas with pivot (0.5,
    // 0.5) is shifted by (-100, -50).
    root->PlaceRoot(root->SizeDelta(), glm::mat3(glm::vec3(1, 0, 0), glm::vec3(0, 1, 0),
                                                 glm::vec3(-root->Pivot() * root->SizeDelta(), 1)));
    canvas._scaleFactor = 1;
  } else {
    const auto* scaler = Enabled<CanvasScaler>(canvas.GetSceneObject());
    // Without an enabled scaler one canvas unit is one pixel. The floor keeps the division below
    // finite; a 1080 by 1920 screen at scale 0.5 gives a root of 2160 by 3840 units.
    const float scale = std::max(scaler ? scaler->ScaleFactor(_screen) : 1.0f, 1e-4f);
    canvas._scaleFactor = scale;
    root->PlaceRoot(_screen / scale, glm::mat3(glm::vec3(scale, 0, 0), glm::vec3(0, scale, 0), glm::vec3(0, 0, 1)));
  }
  const SceneObject& o = canvas.GetSceneObject();
  PlaceBelow(o, *root);
  for (int axis = 0; axis < 2; ++axis) {
    CalculateBelow(o, axis);
    SetLayoutBelow(o, nullptr, axis);
  }
  // Places everything once more from the final settings, in case a controller changed a rectangle
  // that the walk had already passed.
  PlaceBelow(o, *root);
}

/// The state that a canvas tree hands down while it is drawn or picked.
struct CanvasSystem::Walk {
  float alpha = 1;
  std::optional<PixelRect> clip;
  bool blocks = true;

  // State for the object itself as well as its subtree: a group affects graphics on its own
  // object. Alpha 0.5 inside alpha 0.5 gives 0.25, and once blocking is off nothing deeper turns
  // it back on.
  Walk Enter(const SceneObject& o) const {
    Walk w = *this;
    if (const auto* g = Enabled<CanvasGroup>(o)) {
      w.alpha *= g->Alpha();
      w.blocks = w.blocks && g->BlocksRaycasts();
    }
    return w;
  }
  // State for the children only, so a mask does not clip graphics on its own object. Nested masks
  // intersect, so an inner one cannot widen an outer one.
  Walk Below(const SceneObject& o, const Rect* rect) const {
    Walk w = *this;
    if (rect && Enabled<RectMask>(o)) w.clip = w.clip ? w.clip->Intersect(rect->ScreenRect()) : rect->ScreenRect();
    return w;
  }
};

void CanvasSystem::Build(Canvas& canvas, CanvasDrawList& list) {
  list.Clear();
  list.mode = canvas.Mode();
  list.sortOrder = canvas.SortOrder();
  list.layer = canvas.GetSceneObject().Layer();
  list.planeDistance = canvas.PlaneDistance();
  list.worldMatrix = canvas.GetTransform().LocalToWorld();
  DrawListBuilder builder(list);
  const float density = canvas.Mode() == RenderMode::World ? canvas.PixelsPerUnit() : 1.0f;
  // The lambda receives itself as an argument in order to recurse. An object's graphics are
  // emitted before its children's, which puts children on top.
  auto visit = [&](auto& self, const SceneObject& o, const Rect* nearest, const Walk& parent) -> void {
    const Rect* rect = o.GetComponent<Rect>();
    if (!rect) rect = nearest;
    const Walk w = parent.Enter(o);
    // Alphas multiply, so nothing deeper can become visible again.
    if (w.alpha <= 0) return;
    if (rect) {
      ForEachEnabled<Graphic>(o, [&](Graphic& g) {
        // The last value is raster pixels per unit of this rectangle: a screen canvas at scale 2
        // gives 2, an unscaled world canvas with 3 pixels per unit gives 3.
        DrawContext ctx{*this, builder, *rect, w.alpha, w.clip, ColumnLength(rect->LocalToSpace()) * density};
        g.Populate(ctx);
      });
    }
    const Walk below = w.Below(o, rect);
    ForEachActiveChild(o, [&](const SceneObject& child) { self(self, child, rect, below); });
  };
  visit(visit, canvas.GetSceneObject(), nullptr, Walk{});
}

size_t CanvasSystem::DrawCallCount() const {
  size_t n = 0;
  for (const auto& l : _lists) n += l.batches.size();
  return n;
}

std::vector<Component*> CanvasSystem::PickAll(glm::vec2 screenPixel) const {
  std::vector<Component*> hits;
  PickAll(screenPixel, hits);
  return hits;
}

void CanvasSystem::PickAll(glm::vec2 screenPixel, std::vector<Component*>& hits) const {
  hits.clear();
  for (const Canvas* canvas : _ordered) {
    // Checked again because the order dates from the last Update.
    if (!canvas->IsActiveAndEnabled()) continue;
    glm::vec2 point = screenPixel;
    if (canvas->Mode() == RenderMode::World) {
      if (_viewProjection == glm::mat4(1)) continue;
      // The pointer's ray, from the near to the far plane, met with the canvas's plane (its local z = 0).
      const glm::vec2 ndc = screenPixel / _screen * 2.0f - 1.0f;
      const glm::mat4 toCanvas = glm::inverse(canvas->GetTransform().LocalToWorld()) * glm::inverse(_viewProjection);
      glm::vec4 a = toCanvas * glm::vec4(ndc, -1, 1), b = toCanvas * glm::vec4(ndc, 1, 1);
      // The inverse projection leaves w different from 1, so both ends need the divide before they
      // are positions in canvas units.
      a /= a.w;
      b /= b.w;
      // A ray parallel to the plane has no single meeting point, and the division below would blow
      // up.
      if (std::abs(a.z - b.z) < 1e-9f) continue;
      // Solves for z = 0 along the ray: a.z = 2 and b.z = -6 give t = 0.25. Outside 0 to 1 the
      // plane is met before the near or beyond the far plane.
      const float t = a.z / (a.z - b.z);
      if (t < 0 || t > 1) continue;
      point = glm::vec2(a + (b - a) * t);
    }
    auto visit = [&](auto& self, const SceneObject& o, const Rect* nearest, const Walk& parent) -> void {
      const Rect* rect = o.GetComponent<Rect>();
      if (!rect) rect = nearest;
      const Walk w = parent.Enter(o);
      // Alpha is not tested, so a fully faded subtree still takes hits until its group stops
      // blocking.
      if (!w.blocks) return;
      if (rect && (!w.clip || w.clip->Contains(point))) {
        ForEachEnabled<Graphic>(o, [&](Graphic& g) {
          if (!g.IsRaycastTarget()) return;
          if (auto local = rect->ScreenToLocal(point); local && g.HitTest(*local)) hits.push_back(&g);
        });
      }
      const Walk below = w.Below(o, rect);
      ForEachActiveChild(o, [&](const SceneObject& child) { self(self, child, rect, below); });
    };
    visit(visit, canvas->GetSceneObject(), nullptr, Walk{});
  }
  // Hits were gathered in drawing order across all canvases; reversing puts the frontmost first.
  std::reverse(hits.begin(), hits.end());
}

bool CanvasSystem::IsInteractable(const SceneObject& object) {
  // Starts at the object itself, so a group on the same object counts too.
  for (const SceneObject* o = &object; o; o = o->Parent())
    if (const auto* g = Enabled<CanvasGroup>(*o); g && !g->Interactable()) return false;
  return true;
}

void CanvasSystem::Focus(TextField* field) {
  if (field == _focused) return;
  TextField* previous = _focused;
  // Changed before the callbacks run, so an Unfocus from the field losing focus finds it no longer
  // focused and does nothing.
  _focused = field;
  if (previous) previous->LoseFocus();
  if (field) field->GainFocus();
}

void CanvasSystem::PressAt(glm::vec2 screenPixel) {
  const std::vector<Component*> hits = PickAll(screenPixel);
  TextField* field = nullptr;
  // The first hit may be the field's own label or placeholder, below it.
  if (!hits.empty() && IsInteractable(hits.front()->GetSceneObject()))
    for (SceneObject* o = &hits.front()->GetSceneObject(); o && !field; o = o->Parent())
      field = o->GetComponent<TextField>();
  // Only the nearest field counts: if it is disabled, focus is cleared rather than passed further
  // up.
  Focus(field && field->IsActiveAndEnabled() ? field : nullptr);
}

void CanvasSystem::Unfocus(TextField& field) {
  // A field that is not focused must not end another field's edit.
  if (_focused == &field) Focus(nullptr);
}

void CanvasSystem::TypeText(std::string_view text) {
  if (_focused) _focused->Insert(text);
}

void CanvasSystem::PressKey(TextKey key) {
  if (_focused) _focused->Key(key);
}

}  // namespace engine
