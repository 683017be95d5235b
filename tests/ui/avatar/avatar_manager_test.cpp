#include <gtest/gtest.h>

#include "engine/device/file_writer.h"
#include "framework/data/data_manager.h"
#include "support/gallery_fixture.h"
#include "ui/avatar/avatar_manager.h"

namespace avatar_test {

/// Counts the avatar manager's announcements.
class Announcements final : public engine::Object {
  DESCRIBED(Announcements);

 public:
  void Count() { ++count; }
  int count = 0;
};

}  // namespace avatar_test

DESCRIBE(avatar_test::Announcements, engine::Object);

namespace {

using game::testing::Halves;

using avatar_test::Announcements;

class AvatarManagerTest : public game::testing::GalleryTest {
 protected:
  AvatarManagerTest() {
    data.SetData<engine::GalleryPicker>(game::AvatarManager::ImagePickerKey, picker);
    Start();
  }
  ~AvatarManagerTest() override {
    if (manager) manager->OnAvatarChanged.Unsubscribe(&announcements, &Announcements::Count);
  }

  /// A manager as the scope makes it: constructed, then initialized.
  void Start() {
    if (manager) manager->OnAvatarChanged.Unsubscribe(&announcements, &Announcements::Count);
    manager = std::make_unique<game::AvatarManager>();
    manager->Construct(data);
    manager->OnAvatarChanged.Subscribe(&announcements, &Announcements::Count);
    manager->Initialize();
  }
  std::shared_ptr<const engine::Picture> Avatar() {
    engine::Async<std::shared_ptr<const engine::Picture>> task = manager->GetAvatar();
    EXPECT_TRUE(FramesUntil([&] { return task.IsDone(); }));
    return task.IsDone() ? task.Result() : nullptr;
  }
  /// Starts a selection and chooses a picture as the picker would, and waits for the cropper to show it.
  bool Choose(const std::string& path) {
    manager->SelectAvatar();
    manager->HandleImageCompleted(path);
    return FramesUntil([&] { return cropper->IsOpen(); }, 300);
  }
  std::optional<std::string> Stored() const { return File(game::AvatarManager::AvatarName); }

  game::DataManager data;
  std::unique_ptr<game::AvatarManager> manager;
  Announcements announcements;
};

TEST_F(AvatarManagerTest, AFirstRunHasNoAvatarAndSaysNothing) {
  game::testing::ErrorLog errors;
  EXPECT_EQ(Avatar(), nullptr);
  EXPECT_TRUE(errors.lines.empty());
  EXPECT_FALSE(Stored());
}

TEST_F(AvatarManagerTest, ACroppedPictureIsStoredAs384SquarePngAndAnnouncedOnce) {
  // A wide picture: the square selection is cut from it, then scaled to the avatar's size.
  ASSERT_TRUE(Choose(AddPng("wide.png", 600, 200)));
  EXPECT_EQ(cropper->Selection().Size(), glm::vec2(200, 200));
  cropper->Finish();
  ASSERT_TRUE(FramesUntil([&] { return announcements.count > 0; }));
  Step(2);
  EXPECT_EQ(announcements.count, 1);
  const auto stored = Stored();
  ASSERT_TRUE(stored);
  engine::DecodedPicture png = engine::DecodePicture(*stored);
  EXPECT_EQ(png.width, 384);
  EXPECT_EQ(png.height, 384);
  // The cached avatar is handed out at once, without a frame.
  engine::Async<std::shared_ptr<const engine::Picture>> now = manager->GetAvatar();
  ASSERT_TRUE(now.IsDone());
  ASSERT_NE(now.Result(), nullptr);
  EXPECT_EQ(now.Result()->Size(), glm::ivec2(384, 384));
  // A new start reads the same picture back from the file.
  Start();
  auto again = Avatar();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Data().pixels, now.Result()->Data().pixels);
}

TEST_F(AvatarManagerTest, CancellingOrFailingLeavesTheStoredAvatarAndAnnouncesNothing) {
  ASSERT_TRUE(Choose(AddPng("first.png", 100, 100)));
  cropper->Finish();
  ASSERT_TRUE(FramesUntil([&] { return announcements.count == 1; }));
  Step(2);
  const auto before = Stored();
  const auto cached = Avatar();
  ASSERT_TRUE(before);

  // Cancelled in the cropper.
  ASSERT_TRUE(Choose(AddPng("second.png", 80, 80)));
  cropper->Cancel();
  // A cut that came back empty although the cropper reported success: nothing to store, nothing announced.
  manager->HandleImageCropped(true, nullptr, nullptr);
  // A broken and an enormous picture never reach the cropper.
  game::testing::ErrorLog errors;
  std::string huge = engine::EncodePng(*Halves(8, 8)).substr(0, 33);
  huge[18] = char(0xEA), huge[19] = 0x60, huge[22] = char(0xEA), huge[23] = 0x60;
  for (const std::string& bad :
       {AddToGallery("broken.png", "\x89PNG\r\n\x1a\ncut short"), AddToGallery("huge.png", huge)})
    EXPECT_FALSE(Choose(bad)) << bad;
  ASSERT_EQ(errors.lines.size(), 2u);
  EXPECT_NE(errors.lines[0].find("[AvatarManager] Failed to load image from: "), std::string::npos);
  EXPECT_NE(errors.lines[1].find("too large"), std::string::npos);
  // Nor does a picture that is gone, which says nothing.
  EXPECT_FALSE(Choose((galleryDir / "gone.png").string()));

  Step(2);
  EXPECT_EQ(announcements.count, 1);
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(Avatar(), cached);
}

TEST_F(AvatarManagerTest, ADamagedStoredAvatarCountsAsNoneAndIsSetAside) {
  const std::string png = engine::EncodePng(*Halves(384, 384));
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {{"empty", ""}, {"halved", png.substr(0, png.size() / 2)}, {"noise", std::string(512, '\x5a')}};
  for (const auto& c : cases) {
    const std::string path = manager->SavePath();
    engine::FileWriter::WriteNow(path, c.bytes);
    // One line of any level says what was found and where it went.
    std::vector<std::string> said;
    engine::Log::Sink previous =
        engine::Log::SetSink([&](engine::LogLevel, std::string_view text) { said.emplace_back(text); });
    Start();
    EXPECT_EQ(Avatar(), nullptr) << c.name;
    engine::Log::SetSink(previous);
    ASSERT_EQ(said.size(), 1u) << c.name;
    EXPECT_NE(said[0].find("saved avatar cannot be read"), std::string::npos) << said[0];
    EXPECT_NE(said[0].find(path + ".damaged"), std::string::npos) << said[0];
    EXPECT_FALSE(std::filesystem::exists(path)) << c.name;
    EXPECT_EQ(engine::FileWriter::Read(path + ".damaged"), c.bytes) << c.name;
    std::filesystem::remove(path + ".damaged");
  }
  // The next selection stores a good one again.
  ASSERT_TRUE(Choose(AddPng("fresh.png", 50, 50)));
  cropper->Finish();
  ASSERT_TRUE(FramesUntil([&] { return announcements.count == 1; }));
  EXPECT_NE(Avatar(), nullptr);
}

TEST_F(AvatarManagerTest, APickerPublishedLaterTakesOverFromTheOldOne) {
  engine::SceneObject& other = world().CreateObject("Other Picker");
  auto& later = other.AddComponent<engine::GalleryPicker>();
  manager->SelectAvatar();  // on the old picker; then the new one is published
  data.SetData<engine::GalleryPicker>(game::AvatarManager::ImagePickerKey, &later);
  // The old picker's completions no longer reach the manager.
  picker->onCompleted.Raise(AddPng("old.png", 20, 20));
  Frames(5);
  EXPECT_FALSE(cropper->IsOpen());
  later.onCompleted.Raise(AddPng("new.png", 20, 20));
  EXPECT_TRUE(FramesUntil([&] { return cropper->IsOpen(); }));
  cropper->Cancel();
  // Selecting opens the picker that is published now.
  data.SetData<engine::GalleryPicker>(game::AvatarManager::ImagePickerKey, picker);
  manager->SelectAvatar();
  EXPECT_TRUE(picker->IsOpen());
}

TEST_F(AvatarManagerTest, APictureChosenForSomeoneElseIsNoAvatar) {
  // The picker is shared: a completion the manager did not ask for opens no cropper.
  picker->onCompleted.Raise(AddPng("theirs.png", 20, 20));
  Frames(5);
  EXPECT_FALSE(cropper->IsOpen());
  EXPECT_TRUE(Choose(AddPng("mine.png", 20, 20)));
}

}  // namespace
