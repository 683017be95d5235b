/*
 * Runs a modal screen of thumbnails that ends by raising one event with a path or an empty text.
 * Show lists the folder, makes a tile per picture and starts a coroutine that decodes the pictures
 * one after another, while Tick turns touches into scrolling and taps. Both work on the same entry
 * list, so closing cancels the coroutine's token before the list is cleared. Complete is the
 * common way out for a choice, Cancel, disabling and a failed Show.
 */
#include "engine/device/gallery/gallery_picker.h"

#include <filesystem>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/content/asset.h"
#include "engine/content/catalogue.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/device/gallery/gallery.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

DESCRIBE(engine::GalleryPicker, engine::Component, EDITOR_FIELD(_screen), EDITOR_FIELD(_title), EDITOR_FIELD(_scroll),
         EDITOR_FIELD(_grid), EDITOR_FIELD(_cancelButton), EDITOR_FIELD(_messagePanel), EDITOR_FIELD(_message),
         EDITOR_FIELD(_thumbnail), EDITOR_FIELD(_thumbnailSize), EDITOR_FIELD(_messageSeconds));

namespace engine {
namespace {

/// Decoding a thumbnail's picture at twice its size is plenty for a sharp square, and keeps big photos small.
PictureLimits ThumbnailLimits(int size) {
  PictureLimits limits;
  limits.shrinkTo = size * 2;
  return limits;
}

/// What a thumbnail says about a picture that cannot be opened, and what a tap on it says.
struct Problem {
  const char* note;
  const char* message;
};
// Chooses by the words of the decoder's or reader's error, so "the file is too large" gives the
// first pair. Any other error, whatever its cause, gives the second.
Problem ProblemOf(const std::string& error) {
  if (error.find("too large") != std::string::npos)
    return {"Too large", "That picture is too large to open. Pick a smaller one."};
  return {"Can't open", "That picture is damaged and can't be opened."};
}

}  // namespace

void GalleryPicker::Awake() {
  if (_screen) _screen->SetActive(false);
}

void GalleryPicker::Show(std::string title) {
  if (_title) _title->SetText(title);
  if (_open) return;
  if (!_screen || !_grid) {
    Log::Error("[GalleryPicker] The picker has no screen or grid to show.");
    // The picker is not open yet, so this skips the teardown and only raises the event, before
    // Show returns.
    Complete({});
    return;
  }
  _open = true;
  _taps.Reset();
  _screen->SetActive(true);
  ShowMessage({});
  ClearTiles();
  _entries.clear();
  const std::string folder = GalleryFolder();
  for (std::string& path : ListGalleryPictures(folder)) _entries.push_back({std::move(path), {}, {}, false});
  _emptyGallery = _entries.empty();
  // This message has no end time, so it stays, and the picker remains open until Cancel is tapped
  // or the component is disabled.
  if (_emptyGallery) {
    ShowMessage("No pictures in your gallery yet.");
    return;
  }
  const Template& tile = Engine::Current().catalogue().LoadNow<Template>(_thumbnail);
  for (size_t i = 0; i < _entries.size(); ++i) {
    SceneObject& o = Engine::Current().catalogue().Instantiate(tile, &_grid->GetSceneObject());
    o.SetName(std::filesystem::path(_entries[i].path).stem().string());
    _entries[i].tile = Ref<SceneObject>(&o);
  }
  // A fresh source for each show: the token of an earlier show stays cancelled, so its coroutine
  // cannot resume into the new entries.
  _showing = CancelSource();
  LoadThumbnails(_showing.Token());
}

Async<> GalleryPicker::LoadThumbnails(CancelToken token) {
  // One picture at a time, off the main thread: a gallery of big photos fills in while the picker stays smooth.
  for (size_t i = 0; i < _entries.size(); ++i) {
    DecodedPicture decoded = co_await ReadPictureAsync(_entries[i].path, ThumbnailLimits(_thumbnailSize));
    // Must come before the entries are touched again: during the wait the picker may have closed
    // and cleared them, or reopened with others, and index i would then be out of range or mean
    // another picture.
    if (token.IsCancelled()) co_return;
    Entry& entry = _entries[i];
    entry.read = true;
    SceneObject* tile = entry.tile.Get();
    if (!tile) continue;
    if (decoded.rgba.empty()) {
      // A recorded problem makes a tap show a message instead of choosing. Until a picture has
      // been read its problem is empty, so it can already be chosen.
      entry.problem = decoded.error;
      if (SceneObject* note = tile->Find("Note")) {
        note->SetActive(true);
        if (auto* label = note->GetComponentInChildren<Label>()) label->SetText(ProblemOf(decoded.error).note);
      }
      continue;
    }
    // The thumbnail is the picture's middle square.
    const float side = static_cast<float>(std::min(decoded.width, decoded.height));
    // For a 400 x 300 picture the side is 300 and the centre (200, 150), so the square runs from x
    // 50 to 350 and over the full height.
    const glm::vec2 centre(decoded.width * 0.5f, decoded.height * 0.5f);
    const ImageData full{decoded.width, decoded.height, std::move(decoded.rgba), 0};
    std::shared_ptr<Picture> thumb =
        Resample(full, {centre - side * 0.5f, centre + side * 0.5f}, _thumbnailSize, _thumbnailSize).ToPicture();
    if (SceneObject* picture = tile->Find("Picture"))
      if (auto* image = picture->GetComponent<Image>()) {
        image->SetPicture(std::move(thumb));
        image->SetColour(glm::vec4(1));
      }
  }
}

void GalleryPicker::Tick() {
  if (!_open) return;
  if (_messageUntil < INFINITY && Engine::Current().time.UnscaledNow() > _messageUntil) ShowMessage({});
  _taps.Update();
  // One finger scrolls the grid once it has moved beyond a tap.
  if (ScrollRect* scroll = _scroll.Get()) {
    const auto& down = _taps.Down();
    if (!down.empty() && down.front().travelled) {
      // The drag begins where the finger was before this frame's move, so that move still scrolls
      // the grid.
      if (!scroll->IsDragging()) scroll->BeginDrag(down.front().position - down.front().delta);
      scroll->Drag(down.front().position);
    } else if (scroll->IsDragging() && down.empty()) {
      scroll->EndDrag();
    }
  }
  const auto tap = _taps.Tap();
  if (!tap) return;
  std::vector<SceneObject*> targets;
  if (_cancelButton) targets.push_back(_cancelButton.Get());
  for (const Entry& e : _entries)
    if (e.tile) targets.push_back(e.tile.Get());
  if (SceneObject* hit = ScreenTaps::Hit(*tap, targets)) Tapped(*hit);
}

void GalleryPicker::Tapped(SceneObject& target) {
  if (&target == _cancelButton.Get()) {
    Complete({});
    return;
  }
  for (const Entry& e : _entries) {
    if (e.tile.Get() != &target) continue;
    if (!e.problem.empty()) {
      ShowMessage(ProblemOf(e.problem).message);
      // Set after ShowMessage, which resets the time to infinity.
      _messageUntil = Engine::Current().time.UnscaledNow() + _messageSeconds;
      return;
    }
    // The path is passed by value, so it outlives the entry that Complete clears. The loop must
    // not go on after this call, as its list is gone.
    Complete(e.path);
    return;
  }
}

// The event comes last, when the picker is already closed, so a handler may call Show again at
// once.
void GalleryPicker::Complete(std::string path) {
  _showing.Cancel();
  if (_open) {
    _open = false;
    ClearTiles();
    _entries.clear();
    if (_screen) _screen->SetActive(false);
  }
  onCompleted.Raise(std::move(path));
}

// Whoever waits for the event still gets an answer, an empty path, when the component is disabled
// while open.
void GalleryPicker::Disable() {
  if (_open) Complete({});
}

void GalleryPicker::ShowMessage(const std::string& text) {
  // A message lasts until replaced unless the caller sets an end time afterwards.
  _messageUntil = INFINITY;
  if (!_message) return;
  _message->SetText(text);
  SceneObject* panel = _messagePanel ? _messagePanel.Get() : &_message->GetSceneObject();
  panel->SetActive(!text.empty());
}

// Leaves the entries themselves in place with their dead tiles; callers clear the list right
// after.
void GalleryPicker::ClearTiles() {
  for (Entry& e : _entries)
    if (SceneObject* tile = e.tile.Get()) {
      // Leaves the grid at once, so a new show's layout never counts it; it is freed at the end of the frame.
      tile->SetActive(false);
      Engine::Current().world().Destroy(*tile);
    }
}

}  // namespace engine
