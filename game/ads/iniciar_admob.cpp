/*
 * Passes a scene's ad commands straight to the shared wrapper, which Start may bring into being;
 * each call needs a current world, since Instance() gives null without one.
 */
#include "game/ads/iniciar_admob.hpp"

#include "game/ads/admob_ads.hpp"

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
