/*
 * Awake writes the component into a shared instance slot that Instance reads back; without a slot,
 * Instance gives null.
 */
#include "game/car/engatar_carreta_som.hpp"

#include "engine/core/world.hpp"

namespace game {

EngatarCarretaSom* EngatarCarretaSom::Instance() {
  engine::Ref<EngatarCarretaSom>* instance = engine::InstanceSlot<EngatarCarretaSom>();
  return instance ? instance->Get() : nullptr;
}

void EngatarCarretaSom::Awake() {
  if (engine::Ref<EngatarCarretaSom>* instance = engine::InstanceSlot<EngatarCarretaSom>()) *instance = this;
}

}  // namespace game
