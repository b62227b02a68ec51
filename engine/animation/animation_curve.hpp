#pragma once
// A value over time given by keys, as the editor stores it (volume and pitch over rpm ratio,
// weights over frequency...), and its evaluation.

#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;   // slope arriving at the key
  float outTangent = 0.0f;  // slope leaving the key
};

struct AnimationCurve {
  struct Point {
    float time = 0.0f;
    float value = 0.0f;
  };

  std::vector<Keyframe> keys;  // by time

  // Cubic Hermite between neighbouring keys, from the first key's out tangent to the second's in
  // tangent; an infinite tangent on either side holds the first key's value up to the second key
  // (a step). Before the first key and after the last the curve holds the end value; NaN reads
  // the first key. No key reads 0, one key its value everywhere. The keys must be sorted by time.
  float Evaluate(float time) const;

  // Straight lines through the points (each key's tangents are the slopes of its two segments).
  static AnimationCurve Linear(std::initializer_list<Point> points);
  // Flat at every point: eases in and out of each key, never overshoots between them.
  static AnimationCurve Smooth(std::initializer_list<Point> points);
};

}  // namespace engine
