/*
 * Evaluates keyed curves with cubic Hermite segments, and builds two common shapes by choosing the
 * tangents. Linear and Smooth only fill in keys, so both are read through the same formula in
 * Evaluate.
 */
#include "engine/animation/animation_curve.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0.0f;
  // NaN compares false with everything, so it would pass both end checks and make upper_bound
  // return the end, which must not be dereferenced.
  if (std::isnan(time)) return keys.front().value;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The first key after `time`; the loop above guarantees one before it.
  const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                      [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(after - 1);
  const Keyframe& b = *after;
  const float span = b.time - a.time;
  if (!(span > 0.0f)) return b.value;
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  // s runs from 0 to 1 across the segment. For keys (0, 0) and (2, 4) with both slopes 2, time 0.5
  // gives s = 0.25: the value part is 0.625 and the tangent part 0.375, so the result is 1, on the
  // straight line.
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Written as a's value plus changes, so that a flat segment reads its value exactly.
  return a.value + (b.value - a.value) * (3.0f * s2 - 2.0f * s3) +
         span * (a.outTangent * (s3 - 2.0f * s2 + s) + b.inTangent * (s3 - s2));
}

AnimationCurve AnimationCurve::Linear(std::initializer_list<Point> points) {
  AnimationCurve curve;
  curve.keys.reserve(points.size());
  for (const Point& p : points) curve.keys.push_back({p.time, p.value, 0.0f, 0.0f});
  for (std::size_t i = 0; i + 1 < curve.keys.size(); ++i) {
    Keyframe& a = curve.keys[i];
    Keyframe& b = curve.keys[i + 1];
    const float span = b.time - a.time;
    // Two points at the same time would divide by zero, so their segment gets slope 0.
    const float slope = span > 0.0f ? (b.value - a.value) / span : 0.0f;
    a.outTangent = slope;
    b.inTangent = slope;
  }
  return curve;
}

AnimationCurve AnimationCurve::Smooth(std::initializer_list<Point> points) {
  AnimationCurve curve;
  curve.keys.reserve(points.size());
  for (const Point& p : points) curve.keys.push_back({p.time, p.value, 0.0f, 0.0f});
  return curve;
}

}  // namespace engine
