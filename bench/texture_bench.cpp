// Drawing a run-time texture: a 360-pixel hue strip written and uploaded, as a colour slider's
// gradient is each time the colour moves (its whole rebuild must stay well under 20 us), and the
// 100 x 100 saturation-value box written pixel by pixel, rebuilt when the hue moves.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace {

void BM_GradientStrip360WrittenAndApplied(benchmark::State& state) {
  engine::Texture texture("Gradiente", 360, 1);
  std::vector<engine::Color> colors(360);
  for (auto _ : state) {
    for (int i = 0; i < 360; ++i) colors[static_cast<std::size_t>(i)] = engine::Color::HSVToRGB(static_cast<float>(i) / 360.0f, 1, 1);
    texture.SetPixels(colors);
    texture.Apply();
    benchmark::DoNotOptimize(texture.UploadedPixels().data());
  }
  state.SetItemsProcessed(state.iterations() * 360);
}
BENCHMARK(BM_GradientStrip360WrittenAndApplied);

void BM_SaturationValueBox100x100(benchmark::State& state) {
  engine::Texture texture("CaixaSV", 100, 100);
  for (auto _ : state) {
    for (int x = 0; x < 100; ++x)
      for (int y = 0; y < 100; ++y) texture.SetPixel(x, y, engine::Color::HSVToRGB(0.3f, static_cast<float>(x) / 100.0f, static_cast<float>(y) / 100.0f));
    texture.Apply();
    benchmark::DoNotOptimize(texture.UploadedPixels().data());
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_SaturationValueBox100x100);

}  // namespace
