#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/canvas/atlas.h"
#include "engine/canvas/draw_list.h"
#include "engine/core/event.h"

namespace engine {

class Canvas;
class Component;
class Fonts;
class Rect;
class SceneObject;
class Sprites;
class TextField;

/// Keys that a focused text field understands besides typed text.
enum class TextKey { Backspace, Delete, Left, Right, Home, End, Enter };

/// The engine's user-interface service. At the layout point of each frame (after the late hooks) it lays out every
/// enabled canvas and builds its draw list; a renderer draws `DrawLists()` afterwards, uploading the atlas pages
/// whose version changed. It also answers which elements lie under a screen pixel, and routes text input to the
/// focused text field.
class CanvasSystem {
 public:
  explicit CanvasSystem(std::string contentDir);
  ~CanvasSystem();
  CanvasSystem(const CanvasSystem&) = delete;

  /// The window's size in pixels; screen canvases cover it.
  void SetScreenSize(glm::vec2 pixels) { _screen = pixels; }
  glm::vec2 ScreenSize() const { return _screen; }
  /// The view-projection of the camera that sees world canvases, for picking them; identity leaves them unpicked.
  void SetWorldCamera(const glm::mat4& viewProjection) { _viewProjection = viewProjection; }

  /// Lays out and rebuilds the draw lists now; the frame does this at its layout point.
  void Update();
  /// Draw lists in drawing order: lower sort orders first, then enable order.
  const std::vector<CanvasDrawList>& DrawLists() const { return _lists; }
  /// Batches over all canvases in the last build: what the canvas costs a renderer in draw calls.
  size_t DrawCallCount() const;
  /// The atlas pages that the draw lists refer to.
  const std::vector<std::unique_ptr<ImageData>>& Textures() const { return _atlas.Pages(); }

  /// Raycast-target graphics under a screen pixel (y up), front to back, as the last layout placed them.
  std::vector<Component*> PickAll(glm::vec2 screenPixel) const;
  /// The same into `hits`, which it clears first; a caller that keeps the list picks every frame without allocating.
  void PickAll(glm::vec2 screenPixel, std::vector<Component*>& hits) const;
  /// Whether an element takes input: no canvas group above it has `interactable` off.
  static bool IsInteractable(const SceneObject& object);

  void Focus(TextField* field);
  TextField* Focused() const { return _focused; }
  /// A press at a screen pixel: focuses the text field that the first element hit belongs to (the field or an
  /// element inside it), else ends the current edit.
  void PressAt(glm::vec2 screenPixel);
  /// Text typed on the keyboard (UTF-8), for the focused field.
  void TypeText(std::string_view text);
  void PressKey(TextKey key);

  CanvasAtlas& GetAtlas() { return _atlas; }
  Fonts& GetFonts();
  Sprites& GetSprites() { return *_sprites; }

 private:
  friend class Canvas;
  friend class TextField;
  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  void Unfocus(TextField& field);

  struct Walk;
  void Layout(Canvas& canvas);
  void Build(Canvas& canvas, CanvasDrawList& list);

  std::string _contentDir;
  glm::vec2 _screen{1080, 1920};
  glm::mat4 _viewProjection{1};
  CanvasAtlas _atlas;
  std::unique_ptr<Fonts> _fonts;
  std::unique_ptr<Sprites> _sprites;
  std::vector<Canvas*> _canvases;  // in enable order
  std::vector<Canvas*> _ordered;   // as the last build drew them
  std::vector<CanvasDrawList> _lists;
  TextField* _focused = nullptr;
};

}  // namespace engine
