#pragma once
// The full map as a picture a person can open: plain records of what lies on the ground, drawn
// seen from above, north (+z) up and east (+x) right, as SVG or PNG by the file's extension.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"

namespace platform {

// A box seen from above: its centre and size on the ground (x, z) and its heading.
struct MapRect {
  std::string name;
  engine::Vector3 center;
  engine::Vector2 size;  // along its own x and z
  float heading = 0.0f;  // degrees about the vertical, as a transform's y angle
};

// Something that faces a way: heading in degrees about the vertical, 0 along +z, 90 along +x.
struct MapMarker {
  engine::Vector3 position;
  float heading = 0.0f;
};

struct MapPicture {
  std::optional<MapRect> ground;
  std::vector<MapRect> edges;      // the walls round the ground
  std::vector<MapRect> obstacles;  // named static colliders
  std::vector<MapRect> zones;      // trigger volumes
  std::vector<engine::Vector3> crossroads;
  std::vector<std::pair<engine::Vector3, engine::Vector3>> roads;
  std::vector<engine::Vector3> route;  // to the navigation target, when one is set
  std::optional<engine::Vector3> target;
  std::optional<MapMarker> cursor;
  std::optional<MapMarker> car;
  std::optional<MapMarker> character;
};

struct MapDrawOptions {
  float pixelsPerMetre = 2.0f;
  int marginPixels = 16;
};

// The colours a reader of the picture can look for (red, green, blue, each 0 to 255).
struct MapColor {
  int r = 0, g = 0, b = 0;
};
inline constexpr MapColor kMapCarColor{220, 30, 30};
inline constexpr MapColor kMapCharacterColor{30, 90, 230};
inline constexpr MapColor kMapCursorColor{250, 200, 0};
inline constexpr MapColor kMapRouteColor{0, 170, 255};

// Where a world point lands in the picture, in pixels from the top-left corner.
engine::Vector2 MapPixel(const MapPicture& picture, const engine::Vector3& point, const MapDrawOptions& options = {});
// The picture's size in pixels.
engine::Vector2 MapPictureSize(const MapPicture& picture, const MapDrawOptions& options = {});

// Writes the picture to `path`: ".svg" or ".png" (either case). False, with the reason in `error`,
// for another extension, an empty map or a file that cannot be written.
bool DrawMap(const MapPicture& picture, const std::string& path, std::string& error, const MapDrawOptions& options = {});

}  // namespace platform
