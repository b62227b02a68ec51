#pragma once
// Scenes for tests and benchmarks: the smallest surroundings a car needs to start, load its
// look and run.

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

}  // namespace content
