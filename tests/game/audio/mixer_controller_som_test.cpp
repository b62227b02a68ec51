/*
 * Checks how a mixer controller is looked up through a shared instance and how its three
 * operations write exposed parameters of the mixer assigned to it. The fixture holds a world, and
 * its helpers build mixers and controllers that the tests then find or drive. Parameter results
 * are read back from the mixer itself, so a write to the wrong name shows up.
 */
#include "game/audio/mixer_controller_som.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/world.hpp"

namespace game {
namespace {

class MixerControllerSOMTest : public ::testing::Test {
 protected:
  // A music mixer as the scenes carry it.
  static engine::AudioMixer* MakeMixer() {
    auto* m = engine::World::Current().CreateAsset<engine::AudioMixer>("Musica");
    m->Expose("abafado", 5000.0f);
    m->Expose("grave", 0.0f);
    m->Expose("volume", 0.0f);
    return m;
  }
  static MixerControllerSOM* MakeController(const char* name, engine::AudioMixer* m) {
    auto* c = engine::GameObject::Create(name)->AddComponent<MixerControllerSOM>();
    c->mixer = m;
    return c;
  }
  static float Read(const engine::AudioMixer& m, const char* name) {
    // Starts at -1 so the return value is defined even if the lookup fails; the failure is
    // recorded and the test carries on.
    float v = -1.0f;
    EXPECT_TRUE(m.GetFloat(name, v)) << name;
    return v;
  }

  engine::World world;
};

TEST_F(MixerControllerSOMTest, InstanceIsTheFirstFoundAndStaysCached) {
  // This empty lookup must not be remembered, since the same call has to find a controller further
  // down.
  EXPECT_EQ(MixerControllerSOM::Instance(), nullptr);
  EXPECT_TRUE(world.FindObjectsOfType<MixerControllerSOM>().empty());  // never creates one

  engine::GameObject* hidden = engine::GameObject::Create("Oculto");
  hidden->SetActive(false);
  // Added before the active ones, so a search that included inactive objects would return this one
  // instead.
  hidden->AddComponent<MixerControllerSOM>();
  MixerControllerSOM* first = MakeController("Primeiro", nullptr);
  MakeController("Segundo", nullptr);
  EXPECT_EQ(MixerControllerSOM::Instance(), first);  // inactive objects are not searched

  first->gameObject().SetActive(false);
  EXPECT_EQ(MixerControllerSOM::Instance(), first);  // cached, though no longer found
}

TEST_F(MixerControllerSOMTest, InstanceAfterASceneChangeIsTheNewScenesOne) {
  world.RegisterScene("Play", [](engine::Scene&) { MakeController("SomPlay", nullptr); });
  MixerControllerSOM* menu = MakeController("SomMenu", nullptr);
  // Fills the cache before the load, so a stale entry would be caught afterwards.
  ASSERT_EQ(MixerControllerSOM::Instance(), menu);
  world.LoadScene("Play");
  MixerControllerSOM* now = MixerControllerSOM::Instance();
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(now->gameObject().name, "SomPlay");
}

TEST_F(MixerControllerSOMTest, EachOperationSetsItsParameterOnly) {
  struct Case {
    const char* parameter;
    std::function<void(MixerControllerSOM&, float)> call;
  };
  const std::vector<Case> cases = {
      {"abafado", [](MixerControllerSOM& c, float v) { c.Abafado(v); }},
      {"grave", [](MixerControllerSOM& c, float v) { c.Grave(v); }},
      {"volume", [](MixerControllerSOM& c, float v) { c.Volume(v); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parameter);
    // A new mixer per case keeps the 500 written by one case out of the next.
    engine::AudioMixer* m = MakeMixer();
    MixerControllerSOM* controller = MakeController("Som", m);
    c.call(*controller, 500.0f);
    const std::map<std::string, float> initial = {{"abafado", 5000.0f}, {"grave", 0.0f}, {"volume", 0.0f}};
    // In the grave case this expects abafado 5000, grave 500 and volume 0.
    for (const auto& [name, value] : initial) EXPECT_EQ(Read(*m, name.c_str()), name == c.parameter ? 500.0f : value) << name;
  }
}

TEST_F(MixerControllerSOMTest, WithoutAMixerOrItsParameterNothingHappens) {
  MixerControllerSOM* none = MakeController("SemMixer", nullptr);
  none->Abafado(500.0f);

  auto* bare = world.CreateAsset<engine::AudioMixer>("Efeitos");
  bare->Expose("eco", 1.0f);
  MixerControllerSOM* other = MakeController("OutroMixer", bare);
  other->Abafado(500.0f);
  other->Grave(3.0f);
  other->Volume(-10.0f);
  // Setting a name the mixer does not expose must not add it to the list.
  EXPECT_EQ(bare->Exposed(), std::vector<std::string>{"eco"});
  EXPECT_EQ(Read(*bare, "eco"), 1.0f);
}

}  // namespace
}  // namespace game
