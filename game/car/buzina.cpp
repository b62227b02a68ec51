#include "game/car/buzina.hpp"

#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"

namespace game {

void Buzina::Start() {
  Source = gameObject().GetComponent<engine::AudioSource>();
  if (!Source) engine::Log::Warning("Buzina em '" + gameObject().name + "' sem AudioSource");
}

void Buzina::OnPointerDown(const engine::PointerEventData& data) {
  // Only the left button of a mouse presses; a finger counts as it.
  if (data.button != engine::PointerButton::Left) return;
  if (engine::AudioSource* fonte = Source.Get()) fonte->PlayOneShot(SomBuzina);
}

}  // namespace game
