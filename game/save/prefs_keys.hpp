#pragma once
// Preferences that other components write straight to the preferences store, outside
// SaveController. Every caller goes through these names so that the stored key has one spelling.

#include <string>
#include <string_view>

#include "engine/core/world.hpp"

namespace game {

// Text: what the rewarded video asked for last was for, read back by the ad reward handler.
inline constexpr std::string_view kTipoAds = "tipoAds";
inline constexpr std::string_view kTipoAdsCarro = "carro";  // unlocking a car
inline constexpr std::string_view kTipoAdsSkin = "skin";    // unlocking a paint skin

// Integer: which music player the speaker follows.
inline constexpr std::string_view kNumPlayerMusica = "numPlayerMusica";

// Empty when no video was asked for yet.
inline std::string GetTipoAds() { return engine::Prefs().GetString(kTipoAds, ""); }
// A refused write is ignored, as for every integer and text the game stores.
inline void SetTipoAds(std::string_view purpose) { (void)engine::Prefs().SetString(kTipoAds, purpose); }

inline int GetNumPlayerMusica() { return engine::Prefs().GetInt(kNumPlayerMusica, 0); }
inline void SetNumPlayerMusica(int player) { (void)engine::Prefs().SetInt(kNumPlayerMusica, player); }

}  // namespace game
