#pragma once
// Oficina: the garage panel's controller. Every operation changes the current car at once
// through the car's own operations and, where the car does not store the value itself, writes it
// to the save store straight away: there is no separate save step. Entering the garage stops the
// engine, lights the low beams, hides the banner and puts the car camera into a fixed garage
// view; leaving undoes part of that.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "game/audio/bancada_ronco.hpp"

namespace engine {
class GameObject;
class Slider;
class Toggle;
}  // namespace engine

namespace game {

class ComponenteSom;
struct BotoesTexturaSom;
class SaveController;

class Oficina final : public engine::Component, public BancadaRonco {
 public:
  // The garage of the open scenes, or null. Never creates one.
  static Oficina* Instance();

  void Start() override;

  // The garage zone's events. Leaving without having entered changes nothing (the camera would
  // otherwise take a field of view never read); leaving during the roar test ends the test first.
  void EntrarOficina();
  void SairOficina();
  // Between EntrarOficina and SairOficina.
  bool Dentro() const { return dentro; }
  // Between TestarRoncoMoto(true) and the end of the test.
  bool RoncoEmTeste() const { return roncoEmTeste; }
  // Ends a running roar test (driving feeds back, the test toggle off without notifying); the
  // engine stops with it, as at the test's own end.
  void EncerrarTesteRonco();

  // Bound to the panel's buttons, toggles and sliders; a slider operation reads the slider given.
  void AbrirFecharTodasPortas(bool abrir);
  void AbrirPortaMala();
  void TalaRodaCarro(const engine::Slider& slider);
  void PosicaoRodaCarroFrente(const engine::Slider& slider);
  void PosicaoRodaCarroTras(const engine::Slider& slider);
  void TamanhoAroCarro(const engine::Slider& slider);
  void SetFrontSuspension(const engine::Slider& slider);
  void SetRearSuspension(const engine::Slider& slider);
  void SetFrontCambers(const engine::Slider& slider);
  void SetRearCambers(const engine::Slider& slider);
  void MudarMetalicCorCarro(const engine::Slider& slider);
  void MudarSmoothnesCorCarro(const engine::Slider& slider);
  void MudarMetalicRoda(const engine::Slider& slider);
  void MudarSmoothnes(const engine::Slider& slider);
  void InstalarLedSom(bool instalado);
  void InstalarNeon(bool instalado);
  void VerificarLedeEoNeon();
  void AtivarModificadoresSom();
  void TestarRoncoMoto(bool ligado);
  // The roar-test feeds take the simulated engine from this button.
  engine::GameObject* BotaoTesteRonco() const override { return bntTestarRonco.Get(); }

  // Called by the item carousel with the page reached; each stores its choice.
  void MudarSom(int modelo);
  void MudarRoda(int roda);
  void TamanhoRodaCarro(int tamanho);
  void MudarForroPorta(int forro);
  void MudarRoncoCarro(int ronco);

  // Scene objects, set by the scene.
  engine::Ref<engine::GameObject> bntTestarRonco;  // carries the simulated engine (CarSimulator)
  engine::Ref<engine::Slider> slideAbrirPortaMala;  // trunk opening, 0..1
  engine::Ref<engine::GameObject> bntLedSom;
  engine::Ref<engine::GameObject> bntNeonCarro;
  engine::Ref<engine::GameObject> bntCorCaixa;
  engine::Ref<engine::GameObject> bntCorCorneta;
  engine::Ref<engine::GameObject> bntCorTwister;
  engine::Ref<engine::GameObject> bntCorAltoFalante;
  engine::Ref<engine::Toggle> toggleTestarRonco;  // the roar test's switch; reset when leaving ends the test

 private:
  SaveController* saveController = nullptr;
  float fovAnterior = 0.0f;  // the camera-distance slider's value at the last entry
  engine::Ref<ComponenteSom> componenteSomAtual;
  bool dentro = false;
  bool roncoEmTeste = false;

  // The four texture buttons, hidden in the order the sound-system check hides them.
  void EsconderBotoesTextura();
  BotoesTexturaSom BotoesTextura() const;
  // Each roar variant's driving feed on or off, its test feed the other way.
  void TrocarAlimentacaoRonco(bool teste);
};

}  // namespace game
