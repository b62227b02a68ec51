/*
 * Sums the steady spin and the drag into one turn about the Y axis per frame.
 */
#include "game/frontend/rot_obj.hpp"

#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"

namespace game {

void rotObj::Update() {
  engine::Transform* alvo = personagemtransform.Get();
  if (!alvo) return;
  float graus = rotSpeed * engine::Time::DeltaTime();
  // Not scaled by frame time: at rotSpeed 200, one unit of "Mouse X" turns about -3.49 degrees.
  if (arrastando_) graus += engine::Input::GetAxis("Mouse X") * rotSpeed * kFatorArrasto;
  alvo->Rotate({0, graus, 0});
}

}  // namespace game
