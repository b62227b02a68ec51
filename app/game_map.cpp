#include "app/game_map.hpp"

#include "engine/core/world.hpp"
#include "game/car/carro.hpp"
#include "game/character/personagem_controller.hpp"
#include "game/play/mapa_gps.hpp"
#include "platform/navigation/map_of_scene.hpp"

namespace app {
namespace {

platform::MapMarker Marker(const engine::Transform& t) { return {t.Position(), t.EulerAngles().y}; }

}  // namespace

platform::MapPicture GameMapPicture(engine::World& world) {
  const game::Carro* carro = game::Carro::Instance();
  const game::PersonagemController* personagem = game::PersonagemController::Instance();
  const engine::GameObject* player = personagem ? personagem->personagem.player.Get() : nullptr;
  platform::MapPicture picture = platform::MapOfScene(world, {carro ? &carro->gameObject() : nullptr, player});
  if (carro) picture.car = Marker(carro->transform());
  if (player && player->ActiveInHierarchy()) picture.character = Marker(player->transform());
  // The scene's cursor where it has one (on the car while the player sits in it, else on the
  // character); otherwise on the car while there is one, else on the character.
  const game::UpdatePosCursor* seguir = world.FindObjectOfType<game::UpdatePosCursor>();
  const engine::Transform* cursor = seguir ? seguir->cursorTransform.Get() : nullptr;
  if (cursor) picture.cursor = Marker(*cursor);
  else if (picture.car) picture.cursor = picture.car;
  else if (picture.character) picture.cursor = picture.character;
  return picture;
}

}  // namespace app
