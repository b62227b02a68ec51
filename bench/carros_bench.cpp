// Every car of the game, by id: building one from its template (its whole tree, woken and enabled)
// and destroying it again.
// Then one frame of that car started in the test scene while its doors, hood and wiper move and a
// garage change effect plays.
#include <benchmark/benchmark.h>

#include <string>

#include "content/cars.hpp"
#include "content/content.hpp"
#include "content/test_scenes.hpp"
#include "engine/log/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/car/carro.hpp"

namespace {

constexpr float kPasso = 1.0f / 60.0f;

struct CarroFixture {
  engine::World world;
  bool ready = false;

  explicit CarroFixture(benchmark::State& state) {
    content::RegisterAll(world);
    if (!world.LoadScene(content::kCenaTesteCarro)) {
      state.SkipWithError("no car scene");
      return;
    }
    world.Step(0.0f);
    ready = true;
  }

  std::string Caminho(benchmark::State& state) const {
    return std::string(content::kCarrosPath) + content::CarNames()[static_cast<std::size_t>(state.range(0))];
  }
};

void PorCarro(benchmark::internal::Benchmark* b) {
  for (int id = 0; id < static_cast<int>(content::CarNames().size()); ++id) b->Arg(id);
}

void BM_InstanciarCarro(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  {
    CarroFixture f(state);
    const std::string caminho = f.Caminho(state);
    if (f.ready)
      for (auto _ : state) {
        engine::GameObject* carro = f.world.Instantiate(caminho);
        if (!carro) {
          state.SkipWithError("no car template");
          break;
        }
        f.world.DestroyImmediate(carro);
      }
  }
  engine::Log::SetQuiet(false);
}
BENCHMARK(BM_InstanciarCarro)->Apply(PorCarro)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FrameCarroceria(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  {
    CarroFixture f(state);
    engine::GameObject* go = f.ready ? f.world.Instantiate(f.Caminho(state)) : nullptr;
    game::Carro* carro = go ? go->GetComponent<game::Carro>() : nullptr;
    if (!carro) {
      if (f.ready) state.SkipWithError("no car");
    } else {
      // The test scene has no road: the car is held where it stands rather than falling for ever.
      if (auto* corpo = go->GetComponent<engine::Rigidbody>()) corpo->isKinematic = true;
      f.world.RunFor(1.0, 60.0f);  // started, its sound player on
      int quadro = 0;
      for (auto _ : state) {
        // Something on the body starts moving every quarter of a second.
        switch (quadro++ % 60) {
          case 0: carro->AbrirFecharPortas(1); break;
          case 15: carro->AbrirCapoCarro(); break;
          case 30: carro->LigarLimpadorVidro(); break;
          case 45: carro->EfeitoMudar("rodas"); break;
          default: break;
        }
        f.world.Step(kPasso);
      }
    }
  }
  engine::Log::SetQuiet(false);
}
BENCHMARK(BM_FrameCarroceria)->Apply(PorCarro)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
