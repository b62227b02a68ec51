#pragma once
// MenuController: the showroom of the menu scene. Six categories of showroom cars, browsed one at
// a time; up to three paint skins a car; locked cars and skins opened by a rewarded video; the
// car shown chosen for the play scene. The shown car is always the current car, with its stored
// look applied, so the showroom shows what the play scene will spawn.

#include <array>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "game/ads/recompensa_ads.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Carro;

class MenuController final : public engine::Component, public RecompensaAds {
 public:
  static constexpr int kQtdCategorias = 6;

  // The menu of the open scenes, or null (outside the menu scene). Never creates one.
  static MenuController* Instance();

  void Awake() override;
  void Start() override;
  void Update() override;

  // Bound to the menu's buttons.
  // 1 suv, 2 premium, 3 sedan, 4 pickup, 5 hatch, 6 van: shows that category's first car. Any
  // other number shows no category and leaves the browsing where it was.
  void EscolherCategoria(int categoria);
  void Proximo();   // the next car of the category, the first after the last
  void Anterior();  // the previous one, the last before the first
  // Shows skin 0, 1 or 2 of the car shown. An unlocked skin is stored as the car's skin; a locked
  // one is only shown, so the play scene never spawns a skin the player has not opened.
  void MostrarSkin(int skin);
  void Liberar();           // a rewarded video to open the car shown
  void LiberarSkinCarro();  // a rewarded video to open the skin shown
  // The car shown, in the skin shown, goes to the play scene; refused (and nothing stored) unless
  // PodeJogar, and after a first choice the menu is leaving with.
  void Jogar();
  void Sair();

  // A car is on show, and it and the skin it shows are open: the select button shows only then,
  // and the loading screen follows the select button only then.
  bool PodeJogar() const;

  // Sets the select, unlock-car, unlock-skin and skin buttons from what is shown now: all hidden
  // while no car is shown; for a locked car only unlock-car; for an open one the skin buttons by
  // skin count, and select or unlock-skin by the lock of the skin shown.
  void VerificarCompraCarro();
  // Hides the six categories and the three skin buttons.
  void DesativarTodasCategorias();
  // A rewarded video was watched to the end (called by the ad wrapper): the car, or the skin, shown
  // when the reward lands is opened, whichever button asked for the video; with no car on show
  // nothing is.
  void LiberarCarroDpsDoAds() override;
  void LiberarSkinCarroDpsDoAds() override;

  // What the program shows: the category number last chosen (0 before any) and the car shown.
  int NumCategoria() const { return numCategoria; }
  Carro* CarroAtual() const { return carroAtual.Get(); }

  // Fields in declaration order.
  bool testMode = false;  // an unlock is granted as soon as its video is asked for
  engine::Ref<engine::Text> appVersion;
  engine::Ref<engine::GameObject> bntSelecionar;
  engine::Ref<engine::GameObject> bntLiberarCarro;
  engine::Ref<engine::GameObject> bntLiberarSkin;
  engine::Ref<engine::GameObject> suv, premium, sedan, pickup, hatch, van;
  engine::Ref<engine::GameObject> skin0, skin1, skin2;

 private:
  // The six containers in category order.
  std::array<engine::GameObject*, kQtdCategorias> Categorias() const;
  // Child `indice` of the category shown becomes the car shown; false when it has no Carro.
  bool MostrarCarro(int indice);
  void Navegar(int passo);
  void ResetarSkinCarro();
  void Mostrar(const engine::Ref<engine::GameObject>& objeto, bool ativo);
  // The car shown, or null when none is on screen (before the first category, after a category
  // that does not exist).
  Carro* CarroMostrado() const;

  engine::Ref<engine::Button> botaoLiberarCarro;
  engine::Ref<engine::GameObject> categoriaAtual;
  int numCategoria = 0;
  int indiceCarro = 0;
  int idCarroAtual = 0;
  engine::Ref<Carro> carroAtual;
  bool escolhido_ = false;  // Jogar was accepted: the loading screen is taking the player away
};

}  // namespace game
