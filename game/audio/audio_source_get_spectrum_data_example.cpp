#include "game/audio/audio_source_get_spectrum_data_example.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "game/save/prefs_keys.hpp"
#include "game/save/save_controller.hpp"
#include "platform/services/music_player.hpp"

namespace game {
namespace {

// Every spectrum read spreads its bins from 0 to half of this.
constexpr int kTaxaSaida = 48000;
constexpr float kFrequenciaMinima = 20.0f;  // Hz: below it every band reads the 20 Hz bin

// x held to lo .. hi; no number reads lo.
float Limitar(float x, float lo, float hi) { return !(x > lo) ? lo : (x > hi ? hi : x); }

// The bin of frequency f (0 .. nyquist) in a buffer of n, never past the end.
int Bin(float f, int n, float nyquist) {
  const float i = std::floor(f * static_cast<float>(n) / nyquist);
  return !(i > 0.0f) ? 0 : (i >= static_cast<float>(n - 1) ? n - 1 : static_cast<int>(i));
}

engine::AudioSource* FonteDe(const engine::GameObject* objeto) {
  return objeto ? objeto->GetComponent<engine::AudioSource>() : nullptr;
}

}  // namespace

// Out of line so that the class's vtable lives in this file.
AudioSourceGetSpectrumDataExample::~AudioSourceGetSpectrumDataExample() = default;

AudioSourceGetSpectrumDataExample* AudioSourceGetSpectrumDataExample::Instance() {
  engine::Ref<AudioSourceGetSpectrumDataExample>* instance = engine::InstanceSlot<AudioSourceGetSpectrumDataExample>();
  return instance ? instance->Get() : nullptr;
}

void AudioSourceGetSpectrumDataExample::Start() {
  // A player missing from the scene leaves its slot empty: following it reads nothing.
  if (const platform::services::MusicPlayer* picker = platform::services::MusicPlayer::DevicePicker())
    sistemaSom1 = FonteDe(&picker->gameObject());
  sistemaSom2 = FonteDe(engine::GameObject::Find("MusicFileManager"));
  speaker = &transform();
  spectrum.assign(nSamples > 0 ? static_cast<std::size_t>(nSamples) : 0, 0.0f);
  nyquist = static_cast<float>(kTaxaSaida / 2);
  restPosition = transform().localPosition;
}

void AudioSourceGetSpectrumDataExample::OnEnable() {
  if (engine::Ref<AudioSourceGetSpectrumDataExample>* instance = engine::InstanceSlot<AudioSourceGetSpectrumDataExample>())
    *instance = this;
  som = GetNumPlayerMusica();
  if (const SaveController* save = SaveController::Instance()) altoFalanteRealista = save->GetAltoFalanteRealista();
}

void AudioSourceGetSpectrumDataExample::LerEspectro() {
  const engine::AudioSource* fonte = som == 1 ? sistemaSom1.Get() : som == 2 ? sistemaSom2.Get() : nullptr;
  if (!fonte || spectrum.empty()) return;
  fonte->GetSpectrumData(spectrum, 0, engine::FFTWindow::Rectangular);
}

float AudioSourceGetSpectrumDataExample::BandLevel(float lo, float hi) const {
  const int n = static_cast<int>(spectrum.size());
  if (n == 0 || !(nyquist > 0.0f)) return 0.0f;
  const float de = Limitar(lo, kFrequenciaMinima, nyquist);
  const float ate = Limitar(hi, de, nyquist);
  const int a = Bin(de, n, nyquist);
  const int b = Bin(ate, n, nyquist);
  float soma = 0.0f;
  for (int i = a; i <= b; ++i) soma += spectrum[static_cast<std::size_t>(i)];
  return soma / static_cast<float>(b - a + 1);
}

void AudioSourceGetSpectrumDataExample::Update() {
  if (!altoFalanteRealista) return;
  // One read serves every band: the spectrum is that of the last frame's mix whichever band asks.
  LerEspectro();
  peakFrequency = 0.0f;
  peakLevel = 0.0f;
  for (int i = 0; i < samplesLength; ++i) {
    const float lo = minFreq + fidelity * static_cast<float>(i);
    const float hi = lo + fidelity;
    const float nivel = BandLevel(lo, hi);
    if (nivel > peakLevel) {
      // Weighted at the peak found before this band, not at the band's own frequency.
      const float peso = crossover.Evaluate(peakFrequency / maxFreq);
      peakFrequency = (lo + hi) / 2.0f;
      peakLevel = nivel * peso;
    }
  }
  float d = peakLevel * excursion * std::sin(static_cast<float>(engine::Time::CurrentTime()) * peakFrequency);
  if (!std::isfinite(d)) d = 0.0f;  // editor values that are no number hold the cone still
  engine::Transform* cone = speaker.Get();
  if (!cone) return;
  if (batidaFrenteTras) cone->localPosition = restPosition + engine::Vector3(0.0f, -d, 0.0f);
  if (batidaCimaBaixo) cone->localPosition = restPosition + engine::Vector3(0.0f, 0.0f, -d);
}

}  // namespace game
