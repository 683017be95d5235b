/*
 * Checks how audio playback keeps time with the engine and how clips load. The first fixture gives
 * a source a silent clip of known length, so tests can turn game frames into clip seconds and
 * count how many pass before playback stops. The second opens the game's content and compares
 * loaded clips with the recipes they came from. The last test hands malformed WAV text straight to
 * the parser, with no engine running.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/catalogue.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace {

/// Sources keep time by the engine's clock; this machine may have no sound device, and the results must not depend
/// on whether it has one.
class AudioSourceTest : public EngineTest {
 protected:
  AudioSourceTest() {
    // One second of silence at 600 frames a second: ten clip frames per game frame at 60 fps.
    clip = engine::AudioClip::FromSamples(std::vector<int16_t>(600, 0), 600);
    source = &world().CreateObject("Speaker").AddComponent<engine::AudioSource>();
    source->SetClip(clip.get());
  }
  /// Frames until the source stops, at most `limit`.
  int FramesUntilStopped(int limit) {
    // Counting starts at 1, so the result includes the frame in which the source stopped; -1 means
    // it was still playing after the limit.
    for (int i = 1; i <= limit; ++i) {
      Frames();
      if (!source->IsPlaying()) return i;
    }
    return -1;
  }

  // Owned here and passed to the source as a raw pointer, so a test can free the clip while the
  // source lives on.
  std::unique_ptr<engine::AudioClip> clip;
  engine::AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, TimeAdvancesWithTheClockAndStopsAtTheClipsEnd) {
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  Frames(30);
  EXPECT_NEAR(source->Time(), 0.5, 1e-4);
  // The clip lasts 60 frames and 30 have run, so 30 remain.
  EXPECT_EQ(FramesUntilStopped(60), 30);
  EXPECT_EQ(source->Time(), 0);
}

TEST_F(AudioSourceTest, PitchAndTimeScaleChangeTheRate) {
  // The expected count is 60 / (pitch * time scale), so pitch 0.5 gives 120 frames. Unscaled
  // timing drops the time scale from the sum and stays at 60.
  struct Case {
    float pitch;
    float timeScale;
    engine::TimeKind timing;
    int frames;
  } cases[] = {
      {2.0f, 1.0f, engine::TimeKind::Scaled, 30},
      {0.5f, 1.0f, engine::TimeKind::Scaled, 120},
      {1.0f, 0.5f, engine::TimeKind::Scaled, 120},
      {1.0f, 0.5f, engine::TimeKind::Unscaled, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << ", time scale " << c.timeScale);
    engine.time.SetTimeScale(c.timeScale);
    source->SetPitch(c.pitch);
    source->SetTiming(c.timing);
    source->Play();
    EXPECT_EQ(FramesUntilStopped(300), c.frames);
  }
}

TEST_F(AudioSourceTest, LoopingWrapsAndPauseHoldsThePosition) {
  source->SetLoop(true);
  source->Play();
  Frames(75);
  EXPECT_TRUE(source->IsPlaying());
  // 75 frames are 1.25 s, which wraps once round the one-second clip to 0.25.
  EXPECT_NEAR(source->Time(), 0.25, 1e-4);
  source->Pause();
  Frames(10);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(source->IsPaused());
  EXPECT_NEAR(source->Time(), 0.25, 1e-4);
  source->UnPause();
  Frames(6);
  EXPECT_NEAR(source->Time(), 0.35, 1e-4);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying() || source->IsPaused());
  EXPECT_EQ(source->Time(), 0);
}

TEST_F(AudioSourceTest, OneShotsEndOnTheirOwnAndDisablingStopsEverything) {
  source->PlayOneShot(*clip);
  EXPECT_FALSE(source->IsPlaying());
  Frames(59);
  // One frame short of the clip's 60 the shot still counts; two more frames take it past the end.
  EXPECT_EQ(source->OneShotCount(), 1u);
  Frames(2);
  EXPECT_EQ(source->OneShotCount(), 0u);

  source->Play();
  source->PlayOneShot(*clip);
  source->SetEnabled(false);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->OneShotCount(), 0u);
}

TEST_F(AudioSourceTest, ASoundOutlivesItsUnloadedClip) {
  source->Play();
  Frames(10);
  clip.reset();
  EXPECT_EQ(FramesUntilStopped(60), 50);
  source->Play();  // the source still holds the sound of the clip it was given
  EXPECT_TRUE(source->IsPlaying());
}

/// The game's own sounds, rendered by the build from the recipes under content/sounds/.
class GeneratedSounds : public EngineTest {
 protected:
  GeneratedSounds() : EngineTest(GameContent()) {}
};

TEST_F(GeneratedSounds, EveryRecipeLoadsAsAClipOfItsLength) {
  auto& catalogue = engine.catalogue();
  const auto ids = catalogue.List("sounds");
  ASSERT_GE(ids.size(), 12u);
  for (const std::string& id : ids) {
    SCOPED_TRACE(id);
    const engine::Json recipe = catalogue.ReadJson(id);
    auto& clip = catalogue.LoadNow<engine::AudioClip>(id);
    EXPECT_EQ(clip.Id(), id);
    EXPECT_EQ(clip.Channels(), 1);
    EXPECT_EQ(clip.Frequency(), recipe.value("sampleRate", 44100));
    // Length in seconds times the rate, rounded to the nearest sample rather than cut off.
    EXPECT_EQ(clip.Samples(), std::llround(recipe["length"].get<double>() * clip.Frequency()));
  }
}

TEST_F(GeneratedSounds, AMissingSoundIsAContentError) {
  EXPECT_FALSE(engine.catalogue().Exists("sounds/no_such_sound"));
  EXPECT_THROW(engine.catalogue().LoadNow("sounds/no_such_sound"), engine::ReadError);
}

TEST(AudioClip, RejectsWhatIsNotSixteenBitPcm) {
  EXPECT_THROW(engine::AudioClip::FromWav("RIFF....WAVE", "a.wav"), engine::ReadError);
  EXPECT_THROW(engine::AudioClip::FromWav("not a wav", "b.wav"), engine::ReadError);
}

}  // namespace
