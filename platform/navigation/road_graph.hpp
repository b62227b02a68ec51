#pragma once
// The roads of a map as a graph: crossroad points (nodes with a position) joined by roads (edges
// whose length is the straight distance between their ends). A route runs from a point to a
// target point over the roads: from the start to its nearest crossroad, along the shortest chain of
// roads, then from the target's nearest crossroad to the target.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace platform {

struct Crossroad {
  std::string name;
  engine::Vector3 position;
};

struct Road {
  int from = 0;
  int to = 0;
};

class RoadGraph {
 public:
  RoadGraph();
  ~RoadGraph();
  RoadGraph(const RoadGraph& other);
  RoadGraph& operator=(const RoadGraph& other);
  RoadGraph(RoadGraph&&) noexcept;
  RoadGraph& operator=(RoadGraph&&) noexcept;

  // The new crossroad's index.
  int AddCrossroad(const engine::Vector3& position, std::string name = {});
  // Both ways. False (and nothing added) for an index outside the crossroads, a road from a
  // crossroad to itself, or a road already laid.
  bool AddRoad(int from, int to);
  void Clear();

  const std::vector<Crossroad>& Crossroads() const { return crossroads_; }
  const std::vector<Road>& Roads() const { return roads_; }

  // The crossroad nearest to `point` on the ground (x and z; height plays no part), -1 when there is
  // none.
  int NearestCrossroad(const engine::Vector3& point) const;

  // The crossroads of the shortest chain of roads from one to the other, both ends included; empty
  // when either index is outside the crossroads or no road leads there.
  std::vector<int> ShortestPath(int from, int to) const;

  // The points a driver follows from `start` to `target`: the start, the crossroads of the shortest
  // path between their nearest crossroads, and the target. Without crossroads, or when no road
  // leads there, the straight line: start and target.
  std::vector<engine::Vector3> Route(const engine::Vector3& start, const engine::Vector3& target) const;

  // The sum of the straight pieces of a route.
  static float Length(const std::vector<engine::Vector3>& route);

 private:
  struct Search;  // the search's own graph, rebuilt after the roads change
  Search& Searcher() const;

  std::vector<Crossroad> crossroads_;
  std::vector<Road> roads_;
  mutable std::unique_ptr<Search> search_;
};

}  // namespace platform
