#pragma once
// A value over time given by keys, as the editor stores it (volume and pitch over rpm ratio,
// weights over frequency...). Data only: nothing evaluates it.

#include <vector>

namespace engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;   // slope arriving at the key
  float outTangent = 0.0f;  // slope leaving the key
};

struct AnimationCurve {
  std::vector<Keyframe> keys;  // by time
};

}  // namespace engine
