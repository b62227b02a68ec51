/*
 * Matches the tag of the collider that enters or leaves against the zone's flags, and invokes
 * EnterEvent or ExitEvent for each test that passes. In the two garage cases the banner is
 * switched after the listeners have run, off on entry and on again on exit.
 */
#include "game/frontend/eventos_cenas.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/ads/admob_ads.hpp"

namespace game {
namespace {

constexpr const char* kColisorCarro = "ColisorCarro";
constexpr const char* kCarroInteragir = "CarroInteragir";
constexpr const char* kCarretinha = "Carretinha";


}  // namespace

void EventosCenas::OnTriggerEnter(engine::Collider& other) {
  // A copy: a listener may change the tag (or destroy the object) while the lists run.
  const std::string tag = other.gameObject().tag;
  if (tag == kColisorCarro && oficinaCarroEposto) {
    EnterEvent.Invoke();
    AdmobAds::MostrarBanner(false);
  }
  if (tag == kCarroInteragir && portaoConstrucao) EnterEvent.Invoke();
  if (tag == kCarretinha && oficinaCarretinha) {
    EnterEvent.Invoke();
    AdmobAds::MostrarBanner(false);
  }
  // With oficinaCarroEposto and destinoGPS both set, an entering ColisorCarro invokes EnterEvent
  // twice, while its exit invokes ExitEvent once.
  if (tag == kColisorCarro && destinoGPS) EnterEvent.Invoke();
}

void EventosCenas::OnTriggerExit(engine::Collider& other) {
  const std::string tag = other.gameObject().tag;
  if (tag == kColisorCarro && oficinaCarroEposto) {
    ExitEvent.Invoke();
    AdmobAds::MostrarBanner(true);
  }
  if (tag == kCarroInteragir && portaoConstrucao) ExitEvent.Invoke();
  if (tag == kCarretinha && oficinaCarretinha) {
    ExitEvent.Invoke();
    AdmobAds::MostrarBanner(true);
  }
}

}  // namespace game
