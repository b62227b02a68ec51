#pragma once
// Two small scenes for the on-foot scripts the main controller does without: the kit's
// third-person character driven by the on-screen joystick, a jump button and a drag area that
// orbits its camera; and a free camera turned by the look axes. Both carry the character kit's
// frame-rate and slow-motion helper.

#include <string_view>

namespace engine {
class Scene;
}  // namespace engine

namespace content {

// A walled floor, the character "Player" and the camera tagged "PersonCam" (with the main camera
// inside it), on canvas "CanvasTerceiraPessoa": "Joystick" (bottom left), "BntPular" (bottom
// right), "AreaOlhar" (the right half of the screen, under the jump button) and
// "BntResetarCamera" (top right).
inline constexpr std::string_view kCenaTerceiraPessoa = "TerceiraPessoa";
void BuildTerceiraPessoa(engine::Scene& scene);

// The floor and the main camera, 2 m up and pitched 10 degrees up, turned by "Mouse X" and
// "Mouse Y".
inline constexpr std::string_view kCenaOlharLivre = "OlharLivre";
void BuildOlharLivre(engine::Scene& scene);

}  // namespace content
