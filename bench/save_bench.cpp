// The save store on the SQLite backend: a part write (key building plus a committed write)
// and a part read with 10 000 keys stored. Compare BM_SaveSetPecaFloat with
// BM_BareSqliteUpsert of the same run.
#include <benchmark/benchmark.h>

#include "bench/bench_support.hpp"
#include "game/car/carro.hpp"
#include "game/save/save_controller.hpp"

namespace {

struct SaveFixture : bench::SqliteWorld {
  game::SaveController* save = nullptr;

  explicit SaveFixture(benchmark::State& state) : SqliteWorld(state, "carro-save-bench") {
    if (!ready) return;
    world.CreateGameObject("car")->AddComponent<game::Carro>()->carroSkin.numSkin = 1;
    save = world.CreateGameObject("save")->AddComponent<game::SaveController>();
  }
};

void BM_SaveSetPecaFloat(benchmark::State& state) {
  SaveFixture f(state);
  if (!f.ready) return;
  float value = 0.0f;
  for (auto _ : state) {
    value += 0.25f;
    f.save->SetPecaFloat(3, f.save->pecaCarro.suspensaoFrente, value);
  }
}
BENCHMARK(BM_SaveSetPecaFloat);

void BM_SaveGetPecaFloat10k(benchmark::State& state) {
  SaveFixture f(state);
  if (!f.ready) return;
  // 10 000 keys: 5 000 cars with the two wheel offsets each, all in skin 1.
  for (int car = 0; car < 5000; ++car) {
    f.save->SetPecaFloat(car, f.save->pecaCarro.offSetRoda_Dianteira, 0.1f);
    f.save->SetPecaFloat(car, f.save->pecaCarro.offSetRoda_Traseira, 0.2f);
  }
  int car = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f.save->GetPecaFloat(car, f.save->pecaCarro.offSetRoda_Dianteira));
    if (++car == 5000) car = 0;
  }
}
BENCHMARK(BM_SaveGetPecaFloat10k);

}  // namespace
