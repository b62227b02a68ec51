// Carro::Init of one play car on the SQLite store, with the values of 50 cars in 3 skins each
// already stored (every key Init reads, about 1 600 keys). Each Init reads some 35 keys from the
// store's copy in memory and sets its 8 write-back keys again. Target: median at most 100 us.
#include <benchmark/benchmark.h>
#include <string>

#include "bench/bench_support.hpp"

#include "content/cars.hpp"
#include "content/content.hpp"
#include "content/test_scenes.hpp"
#include "engine/log/log.hpp"
#include "engine/core/world.hpp"
#include "game/car/carro.hpp"
#include "game/save/save_controller.hpp"

namespace {

constexpr int kCarros = 50;
constexpr int kSkins = 3;

// Every value Init reads, for one car in the current car's skin.
void GuardarCarro(game::SaveController& s, int id, int skin) {
  const auto& p = s.pecaCarro;
  const auto& c = s.coresPeca;
  const auto& t = s.coresSom;
  s.SetPeca(id, p.roda, 1 + skin);
  s.SetPeca(id, p.somPortaMala, 1);
  s.SetPeca(id, p.forroPorta, 1);
  s.SetPeca(id, p.ronco, 1);
  s.SetPeca(id, p.tamanhoRoda, 6);
  for (int peca : {p.tamanhoAro, p.offSetRoda_Dianteira, p.offSetRoda_Traseira, p.suspensaoFrente, p.suspensaoTras,
                   p.cambagemFrente, p.cambagemTras, p.talaRoda})
    s.SetPecaFloat(id, peca, 0.1f * static_cast<float>(skin + 1));
  s.SetPecaBoll(id, p.neon, true);
  s.SetPecaBoll(id, p.ledSom, true);
  for (int cor : {c.carro, c.roda, c.vidro, c.farol, c.neon, c.ledSom})
    s.SetCor(id, cor, engine::Color(0.2f, 0.4f, 0.6f, 1));
  for (int cor : {c.carro, c.roda}) {
    s.SetMetalic(id, cor, 0.5f);
    s.SetSmoothnes(id, cor, 0.5f);
  }
  s.SetAlfaVidro(id, 0.7f);
  for (int slot : {t.corCaixa, t.corCorneta, t.corTwister, t.AltoFalante}) s.SetTexturaSom(id, slot, 1);
  if (skin == 0) s.SetSkinCarro(id, 1);
}

struct InitFixture : bench::SqliteWorld {
  game::Carro* carro = nullptr;

  explicit InitFixture(benchmark::State& state) : SqliteWorld(state, "carro-init-bench") {
    if (!ready) return;
    ready = false;
    content::RegisterAll(world);
    if (!world.LoadScene(content::kCenaTesteCarro)) {
      state.SkipWithError("no car scene");
      return;
    }
    engine::GameObject* raiz = world.Instantiate(std::string(content::kCarrosPath) + content::CarNames().front());
    carro = raiz ? raiz->GetComponent<game::Carro>() : nullptr;
    game::SaveController* save = game::SaveController::Instance();
    if (!carro || !save) {
      state.SkipWithError("no car or store");
      return;
    }
    // The store builds per-skin keys from the current car's skin.
    for (int skin = 0; skin < kSkins; ++skin) {
      carro->carroSkin.numSkin = skin;
      for (int id = 0; id < kCarros; ++id) GuardarCarro(*save, id, skin);
    }
    world.Step(0.02f);  // the car starts: its first Init
    ready = true;
  }
};

void BM_CarroInit(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  {
    InitFixture f(state);
    if (f.ready) {
      int desdeOPasso = 0;
      for (auto _ : state) {
        f.carro->Init();
        // Each Init leaves a 0.4 s routine and a 10 s delayed call behind; let them run now and then.
        if (++desdeOPasso == 64) {
          state.PauseTiming();
          f.world.RunFor(0.5, 10.0f);
          desdeOPasso = 0;
          state.ResumeTiming();
        }
      }
    }
  }
  engine::Log::SetQuiet(false);
}
BENCHMARK(BM_CarroInit)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The same Init when its write-back keys are missing, as on a car's first load under a skin: the
// eight writes then reach the file. (The store commits nothing for a value it already holds, which
// is what BM_CarroInit measures.)
void BM_CarroInitFirstLoad(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  {
    InitFixture f(state);
    if (f.ready) {
      const int id = f.carro->carro.idCarro;
      const std::string sufixo = std::to_string(id) + "_1";  // skin 1, as stored
      const std::string chaves[] = {"TamanhoRoda" + sufixo,
                                    "roda_carro" + sufixo,
                                    "som_carro" + sufixo,
                                    "somPorta_carro" + sufixo,
                                    "TexturaCaixaSomCarro" + sufixo,
                                    "TexturaCornetaSomCarro" + sufixo,
                                    "TexturaTwisterSomCarro" + sufixo,
                                    "TexturaAltoFalanteCarro" + sufixo};
      int desdeOPasso = 0;
      for (auto _ : state) {
        state.PauseTiming();
        for (const std::string& chave : chaves) f.world.Prefs().DeleteKey(chave);
        if (++desdeOPasso == 64) {
          f.world.RunFor(0.5, 10.0f);
          desdeOPasso = 0;
        }
        state.ResumeTiming();
        f.carro->Init();
      }
    }
  }
  engine::Log::SetQuiet(false);
}
BENCHMARK(BM_CarroInitFirstLoad)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
