#include "game/audio/mixer_controller_som.hpp"

#include "engine/core/world.hpp"

namespace game {

// Out of line so that the class's vtable lives in this file.
MixerControllerSOM::~MixerControllerSOM() = default;

MixerControllerSOM* MixerControllerSOM::Instance() { return engine::CachedObjectOfType<MixerControllerSOM>(); }

// The parameter names are the contract with the mixer asset; a mixer without one is left as it is.
void MixerControllerSOM::Set(const char* parameterName, float value) {
  if (engine::AudioMixer* m = mixer.Get()) m->SetFloat(parameterName, value);
}

void MixerControllerSOM::Abafado(float value) { Set("abafado", value); }
void MixerControllerSOM::Grave(float value) { Set("grave", value); }
void MixerControllerSOM::Volume(float value) { Set("volume", value); }

}  // namespace game
