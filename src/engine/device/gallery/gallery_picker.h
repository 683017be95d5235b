#pragma once
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/picture.h"
#include "engine/core/async.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/device/gallery/screen_taps.h"
#include "engine/scene/component.h"

namespace engine {

class Image;
class Label;
class Rect;
class ScrollRect;
class SceneObject;

/// The gallery picker: a screen of thumbnails of the gallery folder's pictures, drawn on its own canvas over
/// everything else. A tap on a thumbnail completes with that picture's path; Cancel, or a gallery with nothing in
/// it, completes with an empty path. Pictures that cannot be opened (broken, or too large) show a note on their
/// thumbnail and a message when tapped, and keep the picker open. Reading the gallery needs no permission here.
///
/// The screen is content: `_screen` is shown while the picker is open, `_grid` receives one `_thumbnail` template
/// instance per picture (named after the file without its extension; its child "Picture" shows the thumbnail and
/// "Note" the reason it cannot be opened), `_message` on `_messagePanel` tells what went wrong.
class GalleryPicker final : public Component {
  DESCRIBED(GalleryPicker);

 public:
  /// Raised once per `Show` with the chosen picture's path, or an empty text when nothing was chosen.
  Event<std::string> onCompleted;

  /// Opens the picker on the current gallery folder, titled `title`. Showing it again while open only retitles it.
  void Show(std::string title);
  bool IsOpen() const { return _open; }

 private:
  void Awake() override;
  void Tick() override;
  void Disable() override;

  struct Entry {
    std::string path;
    Ref<SceneObject> tile;
    std::string problem;  // why it cannot be opened; empty while it is fine or not yet read
    bool read = false;
  };
  Async<> LoadThumbnails(CancelToken token);
  void Tapped(SceneObject& target);
  void Complete(std::string path);
  void ShowMessage(const std::string& text);
  void ClearTiles();

  Ref<SceneObject> _screen;
  Ref<Label> _title;
  Ref<ScrollRect> _scroll;
  Ref<Rect> _grid;
  Ref<SceneObject> _cancelButton;
  Ref<SceneObject> _messagePanel;  // shown with a message; the message label's own object when unset
  Ref<Label> _message;
  std::string _thumbnail;        // template id of one thumbnail tile
  int _thumbnailSize = 256;      // pixels of a thumbnail's square picture
  float _messageSeconds = 2.5f;  // how long a message about a picture stays, unscaled

  std::vector<Entry> _entries;
  ScreenTaps _taps;
  CancelSource _showing;
  bool _open = false;
  bool _emptyGallery = false;
  double _messageUntil = INFINITY;  // unscaled time at which a passing message goes
};

}  // namespace engine
