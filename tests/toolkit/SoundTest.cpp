/*
 * Covers pooled sound effects, fading music tracks and footsteps that depend on the ground. An
 * effect asks the manager registered in its hub asset for a free source, which returns to the pool
 * when the clip's time is over or its holder goes away. Music fades change volume and pitch over
 * time while the source itself keeps playing, so the tests look at those values and at IsPlaying
 * separately.
 */
#include "platform/audio/AudioSource.h"
#include "tests/support/PhysicsTest.h"
#include "toolkit/audio/KRVMusicManager.h"
#include "toolkit/audio/KRV_AudioSFXManager.h"
#include "toolkit/audio/KRV_GroundChecker.h"
#include "toolkit/audio/SimpleAudioEvent.h"

namespace {

using testing::ElementsAre;

class SoundTest : public PhysicsTest {
 protected:
  // The effect and the pool must share one hub asset, as that is how Play reaches the pool. Equal
  // pitch limits make the pitch a fixed 0.5.
  SoundTest() {
    shot.AudioManagerCenter = CreateAsset<KRV_AudioManagerCenter>("Hub");
    shot.clips = {oneSecond};
    shot.pitch = {0.5f, 0.5f};
    pool =
        Make<KRV_AudioSFXManager>([this](auto& manager) { manager.AudioCenter = shot.AudioManagerCenter; });
  }

  // Counts the pool's sources that are playing, which stands for the effects now heard.
  int Sounding() const {
    return static_cast<int>(
        std::ranges::count_if(pool->AudioSource, [](const auto& source) { return source->IsPlaying(); }));
  }

  AudioClipPtr oneSecond = std::make_shared<AudioClip>(AudioClip{"Clip", 1});
  SimpleAudioEvent& shot = CreateAsset<SimpleAudioEvent>("Shot");
  Ref<KRV_AudioSFXManager> pool;
};

TEST_F(SoundTest, AnEffectTooManyIsSkippedUnlessThePoolMayGrow) {
  // The pool has 20 sources by default, so the 21st call is dropped without an error. With
  // PoolExpend on, the same call adds a source, which stays in the pool afterwards.
  for (int i = 0; i < 21; ++i) shot.Play(nullptr);
  EXPECT_EQ(Sounding(), 20);
  pool->PoolExpend = true;
  shot.Play(nullptr);
  EXPECT_EQ(Sounding(), 21);

  RunSeconds(1.1f);  // the clip's own length, although at half pitch it would last two seconds
  EXPECT_EQ(Sounding(), 0);
  EXPECT_EQ(pool->Object().ChildCount(), 21);
  EXPECT_EQ(pool->AudioSource.back()->Object().name, "PooledAudioSource-ExpendNewSource");
}

TEST_F(SoundTest, ASourceComesBackFromADeactivatedObjectAndIsReplacedWithADestroyedOne) {
  SceneObject& hidden = CreateObject("Hidden");
  SceneObject& doomed = CreateObject("Doomed");
  shot.Play(hidden);
  shot.Play(doomed);
  EXPECT_EQ(shot.source->Object().Parent(), &doomed);
  // Deactivating the holder sends its source back to the pool, and an effect played on the
  // inactive object makes no sound.
  hidden.SetActive(false);
  shot.Play(hidden);
  // The source was a child of this object and dies with it, so the pool makes a new one to get
  // back to 20.
  Destroy(doomed);
  RunFrames(2);
  EXPECT_EQ(Sounding(), 0);
  EXPECT_EQ(pool->Object().ChildCount(), 20);
  EXPECT_EQ(pool->AudioSource.back()->Object().name, "PooledAudioSource-AfterDestroyNewOne");
  // Twenty effects at once prove that both the returned source and the replacement can be used.
  for (int i = 0; i < 20; ++i) shot.Play(nullptr);
  EXPECT_EQ(Sounding(), 20);
}

TEST_F(SoundTest, MusicFadesInAndOutWithoutStoppingItsSource) {
  auto& music = Make<KRVMusicManager>([this](auto& manager) {
    manager.MusicGroup = {{.Clip = oneSecond, .Volume = 0.8f, .FadeOut = 0.2f, .DelayTimeFadeOut = 0.5f}};
  });
  KRVMusicManagerGroup& track = music.MusicGroup[0];
  Record(track.PlayMusicDelayEvent, "played");
  Record(track.StopMusicEvent, "stop");
  Record(track.StopDelayStartMusicEvent, "fading");
  music.PlayMusic(0);
  RunSeconds(0.1f);
  music.StopMusic(0);  // while the longer fade-in is still under way
  RunSeconds(3);
  // "stop" is recorded before "played" because the played event comes with a delay that had not
  // run out at 0.1 s, and stopping does not cancel it. "fading" follows once the 0.5 s fade-out
  // delay is over.
  EXPECT_THAT(journal, ElementsAre("stop", "played", "fading"));
  EXPECT_EQ(track.Source->volume, 0);
  // The one-second clip is still playing after three seconds, so the track loops, silently at
  // volume 0.
  EXPECT_TRUE(track.Source->IsPlaying());

  music.StopMusicWithPitch(0);
  RunSeconds(1);
  music.StopOnlyMusic(0);
  music.SetStartBeggining(0);
  music.AssignStartBeggining(0);
  // Playing fades the volume back to 0.8 but neither lifts the pitch from 0 nor starts the source
  // that StopOnlyMusic stopped.
  music.PlayMusic(0);
  RunSeconds(2.1f);
  EXPECT_EQ(track.Source->volume, 0.8f);
  EXPECT_EQ(track.Source->pitch, 0);
  EXPECT_FALSE(track.Source->IsPlaying());
}

TEST_F(SoundTest, AFadeWhileThePitchFallsLetsItFallToTheEnd) {
  auto& music = Make<KRVMusicManager>(
      [this](auto& manager) { manager.MusicGroup = {{.Clip = oneSecond, .FadeIn = 0.5f, .FadeOut = 1}}; });
  KRVMusicManagerGroup& track = music.MusicGroup[0];
  music.PlayMusic(0);
  RunSeconds(0.6f);
  music.StopMusicWithPitch(0);
  RunSeconds(0.3f);
  // The volume fade starts 0.3 s into the fall of the pitch. The two must run side by side; if the
  // fade replaced the fall, the pitch would stay above 0.
  music.StopMusic(0);
  RunSeconds(1.2f);
  EXPECT_EQ(track.Source->pitch, 0);
  EXPECT_EQ(track.Source->volume, 0);
}

TEST_F(SoundTest, FootstepsFollowTheGroundAndThePace) {
  AddGround().tag = "Sand";
  auto& feet = Make<KRV_GroundChecker>();
  auto& source = feet.Object().Add<AudioSource>();
  // One unit above the origin with a ray of length 2, the feet reach the ground box.
  feet.Object().SetPosition({0, 1, 0});
  feet.layers = LayerMask::All();
  feet._rayCastDistance = 2;
  // Names and clips are paired by index: "Sand" is entry 1 and gets the one-second clip, while
  // "Wood" has none.
  feet.GroundName = {"Wood", "Sand"};
  feet.GroundAudioClip = {nullptr, oneSecond};
  Record(feet.Stepped, "step");
  RunFrames();

  // A negative pace sets the pitch but starts no sound.
  feet.CheckGroundSound(-0.5f);
  EXPECT_FLOAT_EQ(source.pitch, 1.9f);
  EXPECT_FALSE(source.IsPlaying());
  feet.CheckGroundSound(1);
  // The clip is still playing, so this call raises no second step.
  feet.CheckGroundSound(1);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_THAT(journal, ElementsAre("step"));
  // A pace of 0 cuts the sound off before its end.
  feet.CheckGroundSound(0);
  EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
