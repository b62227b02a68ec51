/*
 * Passes the scene's start and its button calls on to the AdmobAds instance; at start,
 * InstanciarScriptNaCena comes before ShowBanner, whereas MostrarBanner goes to RequestBanner.
 */
#include "game/frontend/iniciar_admob.hpp"

#include "game/frontend/admob_ads.hpp"

namespace game {

void IniciarAdmob::Start() {
  AdmobAds::Instance()->InstanciarScriptNaCena();
  AdmobAds::Instance()->ShowBanner();
}

void IniciarAdmob::VideoPremiado() { AdmobAds::Instance()->ShowVideoRewarded(); }
void IniciarAdmob::DestruirBanner() { AdmobAds::Instance()->DestroyBanner(); }
void IniciarAdmob::MostrarBanner() { AdmobAds::Instance()->RequestBanner(); }
void IniciarAdmob::MostrarVideo() { AdmobAds::Instance()->ShowInterestitial(); }

}  // namespace game
