/*
 * Builds the holder of the sound system's textures in an empty world and checks that it becomes
 * the current instance, that its lists cover the indices read from them, and that a second holder
 * in the same world carries equal entries.
 */
#include "content/sound_textures.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "game/car/texturas_som.hpp"

namespace content {
namespace {

TEST(SoundTexturesTest, TheHolderIsCurrentAndTheStoredDefaultsAreValidIndices) {
  engine::World world;
  engine::GameObject* go = BuildTexturasSom(world);
  ASSERT_NE(go, nullptr);
  auto* texturas = go->GetComponent<game::TexturasSom>();
  ASSERT_NE(texturas, nullptr);
  EXPECT_EQ(game::TexturasSom::Instance(), texturas);
  // Index 5 is the highest read from this list below, hence at least six entries.
  EXPECT_GE(texturas->texturas.size(), 6u);
  EXPECT_GE(texturas->altoFalante.size(), 1u);
  // The save store's defaults for box, horn, tweeter and cone.
  for (int indice : {5, 4, 3}) EXPECT_TRUE(texturas->texturas[static_cast<std::size_t>(indice)]) << indice;
  EXPECT_TRUE(texturas->altoFalante[0]);
  for (const auto& t : texturas->texturas) EXPECT_NE(t, texturas->altoFalante[0]);
}

TEST(SoundTexturesTest, HoldersOfOneWorldShareTheTextures) {
  engine::World world;
  auto* primeiro = BuildTexturasSom(world)->GetComponent<game::TexturasSom>();
  auto* segundo = BuildTexturasSom(world)->GetComponent<game::TexturasSom>();
  // The loop below indexes both lists by the first one's length, so unequal sizes must stop the
  // test here.
  ASSERT_EQ(primeiro->texturas.size(), segundo->texturas.size());
  for (std::size_t i = 0; i < primeiro->texturas.size(); ++i) EXPECT_EQ(primeiro->texturas[i], segundo->texturas[i]);
  EXPECT_EQ(primeiro->altoFalante[0], segundo->altoFalante[0]);
}

}  // namespace
}  // namespace content
