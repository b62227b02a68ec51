#pragma once
// OpceosController: the options screen, in the menu and in the play scene (there with `gameplay`
// set, so that it also acts on the driven car and the play camera). It sets how the car is driven
// (control scheme, accelerator, steering behaviour, gearbox), how the game looks (quality,
// resolution), the realistic speaker and mirrors, the engine volume and the frame-rate counter.
// Each choice is stored at once; at start the screen shows and applies what is stored.

#include <array>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "platform/vehicle/vehicle_settings.hpp"

namespace game {

class SaveController;

// The quality and resolution toggles, shared with the reduced screen SelecionarQualidade.
struct ResolucaoGame {
  int resolucaoSelecionado = 0;
  engine::Ref<engine::Toggle> toggle360;
  engine::Ref<engine::Toggle> toggle480;
  engine::Ref<engine::Toggle> toggle720;
  engine::Ref<engine::Toggle> toggle1080;
};

struct QualidadeGame {
  int qualidadeSelecionado = 0;
  engine::Ref<engine::Toggle> baixa;
  engine::Ref<engine::Toggle> media;
  engine::Ref<engine::Toggle> alta;
  engine::Ref<engine::Toggle> ultra;
};

namespace opcoes {

inline constexpr int kQtdEsquemas = 4;
// Screen sizes by stored resolution 0..3, always full screen.
struct Resolucao {
  int largura;
  int altura;
};
inline constexpr std::array<Resolucao, 4> kResolucoes = {{{640, 360}, {800, 480}, {1280, 720}, {1920, 1080}}};
// The package's input kind of each control scheme, by index (= the stored Controles id).
inline constexpr std::array<platform::VehicleSettings::MobileController, kQtdEsquemas> kTipoEntrada = {
    platform::VehicleSettings::MobileController::TouchScreen, platform::VehicleSettings::MobileController::SteeringWheel,
    platform::VehicleSettings::MobileController::Gyro, platform::VehicleSettings::MobileController::Joystick};
// The package's behaviour indices of the two steering toggles.
inline constexpr int kDirecaoSimulador = 0;
inline constexpr int kDirecaoDrift = 2;

// The toggle of the stored choice 0..3 on and the other three off, without telling their
// listeners; another number changes nothing.
void MarcarEscolha(const std::array<engine::Toggle*, 4>& toggles, int escolha);
// Index of the first toggle on; -1 when none is.
int PrimeiraLigada(const std::array<engine::Toggle*, 4>& toggles);
std::array<engine::Toggle*, 4> Toggles(const QualidadeGame& q);
std::array<engine::Toggle*, 4> Toggles(const ResolucaoGame& r);
// The engine's quality level; out of 0..3 nothing.
void AplicarQualidade(int qualidade);
// The screen size of the table, full screen; out of 0..3 nothing.
void AplicarResolucao(int resolucao);
// The stored quality and resolution shown on the toggles and applied, storing nothing.
void MostrarGuardadas(const SaveController& save, QualidadeGame& q, ResolucaoGame& r);
// The choice of the toggle on (the first, should several be), stored and applied; the choice, or
// -1 with none on (then nothing changes).
int EscolherQualidade(QualidadeGame& q);
int EscolherResolucao(ResolucaoGame& r);

}  // namespace opcoes

class OpceosController final : public engine::Component {
 public:
  ~OpceosController() override;

  struct InterfaceOp {
    engine::Ref<engine::Text> fpsText;  // the frame-rate counter's text
    engine::Ref<engine::Toggle> fps;
  };
  struct Controles {
    engine::Ref<engine::GameObject> marchaUp;
    engine::Ref<engine::GameObject> marchaDown;
    engine::Ref<engine::Toggle> cambioManual;
    engine::Ref<engine::GameObject> GoAceleradorNormal;
    engine::Ref<engine::GameObject> GoAceleradorSlider;
    engine::Ref<engine::Toggle> aceleradorNormal;
    engine::Ref<engine::Toggle> aceleradorSlide;
    engine::Ref<engine::Toggle> simulador;
    engine::Ref<engine::Toggle> drift;
    engine::Ref<engine::Image> imagemControles;
    engine::Ref<engine::Sprite> setas;
    engine::Ref<engine::Sprite> volante;
    engine::Ref<engine::Sprite> acelerometro;
    engine::Ref<engine::Sprite> joystick;
  };
  struct OpCarro {
    engine::Ref<engine::Toggle> altoFalanteRealista;
    engine::Ref<engine::Toggle> retrovisoresRealistas;
    engine::Ref<engine::Slider> slideVolumeRoncoCarro;
  };

  // Fields in declaration order.
  bool gameplay = false;
  InterfaceOp interfaceOp;
  Controles controles;
  ResolucaoGame resolucao;
  QualidadeGame qualidade;
  OpCarro opCarro;

  void Start() override;

  // Next and previous scheme, wrapping round; each applies and stores it.
  void ProximoControle();
  void AnteriorControle();
  int IndiceControle() const { return indiceControle; }
  // The operations of the screen's toggles and slider: each reads its widgets, applies the choice
  // and stores it (SetDirecao stores nothing: the steering starts as the simulator every time).
  void SetAcelerador();
  void SetDirecao();
  void SetCambioManual();
  void SetQualidade();
  void SetResolucao();
  void SetAltoFalanteRealista();
  void SetRetrovisoresRealista();
  void SetVolumeRoncoCarro();
  void SetShowFPS();

 private:
  void AplicarControle(int indice);
  void AplicarAcelerador(bool normal);
  void AplicarCambioManual(bool manual);
  // The play camera's far clip from the stored quality, in the play scene only.
  void FarClip();
  void AplicarFps(bool mostrar);

  int indiceControle = 0;
};

}  // namespace game
