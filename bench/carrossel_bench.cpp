// One frame of the garage's carousels: a drag notification to one of them, then the frame (its snap
// and the scroll views' update), with the nine carousels of the garage on screen. Target: median at
// most 20 us. The snap frame: a click of the next (or previous) button, then the frame easing the
// content toward that page.
#include <benchmark/benchmark.h>

#include "content/carrossel.hpp"
#include "content/ui_builder.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_events.hpp"
#include "game/frontend/scroll_snap_rect.hpp"

namespace {

constexpr float kPasso = 1.0f / 60.0f;

struct Garagem {
  engine::World world;
  engine::GameObject* caixa = nullptr;  // the 26-page box-texture carousel

  Garagem() {
    engine::GameObject& canvas = content::NovoCanvas(world, "CanvasOficina", 0);
    content::MontarCarrosseisOficina(world, content::NovoPainel(world, canvas, "Carrosseis"));
    caixa = engine::GameObject::Find(content::NomeCarrossel(content::FamiliaCarrossel::CorCaixa));
    world.Step(kPasso);  // every carousel starts
  }
};

void BM_CarrosselQuadroDeArrasto(benchmark::State& state) {
  Garagem g;
  engine::DragGesture gesto(*g.caixa);
  if (!gesto.Reaches()) {
    state.SkipWithError("the carousel cannot be dragged");
    return;
  }
  int passo = 0;
  for (auto _ : state) {
    // Back and forth over three pages, so the content never rests on an end.
    const float dx = (passo++ / 40) % 2 == 0 ? -30.0f : 30.0f;
    gesto.Move({dx, 0});
    g.world.Step(kPasso);
  }
}
BENCHMARK(BM_CarrosselQuadroDeArrasto)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_CarrosselQuadroDeSnap(benchmark::State& state) {
  Garagem g;
  game::ScrollSnapRect* snap = g.caixa->GetComponent<game::ScrollSnapRect>();
  bool frente = true;
  for (auto _ : state) {
    // Back and forth between the ends.
    if (snap->_currentPage == 0) frente = true;
    if (snap->_currentPage == snap->_pageCount - 1) frente = false;
    // The click's own work, without looking for where the finger lands.
    (frente ? snap->nextButton : snap->prevButton)->onClick.Invoke();
    g.world.Step(kPasso);
  }
}
BENCHMARK(BM_CarrosselQuadroDeSnap)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
