/*
 * Checks the playing state that an AudioSource keeps: when it starts, what stops it, and what it
 * records and logs. No test here steps a frame, so the results come from the calls and from
 * switching components or objects on and off.
 */
#include "engine/audio/audio_source.hpp"

#include <gtest/gtest.h>

#include "engine/log/log.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  // Added to an inactive object so that each test sets the source up before it wakes.
  AudioSource* MakeSource(bool withClip, bool playOnAwake) {
    GameObject* go = world.CreateGameObject("Porta");
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    if (withClip) s->clip = porta;
    s->playOnAwake = playOnAwake;
    // Activation is the moment playOnAwake is acted on, so the clip and the flag have to be in
    // place before this line.
    go->SetActive(true);
    return s;
  }

  World world;
  AudioClip* porta = world.CreateAsset<AudioClip>("porta_abrir");
  AudioClip* buzina = world.CreateAsset<AudioClip>("buzina");
};

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenEnabledOnlyWithAClip) {
  struct Case {
    bool withClip, playOnAwake, playing;
  };
  // Only the pairing of a clip with playOnAwake starts the source; either one alone leaves it
  // silent and uncounted.
  for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
    SCOPED_TRACE(testing::Message() << "clip " << c.withClip << ", playOnAwake " << c.playOnAwake);
    AudioSource* s = MakeSource(c.withClip, c.playOnAwake);
    EXPECT_EQ(s->IsPlaying(), c.playing);
    EXPECT_EQ(s->TimesPlayed(), c.playing ? 1 : 0);
  }
}

TEST_F(AudioSourceTest, PlayRestartsAndStopOrDisablingEndsIt) {
  AudioSource* s = MakeSource(true, false);
  s->mute = true;  // muted still plays
  s->Play();
  s->Play();
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_EQ(s->TimesPlayed(), 2);
  s->Stop();
  EXPECT_FALSE(s->IsPlaying());

  s->Play();
  s->SetEnabled(false);
  EXPECT_FALSE(s->IsPlaying());
  s->SetEnabled(true);  // playOnAwake is off: stays silent
  EXPECT_FALSE(s->IsPlaying());

  s->playOnAwake = true;
  // Reactivating the object counts as waking again, so playOnAwake starts the clip. That is the
  // fourth start, after two in a row and one following Stop.
  s->gameObject().SetActive(false);
  s->gameObject().SetActive(true);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_EQ(s->TimesPlayed(), 4);
}

TEST_F(AudioSourceTest, DisabledSourceRefusesToPlayWithAWarning) {
  AudioSource* s = MakeSource(true, false);
  s->SetEnabled(false);
  LogCapture log;
  s->Play();
  s->PlayOneShot(buzina);
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_TRUE(s->OneShotsPlayed().empty());
  // Play and PlayOneShot each give a warning, and the refused one-shot is not recorded.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_TRUE(log.ContainsSubstring("disabled audio source on 'Porta'"));
}

TEST_F(AudioSourceTest, OneShotsAreRecordedInOrderBesideThePlayingClip) {
  AudioSource* s = MakeSource(true, true);
  s->PlayOneShot(buzina);
  s->PlayOneShot(porta, 0.5f);
  ASSERT_EQ(s->OneShotsPlayed().size(), 2u);
  EXPECT_EQ(s->OneShotsPlayed()[0].clip, buzina);
  // Without a second argument the volume scale is 1.
  EXPECT_EQ(s->OneShotsPlayed()[0].volumeScale, 1.0f);
  EXPECT_EQ(s->OneShotsPlayed()[1].clip, porta);
  EXPECT_EQ(s->OneShotsPlayed()[1].volumeScale, 0.5f);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_EQ(s->clip, porta);  // a one-shot does not replace the clip
}

TEST_F(AudioSourceTest, OneShotWithoutAClipIsIgnoredWithOneWarning) {
  AudioSource* s = MakeSource(false, false);
  LogCapture log;
  // Three calls with no clip record nothing and share one warning.
  for (int i = 0; i < 3; ++i) s->PlayOneShot(nullptr);
  EXPECT_TRUE(s->OneShotsPlayed().empty());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace engine
