#include "game/car/suspensao_ar.hpp"

#include "engine/core/world.hpp"

namespace game {

SuspensaoAr* SuspensaoAr::Instance() { return engine::CachedObjectOfType<SuspensaoAr>(); }

void SuspensaoAr::Start() {
  if (engine::AudioSource* fonte = audiSource.Get()) fonte->volume = 0.0f;
  ChamarDesligarSomSupensao();
}

void SuspensaoAr::ChamarDesligarSomSupensao() { StartRoutine(DesligarSomSuspensao()); }

void SuspensaoAr::TocarSomSuspensao() {
  if (engine::AudioSource* fonte = audiSource.Get()) fonte->Play();
}

// Despite its name it turns the sound up: it ends the silent start.
engine::Routine SuspensaoAr::DesligarSomSuspensao() {
  co_await engine::WaitForSeconds(0.7);
  if (engine::AudioSource* fonte = audiSource.Get()) fonte->volume = kVolume;
}

}  // namespace game
