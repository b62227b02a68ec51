#include "app/game_state.hpp"

#include <cstdio>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "game/car/carro.hpp"
#include "game/character/personagem_controller.hpp"
#include "engine/ui/text.hpp"
#include "game/frontend/admob_ads.hpp"
#include "game/frontend/loading_bar_script.hpp"
#include "game/frontend/menu_controller.hpp"
#include "platform/vehicle/car_controller.hpp"

namespace app {
namespace {

std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", v);
  return text;
}

std::string Position(const engine::Vector3& p) { return Number(p.x) + "," + Number(p.y) + "," + Number(p.z); }

// The active children of every top-level canvas (a canvas with no canvas above it).
std::string Panels(engine::World& world) {
  std::string list;
  world.ForEachActiveObject([&](engine::GameObject& go) {
    if (!go.GetComponent<engine::Canvas>()) return true;
    const engine::Transform* parent = go.transform().Parent();
    if (parent && parent->gameObject().GetComponentInParent<engine::Canvas>()) return true;
    for (engine::Transform* child : go.transform().Children()) {
      if (!child->gameObject().ActiveInHierarchy()) continue;
      if (!list.empty()) list += ",";
      list += child->gameObject().name;
    }
    return true;
  });
  return list;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> GameState(engine::World& world) {
  std::vector<std::pair<std::string, std::string>> s;
  const engine::TimeState& t = world.GetTime();
  const engine::Scene* scene = world.GetActiveScene();
  s.emplace_back("scene", scene ? scene->Name() : "none");
  s.emplace_back("frame", std::to_string(t.frameCount));
  s.emplace_back("time", Number(t.time));

  const game::Carro* carro = game::Carro::Instance();
  const platform::CarController* controller = carro ? carro->carro.vexoCarScript.Get() : nullptr;
  s.emplace_back("car", carro ? std::to_string(carro->carro.idCarro) : "none");
  s.emplace_back("skin", carro ? std::to_string(carro->carroSkin.numSkin) : "none");
  s.emplace_back("in_car", carro && carro->carro.playerDentroCarro ? "1" : "0");
  s.emplace_back("speed", Number(controller ? controller->speed : 0.0));
  s.emplace_back("fuel", Number(controller ? controller->fuelTank : 0.0));
  s.emplace_back("engine", controller && controller->engineRunning ? "on" : "off");

  const game::PersonagemController* personagem = game::PersonagemController::Instance();
  const engine::GameObject* player = personagem ? personagem->personagem.player.Get() : nullptr;
  s.emplace_back("player", player ? Position(player->transform().Position()) : "none");
  s.emplace_back("car_pos", carro ? Position(carro->transform().Position()) : "none");
  // The camera the player looks through: where it is and which way it faces.
  const engine::Camera* camera = engine::Camera::Main();
  s.emplace_back("camera", camera ? Position(camera->transform().Position()) + " facing " +
                                        Position(camera->transform().Forward())
                                  : "none");

  // Asking the wrapper for its instance would make one; only look.
  const game::AdmobAds* ads = world.FindObjectOfType<game::AdmobAds>();
  s.emplace_back("banner", std::string(game::AdmobAds::BannerStateName(ads ? ads->Banner()
                                                                           : game::AdmobAds::BannerState::None)));
  s.emplace_back("panels", Panels(world));

  // The menu's choice while the menu is open: category 1..6 (0 before the first), the car and
  // skin shown.
  const game::MenuController* menu = world.FindObjectOfType<game::MenuController>();
  const game::Carro* mostrado = menu ? menu->CarroAtual() : nullptr;
  s.emplace_back("menu_category", menu ? std::to_string(menu->NumCategoria()) : "none");
  s.emplace_back("menu_car", mostrado ? std::to_string(mostrado->carro.idCarro) : "none");
  s.emplace_back("menu_skin", mostrado ? std::to_string(mostrado->carroSkin.numSkin) : "none");
  // The loading bar while a scene loads: its value and its text.
  const game::LoadingBarScript* loading = world.FindObjectOfType<game::LoadingBarScript>();
  const engine::Text* texto = loading ? loading->loadingText.Get() : nullptr;
  const bool carregando = loading && loading->Progresso() >= 0;
  s.emplace_back("loading", carregando ? Number(loading->Progresso()) : "none");
  s.emplace_back("loading_text", texto && loading->panelLoading && loading->panelLoading->ActiveInHierarchy() ? texto->text : "");
  return s;
}

}  // namespace app
