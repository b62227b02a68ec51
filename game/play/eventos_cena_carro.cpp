/*
 * Reacts to cars, the walking player and the trailer crossing a map zone. The other object's tag
 * and the zone's own flags choose the branches, and each branch runs its call list before it
 * touches the banner or the gate. Entry and exit mirror each other, except that the garage and
 * fuel branch checks for a seated player on entry alone. Abastecer stands apart from the triggers
 * and acts on the camera's car.
 */
#include "game/play/eventos_cena_carro.hpp"

#include <string>

#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/ads/admob_ads.hpp"
#include "game/car/carro.hpp"
#include "game/play/game_controller.hpp"
#include "game/play/posto_de_gasolina.hpp"
#include "platform/vehicle/car_camera.hpp"
#include "platform/vehicle/car_controller.hpp"

namespace game {
namespace {

constexpr const char* kColisorCarro = "ColisorCarro";
constexpr const char* kPlayer = "Player";
constexpr const char* kCarretinha = "Carretinha";


}  // namespace

void EventosCenaCarro::OnTriggerEnter(engine::Collider& other) {
  // A copy: a listener may change the tag (or destroy the object) while the lists run.
  const std::string tag = other.gameObject().tag;
  // Used only in the first test, before any list runs, so a listener that replaces the car cannot
  // leave this pointer stale where it matters.
  const Carro* carro = Carro::Instance();
  if (tag == kColisorCarro && oficinaCarroEposto && carro && carro->carro.playerDentroCarro) {
    CarEnterEvent.Invoke();
    // Follows the list, so this setting wins over a listener that changes the banner during the
    // call.
    AdmobAds::MostrarBanner(false);
  }
  if ((tag == kColisorCarro || tag == kPlayer) && portaoConstrucao) {
    CarEnterEvent.Invoke();
    engine::Transform* pai = transform().Parent();
    engine::Animator* portao = pai ? pai->gameObject().GetComponent<engine::Animator>() : nullptr;
    // Assigned even when null: a gate zone whose parent has no animator clears the previous gate,
    // and the hub's gate button then does nothing.
    if (GameController* hub = GameController::Instance()) hub->animatorPortao = portao;
    if (portao) portao->SetEnabled(true);
  }
  if (tag == kCarretinha && oficinaCarretinha) {
    CarEnterEvent.Invoke();
    AdmobAds::MostrarBanner(false);
  }
}

void EventosCenaCarro::OnTriggerExit(engine::Collider& other) {
  const std::string tag = other.gameObject().tag;
  if (tag == kColisorCarro && oficinaCarroEposto) {
    CarExitEvent.Invoke();
    AdmobAds::MostrarBanner(true);
  }
  if ((tag == kColisorCarro || tag == kPlayer) && portaoConstrucao) {
    CarExitEvent.Invoke();
    engine::Transform* pai = transform().Parent();
    // Only the animator stops here; the hub keeps its reference to this gate until another gate
    // zone is entered.
    if (engine::Animator* portao = pai ? pai->gameObject().GetComponent<engine::Animator>() : nullptr)
      portao->SetEnabled(false);
  }
  if (tag == kCarretinha && oficinaCarretinha) {
    CarExitEvent.Invoke();
    AdmobAds::MostrarBanner(true);
  }
}

// The car comes from the vehicle camera, not from Carro::Instance(). Without a camera, a followed
// car or its controller, nothing changes. The amount is assigned, not added: a tank at 10 litres
// ends at 62, not 72.
void EventosCenaCarro::Abastecer() {
  const platform::CarCamera* camera = engine::World::Current().FindObjectOfType<platform::CarCamera>();
  engine::GameObject* carro = camera ? camera->playerCar.Get() : nullptr;
  if (platform::CarController* controle = carro ? carro->GetComponent<platform::CarController>() : nullptr)
    controle->fuelTank = PostoDeGasolina::kLitrosAbastecer;
}

}  // namespace game
