// The full map drawn and read back: a PNG holds the car's colour where the car is and the cursor's
// ring round it, the frame follows the ground, an SVG is written as text, and bad names or places
// fail with a reason instead of a fault.
#include "platform/navigation/map_picture.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cairo.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::Vector3;

// Owns one decoded picture and frees it through cairo when it goes. Cairo reports a failed read
// through the surface's status, so a surface being there doesn't mean it has pixels.
struct Png {
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface{nullptr, cairo_surface_destroy};
  int Width() const { return cairo_image_surface_get_width(surface.get()); }
  int Height() const { return cairo_image_surface_get_height(surface.get()); }
  MapColor At(engine::Vector2 p) const {
    // Floor, not a bare cast: a cast would turn -0.5 into 0 and read the edge pixel, while floor
    // gives -1, which the check below refuses.
    const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
    // A picture that could not be read, or a point off it, is a failed check, never a stray read.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS || x < 0 || y < 0 || x >= Width() || y >= Height()) {
      ADD_FAILURE() << "no pixel " << x << "," << y << " in the picture read";
      // No colour with channels from 0 to 255 comes within 8 of this, so a missing pixel can't
      // pass for the one a test expects.
      return {-1000, -1000, -1000};
    }
    // Rows lie stride bytes apart, which can be more than 4 * width, so the row has to be found by
    // the stride.
    const unsigned char* row = cairo_image_surface_get_data(surface.get()) + y * cairo_image_surface_get_stride(surface.get());
    const auto pixel = *reinterpret_cast<const std::uint32_t*>(row + 4 * x);  // native-endian xRGB
    return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF), static_cast<int>(pixel & 0xFF)};
  }
};

Png Read(const fs::path& file) {
  Png png;
  png.surface.reset(cairo_image_surface_create_from_png(file.c_str()));
  return png;
}

// Each channel may be off by at most 7; a difference of 8 in one channel is enough to tell two
// colours apart.
bool Near(MapColor a, MapColor b) { return std::abs(a.r - b.r) < 8 && std::abs(a.g - b.g) < 8 && std::abs(a.b - b.b) < 8; }

class MapPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folder.
    dir = fs::temp_directory_path() / ("carro_map_" + std::to_string(::getpid()) +
                                       "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    // Centred on the origin, the ground runs from -100 to 100 in x and from -50 to 50 in z; the
    // pixel checks count on these edges.
    map.ground = MapRect{"Chao", {0, -1, 0}, {200, 100}, 0};
    // The wall covers z 48 to 50, so it ends on the ground's north edge and doesn't widen the
    // frame.
    map.edges.push_back({"MuroNorte", {0, 0, 49}, {200, 2}, 0});
    map.obstacles.push_back({"Posto", {-60, 0, 20}, {10, 6}, 30});
    map.zones.push_back({"ZonaPosto", {-60, 0, 30}, {14, 8}, 0});
    map.crossroads = {{-80, 0, 0}, {80, 0, 0}};
    map.roads = {{{-80, 0, 0}, {80, 0, 0}}};
    // From the car east to the crossroad at 80, then back west over the origin, which is where the
    // route's colour is looked for.
    map.route = {{40, 0, -10}, {80, 0, 0}, {-80, 0, 0}};
    map.target = Vector3{-80, 0, 0};
    map.car = MapMarker{{40, 0, -10}, 90};
    // The cursor shares the car's place, so its ring has to leave the car's marker visible in the
    // middle.
    map.cursor = map.car;
    map.character = MapMarker{{-20, 0, -30}, 180};
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path dir;
  MapPicture map;
};

TEST_F(MapPictureTest, ThePngShowsTheCarWhereItIsAndTheCursorRoundIt) {
  const fs::path file = dir / "mapa.png";
  std::string why;
  ASSERT_TRUE(DrawMap(map, file.string(), why)) << why;
  const Png png = Read(file);
  ASSERT_EQ(cairo_surface_status(png.surface.get()), CAIRO_STATUS_SUCCESS);
  const engine::Vector2 size = MapPictureSize(map);
  EXPECT_EQ(png.Width(), static_cast<int>(size.x));
  EXPECT_EQ(png.Height(), static_cast<int>(size.y));

  const engine::Vector2 car = MapPixel(map, map.car->position);
  EXPECT_TRUE(Near(png.At(car), kMapCarColor));
  // The ring is 14 pixels out; the car points east, its heading, not north.
  EXPECT_TRUE(Near(png.At({car.x, car.y - 14}), kMapCursorColor));
  // Heading 90 puts the marker's nose to the right: 4 pixels ahead is still car, while 5 to the
  // side and 8 behind are not. A marker pointing north would fail here.
  EXPECT_TRUE(Near(png.At({car.x + 4, car.y}), kMapCarColor));
  EXPECT_FALSE(Near(png.At({car.x, car.y - 5}), kMapCarColor));
  EXPECT_FALSE(Near(png.At({car.x - 8, car.y}), kMapCarColor));
  EXPECT_TRUE(Near(png.At(MapPixel(map, map.character->position)), kMapCharacterColor));
  // Half way along the route's first piece back west.
  EXPECT_TRUE(Near(png.At(MapPixel(map, {0, 0, 0})), kMapRouteColor));
}

TEST_F(MapPictureTest, NorthIsUpAndTheGroundFillsThePictureInsideTheMargin) {
  // Two pixels a unit and a margin of 16: x 100 lies 200 units from the west edge, so 16 + 400 =
  // 416, and the margin on the far side makes the width 432. Pixel y grows downwards while z grows
  // north, so z 50 is the top row, at 16.
  const MapDrawOptions options{2.0f, 16};
  EXPECT_EQ(MapPixel(map, {-100, 0, 50}, options), (engine::Vector2{16, 16}));
  EXPECT_EQ(MapPixel(map, {100, 0, -50}, options), (engine::Vector2{416, 216}));
  EXPECT_EQ(MapPictureSize(map, options), (engine::Vector2{432, 232}));
}

TEST_F(MapPictureTest, ACarOffTheGroundWidensThePicture) {
  // The ground ends at x 100. The cursor keeps its old place, so the car alone has to stretch the
  // frame.
  map.car = MapMarker{{150, 0, 0}, 0};
  const engine::Vector2 car = MapPixel(map, map.car->position);
  EXPECT_LT(car.x, MapPictureSize(map).x);
}

TEST_F(MapPictureTest, AnSvgIsWrittenByItsExtensionInEitherCase) {
  const fs::path file = dir / "mapa.SVG";
  std::string why;
  ASSERT_TRUE(DrawMap(map, file.string(), why)) << why;
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("<svg"), std::string::npos);
}

TEST_F(MapPictureTest, BadNamesPlacesAndEmptyMapsFailWithAReason) {
  struct Case {
    const char* name;
    fs::path file;
    bool empty;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"other extension", dir / "mapa.jpg", false, "neither .svg nor .png"},
      {"no extension", dir / "mapa", false, "neither .svg nor .png"},
      {"missing folder png", dir / "nada" / "mapa.png", false, "can't write"},
      {"missing folder svg", dir / "nada" / "mapa.svg", false, "can't write"},
      {"nothing to draw", dir / "vazio.png", true, "nothing on the map"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why;
    // The empty map gets a good name in a folder that exists, so only the lack of content can make
    // it fail.
    EXPECT_FALSE(DrawMap(c.empty ? MapPicture{} : map, c.file.string(), why));
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    // A refused drawing must not leave an empty or half-written file behind.
    EXPECT_FALSE(fs::exists(c.file));
  }
}

TEST_F(MapPictureTest, AHugeMapIsDrawnAtASmallerScale) {
  // At one pixel a unit this would be a million pixels a side, far past what a cairo image surface
  // can hold. The bound is 8192 plus 32, the room two margins of 16 take.
  map.ground = MapRect{"Chao", {0, 0, 0}, {1e6f, 1e6f}, 0};
  const engine::Vector2 size = MapPictureSize(map);
  EXPECT_LE(size.x, 8192 + 32);
  EXPECT_LE(size.y, 8192 + 32);
}

}  // namespace
}  // namespace platform
