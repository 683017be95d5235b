#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/injection.h"
#include "engine/scene/scene_object.h"
#include "framework/assets/assets_manager.h"
#include "framework/assets/assets_service.h"
#include "framework/assets/catalog_load_provider.h"
#include "framework/attributes/attributable_instance.h"
#include "match/flow/gameplay_steps.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/audio/event_audio_players.h"
#include "presentation/audio/playlist_audio_player.h"
#include "presentation/audio/single_audio_player.h"
#include "support/configure.h"
#include "support/engine_test.h"
#include "units/combat/simple_damage_receiver.h"
#include "units/gameplay/effect_attributes.h"
#include "units/gameplay/gameplay_tags.h"

namespace {

/// Counts the warnings logged while it lives.
class WarningLog {
 public:
  WarningLog() {
    _previous = engine::Log::SetSink([this](engine::LogLevel level, std::string_view) {
      if (level == engine::LogLevel::Warning) ++count;
    });
  }
  ~WarningLog() { engine::Log::SetSink(_previous); }
  int count = 0;

 private:
  engine::Log::Sink _previous;
};

/// Players over a small configuration of the game's generated sounds: "ui_click" lasts 0.09 s, "reload" 0.55 s.
class AudioPlayersTest : public EngineTest {
 protected:
  AudioPlayersTest() {
    folder.WriteContent("configs/audio", R"({
      "$type": "AudioConfig",
      "_audioDatas": [
        { "Key": "Click", "Value": { "$type": "SingleAudioData", "_audioClipContract": { "$type": "AudioClipLoadContract", "_assetReference": "sounds/ui_click" }, "_volume": 0.5 } },
        { "Key": "Reload", "Value": { "$type": "SingleAudioData", "_audioClipContract": { "$type": "AudioClipLoadContract", "_assetReference": "sounds/reload" }, "_volume": 0.8, "_fadeInTime": 0.2, "_fadeOutTime": 0.1, "_reusable": true } },
        { "Key": "Fading", "Value": { "$type": "SingleAudioData", "_audioClipContract": { "$type": "AudioClipLoadContract", "_assetReference": "sounds/reload" }, "_volume": 0.8, "_fadeOutTime": 0.3 } },
        { "Key": "Voice", "Value": { "$type": "SingleAudioData", "_audioClipContract": { "$type": "AudioClipLoadContract", "_assetReference": "sounds/ui_click" }, "_randomPitch": true, "_pitch": 1.5, "_pitchAmplitude": 0.25 } },
        { "Key": "List", "Value": { "$type": "PlaylistAudioData", "_keys": ["Click", "Reload", "Voice"] } },
        { "Key": "Looped", "Value": { "$type": "PlaylistAudioData", "_keys": ["Click", "Reload", "Voice"], "_loop": true } },
        { "Key": "Shuffled", "Value": { "$type": "PlaylistAudioData", "_keys": ["Click", "Reload", "Voice"], "_loop": true, "_randomSequence": true } },
        { "Key": "Repeat", "Value": { "$type": "PlaylistAudioData", "_keys": ["Voice"], "_loop": true, "_autoPlayNext": true } },
        { "Key": "Empty", "Value": { "$type": "PlaylistAudioData" } },
        { "Key": "Chain", "Value": { "$type": "PlaylistAudioData", "_keys": ["Click", "Reload"], "_autoPlayNext": true } }
      ]
    })");
    auto& config = engine.catalogue().LoadNow<game::AudioConfig>("configs/audio");
    audioManager.Construct(config);
    assetsManager.Construct(service);
    container.RegisterInstance(&audioManager);
    container.RegisterInstance(&assetsManager);
    container.Build();
    world().injector = &container;
  }
  // The speakers go before the services they were given.
  ~AudioPlayersTest() override {
    world().Clear();
    world().injector = nullptr;
  }

  /// A speaker with a source and a player of class `Player` bound to `key`, injected and started. With
  /// `interactable`, the speaker also has an interactable that the player listens to.
  template <typename Player>
  Player& Speaker(const std::string& key, bool interactable = false) {
    const std::string id = "templates/" + key + engine::TypeOf<Player>().Name();
    folder.WriteContent(
        id, fmt::format(R"({{ "name": "Speaker", "components": [
      {{ "$type": "AudioSource", "_playOnAwake": false }}, {}
      {{ "$type": "{}", "_audioSource": ".", "_key": "{}" {} }} ] }})",
                        interactable ? R"({ "$type": "Interactable" },)" : "", engine::TypeOf<Player>().Name(), key,
                        interactable ? R"(, "_interactable": ".")" : ""));
    // Made under an inactive holder, so injection runs before any hook.
    auto& holder = world().CreateObject("Holder");
    holder.SetActive(false);
    auto& made = engine.catalogue().Instantiate(engine.catalogue().LoadNow<engine::Template>(id), &holder);
    container.Inject(*made.GetComponent<Player>());
    holder.SetActive(true);
    return *made.GetComponent<Player>();
  }
  /// Frames until the task ends, at most `limit`; -1 when it did not.
  int FramesUntilDone(const engine::Async<>& task, int limit = 120) {
    for (int i = 0; i <= limit; ++i) {
      if (task.IsDone()) return i;
      Frames();
    }
    return -1;
  }
  /// The clip each play of a playlist used, by key, for `plays` plays.
  std::vector<std::string> PlayedClips(game::PlaylistAudioPlayer& player, int plays) {
    std::vector<std::string> clips;
    for (int i = 0; i < plays; ++i) {
      auto task = player.Play();
      Frames(2);
      if (!player.IsPlayed()) {
        clips.push_back("-");
        continue;
      }
      // Entries are told apart by volume: a clip that is not reusable is unloaded as soon as the source has it.
      EXPECT_TRUE(player.Source()->IsPlaying());
      const float volume = player.Source()->Volume();
      clips.push_back(volume == 0.5f ? "Click" : volume == 0.8f ? "Reload" : "Voice");
      player.Stop();
      Frames();
    }
    return clips;
  }

  game::CatalogLoadProvider* provider = nullptr;
  game::AssetsService service{{std::make_shared<game::CatalogLoadProvider>()}};
  game::AssetsManager assetsManager;
  game::AudioManager audioManager;
  engine::Container container;
};

TEST_F(AudioPlayersTest, ASingleSoundPlaysAtItsVolumeUntilItsClipEnds) {
  auto& player = Speaker<game::SingleAudioPlayer>("Click");
  auto play = player.Play();
  const int frames = FramesUntilDone(play);
  // Loading takes a frame or two; 0.09 s of clip takes six frames more.
  EXPECT_GE(frames, 6);
  EXPECT_LE(frames, 10);
  EXPECT_FLOAT_EQ(player.Source()->Volume(), 0.5f);
  EXPECT_FALSE(player.Source()->IsPlaying());
  EXPECT_FALSE(player.IsPlayed());
  EXPECT_EQ(assetsManager.QueuedCount(), 1u);  // revoked with the next scene group
}

TEST_F(AudioPlayersTest, FadesFollowTheirCurvesAndStopWaitsForTheFadeOut) {
  auto& player = Speaker<game::SingleAudioPlayer>("Reload");
  player.Play();
  Frames(3);
  ASSERT_TRUE(player.IsPlayed());
  std::vector<float> volumes;
  for (int i = 0; i < 14; ++i) {
    volumes.push_back(player.Source()->Volume());
    Frames();
  }
  int rises = 0;
  for (size_t i = 1; i < volumes.size(); ++i) {
    EXPECT_GE(volumes[i], volumes[i - 1]) << i;
    rises += volumes[i] > volumes[i - 1];
  }
  EXPECT_GE(rises, 8);
  EXPECT_LT(volumes.back(), 0.8f);  // the curve's end is never applied
  EXPECT_GT(volumes.back(), 0.7f);

  auto stop = player.Stop();
  EXPECT_FALSE(player.IsPlayed());
  Frames(3);
  EXPECT_TRUE(player.Source()->IsPlaying());  // still fading out
  EXPECT_LT(player.Source()->Volume(), 0.8f);
  EXPECT_LE(FramesUntilDone(stop, 10), 5);
  EXPECT_EQ(player.Source()->Volume(), 0);
  EXPECT_FALSE(player.Source()->IsPlaying());
}

TEST_F(AudioPlayersTest, TheMatchsStopStepFadesTheSoundOutWithoutWaitingForIt) {
  auto& player = Speaker<game::SingleAudioPlayer>("Fading");
  player.Play();
  Frames(4);
  ASSERT_TRUE(player.Source()->IsPlaying());
  game::gameplay::StopAudioBehaviour step;
  game::testing::Configure(step, R"({"_audioPlayer": "player"})", {{"player", &player}});
  EXPECT_TRUE(step.Execute(nullptr).IsDone());
  std::vector<float> volumes;
  while (player.Source()->IsPlaying() && volumes.size() < 60) {
    Frames();
    volumes.push_back(player.Source()->Volume());
  }
  // 0.3 s of fade at 1/60 s a frame, falling all the way, before the 0.55 s clip would have ended.
  EXPECT_NEAR(static_cast<float>(volumes.size()), 18, 2);
  EXPECT_TRUE(std::is_sorted(volumes.rbegin(), volumes.rend()));
  EXPECT_EQ(volumes.back(), 0);
  EXPECT_FALSE(player.IsPlayed());
}

TEST_F(AudioPlayersTest, PlayRestartsStopAndResumeActOnlyOnAPlay) {
  auto& player = Speaker<game::SingleAudioPlayer>("Click");
  EXPECT_TRUE(player.Stop().IsDone());  // idle: nothing to stop
  player.Play();
  Frames(4);
  ASSERT_TRUE(player.Source()->IsPlaying());
  const double before = player.Source()->Time();
  EXPECT_GT(before, 0);
  player.Play();
  EXPECT_EQ(player.Source()->Time(), 0);
  EXPECT_TRUE(player.Source()->IsPlaying());

  player.Pause();
  EXPECT_TRUE(player.IsPaused());
  Frames(20);
  EXPECT_TRUE(player.IsPlayed());  // a paused play goes on
  player.Resume();
  EXPECT_TRUE(player.Source()->IsPlaying());
  EXPECT_TRUE(player.Stop().IsDone());
  player.Resume();
  EXPECT_FALSE(player.Source()->IsPlaying());
}

TEST_F(AudioPlayersTest, DisablingRevokesAClipThatIsNotReusable) {
  auto& player = Speaker<game::SingleAudioPlayer>("Click");
  auto play = player.Play();
  Frames(3);
  ASSERT_TRUE(engine.catalogue().IsLoaded("sounds/ui_click"));
  player.SetEnabled(false);
  EXPECT_FALSE(engine.catalogue().IsLoaded("sounds/ui_click"));
  EXPECT_FALSE(player.Source()->IsPlaying());
  player.SetEnabled(true);
  auto again = player.Play();  // loads the clip anew
  Frames(3);
  EXPECT_TRUE(player.Source()->IsPlaying());
}

TEST_F(AudioPlayersTest, AnInteractablePlayerPlaysOnEachClickWhileEnabled) {
  auto& player = Speaker<game::InteractableSingleAudioPlayer>("Click", true);
  auto& interactable = *player.GetSceneObject().GetComponent<game::Interactable>();
  Frames(10);
  EXPECT_FALSE(player.IsPlayed());
  interactable.PointerClick({});
  Frames(3);
  EXPECT_TRUE(player.Source()->IsPlaying());
  Frames(10);
  EXPECT_FALSE(player.IsPlayed());

  // Disabled, it stops, lets go of its clip and no longer listens; enabled again, it listens once.
  interactable.PointerClick({});
  Frames(3);
  player.SetEnabled(false);
  EXPECT_FALSE(player.Source()->IsPlaying());
  EXPECT_FALSE(engine.catalogue().IsLoaded("sounds/ui_click"));
  interactable.PointerClick({});
  Frames(3);
  EXPECT_FALSE(player.IsPlayed());
  player.SetEnabled(true);
  EXPECT_EQ(interactable.OnPointerClick.Count(), 1u);
  interactable.PointerClick({});
  Frames(3);
  EXPECT_TRUE(player.Source()->IsPlaying());
}

TEST_F(AudioPlayersTest, AnInteractablePlayerWithoutAnInteractableWaitsForPlay) {
  auto& player = Speaker<game::InteractableSingleAudioPlayer>("Click");
  Frames(3);
  EXPECT_FALSE(player.IsPlayed());
  player.SetEnabled(false);
  player.SetEnabled(true);
  auto play = player.Play();
  Frames(3);
  EXPECT_TRUE(player.Source()->IsPlaying());
}

TEST_F(AudioPlayersTest, AKeyWithoutASoundPlaysNothing) {
  auto& player = Speaker<game::SingleAudioPlayer>("Missing");
  EXPECT_TRUE(player.IsConstructed());
  EXPECT_TRUE(player.Play().IsDone());
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
  player.SetKey("Reload");
  EXPECT_EQ(player.Key(), "Reload");
  auto play = player.Play();
  Frames(3);
  EXPECT_TRUE(player.Source()->IsPlaying());
}

TEST_F(AudioPlayersTest, PlayAfterSetKeyPlaysTheNewKeysClip) {
  auto& player = Speaker<game::SingleAudioPlayer>("Click");
  auto first = player.Play();
  ASSERT_GE(FramesUntilDone(first), 0);
  ASSERT_TRUE(engine.catalogue().IsLoaded("sounds/ui_click"));

  // As a dialogue does it from one line to the next: the click's clip is still held and loaded.
  player.Stop();
  player.SetKey("Reload");
  auto second = player.Play();
  Frames(4);
  ASSERT_TRUE(player.IsPlayed());
  EXPECT_EQ(player.Source()->Clip()->Id(), "sounds/reload");

  // Two keys set back to back: the click's clip is at hand at once, the reload's lands later and is ignored.
  player.SetKey("Reload");
  player.SetKey("Click");
  auto third = player.Play();
  Frames(3);
  ASSERT_TRUE(player.Source()->Clip());
  EXPECT_EQ(player.Source()->Clip()->Id(), "sounds/ui_click");
  ASSERT_GE(FramesUntilDone(third), 0);
  auto fourth = player.Play();
  Frames(2);
  EXPECT_EQ(player.Source()->Clip()->Id(), "sounds/ui_click");
}

TEST_F(AudioPlayersTest, PlayingAgainOutlastsTheLastPlaysFadeOut) {
  // Played again while it sounds, and again while it fades out; without a fade-in either way.
  for (const bool fading : {false, true}) {
    SCOPED_TRACE(fading ? "while fading out" : "while sounding");
    auto& player = Speaker<game::SingleAudioPlayer>("Fading");
    auto first = player.Play();
    Frames(4);
    ASSERT_TRUE(player.Source()->IsPlaying());
    if (fading) {
      auto stop = player.Stop();
      Frames(3);
      ASSERT_LT(player.Source()->Volume(), 0.8f);
      ASSERT_TRUE(player.Source()->IsPlaying());
    }
    auto again = player.Play();
    // Beyond the 0.3 s fade-out, within the 0.55 s clip.
    for (int i = 0; i < 25; ++i) {
      Frames();
      ASSERT_TRUE(player.Source()->IsPlaying()) << i;
      ASSERT_FLOAT_EQ(player.Source()->Volume(), 0.8f) << i;
    }
    EXPECT_TRUE(player.IsPlayed());
    player.GetSceneObject().SetActive(false);
  }
}

TEST_F(AudioPlayersTest, AnAutoPlayingPlaylistAdvancesOnlyWhenATrackEndsByItself) {
  auto& player = Speaker<game::PlaylistAudioPlayer>("Chain");
  player.Play();
  // The click ends by itself after 0.09 s and the reload follows.
  for (int i = 0; i < 20 && player.Source()->Volume() != 0.8f; ++i) Frames();
  ASSERT_TRUE(player.IsPlayed());
  EXPECT_FLOAT_EQ(player.Source()->Volume(), 0.8f);

  auto& stopped = Speaker<game::PlaylistAudioPlayer>("Chain");
  stopped.Play();
  Frames(2);
  ASSERT_TRUE(stopped.IsPlayed());
  stopped.Stop();
  Frames(10);
  EXPECT_FALSE(stopped.IsPlayed());
  EXPECT_FALSE(stopped.Source()->IsPlaying());
  // The next Play goes on with the next track.
  stopped.Play();
  Frames(2);
  EXPECT_FLOAT_EQ(stopped.Source()->Volume(), 0.8f);

  auto& disabled = Speaker<game::PlaylistAudioPlayer>("Chain");
  disabled.Play();
  Frames(2);
  ASSERT_TRUE(disabled.IsPlayed());
  disabled.SetEnabled(false);
  Frames(10);
  EXPECT_FALSE(disabled.IsPlayed());
  EXPECT_FALSE(disabled.Source()->IsPlaying());
}

TEST_F(AudioPlayersTest, AKeyOfTheWrongKindWarnsOnceAndPlaysNothing) {
  auto& single = Speaker<game::SingleAudioPlayer>("List");
  auto& unprepared = Speaker<game::PlaylistAudioPlayer>("Click");
  auto& missing = Speaker<game::PlaylistAudioPlayer>("Missing");
  for (game::AudioPlayer* player : std::initializer_list<game::AudioPlayer*>{&single, &unprepared, &missing}) {
    SCOPED_TRACE(player->Key());
    WarningLog warnings;
    auto play = player->Play();
    EXPECT_TRUE(play.IsDone());
    EXPECT_FALSE(play.IsFaulted());
    Frames(3);
    EXPECT_EQ(warnings.count, 1);
    EXPECT_FALSE(player->IsPlayed());
    EXPECT_FALSE(player->Source()->IsPlaying());
  }
  EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(AudioPlayersTest, PlaylistsPlayInOrderLoopAndShuffle) {
  const std::string c = "Click", r = "Reload", v = "Voice";
  EXPECT_EQ(PlayedClips(Speaker<game::PlaylistAudioPlayer>("List"), 5), (std::vector<std::string>{c, r, v, "-", "-"}));
  EXPECT_EQ(PlayedClips(Speaker<game::PlaylistAudioPlayer>("Looped"), 6), (std::vector<std::string>{c, r, v, c, r, v}));
  EXPECT_EQ(PlayedClips(Speaker<game::PlaylistAudioPlayer>("Empty"), 2), (std::vector<std::string>{"-", "-"}));

  auto& shuffled = Speaker<game::PlaylistAudioPlayer>("Shuffled");
  std::set<std::vector<int>> passes;
  for (int pass = 0; pass < 8; ++pass) {
    PlayedClips(shuffled, 3);
    std::vector<int> order = shuffled.KeysOrder();
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2}));
    passes.insert(order);
  }
  EXPECT_GT(passes.size(), 1u);  // a new permutation each pass
}

TEST_F(AudioPlayersTest, APlaylistIgnoresPlayWhilePlayingAndRepeatsWithNewPitches) {
  auto& player = Speaker<game::PlaylistAudioPlayer>("Repeat");
  player.Play();
  Frames(2);
  ASSERT_TRUE(player.IsPlayed());
  EXPECT_TRUE(player.Play().IsDone());  // refused: a track is in progress
  std::set<float> pitches;
  for (int i = 0; i < 60; ++i) {
    pitches.insert(player.Source()->Pitch());
    EXPECT_GE(player.Source()->Pitch(), 1.25f);
    EXPECT_LE(player.Source()->Pitch(), 1.75f);
    Frames();
  }
  EXPECT_GT(pitches.size(), 2u);
  EXPECT_THROW(player.SetKey("Click"), std::logic_error);
}

}  // namespace

/// A gun's sounds come from the attributes its shot cycle adds, and a fighter's from its hits: nothing plays on
/// enabling, so a pool that makes or warms them stays quiet.
class EventAudioPlayersTest : public AudioPlayersTest {
 protected:
  /// `components` after an attributable, a damage receiver and a source, made under an inactive holder and injected
  /// before the holder is enabled.
  engine::SceneObject& Made(const std::string& id, const std::string& components) {
    folder.WriteContent(id, fmt::format(R"({{ "name": "Gun", "components": [
      {{ "$type": "AttributableSceneObjectInstance" }}, {{ "$type": "SimpleDamageReceiver", "_attributable": "." }},
      {{ "$type": "AudioSource", "_playOnAwake": false }}, {} ] }})",
                                        components));
    auto& holder = world().CreateObject("Holder");
    holder.SetActive(false);
    auto& made = engine.catalogue().Instantiate(engine.catalogue().LoadNow<engine::Template>(id), &holder);
    for (auto* player : made.GetComponents<game::AudioPlayer>()) container.Inject(*player);
    holder.SetActive(true);
    return made;
  }
};

TEST_F(EventAudioPlayersTest, AShotPlaysOnlyWhenItsAttributeArrivesUnderItsTag) {
  auto& gun = Made("templates/gun", R"({ "$type": "AttributeAudioPlayer", "_audioSource": ".", "_key": "Click",
    "_attributable": ".", "_tag": { "$type": "EffectsTag" }, "_attribute": { "$type": "ShootCompleteEffectAttribute" } })");
  auto& attributes = *gun.GetComponent<game::AttributableSceneObjectInstance>();
  auto& player = *gun.GetComponent<game::AttributeAudioPlayer>();
  Frames(5);
  EXPECT_FALSE(player.Source()->IsPlaying());  // enabled, not fired

  attributes.AddAttribute<game::EffectsTag, game::ShootEffectAttribute>();
  attributes.AddAttribute<game::VariablesTag, game::ShootCompleteEffectAttribute>();
  Frames(3);
  EXPECT_FALSE(player.Source()->IsPlaying());

  attributes.AddAttribute<game::EffectsTag, game::ShootCompleteEffectAttribute>();
  Frames(3);
  EXPECT_TRUE(player.Source()->IsPlaying());

  // Put away, the gun is silent.
  attributes.RemoveAttribute<game::EffectsTag, game::ShootCompleteEffectAttribute>();
  player.SetEnabled(false);
  Frames(20);
  attributes.AddAttribute<game::EffectsTag, game::ShootCompleteEffectAttribute>();
  Frames(3);
  EXPECT_FALSE(player.Source()->IsPlaying());
}

TEST_F(EventAudioPlayersTest, AHitPlaysOnEachDamageTheReceiverTakes) {
  auto& fighter = Made("templates/fighter", R"({ "$type": "DamageAudioPlayer", "_audioSource": ".", "_key": "Click",
    "_damageReceiver": "." })");
  auto& receiver = *fighter.GetComponent<game::SimpleDamageReceiver>();
  auto& player = *fighter.GetComponent<game::DamageAudioPlayer>();
  Frames(5);
  EXPECT_FALSE(player.Source()->IsPlaying());
  receiver.OnDamageReceived().Raise(nullptr);
  Frames(3);
  EXPECT_TRUE(player.Source()->IsPlaying());
  Frames(20);
  EXPECT_FALSE(player.Source()->IsPlaying());  // the 0.09 s clip has ended
  player.SetEnabled(false);
  receiver.OnDamageReceived().Raise(nullptr);
  Frames(3);
  EXPECT_FALSE(player.Source()->IsPlaying());
}
