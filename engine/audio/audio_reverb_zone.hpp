#pragma once
// A reverb zone on an object: the room it makes sources around it sound in. State only: the
// preset is kept for whoever mixes.

#include "engine/core/component.hpp"

namespace engine {

// 0 means no reverb; the stored numbers are these values.
enum class AudioReverbPreset {
  Off = 0,
  Generic = 1,
  Room = 2,
  Hallway = 3,
  Garage = 4,
  Tunnel = 5,
  Cave = 6,
  City = 7,
  Plain = 8,
  ParkingLot = 9,
};

class AudioReverbZone final : public Component {
 public:
  AudioReverbPreset reverbPreset = AudioReverbPreset::Generic;
  float minDistance = 10.0f;  // metres: full reverb inside
  float maxDistance = 15.0f;  // metres: none beyond
};

}  // namespace engine
