/*
 * Keeps a route to a target up to date while the followed object moves, and places and turns the
 * map view. Setting a target searches at once; after that, Update compares the nearest crossroad
 * with the one stored by the last search and searches again only when they differ. The map view
 * takes its heading from the navigator's followed transform.
 */
#include "platform/navigation/road_navigator.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"

namespace platform {

RoadNetwork* RoadNavigator::Network() {
  // A network found here is kept in the public reference; while there is none, each call looks
  // again.
  if (!network) network = engine::World::Current().FindObjectOfType<RoadNetwork>();
  return network.Get();
}

engine::Vector3 RoadNavigator::RouteStart() const {
  if (const engine::Transform* t = follow.Get()) return t->Position();
  return transform().Position();
}

void RoadNavigator::Search() {
  const engine::Vector3 start = RouteStart();
  ++searches_;
  if (RoadNetwork* net = Network()) {
    // Must come from the same start as the route, because Update compares against it.
    startCrossroad_ = net->graph.NearestCrossroad(start);
    route_ = net->graph.Route(start, target_);
  } else {
    startCrossroad_ = -1;
    route_ = {start, target_};
  }
}

void RoadNavigator::SetTargetPoint(const engine::Vector3& target) {
  navigating_ = true;
  target_ = target;
  Search();
}

void RoadNavigator::StopNavigation() {
  navigating_ = false;
  route_.clear();
  startCrossroad_ = -1;
}

void RoadNavigator::Update() {
  if (!navigating_) return;
  const engine::Vector3 start = RouteStart();
  const RoadNetwork* net = Network();
  // Without a network this is -1, matching what Search stored, so the straight route is not
  // searched again every frame. A network with crossroads that appears later gives an index of 0
  // or more and triggers a search.
  const int nearest = net ? net->graph.NearestCrossroad(start) : -1;
  if (nearest != startCrossroad_) {
    Search();
    return;
  }
  // Between searches only the first piece moves with the driver.
  if (!route_.empty()) route_.front() = start;
}

void MapView::ShowFullScreenMap() {
  mode_ = MapViewMode::FullScreen;
  Place();
}

void MapView::ShowNavigator() {
  mode_ = MapViewMode::Navigator;
  Place();
}

float MapView::MapRotation() const {
  if (mode_ == MapViewMode::FullScreen) return 0.0f;
  const RoadNavigator* nav = navigator.Get();
  const engine::Transform* followed = nav ? nav->follow.Get() : nullptr;
  return followed ? followed->EulerAngles().y : 0.0f;
}

void MapView::Place() {
  auto* rect = gameObject().GetComponent<engine::RectTransform>();
  if (!rect) return;
  // Both branches set the same five fields, so nothing of the previous mode's layout remains.
  if (mode_ == MapViewMode::FullScreen) {
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {0, 0};
  } else {
    rect->anchorMin = {1, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {1, 1};
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {navigatorSize, navigatorSize};
  }
}

}  // namespace platform
