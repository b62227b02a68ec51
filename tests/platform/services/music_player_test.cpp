/*
 * Checks the player that drives the AudioSource on its own object. At each world step it asks its
 * wanted callback whether to play, then starts or stops the source, so the tests change the wish
 * or the tracks and step before looking. Next works at once, without a step.
 */
#include "platform/services/music_player.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"

namespace platform::services {
namespace {

// The world comes first because the members after it are made from it. The callback keeps this
// object's address, so it must not be copied or moved.
struct Tocador {
  engine::World world;
  engine::GameObject* go = world.CreateGameObject("MusicFileManager");
  engine::AudioSource* fonte = go->AddComponent<engine::AudioSource>();
  MusicPlayer* player = go->AddComponent<MusicPlayer>();
  bool querido = false;
  Tocador() {
    fonte->playOnAwake = false;
    player->kind = MusicPlayer::Kind::FileManager;
    player->wanted = [this] { return querido; };
  }
  engine::AudioClip* Faixa(const char* nome) { return world.CreateAsset<engine::AudioClip>(nome); }
};

// It plays exactly while the scene wants it, looping its track, and picks up where the list is.
TEST(MusicPlayerTest, PlaysWhileWantedAndStopsWhenNot) {
  Tocador t;
  engine::AudioClip* a = t.Faixa("A");
  engine::AudioClip* b = t.Faixa("B");
  t.player->tracks = {a, b};
  t.world.Step(0.02f);
  EXPECT_FALSE(t.fonte->IsPlaying());
  t.querido = true;
  t.world.Step(0.02f);
  EXPECT_TRUE(t.fonte->IsPlaying());
  EXPECT_EQ(t.fonte->clip.Get(), a);
  EXPECT_TRUE(t.fonte->loop);
  t.player->Next();
  EXPECT_EQ(t.fonte->clip.Get(), b);
  // Changing track while playing starts the source again: once for A, once for B.
  EXPECT_EQ(t.fonte->TimesPlayed(), 2);
  t.player->Next();
  // Past the last of two tracks the list starts over.
  EXPECT_EQ(t.player->CurrentTrack(), 0);
  t.querido = false;
  t.world.Step(0.02f);
  EXPECT_FALSE(t.fonte->IsPlaying());
}

// No tracks, empty entries, no wish, or a switched-off source: nothing plays and nothing breaks.
TEST(MusicPlayerTest, NothingToPlayIsSafe) {
  Tocador t;
  t.querido = true;
  t.world.Step(0.02f);
  EXPECT_FALSE(t.fonte->IsPlaying());
  t.player->Next();
  engine::AudioClip* c = t.Faixa("C");
  // An empty entry is passed over, so the second one plays.
  t.player->tracks = {nullptr, c};
  t.world.Step(0.02f);
  EXPECT_EQ(t.fonte->clip.Get(), c);
  t.fonte->SetEnabled(false);
  t.world.Step(0.02f);
  EXPECT_FALSE(t.fonte->IsPlaying());
  t.player->wanted = nullptr;
  // With the source on again, only the missing callback can keep it silent.
  t.fonte->SetEnabled(true);
  t.world.Step(0.02f);
  EXPECT_FALSE(t.fonte->IsPlaying());
}

TEST(MusicPlayerTest, TheDevicePickerIsFoundByKind) {
  Tocador t;
  // The fixture's own player is a FileManager and doesn't count, while the one added below keeps
  // its default kind.
  EXPECT_EQ(MusicPlayer::DevicePicker(), nullptr);
  auto* picker = t.world.CreateGameObject("SeletorMusica")->AddComponent<MusicPlayer>();
  EXPECT_EQ(MusicPlayer::DevicePicker(), picker);
  picker->gameObject().SetActive(false);
  EXPECT_EQ(MusicPlayer::DevicePicker(), nullptr);
}

}  // namespace
}  // namespace platform::services
