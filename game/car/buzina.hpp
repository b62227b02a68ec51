#pragma once
// Buzina: the horn. A touchable object of the car's controls; pressing on it (finger or left mouse
// button) sounds the horn once on the object's audio source.

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/pointer_events.hpp"

namespace game {

class Buzina final : public engine::Component, public engine::PointerDownHandler {
 public:
  // Takes the audio source of its own object.
  void Start() override;
  // Each press plays SomBuzina once over whatever is playing; a press before the start, or on an
  // object without an audio source, sounds nothing.
  void OnPointerDown(const engine::PointerEventData& data) override;

  engine::Ref<engine::AudioSource> Source;
  engine::Ref<engine::AudioClip> SomBuzina;
};

}  // namespace game
