#pragma once
// MathExtensions: small vector helpers the walking character's code shares (component swaps,
// component-wise products and clamps, an unclamped remap).

#include "engine/core/math.hpp"

namespace game::NaltoCharacter {

struct MathExtensions {
  static constexpr engine::Vector3 WithX(const engine::Vector3& v, float x) { return {x, v.y, v.z}; }
  static constexpr engine::Vector3 WithY(const engine::Vector3& v, float y) { return {v.x, y, v.z}; }
  static constexpr engine::Vector3 WithZ(const engine::Vector3& v, float z) { return {v.x, v.y, z}; }
  static constexpr engine::Vector3 Multiply(const engine::Vector3& v, float x, float y, float z) {
    return {v.x * x, v.y * y, v.z * z};
  }
  static constexpr engine::Vector3 Multiply(const engine::Vector3& v, const engine::Vector3& w) {
    return {v.x * w.x, v.y * w.y, v.z * w.z};
  }
  static constexpr engine::Vector3 Clamp(const engine::Vector3& v, const engine::Vector3& min,
                                         const engine::Vector3& max) {
    return {engine::Mathf::Clamp(v.x, min.x, max.x), engine::Mathf::Clamp(v.y, min.y, max.y),
            engine::Mathf::Clamp(v.z, min.z, max.z)};
  }
  // Not clamped: a value outside [inMin, inMax] maps outside [outMin, outMax].
  static constexpr float Remap(float value, float inMin, float inMax, float outMin, float outMax) {
    const float t = (value - inMin) / (inMax - inMin);
    return outMin + (outMax - outMin) * t;
  }
};

}  // namespace game::NaltoCharacter
