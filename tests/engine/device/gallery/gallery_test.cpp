/*
 * Drives the picture picker and the cropper as a user would, by tapping objects found by their
 * path in the scene. The picker tests first put files in the gallery folder, then show the picker
 * and run frames while the thumbnails are read; its choice arrives through onCompleted as a path,
 * which is empty after a cancel. The cropper tests hand over a generated picture and get the shown
 * and the cut picture through a callback. A tile is named after its file without the extension,
 * and the paths in the tests depend on that.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/device/gallery/gallery.h"
#include "support/gallery_fixture.h"

namespace gallery_test {

/// Collects what the picker completes with.
class Completions final : public engine::Object {
  DESCRIBED(Completions);

 public:
  // Keeps each completion in order, so a test can tell no completion from one with an empty path,
  // and notices a second one.
  void Take(std::string path) { paths.push_back(std::move(path)); }
  std::vector<std::string> paths;
};

}  // namespace gallery_test

DESCRIBE(gallery_test::Completions, engine::Object);

namespace {

using game::testing::Halves;

using gallery_test::Completions;
using game::testing::GalleryTest;

TEST_F(GalleryTest, TheFolderListsItsPicturesNewestFirst) {
  namespace fs = std::filesystem;
  const std::string older = AddPng("older.png", 4, 4);
  // Listing goes by the extension, here in capitals, and does not decode the file: these bytes are
  // no JPEG.
  const std::string newer = AddToGallery("NEWER.JPG", "bytes");
  AddToGallery("notes.txt", "not a picture");
  // A folder must be left out even when its name ends like a picture's.
  fs::create_directories(galleryDir / "folder.png");
  // Both pictures have just been written and their times may be too close to order, so one is
  // moved back by an hour.
  fs::last_write_time(older, fs::file_time_type::clock::now() - std::chrono::hours(1));
  EXPECT_EQ(engine::GalleryFolder(), galleryDir.string());
  EXPECT_EQ(engine::ListGalleryPictures(galleryDir.string()), (std::vector<std::string>{newer, older}));
  // A folder that does not exist gives an empty list, not an exception.
  EXPECT_TRUE(engine::ListGalleryPictures((galleryDir / "missing").string()).empty());
}

TEST_F(GalleryTest, AnEmptyGallerySaysSoAndCancelCompletesWithNothing) {
  Completions done;
  picker->onCompleted.Subscribe(&done, &Completions::Take);
  picker->Show("Select Image");
  Frames();
  EXPECT_TRUE(picker->IsOpen());
  EXPECT_TRUE(Active("Picker/Message"));
  EXPECT_EQ(gallery->Find("Picker/Message/MessageText")->GetComponent<engine::Label>()->Text(),
            "No pictures in your gallery yet.");
  EXPECT_TRUE(gallery->Find("Picker/Viewport/Grid")->Children().empty());
  Tap("Picker/Footer/Cancel");
  EXPECT_EQ(done.paths, (std::vector<std::string>{""}));
  EXPECT_FALSE(picker->IsOpen());
  EXPECT_FALSE(Active("Picker"));
}

TEST_F(GalleryTest, PicturesThatCannotBeOpenedSayWhyAndKeepThePickerOpen) {
  const std::string good = AddPng("good.png", 300, 200);
  // Sixty bytes hold the PNG signature and the header but not the whole pixel data, so the size
  // can be read while decoding fails.
  AddToGallery("broken.png", engine::EncodePng(*Halves(64, 64)).substr(0, 60));
  // The first 33 bytes are the 8 of the PNG signature and the 25 of the header chunk. Width is at
  // bytes 16 to 19 and height at 20 to 23, highest byte first. The upper two bytes of each are
  // already zero for an 8 x 8 picture, and 0xEA60 is 60000.
  std::string huge = engine::EncodePng(*Halves(8, 8)).substr(0, 33);
  huge[18] = char(0xEA), huge[19] = 0x60, huge[22] = char(0xEA), huge[23] = 0x60;  // 60000 x 60000
  AddToGallery("huge.png", huge);
  Completions done;
  picker->onCompleted.Subscribe(&done, &Completions::Take);
  picker->Show("Select Image");
  auto note = [this](const char* tile) { return gallery->Find(std::string("Picker/Viewport/Grid/") + tile + "/Note"); };
  // The thumbnails are not read by the time Show returns, so the notes are waited for instead of
  // being checked at once.
  ASSERT_TRUE(FramesUntil([&] { return note("broken")->IsActiveSelf() && note("huge")->IsActiveSelf(); }));
  EXPECT_EQ(note("huge")->GetComponentInChildren<engine::Label>()->Text(), "Too large");
  EXPECT_EQ(note("broken")->GetComponentInChildren<engine::Label>()->Text(), "Can't open");
  ASSERT_TRUE(FramesUntil([&] {
    return gallery->Find("Picker/Viewport/Grid/good/Picture")->GetComponent<engine::Image>()->GetPicture() != nullptr;
  }));
  EXPECT_FALSE(note("good")->IsActiveSelf());

  Tap("Picker/Viewport/Grid/huge");
  EXPECT_TRUE(picker->IsOpen());
  EXPECT_TRUE(done.paths.empty());
  EXPECT_EQ(gallery->Find("Picker/Message/MessageText")->GetComponent<engine::Label>()->Text(),
            "That picture is too large to open. Pick a smaller one.");
  // The message goes by itself.
  ASSERT_TRUE(FramesUntil([&] { return !Active("Picker/Message"); }, 400));

  Tap("Picker/Viewport/Grid/good");
  EXPECT_EQ(done.paths, (std::vector<std::string>{good}));
  EXPECT_FALSE(picker->IsOpen());
  // Destroyed objects go at the end of a frame, so one has to run before the tiles are counted.
  Frames();
  EXPECT_TRUE(gallery->Find("Picker/Viewport/Grid")->Children().empty());
}

TEST_F(GalleryTest, APictureTappedBeforeItIsReadIsJudgedOnceItIs) {
  // The huge picture is tapped while the big one before it is still being read: the choice waits for its read.
  std::string huge = engine::EncodePng(*Halves(8, 8)).substr(0, 33);
  huge[18] = char(0xEA), huge[19] = 0x60, huge[22] = char(0xEA), huge[23] = 0x60;
  AddToGallery("huge.png", huge);
  const std::string big = AddPng("big.png", 600, 450);
  // A time in the future makes this the newest picture. It is listed first and so read ahead of
  // the huge one.
  std::filesystem::last_write_time(big, std::filesystem::file_time_type::clock::now() + std::chrono::hours(1));
  Completions done;
  picker->onCompleted.Subscribe(&done, &Completions::Take);
  picker->Show("Select Image");
  Frames();
  Tap("Picker/Viewport/Grid/huge");
  ASSERT_TRUE(FramesUntil([&] { return Active("Picker/Message"); }));
  EXPECT_EQ(picker->Message(), "That picture is too large to open. Pick a smaller one.");
  // The waiting choice was turned down once the size was known, so nothing was completed and the
  // picker can still be used.
  EXPECT_TRUE(done.paths.empty());
  Tap("Picker/Viewport/Grid/big");
  ASSERT_TRUE(FramesUntil([&] { return !done.paths.empty(); }));
  EXPECT_EQ(done.paths, (std::vector<std::string>{big}));
}

TEST_F(GalleryTest, TheTouchThatOpensThePickerDoesNotChooseInIt) {
  const std::string only = AddPng("only.png", 40, 40);
  Completions done;
  picker->onCompleted.Subscribe(&done, &Completions::Take);
  // A finger is down when the picker opens, and lifts on the thumbnail without having moved far: not a tap.
  engine.input().PointerDown(1, {540, 1500});
  // Lets the input take in the press, so the contact is already under way when the picker opens.
  Frames();
  picker->Show("Select Image");
  Frames();
  // Taken after a frame with the picker open, when the tile exists and has its place on the
  // screen.
  const glm::vec2 at = gallery->Find("Picker/Viewport/Grid/only")->GetComponent<engine::Rect>()->ScreenRect().Center();
  picker->Show("Select Image");  // showing again while open changes nothing
  engine.input().PointerMove(1, at);
  engine.input().PointerUp(1, at);
  Frames();
  EXPECT_TRUE(done.paths.empty());
  EXPECT_TRUE(picker->IsOpen());
  // The same tile does answer a touch that begins while the picker is open, so it was the start of
  // the earlier touch that mattered.
  Tap("Picker/Viewport/Grid/only");
  EXPECT_EQ(done.paths, (std::vector<std::string>{only}));
}

struct Cropped {
  // Counted, not just flagged, so that a callback run twice is noticed.
  int calls = 0;
  bool success = false;
  std::shared_ptr<engine::Picture> shown, cut;
  engine::CropCallback Callback() {
    // Captures this, so the object must stay in place and alive for as long as the cropper may
    // still call back.
    return [this](bool ok, std::shared_ptr<engine::Picture> s, std::shared_ptr<engine::Picture> c) {
      ++calls;
      success = ok;
      shown = std::move(s);
      cut = std::move(c);
    };
  }
};

engine::CropSettings Square() {
  engine::CropSettings s;
  s.ovalSelection = true;
  // Equal limits leave no freedom in the shape: the selection is as wide as it is high.
  s.selectionMinAspectRatio = s.selectionMaxAspectRatio = 1;
  return s;
}

TEST_F(GalleryTest, TheCropperCoversTheSelectionWhateverTheDragAndZoom) {
  Cropped result;
  ASSERT_EQ(engine::ImageCropper::Current(), cropper);
  cropper->Show(Halves(400, 200), result.Callback(), Square());
  Frames();
  EXPECT_TRUE(Active("Cropper"));
  // A wide picture starts with its middle square selected.
  engine::PixelRect s = cropper->Selection();
  // The largest square in 400 x 200 is 200 wide, which leaves (400 - 200) / 2 = 100 pixels on
  // either side.
  EXPECT_NEAR(s.min.x, 100, 0.5f);
  EXPECT_NEAR(s.max.x, 300, 0.5f);
  EXPECT_NEAR(s.min.y, 0, 0.5f);
  EXPECT_NEAR(s.max.y, 200, 0.5f);
  // Dragging the picture far left selects its right end, never beyond it.
  cropper->Pan({-100000, 5000});
  s = cropper->Selection();
  EXPECT_NEAR(s.max.x, 400, 0.5f);
  EXPECT_NEAR(s.min.y, 0, 0.5f);
  // Zooming in halves the selection about its centre; zooming out stops where the picture just covers it.
  cropper->SetZoom(2);
  s = cropper->Selection();
  EXPECT_NEAR(s.Size().x, 100, 0.5f);
  EXPECT_NEAR(s.Size().y, 100, 0.5f);
  cropper->SetZoom(0.1f);
  EXPECT_FLOAT_EQ(cropper->Zoom(), 1);
  cropper->SetZoom(2);
  cropper->Pan({-100000, 0});
  Tap("Cropper/Footer/Done");
  ASSERT_EQ(result.calls, 1);
  EXPECT_TRUE(result.success);
  ASSERT_NE(result.cut, nullptr);
  // At zoom 2 the selection spans 200 / 2 = 100 pixels of the picture. The cut is measured in
  // those, not in units of the screen.
  EXPECT_EQ(result.cut->Size(), glm::ivec2(100, 100));
  // The right end of the picture is blue.
  const uint8_t* px = result.cut->Data().At(50, 50);
  EXPECT_EQ(px[0], 0);
  EXPECT_EQ(px[2], 255);
  EXPECT_FALSE(cropper->IsOpen());
  EXPECT_FALSE(Active("Cropper"));
}

TEST_F(GalleryTest, TheZoomButtonsAndAOneFingerDragMoveThePicture) {
  Cropped result;
  cropper->Show(Halves(400, 200), result.Callback(), Square());
  Frames();
  Tap("Cropper/Footer/ZoomIn");
  EXPECT_FLOAT_EQ(cropper->Zoom(), 1.25f);
  Tap("Cropper/Footer/ZoomOut");
  EXPECT_FLOAT_EQ(cropper->Zoom(), 1);
  const float before = cropper->Selection().min.x;
  const glm::vec2 centre = gallery->Find("Cropper/Area")->GetComponent<engine::Rect>()->ScreenRect().Center();
  engine.input().PointerDown(0, centre);
  Frames();
  // Moves 20 units in each of four frames, 80 in all, so the drag is seen as it goes and not as a
  // single jump.
  for (int i = 1; i <= 4; ++i) {
    engine.input().PointerMove(0, centre + glm::vec2(20.0f * static_cast<float>(i), 0));
    Frames();
  }
  engine.input().PointerUp(0, centre + glm::vec2(80, 0));
  Frames();
  // The picture followed the finger to the right, so the selection moved left over it; a drag is no tap.
  EXPECT_LT(cropper->Selection().min.x, before - 10);
  EXPECT_EQ(result.calls, 0);
  // The callback points into result, which goes before the fixture's cropper does, so the cropping
  // is ended while result is still there.
  cropper->Cancel();
}

TEST_F(GalleryTest, CancellingOrShowingAnotherPictureGivesUpWithoutACut) {
  Cropped first, second;
  auto picture = Halves(100, 100);
  cropper->Show(picture, first.Callback(), Square());
  cropper->Show(Halves(50, 80), second.Callback(), Square());
  // The second Show gave up the first cropping at once: its callback has run before any frame has.
  EXPECT_EQ(first.calls, 1);
  EXPECT_FALSE(first.success);
  // The one who gave up still gets back the picture that was shown; only the cut is null.
  EXPECT_EQ(first.shown, picture);
  EXPECT_EQ(first.cut, nullptr);
  Frames();
  Tap("Cropper/Footer/Cancel");
  EXPECT_EQ(second.calls, 1);
  EXPECT_FALSE(second.success);
  EXPECT_EQ(second.cut, nullptr);
  EXPECT_FALSE(Active("Cropper"));
}

}  // namespace
