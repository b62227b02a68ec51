// The lighting in force follows the active scene: switched by SetActiveScene, untouched by a scene
// loaded on top, and a scene loaded again starts from the defaults.
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/render/render_settings.hpp"

namespace engine {
namespace {

// Each test starts with "Mapa" loaded and active, giving the day sky and one lightmap, while
// "Noite" is registered but not yet loaded.
class RenderSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    day = world.CreateAsset<Material>("SkyDia");
    night = world.CreateAsset<Material>("SkyNoite");
    dayMap = world.CreateAsset<Texture>("Lightmap-0_dia", 1024, 1024);
    nightMap = world.CreateAsset<Texture>("Lightmap-0_noite", 1024, 1024);
    world.RegisterScene("Mapa", [this](Scene& scene) {
      // Writes to the settings of the scene being built. The static setters change the active
      // scene, which is a different one during an additive load.
      SceneRenderSettings& own = World::Current().GetSystem<RenderSettings>().Of(scene);
      own.skybox = day;
      own.lightmaps = {{dayMap, nullptr}};
    });
    // Sets the skybox and nothing else, so the lightmaps of this scene stay empty; the tests use
    // that to tell the two scenes apart.
    world.RegisterScene("Noite", [this](Scene& scene) { World::Current().GetSystem<RenderSettings>().Of(scene).skybox = night; });
    ASSERT_TRUE(world.LoadScene("Mapa"));
  }

  World world;
  Material* day = nullptr;
  Material* night = nullptr;
  Texture* dayMap = nullptr;
  Texture* nightMap = nullptr;
};

TEST_F(RenderSettingsTest, TheActiveScenesSettingsAreInForce) {
  EXPECT_EQ(RenderSettings::Skybox(), day);
  // Fatal, because the next line would index an empty list.
  ASSERT_EQ(RenderSettings::Lightmaps().size(), 1u);
  EXPECT_EQ(RenderSettings::Lightmaps()[0].lightmapColor.Get(), dayMap);
}

TEST_F(RenderSettingsTest, AnAdditiveSceneChangesNothingUntilItIsMadeActive) {
  ASSERT_TRUE(world.LoadScene("Noite", LoadSceneMode::Additive));
  EXPECT_EQ(RenderSettings::Skybox(), day);
  ASSERT_TRUE(world.SetActiveScene(world.GetSceneByName("Noite")));
  EXPECT_EQ(RenderSettings::Skybox(), night);
  EXPECT_TRUE(RenderSettings::Lightmaps().empty());
  ASSERT_TRUE(world.SetActiveScene(world.GetSceneByName("Mapa")));
  EXPECT_EQ(RenderSettings::Skybox(), day);
}

TEST_F(RenderSettingsTest, ChangesGoToTheActiveSceneAndStayWithIt) {
  ASSERT_TRUE(world.LoadScene("Noite", LoadSceneMode::Additive));
  // As the day/night switch does: the map's lightmaps at once, its skybox after the load.
  RenderSettings::SetLightmaps({{nightMap, nullptr}});
  RenderSettings::SetSkybox(night);
  ASSERT_TRUE(world.SetActiveScene(world.GetSceneByName("Noite")));
  // Still empty, so the night lightmap set above did not go to the scene loaded on top.
  EXPECT_TRUE(RenderSettings::Lightmaps().empty());
  ASSERT_TRUE(world.SetActiveScene(world.GetSceneByName("Mapa")));
  // The builder of "Mapa" gave it the day sky, so finding night here shows that the change stayed
  // with the scene.
  EXPECT_EQ(RenderSettings::Skybox(), night);
  EXPECT_EQ(RenderSettings::Lightmaps()[0].lightmapColor.Get(), nightMap);
}

TEST_F(RenderSettingsTest, ASceneLoadedAgainStartsFromItsBuilder) {
  ASSERT_TRUE(world.LoadScene("Noite", LoadSceneMode::Additive));
  ASSERT_TRUE(world.SetActiveScene(world.GetSceneByName("Noite")));
  // No builder sets the ambient light, so if red were found after the reload it could only be left
  // over from the unloaded scene.
  RenderSettings::Active().ambientLight = Color(1, 0, 0, 1);
  ASSERT_TRUE(world.UnloadScene("Noite"));
  ASSERT_TRUE(world.LoadScene("Noite", LoadSceneMode::Additive));
  ASSERT_TRUE(world.SetActiveScene(world.GetSceneByName("Noite")));
  EXPECT_EQ(RenderSettings::Active().ambientLight, SceneRenderSettings{}.ambientLight);
  // The night sky shows that the builder ran again on the new load.
  EXPECT_EQ(RenderSettings::Skybox(), night);
}

}  // namespace
}  // namespace engine
