/*
 * Fills a world with the car and player templates, then pairs each scene name with its builder
 * function. The builders are handed over here, not called; the two time-of-day scenes are added
 * through RegistrarCenasClima.
 */
#include "content/content.hpp"

#include <string>

#include "content/cars.hpp"
#include "content/lugares_mapa.hpp"
#include "content/mapa_novo.hpp"
#include "content/menu.hpp"
#include "content/player.hpp"
#include "content/seletor_cor.hpp"
#include "content/terceira_pessoa.hpp"
#include "content/test_scenes.hpp"
#include "engine/core/world.hpp"

namespace content {

void RegisterAll(engine::World& world) {
  RegisterCars(world);
  RegisterPlayer(world);
  world.RegisterScene(std::string(kMenu), BuildMenu);
  world.RegisterScene(std::string(kMapaNovo), BuildMapaNovo);
  RegistrarCenasClima(world);
  world.RegisterScene(std::string(kCenaTesteCarro), BuildCarScene);
  world.RegisterScene(std::string(kCenaTesteOficina), BuildOficinaScene);
  world.RegisterScene(std::string(kCenaTesteSeletores), BuildSeletoresScene);
  world.RegisterScene(std::string(kCenaTerceiraPessoa), BuildTerceiraPessoa);
  world.RegisterScene(std::string(kCenaOlharLivre), BuildOlharLivre);
}

}  // namespace content
