#pragma once
// What the car does with a value read back from the save store that it cannot use. A float that
// is NaN or infinite counts as absent, so it gives way to its row's default; these are the save
// store's row defaults of the values the car reads (keep them in step with SaveController).

#include <cmath>

#include "engine/core/math.hpp"

namespace game::lidos {

inline constexpr float kTamanhoAro = 0.0f;
inline constexpr float kTalaRoda = 0.0f;
inline constexpr float kSuspensao = 0.3f;  // front and rear
inline constexpr float kCambagem = 0.0f;   // front and rear, degrees
inline constexpr float kBrilhoCarro = 1.0f;
inline constexpr float kMetalCarro = 0.3f;
inline constexpr float kBrilhoRoda = 0.0f;
inline constexpr float kMetalRoda = 0.0f;
inline constexpr float kAlfaVidro = 0.5f;
inline constexpr float kVolumeRonco = 0.405f;
inline constexpr engine::Color kCorCarro = engine::Color(1, 0, 0, 1);
inline constexpr engine::Color kCorRoda = engine::Color(1, 1, 1, 1);
inline constexpr engine::Color kCorVidro = engine::Color(0, 0, 0, 0);
inline constexpr engine::Color kCorFarol = engine::Color(1, 1, 1, 1);
inline constexpr engine::Color kCorLed = engine::Color(1, 0, 0, 1);  // neon and sound-system LED
// The store's texture defaults of box, horn, tweeter and speaker cone.
inline constexpr int kTexturaPadrao[4] = {5, 4, 3, 0};

inline float Finito(float lido, float padrao) { return std::isfinite(lido) ? lido : padrao; }

inline engine::Color Finita(const engine::Color& lida, const engine::Color& padrao) {
  const bool ok = std::isfinite(lida.r) && std::isfinite(lida.g) && std::isfinite(lida.b) && std::isfinite(lida.a);
  return ok ? lida : padrao;
}

}  // namespace game::lidos
