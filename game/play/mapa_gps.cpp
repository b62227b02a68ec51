/*
 * Keeps one chosen destination, by its index in `targets`, and shows it in three places: the
 * screen icon, the navigator's route and the destination's marker. SetDestino switches all three
 * on and LimparGPS switches them off, with Marcador finding the marker for both. UpdatePosCursor
 * is independent of this and copies the pose of the car or the character onto the cursor every
 * frame.
 */
#include "game/play/mapa_gps.hpp"

#include <cstddef>

#include "engine/core/world.hpp"
#include "game/car/carro.hpp"
#include "game/character/personagem_controller.hpp"

namespace game {

MapaGPS* MapaGPS::Instance() { return engine::CachedObjectOfType<MapaGPS>(); }

void MapaGPS::Start() {
  if (engine::Image* icone = targetIcon.Get()) icone->color = engine::Color::Clear();
}

engine::GameObject* MapaGPS::Marcador(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= targets.size()) return nullptr;
  const engine::GameObject* destino = targets[static_cast<std::size_t>(index)].Get();
  // A destination without children simply has no marker; it can still be navigated to.
  if (!destino || destino->transform().Children().empty()) return nullptr;
  return &destino->transform().Children().front()->gameObject();
}

void MapaGPS::SetDestino(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= targets.size()) return;
  engine::GameObject* destino = targets[static_cast<std::size_t>(index)].Get();
  if (!destino) return;
  // Runs only after the checks, so a bad number leaves the old route alone, and before the index
  // changes, because it hides the marker of currentTargetIndex. Going from 2 to 5 hides marker 2,
  // shows marker 5, then stores 5.
  LimparGPS();
  if (engine::Image* icone = targetIcon.Get()) icone->color = engine::Color::White();
  if (platform::RoadNavigator* nav = navigator.Get()) nav->SetTargetPoint(destino->transform().Position());
  if (engine::GameObject* marcador = Marcador(index)) marcador->SetActive(true);
  currentTargetIndex = index;
}

void MapaGPS::LimparGPS() {
  if (engine::Image* icone = targetIcon.Get()) icone->color = engine::Color::Clear();
  if (platform::RoadNavigator* nav = navigator.Get()) nav->StopNavigation();
  // The index itself is kept, so CurrentTargetIndex still gives the last choice after clearing.
  if (engine::GameObject* marcador = Marcador(currentTargetIndex)) marcador->SetActive(false);
}

void MapaGPS::AbrirMapa() {
  if (platform::MapView* vista = map.Get()) vista->ShowFullScreenMap();
}

void MapaGPS::FecharMapa() {
  if (platform::MapView* vista = map.Get()) vista->ShowNavigator();
}

bool MapaGPS::Navegando() const {
  const platform::RoadNavigator* nav = navigator.Get();
  return nav && nav->IsNavigating();
}

void UpdatePosCursor::Start() {
  if (Carro* carro = Carro::Instance()) veiculoTransform = &carro->transform();
  if (PersonagemController* personagem = PersonagemController::Instance())
    if (engine::GameObject* player = personagem->personagem.player.Get()) personagemTransform = &player->transform();
}

void UpdatePosCursor::Update() {
  engine::Transform* cursor = cursorTransform.Get();
  // Without a car there is nothing to tell seated from walking: the cursor waits where it is.
  const Carro* carro = Carro::Instance();
  if (!cursor || !carro) return;
  // The car is asked for anew each frame, so a change of car is followed; the character's
  // transform is the one found at start.
  const engine::Transform* alvo = carro->carro.playerDentroCarro ? &carro->transform() : personagemTransform.Get();
  if (!alvo) return;
  cursor->SetPositionAndRotation(alvo->Position(), engine::Quaternion::Euler(alvo->EulerAngles()));
}

}  // namespace game
