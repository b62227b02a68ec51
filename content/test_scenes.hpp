#pragma once
// Scenes for tests and benchmarks: the smallest surroundings a car needs to start, load its
// look and run, and a pair of light variants to load on top of a map.

#include <string_view>

namespace engine {
class Scene;
}  // namespace engine

namespace content {

inline constexpr std::string_view kCenaTesteCarro = "TesteCarro";
inline constexpr std::string_view kCenaTesteOficina = "TesteOficina";

// What a car expects to find when it starts: the save store (with its two mirror textures), the
// music mixer's controller with a mixer exposing "abafado" 5000, "grave" 0 and "volume" 0, the
// sound-system textures, the walking character (an object with its animator) and a main camera
// tagged "MainCamera". No car: tests instantiate the one they need into it.
void BuildCarScene(engine::Scene& scene);

// The car scene with the car stored as chosen (car 0 when the stored number names none) and the
// garage's carousels: canvas "CanvasOficina" holds the panel "PainelOficina" (the garage controller,
// its trunk slider "SlideAbrirPortaMala", the carousels under "Carrosseis" and "BntFecharOficina",
// which hides it) and "BntAbrirOficina", which shows it. The panel is shown from the start; the
// carousels start after the car has loaded its look.
void BuildOficinaScene(engine::Scene& scene);

// The light-variant pair, registered by the tests and benchmarks that use them (not by RegisterAll):
// street lamps in rows across the play map, each a post (box collider, mesh renderer) with a lamp
// child (light, lens flare), switched off by day and lit by night. The night scene has as many
// lamps as the play map's own night is expected to hold. Both build their lamps in parts of
// kPostesPorParte, so an asynchronous additive load spreads them over frame ends.
inline constexpr std::string_view kCenaTesteDia = "TesteDia";
inline constexpr std::string_view kCenaTesteNoite = "TesteNoite";
inline constexpr int kPostesTesteDia = 40;
inline constexpr int kPostesTesteNoite = 240;
inline constexpr int kPostesPorParte = 20;
void BuildCenaTesteDia(engine::Scene& scene);
void BuildCenaTesteNoite(engine::Scene& scene);

}  // namespace content
