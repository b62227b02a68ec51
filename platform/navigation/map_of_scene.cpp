/*
 * Builds the map's records by flattening the scene's colliders to rectangles seen from above and
 * sorting them by role. FootprintOf reduces a collider to a rect; triggers become zones at once,
 * while solids are gathered first, because the ground must be picked from all of them before the
 * rest can be told apart as edges or obstacles. Roads and route are then copied from the
 * navigation objects. The scene is read and not changed.
 */
#include "platform/navigation/map_of_scene.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/world.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "platform/navigation/road_navigator.hpp"

namespace platform {
namespace {

struct Footprint {
  MapRect rect;
  bool trigger = false;
};

// The collider's box seen from above, in world units.
bool FootprintOf(const engine::Collider& c, Footprint& out) {
  const engine::ColliderShape shape = c.Shape();
  engine::Vector3 size;
  switch (shape.kind) {
    case engine::ColliderShape::Kind::Box: size = shape.size; break;
    case engine::ColliderShape::Kind::Sphere: size = {2 * shape.radius, 2 * shape.radius, 2 * shape.radius}; break;
    case engine::ColliderShape::Kind::Capsule: {
      const float d = 2 * shape.radius;
      size = {d, d, d};
      // A capsule's height includes its round ends, so it can't be shorter than its diameter:
      // height 1 with radius 1 counts as 2.
      if (shape.direction == 0) size.x = std::max(shape.height, d);
      if (shape.direction == 1) size.y = std::max(shape.height, d);
      if (shape.direction == 2) size.z = std::max(shape.height, d);
      break;
    }
    case engine::ColliderShape::Kind::Mesh: {
      if (!shape.vertices || shape.vertices->empty()) return false;
      engine::Vector3 lo = shape.vertices->front(), hi = lo;
      for (const engine::Vector3& v : *shape.vertices) {
        lo = engine::Vector3::Min(lo, v);
        hi = engine::Vector3::Max(hi, v);
      }
      size = hi - lo;
      break;
    }
  }
  const engine::Transform& t = c.transform();
  const engine::Vector3 scale = t.LossyScale();
  out.rect.name = c.gameObject().name;
  out.rect.center = t.TransformPoint(c.center);
  // size.y holds the extent along z. A mirrored object has a negative scale, so the absolute value
  // is taken.
  out.rect.size = {std::fabs(size.x * scale.x), std::fabs(size.z * scale.z)};
  // The rect carries just the turn about the vertical axis; the size above takes no account of a
  // tilt.
  out.rect.heading = t.EulerAngles().y;
  out.trigger = c.isTrigger;
  return std::isfinite(out.rect.center.x) && std::isfinite(out.rect.center.z);
}

float Area(const MapRect& r) { return r.size.x * r.size.y; }

// Axis-aligned extent of a rect turned by a multiple of 90 degrees (others count as their box).
void Extent(const MapRect& r, float& minX, float& maxX, float& minZ, float& maxZ) {
  const double h = r.heading * 3.14159265358979323846 / 180.0;
  const float c = static_cast<float>(std::fabs(std::cos(h))), s = static_cast<float>(std::fabs(std::sin(h)));
  // At 90 degrees the sides swap: a 10 by 2 rect gets hx 1 and hz 5.
  const float hx = (r.size.x * c + r.size.y * s) / 2, hz = (r.size.x * s + r.size.y * c) / 2;
  minX = r.center.x - hx;
  maxX = r.center.x + hx;
  minZ = r.center.z - hz;
  maxZ = r.center.z + hz;
}

// Runs along most of one side of the ground, within its own thickness of that side.
bool IsEdge(const MapRect& r, const MapRect& ground) {
  float x0, x1, z0, z1, gx0, gx1, gz0, gz1;
  Extent(r, x0, x1, z0, z1);
  Extent(ground, gx0, gx1, gz0, gz1);
  const float reach = 0.8f;
  // The slack is the rect's own thickness plus 1 unit. Against a ground from 0 to 100, a wall 90
  // long and 1 thick starting at z 1.5 is an edge: 90 passes 80, and 1.5 is within 2.
  const float slackX = (x1 - x0) + 1.0f, slackZ = (z1 - z0) + 1.0f;
  const bool alongX = (x1 - x0) >= reach * (gx1 - gx0) && (std::fabs(z0 - gz0) <= slackZ || std::fabs(z1 - gz1) <= slackZ);
  const bool alongZ = (z1 - z0) >= reach * (gz1 - gz0) && (std::fabs(x0 - gx0) <= slackX || std::fabs(x1 - gx1) <= slackX);
  return alongX || alongZ;
}

}  // namespace

MapPicture MapOfScene(const engine::World& world, const std::vector<const engine::GameObject*>& leaveOut) {
  MapPicture picture;
  std::vector<Footprint> solids;
  auto leftOut = [&](const engine::Collider& c) {
    return std::any_of(leaveOut.begin(), leaveOut.end(),
                       [&](const engine::GameObject* root) { return root && c.transform().IsChildOf(root->transform()); });
  };
  for (const engine::Collider* c : world.FindObjectsOfType<engine::Collider>()) {
    if (!c->Enabled() || c->AttachedRigidbody() || dynamic_cast<const engine::CharacterController*>(c) || leftOut(*c))
      continue;
    Footprint f;
    if (!FootprintOf(*c, f)) continue;
    if (f.trigger) picture.zones.push_back(f.rect);
    else solids.push_back(f);
  }
  // Triggers are not in the running; of equal areas the first found wins, and with no solids there
  // is no ground.
  const auto widest = std::max_element(solids.begin(), solids.end(),
                                       [](const Footprint& a, const Footprint& b) { return Area(a.rect) < Area(b.rect); });
  if (widest != solids.end()) {
    // Copied before the erase, which ends the iterator and keeps the ground from being listed as
    // an obstacle too.
    picture.ground = widest->rect;
    solids.erase(widest);
  }
  for (const Footprint& f : solids) {
    if (picture.ground && IsEdge(f.rect, *picture.ground)) picture.edges.push_back(f.rect);
    else picture.obstacles.push_back(f.rect);
  }

  if (const RoadNetwork* net = world.FindObjectOfType<RoadNetwork>()) {
    const std::vector<Crossroad>& crossroads = net->graph.Crossroads();
    for (const Crossroad& c : crossroads) picture.crossroads.push_back(c.position);
    // A road stores its ends as indexes into the crossroads list, so both must come from the same
    // graph.
    for (const Road& r : net->graph.Roads())
      picture.roads.emplace_back(crossroads[static_cast<std::size_t>(r.from)].position,
                                 crossroads[static_cast<std::size_t>(r.to)].position);
  }
  for (const RoadNavigator* nav : world.FindObjectsOfType<RoadNavigator>())
    if (nav->IsNavigating()) {
      picture.route = nav->Route();
      picture.target = nav->TargetPoint();
      break;
    }
  return picture;
}

}  // namespace platform
