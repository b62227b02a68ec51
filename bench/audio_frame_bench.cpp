// One frame of the play map, seated and driving round a circle with the engine heard: the selected
// roar's synthesiser follows the controller's engine speed (as the driving bridge feeds it), its
// layers play through the mixer. Then the same frame with the mixer off (no samples made), in the
// same run. Target: with sound at most 1.3 times the frame without the mixer; compare the two
// medians.
#include <benchmark/benchmark.h>

#include "bench/play_map.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "game/audio/motavox_mobile.hpp"
#include "platform/vehicle/car_camera.hpp"
#include "platform/vehicle/car_controller.hpp"

namespace {

game::Motavox_mobile* RoncoOuvido(const game::Carro& carro) {
  const engine::GameObject* roncos = carro.ronco.roncos.Get();
  if (!roncos) return nullptr;
  const auto& variantes = roncos->transform().Children();
  const int escolhido = carro.ronco.roncoSelecionado;
  if (escolhido < 0 || escolhido >= static_cast<int>(variantes.size())) return nullptr;
  return variantes[static_cast<std::size_t>(escolhido)]->gameObject().GetComponent<game::Motavox_mobile>();
}

void DirigirOuvindo(benchmark::State& state, bool mixer) {
  engine::Log::SetQuiet(true);
  {
    engine::World world;
    if (bench::AbrirMapaNovo(world, state, true)) {
      game::Carro* carro = game::Carro::Instance();
      game::Motavox_mobile* motor = RoncoOuvido(*carro);
      platform::CarController* controle = carro->carro.vexoCarScript.Get();
      engine::AudioSystem& audio = world.GetSystem<engine::AudioSystem>();
      audio.SetMixing(mixer);
      engine::Input::SetAxis("Vertical", 0.5f);
      engine::Input::SetAxis("Horizontal", 1.0f);
      for (auto _ : state) {
        if (motor && controle) motor->engineCurrentRPM = controle->engineRPM;
        world.Step(1.0f / 60.0f);
      }
      state.counters["sources"] = static_cast<double>(audio.PlayingSources().size());
      engine::Input::SetAxis("Vertical", 0.0f);
      engine::Input::SetAxis("Horizontal", 0.0f);
    }
  }
  platform::CarCamera::onViewChanged = nullptr;
  engine::Log::SetQuiet(false);
}

void BM_PlayFrameDrivingWithSound(benchmark::State& state) { DirigirOuvindo(state, true); }
void BM_PlayFrameDrivingWithoutMixer(benchmark::State& state) { DirigirOuvindo(state, false); }
BENCHMARK(BM_PlayFrameDrivingWithSound)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlayFrameDrivingWithoutMixer)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
