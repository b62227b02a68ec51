/*
 * Checks how TexturasSom serves two texture lists, one shared by the box, tweeter and horn parts
 * and one for the speaker cone. The tests build holders of chosen sizes, then ask for the last
 * index, validity and next index of a part, and finally apply a choice to a renderer's materials.
 */
#include "game/car/texturas_som.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "tests/game/car/carro_fixture.hpp"

namespace game {
namespace {

class TexturasSomTest : public ::testing::Test {
 protected:
  // Fills the lists with textures named by list and index, such as Cor0 and Cone1, so a test can
  // tell from the name alone where a material's texture came from. A count of 0 leaves that list
  // empty.
  TexturasSom* Holder(int texturas, int cones) {
    auto* t = world.CreateGameObject("TexturasSom")->AddComponent<TexturasSom>();
    for (int i = 0; i < texturas; ++i) t->texturas.emplace_back(test::Textura(world, "Cor" + std::to_string(i)));
    for (int i = 0; i < cones; ++i) t->altoFalante.emplace_back(test::Textura(world, "Cone" + std::to_string(i)));
    return t;
  }

  engine::World world;
};

TEST_F(TexturasSomTest, TheHolderThatWokeLastIsTheInstance) {
  EXPECT_EQ(TexturasSom::Instance(), nullptr);
  TexturasSom* a = Holder(1, 1);
  EXPECT_EQ(TexturasSom::Instance(), a);
  TexturasSom* b = Holder(1, 1);
  EXPECT_EQ(TexturasSom::Instance(), b);
  world.Destroy(&b->gameObject());
  world.FlushDestroyed();
  EXPECT_EQ(TexturasSom::Instance(), nullptr);  // Instance never searches, so the one left is not taken
}

TEST_F(TexturasSomTest, TheConeHasItsOwnList) {
  const TexturasSom& t = *Holder(6, 2);
  EXPECT_EQ(t.MaiorIndice(TexturasSom::kCaixa), 5);
  EXPECT_EQ(t.MaiorIndice(TexturasSom::kTwister), 5);
  EXPECT_EQ(t.MaiorIndice(TexturasSom::kAltoFalante), 1);
  EXPECT_TRUE(t.TemTextura(TexturasSom::kCorneta, 5));
  // Index 2 would be valid in the list of six; it is refused because the cone has only 0 and 1.
  EXPECT_FALSE(t.TemTextura(TexturasSom::kAltoFalante, 2));
  EXPECT_FALSE(t.TemTextura(TexturasSom::kCaixa, -1));
  // An empty list gives -1, which still fits the rule of size minus one.
  EXPECT_EQ(Holder(0, 0)->MaiorIndice(TexturasSom::kCaixa), -1);
}

// The garages' texture buttons step through a part's list and start over after its last; a part
// without textures has no next one.
TEST_F(TexturasSomTest, TheNextTextureWrapsAfterTheLastAndIsNoneWithoutTextures) {
  const TexturasSom& t = *Holder(3, 2);
  EXPECT_EQ(t.ProximaTextura(TexturasSom::kCaixa, 0), 1);
  EXPECT_EQ(t.ProximaTextura(TexturasSom::kCaixa, 2), 0);
  EXPECT_EQ(t.ProximaTextura(TexturasSom::kAltoFalante, 1), 0);
  EXPECT_EQ(Holder(0, 0)->ProximaTextura(TexturasSom::kCorneta, 0), -1);
}

TEST_F(TexturasSomTest, OnlyTheBoxMaterialsOfEachPartTakeTheirTexture) {
  const TexturasSom& t = *Holder(6, 2);
  auto* caixa = world.CreateGameObject("Caixa")->AddComponent<engine::SkinnedMeshRenderer>();
  // CorCaixaGrande begins with a full part name and Cor is only the beginning of one. Both stay
  // without a texture, so a material name has to match as a whole.
  for (const char* nome : {"CorCaixa", "CorCaixaGrande", "AltoFalante", "CorTwister", "Cor"})
    caixa->sharedMaterials.emplace_back(test::Material(world, nome));
  // Index 1 gives Cor1 on the box and Cone1 on the cone, as each part reads its own list. An index
  // past the end leaves the material as it was and does not wrap.
  t.AplicarNaCaixa(*caixa, {1, 2, 9, 1});  // the tweeter's 9 is past its list
  const std::vector<engine::Material*> m = caixa->Materials();
  EXPECT_EQ(m[0]->MainTexture()->name, "Cor1");
  EXPECT_FALSE(m[1]->MainTexture());
  EXPECT_EQ(m[2]->MainTexture()->name, "Cone1");
  EXPECT_FALSE(m[3]->MainTexture());
  EXPECT_FALSE(m[4]->MainTexture());
}

}  // namespace
}  // namespace game
