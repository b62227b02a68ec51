/*
 * Checks how a renderer turns its shared materials into copies of its own: when copies are made,
 * when they are reused or replaced, and when they end. Tests edit a copy or change the shared
 * list, then call Materials() again and compare pointers to see which slots kept their copy. The
 * shared materials must come through unchanged.
 */
#include "engine/render/renderer.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/world.hpp"

namespace engine {
namespace {

// The shared materials belong to the fixture, as they would to a template's holder.
class RendererTest : public ::testing::Test {
 protected:
  RendererTest() : pintura(std::make_unique<Material>("Pintura")), vidro(std::make_unique<Material>("Vidro")) {
    pintura->color = Color(1, 0, 0, 1);
    pintura->SetFloat("_Glossiness", 0.8f);
    // Stores the address of skin, which is declared before the materials and so is destroyed after
    // them.
    pintura->SetMainTexture(&skin);
  }

  SkinnedMeshRenderer* MakeBody(const char* objectName = "Carroceria") {
    // The object belongs to the world, so the returned pointer must not be used after the object
    // is destroyed.
    auto* r = world.CreateGameObject(objectName)->AddComponent<SkinnedMeshRenderer>();
    r->sharedMaterials = {pintura.get(), vidro.get()};
    return r;
  }

  World world;
  Texture skin{"skin01", 512, 512};
  std::unique_ptr<Material> pintura;
  std::unique_ptr<Material> vidro;
};

TEST_F(RendererTest, FirstAccessMakesNamedCopiesOfEverySlot) {
  SkinnedMeshRenderer* body = MakeBody();
  const std::vector<Material*> mats = body->Materials();
  ASSERT_EQ(mats.size(), 2u);
  EXPECT_EQ(mats[0]->name, "Pintura (Instance)");
  EXPECT_EQ(mats[1]->name, "Vidro (Instance)");
  EXPECT_NE(mats[0], pintura.get());
  EXPECT_EQ(mats[0]->color, Color(1, 0, 0, 1));
  EXPECT_EQ(mats[0]->GetFloat("_Glossiness"), 0.8f);
  EXPECT_EQ(mats[0]->MainTexture().Get(), &skin);
  // This property was never set on the source, and copying must not add it.
  EXPECT_FALSE(mats[0]->HasProperty("_Metallic"));
  // The shared list is left as it was.
  EXPECT_EQ(body->sharedMaterials[0].Get(), pintura.get());
}

TEST_F(RendererTest, LaterAccessReturnsTheSameCopies) {
  SkinnedMeshRenderer* body = MakeBody();
  const std::vector<Material*> first = body->Materials();
  first[0]->color = Color::Blue();
  // Compares addresses, so equal-looking new copies would fail.
  EXPECT_EQ(body->Materials(), first);
  EXPECT_EQ(body->Materials()[0]->color, Color::Blue());
  EXPECT_EQ(pintura->color, Color(1, 0, 0, 1));
}

TEST_F(RendererTest, RenderersSharingAMaterialGetCopiesOfTheirOwn) {
  SkinnedMeshRenderer* carA = MakeBody("CarroA");
  SkinnedMeshRenderer* carB = MakeBody("CarroB");
  carA->Materials()[0]->color = Color::Green();
  EXPECT_NE(carA->Materials()[0], carB->Materials()[0]);
  EXPECT_EQ(carB->Materials()[0]->color, Color(1, 0, 0, 1));
}

TEST_F(RendererTest, ReplacingASharedMaterialGivesThatSlotAFreshCopy) {
  SkinnedMeshRenderer* body = MakeBody();
  const std::vector<Material*> before = body->Materials();
  Material cromado("Cromado");
  body->sharedMaterials[0] = &cromado;
  const std::vector<Material*> after = body->Materials();
  EXPECT_EQ(after[0]->name, "Cromado (Instance)");
  // Slot 1 still has the same shared material, so it keeps its copy and any edits made to it.
  EXPECT_EQ(after[1], before[1]);
}

TEST_F(RendererTest, EmptySlotGivesNullAndACopyPutBackIsUsedAsItIs) {
  SkinnedMeshRenderer* body = MakeBody();
  Material* copy = body->Materials()[0];
  body->sharedMaterials = {copy, nullptr};
  const std::vector<Material*> mats = body->Materials();
  EXPECT_EQ(mats[0], copy);
  // Copying the copy would have added a second " (Instance)" to the name.
  EXPECT_EQ(mats[0]->name, "Pintura (Instance)");
  // An empty slot keeps its place in the result, so indexes still line up with sharedMaterials.
  EXPECT_EQ(mats[1], nullptr);
}

TEST_F(RendererTest, CopiesDieWithTheirRenderer) {
  SkinnedMeshRenderer* body = MakeBody();
  // Held as a Ref because it is tested after the material is gone, when a raw pointer would
  // dangle.
  Ref<Material> copy = body->Materials()[0];
  world.Destroy(&body->gameObject());
  world.FlushDestroyed();
  EXPECT_FALSE(copy);
  // The fixture owns the shared material, so it outlives the renderer that used it.
  EXPECT_EQ(pintura->name, "Pintura");
}

}  // namespace
}  // namespace engine
