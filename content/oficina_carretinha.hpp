#pragma once
// The play map's trailer garage: the zone the trailer is towed into and the panel it opens, every
// control bound to the trailer garage's controller or to the trailer.

#include <string_view>

#include "engine/core/math.hpp"

namespace engine {
class World;
}  // namespace engine

namespace content {

inline constexpr std::string_view kPainelOficinaCarretinha = "PainelOficinaCarretinha";
inline constexpr std::string_view kZonaOficinaCarretinha = "ZonaOficinaCarretinha";
// Open ground left of the road, past the house: roomy enough that a car pulling the trailer in
// stops with the trailer inside.
inline constexpr engine::Vector3 kPosicaoOficinaCarretinha{-20, 0, 60};

void MontarOficinaCarretinha(engine::World& world);

}  // namespace content
