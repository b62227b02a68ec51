#include "game/audio/audio_source_get_spectrum_data_example.hpp"

#include "engine/core/world.hpp"
#include "game/save/prefs_keys.hpp"
#include "game/save/save_controller.hpp"

namespace game {

// Out of line so that the class's vtable lives in this file.
AudioSourceGetSpectrumDataExample::~AudioSourceGetSpectrumDataExample() = default;

AudioSourceGetSpectrumDataExample* AudioSourceGetSpectrumDataExample::Instance() {
  engine::Ref<AudioSourceGetSpectrumDataExample>* instance = engine::InstanceSlot<AudioSourceGetSpectrumDataExample>();
  return instance ? instance->Get() : nullptr;
}

void AudioSourceGetSpectrumDataExample::OnEnable() {
  if (engine::Ref<AudioSourceGetSpectrumDataExample>* instance = engine::InstanceSlot<AudioSourceGetSpectrumDataExample>())
    *instance = this;
  som = GetNumPlayerMusica();
  if (const SaveController* save = SaveController::Instance()) altoFalanteRealista = save->GetAltoFalanteRealista();
}

}  // namespace game
