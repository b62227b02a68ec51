#pragma once
// OficinaCarretinha: the trailer garage's panel controller. Every change goes on the trailer at
// once through the trailer's own operations, and what the trailer does not store itself (gloss,
// metal, rim size, the LED kit) is stored here under the trailer's id. Entering stops the car's
// engine, hides the banner and puts the car camera on a fixed view; leaving undoes that.

#include "engine/core/component.hpp"

namespace engine {
class Slider;
}  // namespace engine

namespace game {

class ComponenteSom;
class Vexo_Carrocinha;

class OficinaCarretinha final : public engine::Component {
 public:
  // The cached controller; when none, the first in the scene, cached. Never creates one.
  static OficinaCarretinha* Instance();

  engine::Ref<engine::GameObject> bntLedSom;  // the light button: shown while the kit is stored installed
  engine::Ref<engine::GameObject> bntCorCaixa;
  engine::Ref<engine::GameObject> bntCorCorneta;
  engine::Ref<engine::GameObject> bntCorTwister;
  engine::Ref<engine::GameObject> bntCorAltoFalante;
  engine::Ref<engine::Slider> aroTamanhoCarro;  // the rim-size slider

  void EntrarOficina();
  // Leaving without having entered changes nothing.
  void SairOficina();
  void MudarRoda(int roda);
  void MudarSom(int som);
  void InstalarLedSom(bool instalado);
  void MudarMetalicRoda(const engine::Slider& slider);
  void MudarSmoothnes(const engine::Slider& slider);
  void TamanhoAroCarretinha();
  void AtivarModificadoresSom();
  void VerificarLed();

  bool Dentro() const { return dentro; }

 private:
  float fovCameraSalvo = 0;
  engine::Ref<ComponenteSom> componenteSomAtual;
  bool dentro = false;
};

}  // namespace game
