#pragma once
// The road-navigation package's scene side: the map's road network, the navigator that keeps a
// route from whoever it follows to a target point, and the map view that shows it as the small
// navigator in the screen's corner or as the full-screen map.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "platform/navigation/road_graph.hpp"

namespace platform {

// The crossroads and roads the map lays when it is built.
class RoadNetwork : public engine::Component {
 public:
  RoadGraph graph;
};

// Searches and keeps the route to a target point. The route starts where `follow` is (the
// navigator's own object when empty) and is searched again whenever the nearest crossroad to
// that point changes, so it follows the driver without a search every frame.
class RoadNavigator : public engine::Component {
 public:
  // The roads to search; the first RoadNetwork of the loaded scenes when empty.
  engine::Ref<RoadNetwork> network;
  engine::Ref<engine::Transform> follow;

  // Starts navigating to `target` (a world position) and searches the route at once.
  void SetTargetPoint(const engine::Vector3& target);
  // Drops the target and the route.
  void StopNavigation();

  bool IsNavigating() const { return navigating_; }
  const engine::Vector3& TargetPoint() const { return target_; }
  // From the followed point to the target over the roads; empty while not navigating.
  const std::vector<engine::Vector3>& Route() const { return route_; }
  // Searches done since the navigator woke: one per target set and per crossroad passed.
  int SearchCount() const { return searches_; }

  void Update() override;

 private:
  engine::Vector3 RouteStart() const;
  RoadNetwork* Network();
  void Search();

  bool navigating_ = false;
  engine::Vector3 target_;
  std::vector<engine::Vector3> route_;
  int startCrossroad_ = -1;
  int searches_ = 0;
};

enum class MapViewMode { Navigator, FullScreen };

// The map on screen. The navigator view is masked to a square anchored in the top-right corner and
// turns with the driver; the full-screen map is unmasked, stretched over its parent, north up.
// When its object has a RectTransform the view places it accordingly.
class MapView : public engine::Component {
 public:
  engine::Ref<RoadNavigator> navigator;
  // The corner view's side, in canvas units.
  float navigatorSize = 300.0f;

  void ShowFullScreenMap();
  void ShowNavigator();

  MapViewMode Mode() const { return mode_; }
  bool Masked() const { return mode_ == MapViewMode::Navigator; }
  bool NorthUp() const { return mode_ == MapViewMode::FullScreen; }
  // Degrees the map is turned by on screen: the followed heading in the corner view (the driver
  // always faces up), 0 on the full-screen map or with nothing followed.
  float MapRotation() const;

  void Awake() override { Place(); }

 private:
  void Place();
  MapViewMode mode_ = MapViewMode::Navigator;
};

}  // namespace platform
