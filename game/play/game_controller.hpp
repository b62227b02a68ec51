#pragma once
// GameController: the play scene's hub. It holds the references the rest of the scene needs (the
// walking player's objects, the in-car HUD, the play camera) and runs the glue between walking and
// driving: the exit button, the slide into and out of the seat, the fuel gauge, the far clip.

#include "engine/animation/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "game/car/hub_carro.hpp"
#include "game/character/hub_personagem.hpp"
#include "game/character/personagem_controller.hpp"

namespace platform {
class BlobShadowProjector;
class CarCamera;
}  // namespace platform

namespace game {

// One per play scene. Every reference is set by the scene except those the start fills in (marked).
class GameController final : public engine::Component, public HubCarro, public HubPersonagem {
 public:
  // What the car and the walking character ask of the hub.
  engine::Button* BotaoEntrarCarro() const override { return auxCarro.bntEntrarCarro.Get(); }
  engine::Button* BotaoLona() const override { return bntsCarro.bntLona.Get(); }
  engine::GameObject* BotaoDanca() const override { return playerComponentes.DanceButton.Get(); }
  engine::GameObject* CameraPersonagem() const override { return playerComponentes.cameraPersonagem.Get(); }

  // Front-left, front-right, rear-left and rear-right window sliders.
  struct SlideVidroCarro {
    engine::Ref<engine::Slider> VidroSliderFL;
    engine::Ref<engine::Slider> VidroSliderFR;
    engine::Ref<engine::Slider> VidroSliderRL;
    engine::Ref<engine::Slider> VidroSliderRR;
  };

  // Tarp, sunroof and soft-top buttons.
  struct BntsCarro {
    engine::Ref<engine::Button> bntLona;
    engine::Ref<engine::Button> bntTetoSolar;
    engine::Ref<engine::Button> bntCapota;
  };

  // The walking player's objects as the scene sees them.
  struct PlayerComponentes {
    engine::Ref<engine::GameObject> audioListner;  // the engine sounds take it as their listener
    engine::Ref<engine::GameObject> canvasPlayer;  // on-foot HUD
    engine::Ref<engine::GameObject> gamePadPlayer;  // on-foot touch pad
    engine::Ref<engine::GameObject> eventCF;        // on-foot input events, switched with the pad
    engine::Ref<engine::GameObject> cameraPersonagem;
    // On-foot views 1 and 2, each carrying an OrbitFollowCamera.
    engine::Ref<engine::GameObject> VisaoCam01;
    engine::Ref<engine::GameObject> VisaoCam02;
    engine::Ref<engine::GameObject> DanceButton;
    engine::Ref<engine::GameObject> player;                    // filled at start: the character's root
    engine::Ref<engine::Animator> AnimPlayer;                  // filled at start: its animator
    engine::Ref<platform::BlobShadowProjector> ShadowPlayer;  // filled at start
  };

  // The player's hand and foot targets and their elbow and knee hints, the character's own
  // record; filled at start.
  using IK = PersonagemController::IK;

  struct AuxCarro {
    // Not interactable while the driver door is open.
    engine::Ref<engine::Button> bntEntrarCarro;
  };

  // Where the player is in getting into and out of the car. Each step of the two sequences acts
  // only in its own phase, so a press during the other sequence, or a clip event that comes late,
  // changes nothing.
  enum class EstadoCarro {
    APe,        // walking, or standing at a door
    Entrando,   // from the enter button to the enter clip's end (DentroCarro)
    NoCarro,    // seated: the car takes the controls
    Saindo,     // from the exit button to the exit clip's end (ForaCarro)
  };

  // Far clip of the play camera per graphics quality 0..3, in metres.
  static constexpr float kFarClipPorQualidade[] = {150.0f, 200.0f, 300.0f, 600.0f};
  static constexpr float kVelocidadeMaxSair = 0.1f;    // km/h: from this speed on the driver stays in
  static constexpr float kIntervaloGasolinaUI = 10.0f;  // s between two refreshes of the fuel gauge
  static constexpr float kGasolinaReserva = 0.3f;       // a tank this full or less shows red
  static constexpr double kTempoFade = 3.0;             // s the fade overlay covers the opening

  // The cached hub while it lives; else the first one in the loaded scenes, cached. Never creates
  // one; null when there is none (and the next call searches again). Valid for the length of the call.
  static GameController* Instance();

  // Needs the current car and the character: the spawner must have started first.
  void Start() override;
  // The exit button, the seat slides, the fuel gauge's timer.
  void Update() override;

  // Fill = fuel / tank capacity of the current car (an empty gauge when it has no capacity), red at
  // kGasolinaReserva or less, green above.
  void AtualizarGasolinaCarroUI();
  // The play camera's far clip from the stored quality; any other quality leaves it as it is.
  // The options screen calls it too after a change.
  void FarClipCameras();

  // Bound to the on-foot HUD. View 1 or 2; any other number, or a press while the player is not
  // on foot, changes nothing. The character camera (the one the player sees and moves by) goes
  // with the view: in view 1 it hangs from its place in the scene (the spring arm's socket), in
  // view 2 from VisaoCam02.
  void PlayerMudarCamera(int visao);
  void PlayerMudarDanca();
  void PlayerDanceOnOF();
  // The dance toggle: while on, the walking character neither moves nor reads input (its
  // Character is switched off); off gives it back. Only on foot: in the car or on the way in or
  // out the character's movement belongs to the sequence.
  void PlayerSetDance(bool on);
  // Getting in and out of the current car. The animation events of the player's enter and exit
  // clips call the steps between the buttons, in the order EntrarCarro, SetEntrar, DentroCarro,
  // then SairCarro, SetSair, ForaCarro. Each acts only in the phase it belongs to (Estado()).
  // The enter button, on foot with a current car and not dancing: cameras and HUD to the car, the
  // character placed at the door point with its capsule and movement off, and the enter clip
  // started.
  void EntrarCarro();
  // The enter clip's walk onto the seat begins: Update slides the player towards the seat.
  void SetEntrar() override;
  // The enter clip has ended: the car takes the controls, with its engine started, and carries the
  // seated player.
  void DentroCarro() override;
  // The exit button, once seated.
  void SairCarro();
  // The exit clip's walk out begins: Update slides the player towards the door point.
  void SetSair() override;
  // The exit clip has ended: the player walks again, in on-foot view 1, the spring-arm camera
  // following it.
  void ForaCarro() override;
  EstadoCarro Estado() const { return estado; }
  // The gate button: trigger "AbrirFechar" on the gate of the last gate zone entered; nothing before
  // the first (or once that gate is gone).
  void AbrirPortaoCasa();
  // A door zone was entered or left: the eight IK objects go onto the current car's anchors, or
  // back home under the character's playerIKs.
  void SetIKCarro();
  void RemoveIKCarro();

  // The in-car HUD (game_controller_hud.cpp): each control is bound to one of these, and each acts
  // on the current car of the moment (nothing while there is none).
  // Seconds the tarp, sunroof and soft-top buttons stay greyed out after a press.
  static constexpr double kTravaTeto = 3.0;
  // Door 1..4 (1 is the driver's); the car ignores any other number.
  void AbrirPortasCarro(int porta);
  // Window 1..4 to the position of its slider; any other number does nothing.
  void RegularVidrosCarro(int vidro);
  // The trunk to the position of slideAbrirPortaMala.
  void AbrirPortaMala();
  // Shows the trunk slider when hidden and hides it when shown.
  void MostrarEscondeSlidePortaMala();
  void AbrirCapoCarro();
  void LigarLimpadorVidro();
  void GiroFlex();
  // Each toggles its roof part and greys its own button out for kTravaTeto seconds.
  void AbrirLona();
  void AbrirTetoSolar();
  void AbrirCapota();
  // On or off; either way the neon stops pulsing (the LEDs stop cycling colours).
  void LigarDesligarNeonCarro();
  void LigarDesligarNeonOSC();
  void LigarDesligarLedSomCarro();
  void LigarDesligarRGBLedSom();
  // The same two for the trailer's sound box, when the map has a trailer.
  void LigarDesligarLedSomCarretinha();
  void LigarDesligarRGBLedSomCarretinha();
  // The suspension travel of one axle, on the wheels at once and stored for the car and skin.
  void SetFrontSuspension(float distancia);
  void SetRearSuspension(float distancia);
  // The car camera's nearest third-person zoom from fovCameraPause.
  void RegularDistanciaCamera();
  // Which music player the sound system follows, stored raw under "numPlayerMusica".
  void SetSomCarro(int numero);
  // In the first-person view the music is heard unmuffled; in the other views nothing changes.
  void DesabafarSomDentroCarro();

  // Fields in declaration order.
  SlideVidroCarro slideVidroCarro;
  BntsCarro bntsCarro;
  bool abrirSlidePortaMala = false;  // the trunk slider is shown
  engine::Ref<engine::Slider> slideAbrirPortaMala;  // trunk opening 0..1
  engine::Ref<engine::Camera> cam;                  // the play camera
  engine::Ref<engine::GameObject> fade;             // covers the first kTempoFade seconds
  engine::Ref<engine::GameObject> canvasCarro;      // in-car HUD
  engine::Ref<engine::GameObject> cameraCarro;
  engine::Ref<engine::GameObject> BotaoSair;        // exit-car button
  engine::Ref<engine::Slider> fovCameraPause;       // the car camera's nearest third-person zoom
  engine::Ref<platform::CarCamera> vexoCam;
  engine::Ref<engine::Image> gasolinaUI;            // a filled image
  engine::Ref<engine::GameObject> girFlexObj;       // police-light control, on for a police skin
  PlayerComponentes playerComponentes;
  IK ik;
  AuxCarro auxCarro;
  engine::Ref<engine::GameObject> carro;            // filled at start: the current car's object
  engine::Ref<engine::Transform> posPlayer;         // filled at start: outside the driver door
  engine::Ref<engine::Transform> posPlayerDentro;   // filled at start: the driver's seat
  // Never both true: the player slides towards the seat, or out towards posPlayer.
  bool entrandoCarro = false;
  bool saindoCarro = false;
  float vel = 1.2f;              // share of the remaining slide distance covered per second
  float tempoGasolinaUI = 0.0f;  // s since the fuel gauge was last refreshed
  engine::Ref<engine::Animator> animatorPortao;  // the house gate of the last gate zone entered

 private:
  void EsconderFade();
  // The character camera onto view 1's or view 2's place, facing as that place does.
  void MostrarVisao(int visao);
  bool Dancando() const;
  // The player faces the way the door point does, a second time after the capsule has settled.
  void AjustarRotacaoPlayer();
  // carro, posPlayer and posPlayerDentro from the current car.
  void LerCarroAtual();
  void MoverIKs(const PontosIK& destino);
  void MoverIKs(engine::GameObject* destino);
  // Greys the button out and has `nome` make it interactable again kTravaTeto seconds later (the
  // tarp's as far as the car's tarp check allows).
  void TravarBotao(const engine::Ref<engine::Button>& botao, const char* nome, bool lona = false);

  EstadoCarro estado = EstadoCarro::APe;
  // Where the character camera hangs on foot in view 1, as the scene placed it (in the play map,
  // on the spring arm's socket); read at start.
  struct CasaCamera {
    engine::Ref<engine::Transform> pai;
    engine::Vector3 posicao;
    engine::Quaternion rotacao;
  };
  CasaCamera casaCameraPersonagem;
};

}  // namespace game
