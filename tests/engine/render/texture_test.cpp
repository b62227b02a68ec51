// Textures drawn at run time: written pixels, the uploaded copy a renderer draws, and freeing.
#include "engine/render/texture.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.hpp"
#include "engine/render/material.hpp"

namespace engine {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

TEST(TextureTest, PixelsAreReadWhereTheyWereWrittenAndNeverPastTheEdge) {
  // A width different from the height makes a swap of x and y show up in the entry numbers checked
  // below.
  Texture t("Gradiente", 3, 2);
  EXPECT_FALSE(t.HasPixels());
  EXPECT_EQ(t.GetPixel(1, 1), Color::Clear()) << "a texture without pixels reads clear";
  // The first write makes room for the whole area, so a single pixel already brings GetPixels to 3
  // * 2 = 6 entries; those not yet written read as clear.
  t.SetPixel(0, 0, kRed);
  t.SetPixel(2, 1, kBlue);
  ASSERT_TRUE(t.HasPixels());
  ASSERT_EQ(t.GetPixels().size(), 6u);
  EXPECT_EQ(t.GetPixels()[5], kBlue) << "row by row from the bottom: (2, 1) is entry 1 * 3 + 2";

  struct Case {
    const char* what;
    int x, y;
    Color expected;
  };
  // Reads clamp each coordinate on its own: (-5, 0) becomes (0, 0) and (3, 2) becomes (2, 1).
  const std::vector<Case> cases = {
      {"bottom-left, written", 0, 0, kRed},
      {"top-right, written", 2, 1, kBlue},
      {"never written", 1, 0, Color::Clear()},
      {"left of the texture reads the edge", -5, 0, kRed},
      {"below it too", 0, -1, kRed},
      {"past the top-right corner", 3, 2, kBlue},
      {"far past it", 1000000, 1000000, kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(t.GetPixel(c.x, c.y), c.expected);
  }

  // By index arithmetic alone (3, 0) would be entry 3, the start of the upper row, (-1, 0) entry
  // -1 and (0, 2) entry 6, one past the end.
  t.SetPixel(3, 0, kBlue);
  t.SetPixel(-1, 0, kBlue);
  t.SetPixel(0, 2, kBlue);
  EXPECT_EQ(t.GetPixel(0, 0), kRed) << "writes outside the texture are ignored, not wrapped";
  EXPECT_EQ(t.GetPixels().size(), 6u);
}

TEST(TextureTest, OnlyApplyShowsTheWrittenPixels) {
  Texture t("Caixa", 2, 1);
  t.SetPixel(0, 0, kRed);
  EXPECT_TRUE(t.UploadedPixels().empty()) << "nothing is drawn before the first upload";
  EXPECT_EQ(t.UploadedPixel(0, 0), Color::Clear());
  t.Apply();
  EXPECT_EQ(t.ApplyCount(), 1);
  EXPECT_EQ(t.UploadedPixel(0, 0), kRed);
  // Written after an upload, this must change only the written pixels; if both sides shared
  // storage, the red check below would fail.
  t.SetPixel(0, 0, kBlue);
  EXPECT_EQ(t.GetPixel(0, 0), kBlue);
  EXPECT_EQ(t.UploadedPixel(0, 0), kRed) << "the renderer keeps the last upload";
  t.Apply();
  EXPECT_EQ(t.UploadedPixel(0, 0), kBlue);
  EXPECT_EQ(t.ApplyCount(), 2);
}

TEST(TextureTest, SetPixelsTakesExactlyTheAreaAndRefusesAnythingElse) {
  struct Case {
    const char* what;
    int width, height;
    std::size_t given;
    bool taken;
  };
  // The count must match a real area: for 0 x 5 the zero colours given do equal 0 * 5, yet the
  // call is still refused.
  const std::vector<Case> cases = {
      {"the whole area", 4, 2, 8, true},     {"one short", 4, 2, 7, false},     {"one too many", 4, 2, 9, false},
      {"a strip", 360, 1, 360, true},        {"nothing given", 4, 2, 0, false}, {"no area", 0, 5, 0, false},
      {"negative size", -2, 3, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Texture t("T", c.width, c.height);
    // A blue pixel beforehand lets a refused call be told from one that cleared or partly filled
    // the pixels.
    t.SetPixel(0, 0, kBlue);
    const std::vector<Color> before = t.GetPixels();
    std::vector<Color> colors(c.given, kRed);
    EXPECT_EQ(t.SetPixels(colors), c.taken);
    EXPECT_EQ(t.GetPixels(), c.taken ? colors : before);
  }
}

// The size fields are public: a texture made larger after its first write must not be read or
// written past the end of its old pixels.
TEST(TextureTest, ResizedAfterWritingStaysInsideItsPixels) {
  Texture t("T", 2, 2);
  t.SetPixel(1, 1, kRed);
  // Four entries are stored at this point, while (99, 99) now works out to entry 99 * 100 + 99 =
  // 9999. The read has to compare with what is stored, not just with width and height.
  t.width = 100;
  t.height = 100;
  EXPECT_EQ(t.GetPixel(99, 99), Color::Clear());
  t.SetPixel(99, 99, kBlue);
  EXPECT_EQ(t.GetPixel(99, 99), kBlue);
  t.Apply();
  EXPECT_EQ(t.UploadedPixels().size(), 10000u);
  // Shrinking is the opposite mismatch, more pixels stored than the size covers. Apply goes by the
  // current size and uploads 1 * 1 entry.
  t.width = 1;
  t.height = 1;
  EXPECT_NO_FATAL_FAILURE(t.GetPixel(50, 50));
  t.Apply();
  EXPECT_EQ(t.UploadedPixels().size(), 1u);
}

TEST(TextureTest, DestroyingARunTimeTextureEmptiesEveryHandleToIt) {
  World world;
  Texture* made = world.CreateAsset<Texture>("GradienteR", 255, 1);
  Texture* kept = world.CreateAsset<Texture>("Outra", 1, 1);
  Material* material = world.CreateAsset<Material>("Fundo");
  material->SetMainTexture(made);
  // Taken while the texture is alive; after DestroyAsset the raw pointer made must not be
  // followed, so the handle and the material are asked instead.
  Ref<Texture> handle(made);

  EXPECT_TRUE(world.DestroyAsset(made));
  EXPECT_FALSE(handle);
  EXPECT_FALSE(material->MainTexture()) << "the material shows nothing rather than a freed texture";
  EXPECT_EQ(world.FindAsset<Texture>("GradienteR"), nullptr);
  EXPECT_EQ(world.FindAsset<Texture>("Outra"), kept);

  // This one lives on the stack and the world does not own it, so DestroyAsset has to refuse it
  // rather than free it.
  Texture stranger("Solta", 1, 1);
  EXPECT_FALSE(world.DestroyAsset(&stranger)) << "not one of the world's assets";
  EXPECT_FALSE(world.DestroyAsset(nullptr));
  EXPECT_EQ(world.FindAsset<Texture>("Outra"), kept);
}

}  // namespace
}  // namespace engine
