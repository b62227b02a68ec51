/*
 * Checks that SuspensaoAr holds its audio source at volume 0 for 0.7 s after its start, plays
 * again at each call, and is reachable through Instance even after the first one is destroyed and
 * another is made.
 */
#include "game/car/suspensao_ar.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"

namespace game {
namespace {

class SuspensaoArTest : public ::testing::Test {
 protected:
  SuspensaoArTest() {
    engine::GameObject* go = world.CreateGameObject("SuspensaoAr");
    fonte = go->AddComponent<engine::AudioSource>();
    // With playOnAwake left on, IsPlaying and TimesPlayed could not be put down to
    // TocarSomSuspensao alone.
    fonte->playOnAwake = false;
    fonte->clip = world.CreateAsset<engine::AudioClip>("ar");
    suspensao = go->AddComponent<SuspensaoAr>();
    suspensao->audiSource = fonte;
  }

  engine::World world;
  engine::AudioSource* fonte = nullptr;
  SuspensaoAr* suspensao = nullptr;
};

TEST_F(SuspensaoArTest, SilentForTheFirstSevenTenthsOfASecond) {
  world.Step(0.02f);  // starts at 0.02 s
  EXPECT_EQ(fonte->volume, 0.0f);
  suspensao->TocarSomSuspensao();
  // The sound does play during the silent time; only its volume is held at 0.
  EXPECT_TRUE(fonte->IsPlaying());
  world.RunFor(0.69, 100.0f);  // 0.71 s: 0.69 s after the start
  EXPECT_EQ(fonte->volume, 0.0f);
  // The two readings, 0.69 s and 0.71 s after the start, enclose the 0.7 s limit.
  world.RunFor(0.02, 100.0f);  // 0.73 s
  EXPECT_EQ(fonte->volume, 0.216f);
}

TEST_F(SuspensaoArTest, EachSliderMovePlaysFromTheStart) {
  world.Step(0.02f);
  suspensao->TocarSomSuspensao();
  suspensao->TocarSomSuspensao();
  EXPECT_EQ(fonte->TimesPlayed(), 2);
}

TEST_F(SuspensaoArTest, InstanceIsFoundAndFoundAgainAfterItGoes) {
  EXPECT_EQ(SuspensaoAr::Instance(), suspensao);
  world.Destroy(&suspensao->gameObject());
  world.FlushDestroyed();
  EXPECT_EQ(SuspensaoAr::Instance(), nullptr);
  SuspensaoAr* outra = world.CreateGameObject("Outra")->AddComponent<SuspensaoAr>();
  EXPECT_EQ(SuspensaoAr::Instance(), outra);
}

}  // namespace
}  // namespace game
