/*
 * Draws a map picture with cairo, as an SVG or a PNG chosen by the path's ending. FrameOf works
 * out the ground area to show and its scale, Pixel turns world points into picture points through
 * that frame, and Draw paints the layers from the ground up to the markers. MapPixel,
 * MapPictureSize and DrawMap each work the frame out anew, so their results agree as long as they
 * are given the same picture and options.
 */
#include "platform/navigation/map_picture.hpp"

#include <algorithm>
#include <array>
#include <cairo.h>
#include <cairo-svg.h>
#include <cctype>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <cmath>
#include <limits>
#include <memory>

namespace platform {
namespace {

// Past this the picture is drawn at a smaller scale: a person's viewer and the memory both suffer
// long before a map is this wide.
constexpr float kMaxSidePixels = 8192.0f;
constexpr double kPi = 3.14159265358979323846;

// A point on the ground, x east and z north, from a rect's own frame.
engine::Vector3 Corner(const MapRect& r, float lx, float lz) {
  // Headings turn clockwise from north: at 90 degrees a point 5 ahead (lx 0, lz 5) lands 5 to the
  // east.
  const double h = r.heading * kPi / 180.0;
  const double c = std::cos(h), s = std::sin(h);
  return {static_cast<float>(r.center.x + lx * c + lz * s), r.center.y, static_cast<float>(r.center.z - lx * s + lz * c)};
}

std::array<engine::Vector3, 4> Corners(const MapRect& r) {
  const float hx = r.size.x / 2, hz = r.size.y / 2;
  // The corners go round the outline in turn; another order could make RectPath draw crossing
  // sides.
  return {Corner(r, -hx, -hz), Corner(r, hx, -hz), Corner(r, hx, hz), Corner(r, -hx, hz)};
}

// The ground's extent and the scale that maps it into the picture.
struct Frame {
  float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
  float scale = 1;
  float margin = 0;
  bool empty = true;

  void Take(const engine::Vector3& p) {
    // One NaN or infinite coordinate could spoil the bounds and with them the scale, so such a
    // point is left out.
    if (!std::isfinite(p.x) || !std::isfinite(p.z)) return;
    if (empty) {
      // The first point sets all the bounds; starting from 0 would pull the world's origin into
      // the picture.
      minX = maxX = p.x;
      minZ = maxZ = p.z;
      empty = false;
      return;
    }
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minZ = std::min(minZ, p.z);
    maxZ = std::max(maxZ, p.z);
  }
};

Frame FrameOf(const MapPicture& m, const MapDrawOptions& o) {
  Frame f;
  auto rects = [&](const std::vector<MapRect>& list) {
    for (const MapRect& r : list)
      for (const engine::Vector3& c : Corners(r)) f.Take(c);
  };
  // The ground sets the frame; without one, everything drawn does. Markers and the route always
  // count, so a car that left the ground is still in the picture.
  if (m.ground) {
    for (const engine::Vector3& c : Corners(*m.ground)) f.Take(c);
  } else {
    rects(m.edges);
    rects(m.obstacles);
    rects(m.zones);
    for (const auto& p : m.crossroads) f.Take(p);
  }
  for (const auto& p : m.route) f.Take(p);
  for (const auto* marker : {&m.cursor, &m.car, &m.character})
    if (*marker) f.Take((*marker)->position);
  if (m.target) f.Take(*m.target);
  // At least 1, so a single point doesn't divide by zero below.
  const float extent = std::max({f.maxX - f.minX, f.maxZ - f.minZ, 1.0f});
  const float wanted = std::isfinite(o.pixelsPerMetre) && o.pixelsPerMetre > 0 ? o.pixelsPerMetre : 1.0f;
  // A side of 16384 units comes out at 0.5 pixels a unit at most. The margin is added on top of
  // the limit.
  f.scale = std::min(wanted, kMaxSidePixels / extent);
  f.margin = static_cast<float>(std::clamp(o.marginPixels, 0, 1024));
  return f;
}

engine::Vector2 Pixel(const Frame& f, const engine::Vector3& p) {
  // Picture y grows downwards, so z is measured from maxZ. With minX -50, maxZ 50, scale 2 and
  // margin 10, the world's origin lands at (110, 110).
  return {f.margin + (p.x - f.minX) * f.scale, f.margin + (f.maxZ - p.z) * f.scale};
}

std::string Lower(std::string s) {
  // tolower is undefined for most negative values, hence the unsigned cast.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool EndsWith(const std::string& s, const std::string& end) {
  // The size test comes first: without it the subtraction would wrap for a string shorter than the
  // ending.
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

void SetColor(cairo_t* cr, MapColor c, double alpha = 1.0) {
  cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

void RectPath(cairo_t* cr, const Frame& f, const MapRect& r) {
  // Leaves the path in the context; the caller fills or strokes it, which also clears it unless
  // the call is a preserving one.
  const auto corners = Corners(r);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const engine::Vector2 px = Pixel(f, corners[i]);
    if (i == 0) cairo_move_to(cr, px.x, px.y);
    else cairo_line_to(cr, px.x, px.y);
  }
  cairo_close_path(cr);
}

void Label(cairo_t* cr, const Frame& f, const MapRect& r) {
  if (r.name.empty()) return;
  const engine::Vector2 px = Pixel(f, r.center);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  cairo_move_to(cr, px.x + 3, px.y - 3);
  cairo_show_text(cr, r.name.c_str());
}

// A pointed shape along the heading whose middle is the marker's position.
void Arrow(cairo_t* cr, const Frame& f, const MapMarker& m, double size, MapColor color) {
  const engine::Vector2 c = Pixel(f, m.position);
  const double h = m.heading * kPi / 180.0;
  // Heading 0 gives (0, -1), up the picture; heading 90 gives (1, 0), to the right.
  const double dx = std::sin(h), dy = -std::cos(h);  // the heading in the picture (north up)
  const double px = -dy, py = dx;                    // its right-hand side
  cairo_move_to(cr, c.x + dx * size, c.y + dy * size);
  cairo_line_to(cr, c.x - dx * size * 0.7 + px * size * 0.7, c.y - dy * size * 0.7 + py * size * 0.7);
  // The notch in the tail: it lies 0.3 of the size behind the middle, the two tail tips 0.7.
  cairo_line_to(cr, c.x - dx * size * 0.3, c.y - dy * size * 0.3);
  cairo_line_to(cr, c.x - dx * size * 0.7 - px * size * 0.7, c.y - dy * size * 0.7 - py * size * 0.7);
  cairo_close_path(cr);
  SetColor(cr, color);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// The labels' fonts come from fontconfig, which keeps its font list until it is told to let go.
// Handing it back when the program ends leaves a leak check nothing of theirs to report.
void ReleaseFontsAtExit() {
  // A static's initialiser runs once, so drawing many maps registers one exit handler.
  static const bool registered = [] {
    std::atexit([] {
      // Cairo drops its cached fonts first, since they hold fontconfig data that must be let go
      // before FcFini.
      cairo_debug_reset_static_data();
      FcFini();
    });
    return true;
  }();
  (void)registered;
}

// Later layers cover earlier ones, so the order of the blocks sets what stays visible. Colours,
// widths and dashes persist in the context from one block to the next.
void Draw(cairo_t* cr, const Frame& f, const MapPicture& m) {
  ReleaseFontsAtExit();
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 10);

  if (m.ground) {
    RectPath(cr, f, *m.ground);
    cairo_set_source_rgb(cr, 0.80, 0.88, 0.74);
    cairo_fill(cr);
  }
  for (const MapRect& r : m.edges) {
    RectPath(cr, f, r);
    cairo_set_source_rgb(cr, 0.35, 0.30, 0.25);
    cairo_fill(cr);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Three units wide on the ground, but at least 2 pixels: scale 4 gives 12, scale 0.5 gives 2
  // instead of 1.5.
  cairo_set_line_width(cr, std::max(2.0, 6.0 * f.scale / 2.0));
  cairo_set_source_rgb(cr, 0.55, 0.55, 0.58);
  for (const auto& [a, b] : m.roads) {
    const engine::Vector2 pa = Pixel(f, a), pb = Pixel(f, b);
    cairo_move_to(cr, pa.x, pa.y);
    cairo_line_to(cr, pb.x, pb.y);
  }
  cairo_stroke(cr);
  for (const auto& p : m.crossroads) {
    const engine::Vector2 px = Pixel(f, p);
    cairo_arc(cr, px.x, px.y, 3, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.32);
    cairo_fill(cr);
  }
  for (const MapRect& r : m.zones) {
    RectPath(cr, f, r);
    cairo_set_source_rgba(cr, 1.0, 0.6, 0.1, 0.25);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.9, 0.5, 0.0);
    cairo_set_line_width(cr, 1);
    std::array<double, 2> dash{4, 3};
    cairo_set_dash(cr, dash.data(), 2, 0);
    cairo_stroke(cr);
    // Back to solid, or the outlines of the obstacles and the route would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  for (const MapRect& r : m.obstacles) {
    RectPath(cr, f, r);
    cairo_set_source_rgb(cr, 0.55, 0.45, 0.40);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.2, 0.15, 0.1);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // Names go on after all the rectangles, so no obstacle hides one.
  for (const MapRect& r : m.zones) Label(cr, f, r);
  for (const MapRect& r : m.obstacles) Label(cr, f, r);

  if (m.route.size() >= 2) {
    SetColor(cr, kMapRouteColor);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (std::size_t i = 0; i < m.route.size(); ++i) {
      const engine::Vector2 px = Pixel(f, m.route[i]);
      if (i == 0) cairo_move_to(cr, px.x, px.y);
      else cairo_line_to(cr, px.x, px.y);
    }
    cairo_stroke(cr);
  }
  if (m.target) {
    const engine::Vector2 px = Pixel(f, *m.target);
    SetColor(cr, kMapRouteColor);
    cairo_arc(cr, px.x, px.y, 6, 0, 2 * kPi);
    cairo_fill(cr);
  }
  if (m.character) Arrow(cr, f, *m.character, 7, kMapCharacterColor);
  if (m.car) Arrow(cr, f, *m.car, 9, kMapCarColor);
  // A ring, so that what it sits on stays visible in its middle.
  if (m.cursor) {
    const engine::Vector2 px = Pixel(f, m.cursor->position);
    SetColor(cr, kMapCursorColor);
    cairo_set_line_width(cr, 3);
    // Radius 14 clears the car's arrow, which reaches 9 from its middle.
    cairo_arc(cr, px.x, px.y, 14, 0, 2 * kPi);
    cairo_stroke(cr);
  }
}

struct SurfaceCloser {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextCloser {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};

}  // namespace

engine::Vector2 MapPixel(const MapPicture& picture, const engine::Vector3& point, const MapDrawOptions& options) {
  return Pixel(FrameOf(picture, options), point);
}

engine::Vector2 MapPictureSize(const MapPicture& picture, const MapDrawOptions& options) {
  const Frame f = FrameOf(picture, options);
  // Rounded up so that a part of a pixel isn't cut off; a 100 by 50 ground at scale 2 with margin
  // 10 gives 220 by 120.
  return {std::ceil((f.maxX - f.minX) * f.scale + 2 * f.margin), std::ceil((f.maxZ - f.minZ) * f.scale + 2 * f.margin)};
}

bool DrawMap(const MapPicture& picture, const std::string& path, std::string& error, const MapDrawOptions& options) {
  const std::string lower = Lower(path);
  const bool svg = EndsWith(lower, ".svg");
  if (!svg && !EndsWith(lower, ".png")) {
    error = "'" + path + "' is neither .svg nor .png";
    return false;
  }
  const Frame f = FrameOf(picture, options);
  if (f.empty) {
    error = "there is nothing on the map to draw";
    return false;
  }
  const engine::Vector2 size = MapPictureSize(picture, options);
  const int width = std::max(1, static_cast<int>(size.x));
  const int height = std::max(1, static_cast<int>(size.y));

  std::unique_ptr<cairo_surface_t, SurfaceCloser> surface(
      svg ? cairo_svg_surface_create(path.c_str(), width, height)
          : cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  // Cairo returns a surface in an error state rather than null, so failure shows in its status.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    error = "can't write '" + path + "': " + cairo_status_to_string(cairo_surface_status(surface.get()));
    return false;
  }
  {
    std::unique_ptr<cairo_t, ContextCloser> cr(cairo_create(surface.get()));
    Draw(cr.get(), f, picture);
  }
  cairo_status_t status = CAIRO_STATUS_SUCCESS;
  if (svg) {
    // An SVG is completed by finishing the surface, so a write error may show in the status only
    // after this call.
    cairo_surface_finish(surface.get());
    status = cairo_surface_status(surface.get());
  } else {
    status = cairo_surface_write_to_png(surface.get(), path.c_str());
  }
  if (status != CAIRO_STATUS_SUCCESS) {
    error = "can't write '" + path + "': " + cairo_status_to_string(status);
    return false;
  }
  return true;
}

}  // namespace platform
