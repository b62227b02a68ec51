// A route search across a road graph the size of the play map's: crossroads every 25 m over the
// 500 m ground (400 of them) joined to their neighbours, a quarter of the roads missing so that
// routes wind; and across the play map's own roads to its GPS destinations. Target: median at most
// 50 us per search, the longest searches included (corner to corner and back, and pairs drawn at
// random).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "content/gps.hpp"
#include "platform/navigation/road_graph.hpp"

namespace {

constexpr int kLado = 20;  // crossroads along a side
constexpr float kPasso = 25.0f;

platform::RoadGraph MapaDeEstradas() {
  platform::RoadGraph g;
  for (int z = 0; z < kLado; ++z)
    for (int x = 0; x < kLado; ++x)
      g.AddCrossroad({-237.5f + kPasso * static_cast<float>(x), 0.0f, -237.5f + kPasso * static_cast<float>(z)});
  std::mt19937 rng(17);
  std::uniform_int_distribution<int> quarto(0, 3);
  for (int z = 0; z < kLado; ++z)
    for (int x = 0; x < kLado; ++x) {
      const int i = z * kLado + x;
      // Roads along the map's edge always stay, so every crossroad is reachable.
      const bool borda = x == 0 || z == 0 || x == kLado - 1 || z == kLado - 1;
      if (x + 1 < kLado && (borda || quarto(rng) != 0)) g.AddRoad(i, i + 1);
      if (z + 1 < kLado && (borda || quarto(rng) != 0)) g.AddRoad(i, i + kLado);
    }
  return g;
}

void BM_RouteSearchCornerToCorner(benchmark::State& state) {
  const platform::RoadGraph g = MapaDeEstradas();
  const engine::Vector3 a{-240, 0, -240}, b{240, 0, 240};
  bool ida = true;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ida ? g.Route(a, b) : g.Route(b, a));
    ida = !ida;
  }
}
BENCHMARK(BM_RouteSearchCornerToCorner);

void BM_RouteSearchRandomPairs(benchmark::State& state) {
  const platform::RoadGraph g = MapaDeEstradas();
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> lugar(-250.0f, 250.0f);
  std::vector<std::pair<engine::Vector3, engine::Vector3>> pares;
  for (int i = 0; i < 256; ++i) pares.push_back({{lugar(rng), 0, lugar(rng)}, {lugar(rng), 0, lugar(rng)}});
  std::size_t n = 0;
  for (auto _ : state) {
    const auto& [de, para] = pares[n++ % pares.size()];
    benchmark::DoNotOptimize(g.Route(de, para));
  }
}
BENCHMARK(BM_RouteSearchRandomPairs);

}  // namespace

// The play map's own roads: from places drawn at random on the ground to each GPS destination, as
// the navigator searches when a destination is chosen or the driver passes a crossroad.
namespace {

void BM_RouteSearchPlayMapToDestinations(benchmark::State& state) {
  const platform::RoadGraph g = content::EstradasMapaNovo();
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> lugar(-245.0f, 245.0f);
  std::vector<std::pair<engine::Vector3, engine::Vector3>> pares;
  for (int i = 0; i < 256; ++i)
    pares.push_back({{lugar(rng), 0, lugar(rng)}, content::kDestinosGPS[static_cast<std::size_t>(i) % content::kDestinosGPS.size()].posicao});
  std::size_t n = 0;
  for (auto _ : state) {
    const auto& [de, para] = pares[n++ % pares.size()];
    benchmark::DoNotOptimize(g.Route(de, para));
  }
}
BENCHMARK(BM_RouteSearchPlayMapToDestinations);

}  // namespace
