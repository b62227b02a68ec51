// `map FILE` on the play map, read back as a person's viewer would: the car's colour where the car
// is with the cursor's ring round it, the character where it stands, the map's own walls and named
// objects, and the route once a navigation target is set.
#include "app/game_map.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/command_runner.hpp"
#include "content/content.hpp"
#include "content/gps.hpp"
#include "content/mapa_novo.hpp"
#include "engine/core/world.hpp"
#include "game/car/carro.hpp"
#include "game/character/personagem_controller.hpp"
#include "platform/navigation/road_navigator.hpp"
#include "platform/vehicle/car_camera.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;

// Loads the play map, runs the map command through a CommandRunner and looks at the result in two
// ways: as the PNG on disk and as the MapPicture that GameMapPicture builds from the same world.
// The picture turns a world point into a pixel, and PixelAt reads that pixel from the file. The
// two agree only while the world stands still, so no frame may run between the command and the
// call that builds the picture.
class GameMapTest : public ::testing::Test {
 protected:
  GameMapTest() {
    content::RegisterAll(world);
    world.LoadScene(content::kMapaNovo);
    world.RunFor(0.5);
    // A folder of its own: two runs of the suite at once must not share (and remove) one. Short,
    // so that the program's messages show its path whole.
    std::string pattern = (fs::temp_directory_path() / "carro-map-XXXXXX").string();
    // mkdtemp writes the real name over the X's, so it needs the string's own buffer, and pattern
    // is the folder's path afterwards. On failure dir stays empty, which the destructor checks
    // before it removes anything.
    if (::mkdtemp(pattern.data()) != nullptr)
      dir = pattern;
    else
      ADD_FAILURE() << "no temporary folder";
  }
  ~GameMapTest() override {
    if (!dir.empty()) fs::remove_all(dir);
    // These are static and outlive the world; left set, they would carry over into the next test.
    platform::CarCamera::onViewChanged = nullptr;
    platform::CarCamera::isTopCamera = false;
  }

  int Run(const std::string& lines) {
    std::istringstream in(lines);
    CommandRunner runner(world, 60.0f, out, err);
    return runner.RunAll(in, false, false);
  }

  // The colour of the picture's pixel under a world point, read from the written PNG.
  platform::MapColor PixelAt(const fs::path& file, const platform::MapPicture& map, const engine::Vector3& where,
                             engine::Vector2 offset = {}) {
    // The deleter frees the surface on every way out. Cairo reports a failed read by the surface's
    // status and not by a null pointer, so the status is what gets checked.
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> png(cairo_image_surface_create_from_png(file.c_str()),
                                                                     cairo_surface_destroy);
    EXPECT_EQ(cairo_surface_status(png.get()), CAIRO_STATUS_SUCCESS);
    if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS) {
      ADD_FAILURE() << "cannot read " << file << ": " << cairo_status_to_string(cairo_surface_status(png.get()));
      // No real colour is near -1000, so the caller's comparison cannot match by chance; the
      // failure has already been recorded for those that expect no match.
      return {-1000, -1000, -1000};
    }
    const engine::Vector2 p = platform::MapPixel(map, where);
    // floor and not a plain cast: -0.5 would be cast to 0 and pass for a pixel inside, while floor
    // gives -1 and the check below catches it.
    const int x = static_cast<int>(std::floor(p.x + offset.x)), y = static_cast<int>(std::floor(p.y + offset.y));
    if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(png.get()) || y >= cairo_image_surface_get_height(png.get())) {
      ADD_FAILURE() << "pixel " << x << "," << y << " lies outside " << file;
      return {-1000, -1000, -1000};
    }
    // Rows are a stride apart, which may be more than 4 bytes times the width.
    const unsigned char* row = cairo_image_surface_get_data(png.get()) + y * cairo_image_surface_get_stride(png.get());
    // Each pixel is one 32-bit number in the machine's byte order, red in bits 16 to 23, green in
    // 8 to 15, blue in 0 to 7: 0x00C81E0A reads as 200, 30, 10.
    const auto pixel = *reinterpret_cast<const std::uint32_t*>(row + 4 * x);
    return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF), static_cast<int>(pixel & 0xFF)};
  }

  // Up to 7 steps of difference in each channel are let through; 8 is already another colour.
  static bool Near(platform::MapColor a, platform::MapColor b) {
    return std::abs(a.r - b.r) < 8 && std::abs(a.g - b.g) < 8 && std::abs(a.b - b.b) < 8;
  }

  engine::World world;
  std::ostringstream out, err;
  fs::path dir;
};

TEST_F(GameMapTest, TheCarsPixelLiesWhereTheCarIsWithTheCursorOnIt) {
  game::Carro* carro = game::Carro::Instance();
  ASSERT_NE(carro, nullptr);
  // Seated: the map's cursor follows the car.
  carro->carro.playerDentroCarro = true;
  // A yaw of 90 degrees turns the car from +z to +x, which is east on the map.
  carro->transform().SetPositionAndRotation({60, 0.6f, 90}, engine::Quaternion::Euler({0, 90, 0}));
  world.RunFrames(2);
  const fs::path file = dir / "mapa.png";
  ASSERT_EQ(Run("map " + file.string() + "\n"), 0) << err.str();
  EXPECT_EQ(out.str(), "map written to " + file.string() + "\n");

  const platform::MapPicture map = GameMapPicture(world);
  const engine::Vector3 car = carro->transform().Position();
  EXPECT_TRUE(Near(PixelAt(file, map, car), platform::kMapCarColor));
  EXPECT_TRUE(Near(PixelAt(file, map, car, {4, 0}), platform::kMapCarColor));  // it faces east
  // Five pixels up is already off the car, while four to the right was on it: the mark is longer
  // along its heading than across it.
  EXPECT_FALSE(Near(PixelAt(file, map, car, {0, -5}), platform::kMapCarColor));
  // The ring passes 14 pixels above the centre, clear of the car's own mark.
  EXPECT_TRUE(Near(PixelAt(file, map, car, {0, -14}), platform::kMapCursorColor));
  const engine::Vector3 player = game::PersonagemController::Instance()->personagem.player->transform().Position();
  EXPECT_TRUE(Near(PixelAt(file, map, player), platform::kMapCharacterColor));
}

// On foot the map's cursor is on the character, not on the car standing nearby.
TEST_F(GameMapTest, OnFootTheCursorRingsTheCharacter) {
  // Only the car is moved, well away from the character, so that the two marks cannot be confused.
  game::Carro::Instance()->transform().SetPosition({60, 0.6f, 90});
  world.RunFrames(2);
  const fs::path file = dir / "a_pe.png";
  ASSERT_EQ(Run("map " + file.string() + "\n"), 0) << err.str();
  const platform::MapPicture map = GameMapPicture(world);
  const engine::Vector3 player = game::PersonagemController::Instance()->personagem.player->transform().Position();
  ASSERT_TRUE(map.cursor);
  // Exact equality holds because no frame has run since the position was read.
  EXPECT_EQ(map.cursor->position, player);
  EXPECT_TRUE(Near(PixelAt(file, map, player, {0, -14}), platform::kMapCursorColor));
  // The same offset at the car must miss the ring, or the test would pass with a ring round both.
  EXPECT_FALSE(Near(PixelAt(file, map, game::Carro::Instance()->transform().Position(), {0, -14}), platform::kMapCursorColor));
}

TEST_F(GameMapTest, TheMapHoldsTheWallsAndNamedObjectsButNotTheCarOrTheCharacter) {
  const platform::MapPicture map = GameMapPicture(world);
  ASSERT_TRUE(map.ground);
  EXPECT_EQ(map.ground->name, "Chao");
  EXPECT_EQ(map.edges.size(), 4u);
  auto named = [](const std::vector<platform::MapRect>& list, const std::string& name) {
    return std::any_of(list.begin(), list.end(), [&](const platform::MapRect& r) { return r.name == name; });
  };
  EXPECT_TRUE(named(map.obstacles, "PostoGasolina"));
  EXPECT_TRUE(named(map.obstacles, "Muro"));
  EXPECT_TRUE(named(map.zones, "ZonaPortao"));
  // The names are taken from the live objects, so renaming the car or the character does not make
  // these checks pass emptily.
  const std::string carName = game::Carro::Instance()->gameObject().name;
  const std::string playerName = game::PersonagemController::Instance()->personagem.player->name;
  EXPECT_FALSE(named(map.obstacles, carName) || named(map.zones, carName));
  EXPECT_FALSE(named(map.obstacles, playerName) || named(map.zones, playerName));
}

TEST_F(GameMapTest, TheRouteToTheTargetIsDrawnOnceOneIsSet) {
  const fs::path antes = dir / "sem_rota.png";
  // This first picture is the control: the same pixel is read from it at the end.
  ASSERT_EQ(Run("map " + antes.string() + "\n"), 0) << err.str();
  EXPECT_TRUE(GameMapPicture(world).route.empty());

  // The far south-east corner: the route's last piece runs from the ring road's corner to it.
  ASSERT_EQ(Run("tap MapaGPS.AbrirMapa\ntap MapaGPS.SetDestino 4\nframes 1\n"), 0) << err.str();
  const fs::path file = dir / "rota.png";
  ASSERT_EQ(Run("map " + file.string() + "\n"), 0) << err.str();
  const platform::MapPicture map = GameMapPicture(world);
  ASSERT_FALSE(map.route.empty());
  // The tap's argument is the index in this table, and the route must end exactly on that
  // destination.
  EXPECT_EQ(map.route.back(), content::kDestinosGPS[4].posicao);
  const engine::Vector3 naEstrada{215, 0, -215};
  EXPECT_TRUE(Near(PixelAt(file, map, naEstrada), platform::kMapRouteColor));
  // Without this check a road that happened to have the route's colour would pass.
  EXPECT_FALSE(Near(PixelAt(antes, map, naEstrada), platform::kMapRouteColor));
}

TEST_F(GameMapTest, ABadFileNameIsALineErrorAndNoFile) {
  // The ending of the name chooses the format, and one that is neither of the two is refused
  // before any file is made.
  EXPECT_EQ(Run("map " + (dir / "mapa.bmp").string() + "\n"), 1);
  EXPECT_NE(err.str().find("map: '" + (dir / "mapa.bmp").string() + "' is neither .svg nor .png"), std::string::npos)
      << err.str();
  EXPECT_FALSE(fs::exists(dir / "mapa.bmp"));
}

}  // namespace
}  // namespace app
