/*
 * Runs the car selection menu: a category is chosen, its child cars are browsed one at a time,
 * skins are tried on, and locked cars or skins are opened after a rewarded video. Prices and
 * choices are kept in SaveController, where a price of 0 means open. Methods that change what is
 * on show end in VerificarCompraCarro, which sets the buttons again from the car shown and its
 * prices. Jogar stores the choice once PodeJogar agrees.
 */
#include "game/frontend/menu_controller.hpp"

#include <string>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/car/carro.hpp"
#include "game/ads/admob_ads.hpp"
#include "game/save/prefs_keys.hpp"
#include "game/save/save_controller.hpp"
#include "platform/services/mobile_services.hpp"

namespace game {

MenuController* MenuController::Instance() { return engine::CachedObjectOfType<MenuController>(); }

void MenuController::Awake() {
  if (!platform::services::MobileServices::IsInitialized()) platform::services::MobileServices::Initialize();
}

void MenuController::Start() {
  if (engine::Text* versao = appVersion.Get()) versao->text = engine::Application::Version();
  engine::GameObject* liberar = bntLiberarCarro.Get();
  // Kept so that Update need not look the component up every frame; when there is no such button
  // the reference is empty and Update does nothing.
  botaoLiberarCarro = liberar ? liberar->GetComponent<engine::Button>() : nullptr;
  DesativarTodasCategorias();
  VerificarCompraCarro();  // no car is shown yet: nothing to play or unlock
}

// The unlock-car button works only while a rewarded video is ready to show.
void MenuController::Update() {
  if (engine::Button* botao = botaoLiberarCarro.Get()) {
    const AdmobAds* ads = AdmobAds::Instance();
    botao->interactable = ads && ads->RewardedLoaded();
  }
}

// The order fixes the category numbers, since EscolherCategoria reads entry categoria - 1: 1 is
// suv, 2 premium, up to 6 for van.
std::array<engine::GameObject*, MenuController::kQtdCategorias> MenuController::Categorias() const {
  return {suv.Get(), premium.Get(), sedan.Get(), pickup.Get(), hatch.Get(), van.Get()};
}

void MenuController::Mostrar(const engine::Ref<engine::GameObject>& objeto, bool ativo) {
  if (engine::GameObject* go = objeto.Get()) go->SetActive(ativo);
}

void MenuController::DesativarTodasCategorias() {
  for (engine::GameObject* categoria : Categorias())
    if (categoria) categoria->SetActive(false);
  Mostrar(skin0, false);
  Mostrar(skin1, false);
  Mostrar(skin2, false);
}

void MenuController::EscolherCategoria(int categoria) {
  const auto categorias = Categorias();
  for (engine::GameObject* c : categorias)
    if (c) c->SetActive(false);
  numCategoria = categoria;
  if (categoria < 1 || categoria > kQtdCategorias) {
    engine::Log::Warning("MenuController: categoria " + std::to_string(categoria) + " fora de 1.." +
                         std::to_string(kQtdCategorias));
    VerificarCompraCarro();  // no car is on show now
    return;
  }
  engine::GameObject* escolhida = categorias[static_cast<std::size_t>(categoria - 1)];
  // Must be set before MostrarCarro, which looks for the car among the children of categoriaAtual.
  categoriaAtual = escolhida;
  if (escolhida) {
    escolhida->SetActive(true);
    // A car left active from an earlier visit to this category would otherwise stand there
    // together with car 0.
    for (engine::Transform* filho : escolhida->transform().Children()) filho->gameObject().SetActive(false);
    if (MostrarCarro(0)) ResetarSkinCarro();
  }
  VerificarCompraCarro();
}

// Makes the child at indice the current car and activates it. It returns false, with carroAtual
// and indiceCarro unchanged, when there is no category, no such child or no Carro on it. Hiding
// the previous car is left to the caller.
bool MenuController::MostrarCarro(int indice) {
  engine::GameObject* categoria = categoriaAtual.Get();
  if (!categoria) return false;
  engine::Transform* filho = categoria->transform().GetChild(indice);
  if (!filho) return false;
  Carro* carro = filho->gameObject().GetComponent<Carro>();
  if (!carro) {
    engine::Log::Error("MenuController: " + filho->gameObject().name + " sem Carro");
    return false;
  }
  carroAtual = carro;
  idCarroAtual = carro->carro.idCarro;
  Carro::SetCurrent(carro);
  filho->gameObject().SetActive(true);
  indiceCarro = indice;
  return true;
}

void MenuController::Proximo() { Navegar(+1); }
void MenuController::Anterior() { Navegar(-1); }

// One car on or back within the category, wrapping at either end.
void MenuController::Navegar(int passo) {
  engine::GameObject* categoria = categoriaAtual.Get();
  if (!categoria || categoria->transform().ChildCount() == 0) return;
  const int quantos = categoria->transform().ChildCount();
  const int antigo = indiceCarro;
  // The remainder keeps the sign in C++, hence the second step: from car 0 of 3 with passo -1, -1
  // % 3 is -1, plus 3 is 2, so the last car comes up.
  const int novo = ((antigo + passo) % quantos + quantos) % quantos;
  // Hide first, then show: in a category of one car antigo and novo are the same, and the other
  // order would leave it hidden. If MostrarCarro fails, no car is active and the buttons go.
  if (engine::Transform* velho = categoria->transform().GetChild(antigo)) velho->gameObject().SetActive(false);
  if (MostrarCarro(novo)) ResetarSkinCarro();
  VerificarCompraCarro();
}

// Puts the current car back on skin 0 and stores that, so browsing to a car replaces the skin
// stored for it.
void MenuController::ResetarSkinCarro() {
  Carro* carro = carroAtual.Get();
  SaveController* save = SaveController::Instance();
  if (!carro) return;
  Carro::SetCurrent(carro);
  carro->carroSkin.numSkin = 0;
  if (save) save->SetSkinCarro(carro->carro.idCarro, 0);
  carro->Init();
  Mostrar(bntLiberarSkin, false);
}

// carroAtual may still point to a car that is no longer on show, for example after a category out
// of range. Such a car is inactive and counts as none here, so it can be neither unlocked nor
// played.
Carro* MenuController::CarroMostrado() const {
  Carro* carro = carroAtual.Get();
  return carro && carro->gameObject().ActiveInHierarchy() ? carro : nullptr;
}

bool MenuController::PodeJogar() const {
  const SaveController* save = SaveController::Instance();
  const Carro* carro = CarroMostrado();
  if (!save || !carro) return false;
  const int id = carro->carro.idCarro;
  // A car is open at any price of 0 or less, a skin only at exactly 0. VerificarCompraCarro uses
  // the same two tests; if they drifted apart, the select button could appear for a car that Jogar
  // refuses.
  return save->GetPrecoCarro(id) <= 0 && save->GetPrecoSkinCarro(id, carro->carroSkin.numSkin) == 0;
}

void MenuController::VerificarCompraCarro() {
  const SaveController* save = SaveController::Instance();
  const Carro* carro = CarroMostrado();
  if (!save || !carro || save->GetPrecoCarro(carro->carro.idCarro) > 0) {
    Mostrar(bntSelecionar, false);
    // Offered only for a locked car that is really on show; without a save or a car there is
    // nothing to unlock.
    Mostrar(bntLiberarCarro, save && carro);
    Mostrar(bntLiberarSkin, false);
    Mostrar(skin0, false);
    Mostrar(skin1, false);
    Mostrar(skin2, false);
    return;
  }
  const bool skinLivre = save->GetPrecoSkinCarro(carro->carro.idCarro, carro->carroSkin.numSkin) == 0;
  Mostrar(bntSelecionar, skinLivre);
  Mostrar(bntLiberarCarro, false);
  Mostrar(bntLiberarSkin, !skinLivre);
  const std::size_t skins = carro->carroSkin.skinsTextura.size();
  if (skins == 2 || skins == 3) {
    Mostrar(skin0, true);
    Mostrar(skin1, true);
    Mostrar(skin2, skins == 3);
  }
}

void MenuController::MostrarSkin(int skin) {
  Carro* carro = CarroMostrado();
  SaveController* save = SaveController::Instance();
  if (!carro || !save) return;
  const int skins = static_cast<int>(carro->carroSkin.skinsTextura.size());
  // Skin 0 is accepted even when the car lists no textures; with 3 textures, 0 to 2 pass and 3 is
  // refused.
  if (skin < 0 || (skin > 0 && skin >= skins)) {
    engine::Log::Warning("MenuController: o carro " + std::to_string(carro->carro.idCarro) + " nao tem skin " +
                         std::to_string(skin));
    return;
  }
  Carro::SetCurrent(carro);
  const int id = carro->carro.idCarro;
  carro->carroSkin.numSkin = skin;
  // A locked skin is only previewed: InitComSkin gets it directly and nothing is saved. An open
  // one is stored before Init. numSkin is set in both cases, so the price checks look at the skin
  // on show.
  if (save->GetPrecoSkinCarro(id, skin) != 0) {
    carro->InitComSkin(skin);
  } else {
    save->SetSkinCarro(id, skin);
    carro->Init();
  }
  VerificarCompraCarro();
}

void MenuController::Liberar() {
  // The kind of reward is set before the video is asked for. In testMode the car opens at once,
  // without waiting for a reward.
  SetTipoAds(kTipoAdsCarro);
  if (AdmobAds* ads = AdmobAds::Instance()) ads->ShowVideoRewarded();
  if (testMode) LiberarCarroDpsDoAds();
}

void MenuController::LiberarSkinCarro() {
  SetTipoAds(kTipoAdsSkin);
  if (AdmobAds* ads = AdmobAds::Instance()) ads->ShowVideoRewarded();
  if (testMode) LiberarSkinCarroDpsDoAds();
}

// What is on show when the reward lands is what opens, and the buttons follow what is on show:
// nothing here trusts that the car that asked for the video is still the one shown.
void MenuController::LiberarCarroDpsDoAds() {
  SaveController* save = SaveController::Instance();
  if (const Carro* carro = CarroMostrado(); save && carro) save->SetPrecoCarro(carro->carro.idCarro, 0);
  VerificarCompraCarro();
}

// The skin shown is open now: it becomes the car's stored skin as well.
void MenuController::LiberarSkinCarroDpsDoAds() {
  SaveController* save = SaveController::Instance();
  if (const Carro* carro = CarroMostrado(); save && carro) {
    const int id = carro->carro.idCarro;
    save->SetPrecoSkinCarro(id, carro->carroSkin.numSkin, 0);
    save->SetSkinCarro(id, carro->carroSkin.numSkin);
  }
  VerificarCompraCarro();
}

// The skin shown is stored again with the car: whatever was stored for it before, the play scene
// reads the open skin the player saw.
void MenuController::Jogar() {
  SaveController* save = SaveController::Instance();
  const Carro* carro = CarroMostrado();
  // escolhido_ is never cleared here, so a second press is refused. PodeJogar is true only with a
  // car on show, which is why carro can be used below without another test.
  if (escolhido_ || !save || !PodeJogar()) {
    engine::Log::Warning(std::string("MenuController: Jogar ignorado: ") +
                         (escolhido_ ? "o carro ja foi escolhido"
                          : !carro   ? "nenhum carro mostrado"
                                     : "carro ou skin bloqueado"));
    return;
  }
  escolhido_ = true;
  const int id = carro->carro.idCarro;
  save->SetSkinCarro(id, carro->carroSkin.numSkin);
  save->SetCarroEscolhido(id);
}

void MenuController::Sair() { engine::Application::Quit(); }

}  // namespace game
