// The colour picker's run-time textures as its components rebuild them in the garage scene, among
// all the content's assets: a channel slider's gradient (red 255 entries, hue 360, saturation 100),
// drawn into a new texture that replaces and destroys the old one, must stay under 20 us each; the
// saturation-value square is drawn only when the hue moves.
#include <benchmark/benchmark.h>

#include <string>

#include "content/content.hpp"
#include "content/seletor_cor.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/widget_registry.hpp"
#include "game/frontend/color_slider_image.hpp"
#include "game/frontend/sv_box_slider.hpp"

namespace {

// The pickers' scene with the paint panel open and started.
struct CenaSeletores {
  engine::World world;
  CenaSeletores() {
    content::RegisterAll(world);
    world.LoadScene(content::kCenaTesteSeletores);
    world.Step(1.0f / 60);
    engine::WidgetRegistry::PressByName("AbrirCorCarro");
    world.Step(1.0f / 60);
  }
  // The gradient behind the paint panel's slider of that name.
  game::ColorSliderImage* Gradiente(const std::string& slider) {
    engine::Widget* w = engine::WidgetRegistry::FindByName(slider);
    return w ? w->gameObject().GetComponentInChildren<game::ColorSliderImage>(true) : nullptr;
  }
};

void Reconstruir(benchmark::State& state, const char* slider, bool hsv) {
  CenaSeletores cena;
  if (hsv) engine::WidgetRegistry::PressByName("CorCarroRGBHSV");
  game::ColorSliderImage* gradiente = cena.Gradiente(slider);
  if (!gradiente) {
    state.SkipWithError("no gradient");
    return;
  }
  for (auto _ : state) gradiente->RegenerateTexture();
}

void BM_ColorSliderImageRebuildRed255(benchmark::State& state) { Reconstruir(state, "CorCarroR", false); }
BENCHMARK(BM_ColorSliderImageRebuildRed255);

void BM_ColorSliderImageRebuildSaturation100(benchmark::State& state) { Reconstruir(state, "CorCarroS", true); }
BENCHMARK(BM_ColorSliderImageRebuildSaturation100);

void BM_ColorSliderImageRebuildHue360(benchmark::State& state) { Reconstruir(state, "CorCarroH", true); }
BENCHMARK(BM_ColorSliderImageRebuildHue360);

void BM_SVBoxSliderRebuild100x100(benchmark::State& state) {
  CenaSeletores cena;
  engine::Widget* w = engine::WidgetRegistry::FindByName("CorCarroSV");
  game::SVBoxSlider* sv = w ? w->gameObject().GetComponent<game::SVBoxSlider>() : nullptr;
  if (!sv) {
    state.SkipWithError("no box");
    return;
  }
  for (auto _ : state) sv->RegenerateSVTexture();
}
BENCHMARK(BM_SVBoxSliderRebuild100x100);

}  // namespace

namespace {

// One step of the paint panel's red slider, whole: the picker applies and stores the colour (memory
// store here), and every control follows (gradients, labels, hex field, box).
void BM_PaintRedSliderStep(benchmark::State& state) {
  CenaSeletores cena;
  auto* slider = dynamic_cast<engine::Slider*>(engine::WidgetRegistry::FindByName("CorCarroR"));
  if (!slider) {
    state.SkipWithError("no slider");
    return;
  }
  float v = 0;
  for (auto _ : state) {
    v = v >= 1 ? 0 : v + 1.0f / 256;
    slider->SetValue(v);
  }
}
BENCHMARK(BM_PaintRedSliderStep);

}  // namespace
