#pragma once
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/canvas/picture.h"
#include "engine/canvas/rect.h"
#include "engine/content/asset.h"
#include "engine/device/gallery/gallery_picker.h"
#include "engine/device/gallery/image_cropper.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace game::testing {

/// A picture of width x height whose left half is red and right half blue, fully opaque.
inline std::shared_ptr<engine::Picture> Halves(int width, int height) {
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t* p = rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
      p[0] = x < width / 2 ? 255 : 0;
      p[2] = x < width / 2 ? 0 : 255;
      p[3] = 255;
    }
  return std::make_shared<engine::Picture>(width, height, std::move(rgba));
}

/// The game's gallery screens in a scene, a gallery folder of the test's own pictures, and taps through the
/// engine's pointers.
class GalleryTest : public EngineTest {
 protected:
  GalleryTest() : EngineTest(GameContent()) {
    galleryDir = folder.root / "gallery";
    std::filesystem::create_directories(galleryDir);
    setenv("DUEL_GALLERY_DIR", galleryDir.c_str(), 1);
    auto& tpl = engine.catalogue().LoadNow<engine::Template>("templates/ui/gallery");
    gallery = &engine.catalogue().Instantiate(tpl, nullptr, &world().CreateScene("Gallery"));
    picker = gallery->GetComponent<engine::GalleryPicker>();
    cropper = gallery->GetComponent<engine::ImageCropper>();
    Frames();
  }
  ~GalleryTest() override {
    world().Clear();
    unsetenv("DUEL_GALLERY_DIR");
  }

  /// Writes a file into the gallery folder and returns its path.
  std::string AddToGallery(const std::string& name, const std::string& bytes) const {
    const std::string path = (galleryDir / name).string();
    engine::FileWriter::WriteNow(path, bytes);
    return path;
  }
  std::string AddPng(const std::string& name, int width, int height) const {
    return AddToGallery(name, engine::EncodePng(*Halves(width, height)));
  }

  /// Runs frames until `done` holds, giving the worker threads time; false when it never did.
  template <typename F>
  bool FramesUntil(F done, int frames = 3000) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      Frames();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  /// A finger down and up at the centre of the named object of the gallery.
  void Tap(const std::string& path) {
    engine::SceneObject* object = gallery->Find(path);
    ASSERT_NE(object, nullptr) << path;
    const engine::PixelRect r = object->GetComponent<engine::Rect>()->ScreenRect();
    const glm::vec2 at = r.Center();
    engine.input().PointerDown(0, at);
    Frames();
    engine.input().PointerUp(0, at);
    Frames();
  }
  bool Active(const std::string& path) const {
    engine::SceneObject* o = gallery->Find(path);
    return o && o->IsActiveInHierarchy();
  }

  std::filesystem::path galleryDir;
  engine::SceneObject* gallery = nullptr;
  engine::GalleryPicker* picker = nullptr;
  engine::ImageCropper* cropper = nullptr;
};

}  // namespace game::testing
