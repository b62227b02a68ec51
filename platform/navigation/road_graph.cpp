/*
 * Keeps crossroads and roads as plain vectors and answers path queries with Boost's A* over a
 * graph built from them on the first search. A crossroad's index doubles as its vertex number, so
 * paths need no translation between the two. Changes to the vectors drop the built graph, since
 * its vertices and weights would no longer match. Route ties the pieces together: nearest
 * crossroad to each end, shortest path between the two, then positions. Searches write to shared
 * scratch arrays even through const methods, so two of them must not run on one object at the same
 * time.
 */
#include "platform/navigation/road_graph.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>

namespace platform {
namespace {

using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
                                    boost::property<boost::edge_weight_t, float>>;
using Vertex = boost::graph_traits<Graph>::vertex_descriptor;

// Height is ignored: (0, 5, 0) and (3, 9, 4) are 5 apart here, whatever their y values.
float GroundDistance(const engine::Vector3& a, const engine::Vector3& b) {
  const float dx = a.x - b.x;
  const float dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

// The straight distance on the ground never exceeds a road's length (its ends' distance in space),
// so A* with it still finds the shortest path.
class GroundHeuristic : public boost::astar_heuristic<Graph, float> {
 public:
  GroundHeuristic(const std::vector<Crossroad>& crossroads, Vertex goal) : crossroads_(&crossroads), goal_(goal) {}
  float operator()(Vertex v) const { return GroundDistance((*crossroads_)[v].position, (*crossroads_)[goal_].position); }

 private:
  // Points at the graph's own list, which outlives the search call, so the copies Boost makes of
  // the heuristic stay cheap.
  const std::vector<Crossroad>* crossroads_;
  Vertex goal_;
};

// Boost's A* has no stop condition of its own: its documented way out is an exception from the
// visitor. It never leaves ShortestPath.
struct GoalReached {};

// Stops when the goal is taken from the queue, not when it is first seen. Only then is its
// distance final; a shorter way could still turn up between the two moments.
class StopAtGoal : public boost::default_astar_visitor {
 public:
  explicit StopAtGoal(Vertex goal) : goal_(goal) {}
  void examine_vertex(Vertex v, const Graph&) const {
    if (v == goal_) throw GoalReached{};
  }

 private:
  Vertex goal_;
};

}  // namespace

// Each array holds one entry per crossroad, indexed by vertex.
struct RoadGraph::Search {
  Graph graph;
  // Reused between searches, so a search allocates nothing once the graph has been searched.
  std::vector<Vertex> predecessor;
  // Length of the best way found so far from the start.
  std::vector<float> distance;
  // That length plus the heuristic's estimate of the rest; A* takes the vertex with the lowest
  // value next.
  std::vector<float> cost;
  std::vector<boost::default_color_type> color;
};

// Defined here because the unique_ptr member needs the complete Search type to delete it, and the
// header only declares it.
RoadGraph::RoadGraph() = default;
RoadGraph::~RoadGraph() = default;
// The built graph is not copied; the copy builds its own at its first search.
RoadGraph::RoadGraph(const RoadGraph& other) : crossroads_(other.crossroads_), roads_(other.roads_) {}
RoadGraph& RoadGraph::operator=(const RoadGraph& other) {
  if (this != &other) {
    crossroads_ = other.crossroads_;
    roads_ = other.roads_;
    search_.reset();
  }
  return *this;
}
RoadGraph::RoadGraph(RoadGraph&&) noexcept = default;
RoadGraph& RoadGraph::operator=(RoadGraph&&) noexcept = default;

int RoadGraph::AddCrossroad(const engine::Vector3& position, std::string name) {
  crossroads_.push_back({std::move(name), position});
  // The old arrays have no entry for the new index, so a search must not reuse them.
  search_.reset();
  return static_cast<int>(crossroads_.size()) - 1;
}

bool RoadGraph::AddRoad(int from, int to) {
  const int n = static_cast<int>(crossroads_.size());
  if (from < 0 || to < 0 || from >= n || to >= n || from == to) return false;
  // Roads have no direction, so a road 2-5 also blocks 5-2.
  const bool laid = std::any_of(roads_.begin(), roads_.end(), [&](const Road& r) {
    return (r.from == from && r.to == to) || (r.from == to && r.to == from);
  });
  if (laid) return false;
  roads_.push_back({from, to});
  search_.reset();
  return true;
}

void RoadGraph::Clear() {
  crossroads_.clear();
  roads_.clear();
  search_.reset();
}

int RoadGraph::NearestCrossroad(const engine::Vector3& point) const {
  int best = -1;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < crossroads_.size(); ++i) {
    const float d = GroundDistance(point, crossroads_[i].position);
    // The strict comparison keeps the lowest index on a tie.
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

RoadGraph::Search& RoadGraph::Searcher() const {
  if (!search_) {
    auto s = std::make_unique<Search>();
    s->graph = Graph(crossroads_.size());
    // Weights include height, so a weight is never below the ground distance the heuristic uses.
    for (const Road& r : roads_)
      boost::add_edge(static_cast<Vertex>(r.from), static_cast<Vertex>(r.to),
                      engine::Vector3::Distance(crossroads_[static_cast<std::size_t>(r.from)].position,
                                                crossroads_[static_cast<std::size_t>(r.to)].position),
                      s->graph);
    // Only the sizes matter here: astar_search resets the contents at the start of each run.
    s->predecessor.resize(crossroads_.size());
    s->distance.resize(crossroads_.size());
    s->cost.resize(crossroads_.size());
    s->color.resize(crossroads_.size());
    // Stored only once complete, so an exception while building leaves no half-made graph behind.
    search_ = std::move(s);
  }
  return *search_;
}

std::vector<int> RoadGraph::ShortestPath(int from, int to) const {
  const int n = static_cast<int>(crossroads_.size());
  // Also catches the -1 that NearestCrossroad gives on an empty map.
  if (from < 0 || to < 0 || from >= n || to >= n) return {};
  if (from == to) return {from};
  Search& s = Searcher();
  const auto start = static_cast<Vertex>(from);
  const auto goal = static_cast<Vertex>(to);
  const auto index = boost::get(boost::vertex_index, s.graph);
  bool reached = false;
  try {
    boost::astar_search(s.graph, start, GroundHeuristic(crossroads_, goal),
                        boost::predecessor_map(boost::make_iterator_property_map(s.predecessor.begin(), index))
                            .distance_map(boost::make_iterator_property_map(s.distance.begin(), index))
                            .rank_map(boost::make_iterator_property_map(s.cost.begin(), index))
                            .color_map(boost::make_iterator_property_map(s.color.begin(), index))
                            .visitor(StopAtGoal(goal)));
  } catch (const GoalReached&) {
    reached = true;
  }
  // The search ended without the exception, so it ran out of vertices and no chain of roads joins
  // the two.
  if (!reached) return {};
  std::vector<int> path;
  // Predecessors lead backwards from the goal. With start 1, goal 7 and the chain 7, 4, 1, the
  // loop pushes 7 and 4, the start is added after it, and the reversal gives 1, 4, 7.
  for (Vertex v = goal; v != start; v = s.predecessor[v]) {
    path.push_back(static_cast<int>(v));
    if (path.size() > crossroads_.size()) return {};  // a broken chain; never expected
  }
  path.push_back(from);
  std::reverse(path.begin(), path.end());
  return path;
}

std::vector<engine::Vector3> RoadGraph::Route(const engine::Vector3& start, const engine::Vector3& target) const {
  std::vector<engine::Vector3> route{start};
  // When both points share a nearest crossroad the path is that one crossroad, so the route has
  // three points.
  const std::vector<int> path = ShortestPath(NearestCrossroad(start), NearestCrossroad(target));
  for (int i : path) route.push_back(crossroads_[static_cast<std::size_t>(i)].position);
  route.push_back(target);
  return route;
}

float RoadGraph::Length(const std::vector<engine::Vector3>& route) {
  float total = 0.0f;
  // Starting at 1 makes an empty or one-point route 0 long. Pieces are measured in space, height
  // included.
  for (std::size_t i = 1; i < route.size(); ++i) total += engine::Vector3::Distance(route[i - 1], route[i]);
  return total;
}

}  // namespace platform
