/*
 * Passes each button press on to a shared object: opening and closing the shop go to the ads, a
 * choice goes to the PersonagemController, which stores and shows it.
 */
#include "game/character/loja_de_roupa.hpp"

#include "engine/log/log.hpp"
#include "game/character/personagem_controller.hpp"
#include "game/ads/admob_ads.hpp"

namespace game {
namespace {

// Looked up again on each press, because Instance() turns null once the controller is destroyed;
// callers test the result.
PersonagemController* Personagem() {
  PersonagemController* personagem = PersonagemController::Instance();
  if (!personagem) engine::Log::Warning("LojaDeRoupa: nenhum personagem na cena");
  return personagem;
}

}  // namespace

void LojaDeRoupa::EntrarLojaRoupa() { AdmobAds::Instance()->HideBanner(); }

void LojaDeRoupa::SairLojaRoupa() { AdmobAds::Instance()->ShowBanner(); }

void LojaDeRoupa::EscolherRoupaPersonagem(int roupa) {
  if (PersonagemController* personagem = Personagem()) personagem->TrocarRoupaPersonagem(roupa);
}

void LojaDeRoupa::EscolherEstiloSkin(int skin) {
  if (PersonagemController* personagem = Personagem()) personagem->TrocarSkinPersonagem(skin);
}

}  // namespace game
