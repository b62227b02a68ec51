#include "content/hud_jogo.hpp"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/assets.hpp"
#include "content/carrossel.hpp"
#include "content/opcoes.hpp"
#include "content/ui_builder.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "game/car/buzina.hpp"
#include "game/car/carro.hpp"
#include "game/character/loja_de_roupa.hpp"
#include "game/frontend/scroll_snap_rect.hpp"
#include "game/play/funcao_carro_ui.hpp"
#include "game/play/game_controller.hpp"
#include "game/save/save_controller.hpp"
#include "platform/vehicle/car_camera.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "platform/vehicle/control_schemes.hpp"
#include "platform/vehicle/touch_controls.hpp"
#include "platform/vehicle/wheel_collider.hpp"

namespace content {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using game::Carro;
using game::GameController;

constexpr int kQtdPortas = 4;   // doors and windows 1..4; FuncaoCarroUI hides 3 and 4 on a two-door car
constexpr int kQtdSkins = 4;    // character skins 0..3
constexpr int kQtdRoupas = 7;   // clothes 0..6 of each skin
constexpr int kOrdemFade = 100;  // the fade covers every other canvas

// The car is spawned at run time and changes at every door zone, so a control never holds one: it
// acts on the current car, and does nothing while there is none.
template <class F>
auto NoCarroAtual(F operacao) {
  return [operacao](auto... args) {
    if (Carro* carro = Carro::Instance()) std::invoke(operacao, *carro, args...);
  };
}

// The enter and exit buttons reach the hub of the moment, as the door zone and the character's
// events do, rather than the one this HUD was built for.
template <void (GameController::*Passo)()>
void NoHub() {
  if (GameController* hub = GameController::Instance()) (hub->*Passo)();
}

// Cell (coluna, linha) of a grid growing inward from a corner of the screen ((0, 0) bottom-left,
// (1, 1) top-right): cells 180 x 100 from a margin of 20. A widget wider or taller than a cell
// spans the next ones, away from the corner.
Caixa Celula(Vector2 canto, int coluna, int linha, Vector2 tamanho = {160, 80}) {
  const float dx = canto.x == 0 ? 1.0f : -1.0f;
  const float dy = canto.y == 0 ? 1.0f : -1.0f;
  return {.ancora = canto,
          .posicao = {dx * (20.0f + 180.0f * static_cast<float>(coluna) + tamanho.x / 2),
                      dy * (20.0f + 100.0f * static_cast<float>(linha) + tamanho.y / 2)},
          .tamanho = tamanho};
}

constexpr Vector2 kBaixoEsquerda{0, 0};
constexpr Vector2 kBaixoDireita{1, 0};
constexpr Vector2 kCimaEsquerda{0, 1};
constexpr Vector2 kCimaDireita{1, 1};

class MontadorHud {
 public:
  MontadorHud(engine::World& world, GameController& hub) : world_(world), hub_(hub) {}

  void Montar() {
    GameObject& jogo = NovoCanvas(world_, "CanvasJogo", 0);
    GameObject& canvasPlayer = HudApe(jogo);
    GameObject& pad = GamePad(jogo);
    HudCarro(jogo);
    // The in-car HUD shows what the car about to be driven has. The HUD is hidden at that moment,
    // so the button holds it rather than looking for it.
    hub_.auxCarro.bntEntrarCarro->onClick.AddBinding("FuncaoCarroUI.AtivarOpDisponiveis",
                                                     Em(Ref<game::FuncaoCarroUI>(funcoes_), &game::FuncaoCarroUI::AtivarOpDisponiveis));
    SuspensaoAoEntrar(*hub_.auxCarro.bntEntrarCarro);
    Loja(jogo, canvasPlayer, pad);
    MontarOpcoes(world_, {.gameplay = true,
                          .aceleradorNormal = aceleradorNormal_,
                          .aceleradorSlider = aceleradorSlider_,
                          .marchaUp = marchaUp_,
                          .marchaDown = marchaDown_,
                          .comQualidade = true});
    BotaoAbrirOpcoes(world_, canvasPlayer, 90, -160);
    BotaoAbrirOpcoes(world_, *hub_.canvasCarro, 90, -160);
    Fade();
  }

 private:
  // The walking player's HUD: the two views, the dance, the enter button and the shop's door.
  GameObject& HudApe(GameObject& canvas) {
    GameObject& painel = NovoPainel(world_, canvas, "CanvasPlayer");
    hub_.playerComponentes.canvasPlayer = &painel;
    Regra(painel, "the player is on foot, outside the clothes shop");
    const Ref<GameController> hub = &hub_;
    for (int visao : {1, 2})
      NovoBotao(world_, painel, "BntVisao0" + std::to_string(visao), Celula(kCimaDireita, visao - 1, 0),
                "Visao " + std::to_string(visao))
          .onClick.AddBinding("GameController.PlayerMudarCamera", visao, Em(hub, &GameController::PlayerMudarCamera));

    // On: the character stops and the dance starts; off: the dance ends and it walks again.
    engine::Toggle& dance = NovoToggle(world_, painel, "DanceButton", Celula(kBaixoDireita, 0, 0), "Dancar");
    dance.onValueChanged.AddBinding("GameController.PlayerSetDance", Em(hub, &GameController::PlayerSetDance));
    dance.onValueChanged.AddBinding("GameController.PlayerDanceOnOF", [hub](bool) {
      if (GameController* h = hub.Get()) h->PlayerDanceOnOF();
    });
    hub_.playerComponentes.DanceButton = &dance.gameObject();
    NovoBotao(world_, painel, "BntMudarDanca", Celula(kBaixoDireita, 1, 0), "Outra danca")
        .onClick.AddBinding("GameController.PlayerMudarDanca", Em(hub, &GameController::PlayerMudarDanca));

    // Shown by a car's door zone while the player stands in it; off until then.
    engine::Button& entrar = NovoBotao(world_, painel, "BntEntrarCarro", Celula(kBaixoDireita, 0, 1), "Entrar");
    entrar.gameObject().SetActive(false);
    Regra(entrar.gameObject(), "the player stands at a car's driver door", "that door is shut");
    entrar.onClick.AddBinding("GameController.EntrarCarro", [] { NoHub<&GameController::EntrarCarro>(); });

    hub_.auxCarro.bntEntrarCarro = &entrar;
    return painel;
  }

  // Switched with the on-foot HUD when the player gets in and out.
  GameObject& GamePad(GameObject& canvas) {
    GameObject& pad = NovoPainel(world_, canvas, "GamePadPlayer");
    hub_.playerComponentes.gamePadPlayer = &pad;
    // They only show where the pad is: the stick and the camera are worked through the input axes.
    // Drawn after the HUD, they would otherwise take the presses meant for its buttons.
    NovaImagem(world_, pad, "Analogico", Celula(kBaixoEsquerda, 0, 1, {260, 260})).raycastTarget = false;
    NovaImagem(world_, pad, "AreaCamera", {.ancora = {0.75f, 0.5f}, .posicao = {}, .tamanho = {900, 1000}})
        .raycastTarget = false;
    return pad;
  }

  // The in-car HUD; the hub hides it when it starts, the enter sequence shows it. Every control is
  // bound to the hub, which hands it on to the current car of the moment.
  void HudCarro(GameObject& canvas) {
    GameObject& painel = NovoPainel(world_, canvas, "CanvasCarro");
    hub_.canvasCarro = &painel;
    Regra(painel, "the player sits in a car");
    funcoes_ = painel.AddComponent<game::FuncaoCarroUI>();

    engine::Button& sair = NovoBotao(world_, painel, "BotaoSair", Celula(kCimaEsquerda, 0, 0), "Sair");
    sair.onClick.AddBinding("GameController.SairCarro", [] { NoHub<&GameController::SairCarro>(); });
    hub_.BotaoSair = &sair.gameObject();
    Regra(sair.gameObject(),
          "the player is seated (not getting in or out) and the car is at rest (below 0.1 km/h) with the driver's door shut");
    engine::Image& gasolina = NovaImagem(world_, painel, "Gasolina", Celula(kCimaEsquerda, 1, 0, {240, 40}));
    gasolina.type = engine::Image::Type::Filled;
    hub_.gasolinaUI = &gasolina;

    // Only a police skin shows it: the hub switches it on at start for one.
    engine::Button& giroFlex = NovoBotao(world_, painel, "GiroFlex", Celula(kCimaEsquerda, 0, 1), "Giroflex");
    giroFlex.onClick.AddBinding("GameController.GiroFlex", Em(hub(), &GameController::GiroFlex));
    giroFlex.gameObject().SetActive(false);
    hub_.girFlexObj = &giroFlex.gameObject();

    Portas(painel);
    PortaMala(painel);
    Teto(painel);
    Vidros(painel);
    Luzes(painel);
    Pedais(painel);
    Suspensao(painel);
    Musica(painel);
    Camera(painel);
  }

  const Ref<GameController> hub() const { return Ref<GameController>(&hub_); }

  // The touch driving controls: steering bottom left (the arrow buttons, the wheel or the joystick,
  // by the control scheme), brake and gas bottom right, the gas as a plain button or a gradual slider
  // by the stored accelerator type, the gear buttons of the manual gearbox over them, and the horn.
  void Pedais(GameObject& painel) {
    GameObject& pedais = NovoPainel(world_, painel, "ControlesToque");
    auto* painelToque = pedais.AddComponent<platform::CarTouchPanel>();
    GameObject& setas = NovoPainel(world_, pedais, "SetasDirecao");
    painelToque->steerButtons = &setas;
    struct Pedal {
      const char* nome;
      const char* legenda;
      Caixa caixa;
      platform::CarTouchButton::Role papel;
      GameObject* pai;
    };
    using Papel = platform::CarTouchButton::Role;
    const Pedal pedalList[] = {
        {"BntEsquerda", "<", Celula(kBaixoEsquerda, 0, 0), Papel::Left, &setas},
        {"BntDireita", ">", Celula(kBaixoEsquerda, 1, 0), Papel::Right, &setas},
        {"BntFreio", "Freio", Celula(kBaixoDireita, 1, 0), Papel::Brake, &pedais},
        {"BntAcelerar", "Acelerar", Celula(kBaixoDireita, 0, 0), Papel::Gas, &pedais},
    };
    for (const Pedal& p : pedalList) {
      engine::Button& botao = NovoBotao(world_, *p.pai, p.nome, p.caixa, p.legenda);
      botao.gameObject().AddComponent<platform::CarTouchButton>()->role = p.papel;
      if (p.papel == Papel::Gas) painelToque->plainGas = &botao.gameObject();
    }
    painelToque->gradualGas =
        &NovoSlider(world_, pedais, "SlideAcelerador", Celula(kBaixoDireita, 0, 0, {80, 300}), 0, 1, 0);
    painelToque->acceleratorType = [] {
      const game::SaveController* save = game::SaveController::Instance();
      return save ? save->GetAcelerador() : platform::CarTouchPanel::kPlainGas;
    };

    // Where the arrow buttons are; the panel shows the one of the scheme. Buttons to the finger (and
    // to the program), dragged sideways to steer.
    engine::Button& volante = NovoBotao(world_, pedais, "Volante", Celula(kBaixoEsquerda, 0, 0, {340, 80}), "Volante");
    volante.gameObject().AddComponent<platform::CarSteeringWheel>();
    Regra(volante.gameObject(), "the steering-wheel control scheme is chosen");
    painelToque->steeringWheel = &volante.gameObject();
    engine::Button& joystick = NovoBotao(world_, pedais, "Joystick", Celula(kBaixoEsquerda, 0, 0, {340, 80}), "Joystick");
    joystick.gameObject().AddComponent<platform::CarJoystick>();
    Regra(joystick.gameObject(), "the joystick control scheme is chosen");
    painelToque->joystick = &joystick.gameObject();
    volante.gameObject().SetActive(false);
    joystick.gameObject().SetActive(false);

    // The manual gearbox's buttons; the options screen shows them with it.
    struct Marcha {
      const char* nome;
      const char* legenda;
      const char* rotulo;
      void (platform::CarController::*operacao)();
      int coluna;
    };
    const Marcha marchas[] = {
        {"BntMarchaUp", "+", "CarController.GearShiftUp", &platform::CarController::GearShiftUp, 1},
        {"BntMarchaDown", "-", "CarController.GearShiftDown", &platform::CarController::GearShiftDown, 2},
    };
    for (const Marcha& m : marchas) {
      engine::Button& botao = NovoBotao(world_, pedais, m.nome, Celula(kBaixoDireita, m.coluna, 1), m.legenda);
      botao.onClick.AddBinding(m.rotulo, NoCarroAtual([op = m.operacao](Carro& carro) {
                                 if (platform::CarController* c = carro.carro.vexoCarScript.Get()) (c->*op)();
                               }));
      Regra(botao.gameObject(), "the manual gearbox is chosen in the options");
      botao.gameObject().SetActive(false);
      (m.coluna == 1 ? marchaUp_ : marchaDown_) = &botao.gameObject();
    }
    aceleradorNormal_ = painelToque->plainGas.Get();
    aceleradorSlider_ = &painelToque->gradualGas->gameObject();

    // The horn sounds on the press itself, held or not.
    engine::Button& buzina = NovoBotao(world_, pedais, "Buzina", Celula(kBaixoDireita, 2, 0), "Buzina");
    auto* fonte = buzina.gameObject().AddComponent<engine::AudioSource>();
    fonte->playOnAwake = false;
    fonte->loop = false;
    auto* som = buzina.gameObject().AddComponent<game::Buzina>();
    som->SomBuzina = FindOrCreateAsset<engine::AudioClip>(world_, "Buzina");
  }

  void Portas(GameObject& painel) {
    for (int porta = 1; porta <= kQtdPortas; ++porta) {
      engine::Button& botao = NovoBotao(world_, painel, "BntPorta" + std::to_string(porta),
                                        Celula(kCimaDireita, porta - 1, 0), "Porta " + std::to_string(porta));
      botao.onClick.AddBinding("GameController.AbrirPortasCarro", porta, Em(hub(), &GameController::AbrirPortasCarro));
      if (porta == 3) funcoes_->porta3 = &botao.gameObject();
      if (porta == 4) funcoes_->porta4 = &botao.gameObject();
      if (porta >= 3) Regra(botao.gameObject(), "the car has four doors");
    }
    NovoBotao(world_, painel, "BntCapo", Celula(kCimaDireita, 0, 1), "Capo")
        .onClick.AddBinding("GameController.AbrirCapoCarro", Em(hub(), &GameController::AbrirCapoCarro));
    NovoBotao(world_, painel, "BntLimpador", Celula(kCimaDireita, 1, 1), "Limpador")
        .onClick.AddBinding("GameController.LigarLimpadorVidro", Em(hub(), &GameController::LigarLimpadorVidro));
  }

  // The trunk opening 0..1, shown and hidden by its button; hidden until the first press.
  void PortaMala(GameObject& painel) {
    NovoBotao(world_, painel, "BntPortaMala", Celula(kCimaDireita, 2, 1), "Porta-malas")
        .onClick.AddBinding("GameController.MostrarEscondeSlidePortaMala",
                            Em(hub(), &GameController::MostrarEscondeSlidePortaMala));
    engine::Slider& mala = NovoSlider(world_, painel, "SlidePortaMala", Celula(kCimaDireita, 3, 1, {160, 40}), 0, 1, 0);
    const Ref<GameController> h = hub();
    mala.onValueChanged.AddBinding("GameController.AbrirPortaMala", [h](float) {
      if (GameController* g = h.Get()) g->AbrirPortaMala();
    });
    Regra(mala.gameObject(), "the trunk button was pressed to show it");
    hub_.slideAbrirPortaMala = &mala;
    hub_.abrirSlidePortaMala = false;
    mala.gameObject().SetActive(false);
  }

  // The roof parts: only those the car has are shown, and each greys out for three seconds after a
  // press, while the part moves.
  void Teto(GameObject& painel) {
    struct Parte {
      const char* objeto;
      const char* legenda;
      const char* rotulo;
      void (GameController::*operacao)();
      Ref<engine::Button> GameController::BntsCarro::*campo;
      Ref<GameObject> game::FuncaoCarroUI::*mostrar;
      const char* regra;
    };
    using B = GameController::BntsCarro;
    using F = game::FuncaoCarroUI;
    const std::array<Parte, 3> partes = {{
        {"BntLona", "Lona", "GameController.AbrirLona", &GameController::AbrirLona, &B::bntLona, &F::bntLona,
         "the car has a tarp"},
        {"BntTetoSolar", "Teto solar", "GameController.AbrirTetoSolar", &GameController::AbrirTetoSolar,
         &B::bntTetoSolar, &F::bntTetoSolar, "the car has a sunroof"},
        {"BntCapota", "Capota", "GameController.AbrirCapota", &GameController::AbrirCapota, &B::bntCapota,
         &F::bntCapota, "the car has a soft-top"},
    }};
    for (int i = 0; i < static_cast<int>(partes.size()); ++i) {
      const Parte& p = partes[static_cast<std::size_t>(i)];
      engine::Button& botao = NovoBotao(world_, painel, p.objeto, Celula(kCimaDireita, i, 2), p.legenda);
      botao.onClick.AddBinding(p.rotulo, Em(hub(), p.operacao));
      Regra(botao.gameObject(), p.regra, "three seconds have passed since its last press");
      hub_.bntsCarro.*p.campo = &botao;
      (*funcoes_).*p.mostrar = &botao.gameObject();
    }
  }

  // Window n follows its slider: each change sends the window's number, and the hub reads the slider.
  void Vidros(GameObject& painel) {
    using S = GameController::SlideVidroCarro;
    constexpr std::array<Ref<engine::Slider> S::*, kQtdPortas> campos = {&S::VidroSliderFL, &S::VidroSliderFR,
                                                                        &S::VidroSliderRL, &S::VidroSliderRR};
    for (int vidro = 1; vidro <= kQtdPortas; ++vidro) {
      engine::Slider& slider = NovoSlider(world_, painel, "SlideVidro" + std::to_string(vidro),
                                          Celula(kCimaDireita, (vidro - 1) % 2 * 2, 3 + (vidro - 1) / 2, {340, 40}),
                                          0, 1, 0);
      slider.onValueChanged.AddBinding("GameController.RegularVidrosCarro", vidro,
                                       Em(hub(), &GameController::RegularVidrosCarro));
      hub_.slideVidroCarro.*campos[static_cast<std::size_t>(vidro - 1)] = &slider;
      if (vidro == 3) funcoes_->vidro3 = &slider.gameObject();
      if (vidro == 4) funcoes_->vidro4 = &slider.gameObject();
      if (vidro >= 3) Regra(slider.gameObject(), "the car has four side windows");
    }
  }

  // Neon and sound-system LED switches, above the steering. Switching one on or off ends its pulse
  // or colour cycle; a car without the light installed greys its switches out.
  void Luzes(GameObject& painel) {
    engine::Button& neon = NovoBotao(world_, painel, "BntNeon", Celula(kBaixoEsquerda, 0, 1), "Neon");
    neon.onClick.AddBinding("GameController.LigarDesligarNeonCarro", Em(hub(), &GameController::LigarDesligarNeonCarro));
    Regra(neon.gameObject(), "", "the car has neon installed");
    funcoes_->bntLigarNeon = &neon;
    NovoBotao(world_, painel, "BntNeonOsc", Celula(kBaixoEsquerda, 1, 1), "Neon pulsar")
        .onClick.AddBinding("GameController.LigarDesligarNeonOSC", Em(hub(), &GameController::LigarDesligarNeonOSC));
    engine::Button& led = NovoBotao(world_, painel, "BntLedSom", Celula(kBaixoEsquerda, 0, 2), "Led");
    led.onClick.AddBinding("GameController.LigarDesligarLedSomCarro", Em(hub(), &GameController::LigarDesligarLedSomCarro));
    Regra(led.gameObject(), "", "the car has sound-system LEDs installed");
    funcoes_->bntLigarLed = &led;
    engine::Button& rgb = NovoBotao(world_, painel, "BntLedRGB", Celula(kBaixoEsquerda, 1, 2), "Led RGB");
    rgb.onClick.AddBinding("GameController.LigarDesligarRGBLedSom", Em(hub(), &GameController::LigarDesligarRGBLedSom));
    Regra(rgb.gameObject(), "", "the car has sound-system LEDs installed");
    funcoes_->bntLigarRGB = &rgb;
    // The trailer's sound-box lights, a row above the car's.
    NovoBotao(world_, painel, "BntLedSomCarretinha", Celula(kBaixoEsquerda, 0, 3), "Led carretinha")
        .onClick.AddBinding("GameController.LigarDesligarLedSomCarretinha",
                            Em(hub(), &GameController::LigarDesligarLedSomCarretinha));
    NovoBotao(world_, painel, "BntRGBLedSomCarretinha", Celula(kBaixoEsquerda, 1, 3), "RGB carretinha")
        .onClick.AddBinding("GameController.LigarDesligarRGBLedSomCarretinha",
                            Em(hub(), &GameController::LigarDesligarRGBLedSomCarretinha));
  }

  // Suspension travel per axle, metres, over the garage's range, bottom right above the gear
  // buttons (the left edge's middle is the colour pickers'); the wheels move at once and the value
  // is stored.
  void Suspensao(GameObject& painel) {
    suspensaoFrente_ = &NovoSlider(world_, painel, "SlideSuspensaoDianteira", Celula(kBaixoDireita, 1, 2, {340, 40}),
                                   0.05f, 0.5f, 0.3f);
    suspensaoFrente_->onValueChanged.AddBinding("GameController.SetFrontSuspension",
                                                Em(hub(), &GameController::SetFrontSuspension));
    suspensaoTras_ = &NovoSlider(world_, painel, "SlideSuspensaoTraseira", Celula(kBaixoDireita, 1, 3, {340, 40}),
                                 0.05f, 0.5f, 0.3f);
    suspensaoTras_->onValueChanged.AddBinding("GameController.SetRearSuspension",
                                              Em(hub(), &GameController::SetRearSuspension));
  }

  // Getting in, the suspension sliders show where the car's wheels hang, quietly: nothing moves.
  void SuspensaoAoEntrar(engine::Button& entrar) {
    const Ref<engine::Slider> frente = suspensaoFrente_;
    const Ref<engine::Slider> tras = suspensaoTras_;
    entrar.onClick.AddBinding("Slider.SetValueWithoutNotify", [frente, tras] {
      const Carro* carro = Carro::Instance();
      const platform::CarController* controle = carro ? carro->carro.vexoCarScript.Get() : nullptr;
      if (!controle) return;
      const platform::WheelCollider* dianteira = controle->frontLeftWheelCollider.Get();
      const platform::WheelCollider* traseira = controle->rearLeftWheelCollider.Get();
      if (engine::Slider* s = frente.Get(); s && dianteira) s->SetValueWithoutNotify(dianteira->suspensionDistance);
      if (engine::Slider* s = tras.Get(); s && traseira) s->SetValueWithoutNotify(traseira->suspensionDistance);
    });
  }

  // The music player the sound system follows: the phone's own music (the Android or the iOS
  // button, by platform) or the radio; and the music heard unmuffled from the driver's seat.
  void Musica(GameObject& painel) {
    auto* helper = painel.AddComponent<game::FuncaoCarroUIHelper>();
    engine::Button& android = NovoBotao(world_, painel, "BntMusicaAndroid", Celula(kCimaEsquerda, 1, 1), "Musicas");
    android.onClick.AddBinding("GameController.SetSomCarro", 1, Em(hub(), &GameController::SetSomCarro));
    helper->musicAndroid = &android.gameObject();
    engine::Button& ios = NovoBotao(world_, painel, "BntMusicaIOS", Celula(kCimaEsquerda, 1, 1), "Musicas");
    ios.onClick.AddBinding("GameController.SetSomCarro", 1, Em(hub(), &GameController::SetSomCarro));
    Regra(ios.gameObject(), "the game runs on iOS");
    helper->musicIOS = &ios.gameObject();
    NovoBotao(world_, painel, "BntRadio", Celula(kCimaEsquerda, 2, 1), "Radio")
        .onClick.AddBinding("GameController.SetSomCarro", 2, Em(hub(), &GameController::SetSomCarro));
    engine::Button& desabafar = NovoBotao(world_, painel, "BntDesabafar", Celula(kCimaEsquerda, 3, 1), "Som dentro");
    desabafar.onClick.AddBinding("GameController.DesabafarSomDentroCarro",
                                 Em(hub(), &GameController::DesabafarSomDentroCarro));
    Regra(desabafar.gameObject(), "", "acts only in the first-person view");
  }

  // The car camera: its views in turn, and its nearest third-person zoom (degrees of field of view).
  void Camera(GameObject& painel) {
    const Ref<platform::CarCamera> camera = hub_.vexoCam;
    NovoBotao(world_, painel, "BntCameraCarro", Celula(kCimaDireita, 3, 2), "Camera")
        .onClick.AddBinding("CarCamera.ChangeCamera", [camera] {
          using Modo = platform::CarCamera::CameraMode;
          platform::CarCamera* c = camera.Get();
          if (!c) return;
          // Behind the car, the driver's seat, straight down, and round again.
          const Modo proximo = c->Mode() == Modo::ThirdPerson   ? Modo::FirstPerson
                               : c->Mode() == Modo::FirstPerson ? Modo::Top
                                                                : Modo::ThirdPerson;
          c->ChangeCamera(proximo);
        });
    engine::Slider& zoom = NovoSlider(world_, painel, "FovCamera", Celula(kCimaDireita, 0, 5, {340, 40}), 30, 70, 50);
    const Ref<GameController> h = hub();
    zoom.onValueChanged.AddBinding("GameController.RegularDistanciaCamera", [h](float) {
      if (GameController* g = h.Get()) g->RegularDistanciaCamera();
    });
    hub_.fovCameraPause = &zoom;
  }

  // The clothes shop. Its shop zone will show the door button only near the shop; until then the
  // button stays on the on-foot HUD. The open shop takes the place of the HUD and the touch pad (the
  // player stands still in it) and hides the banner.
  void Loja(GameObject& canvas, GameObject& canvasPlayer, GameObject& pad) {
    GameObject& painel = NovoPainel(world_, canvas, "PainelLojaRoupa");
    const Ref<game::LojaDeRoupa> loja = painel.AddComponent<game::LojaDeRoupa>();
    const auto mostrar = Em(Ref<GameObject>(&painel), &GameObject::SetActive);
    const auto mostrarHud = Em(Ref<GameObject>(&canvasPlayer), &GameObject::SetActive);
    const auto mostrarPad = Em(Ref<GameObject>(&pad), &GameObject::SetActive);

    engine::Button& entrar = NovoBotao(world_, canvasPlayer, "BntLojaRoupa", Celula(kCimaEsquerda, 0, 0), "Loja");
    entrar.onClick.AddBinding("LojaDeRoupa.EntrarLojaRoupa", Em(loja, &game::LojaDeRoupa::EntrarLojaRoupa));
    entrar.onClick.SetBindingTarget(entrar.onClick.AddBinding("GameObject.SetActive", true, mostrar), painel.name);
    entrar.onClick.SetBindingTarget(entrar.onClick.AddBinding("GameObject.SetActive", false, mostrarHud), canvasPlayer.name);
    entrar.onClick.SetBindingTarget(entrar.onClick.AddBinding("GameObject.SetActive", false, mostrarPad), pad.name);

    std::vector<engine::Button*> escolhas;
    for (int skin = 0; skin < kQtdSkins; ++skin) {
      engine::Button& b = NovoBotao(world_, painel, "BntSkin" + std::to_string(skin), Celula(kCimaEsquerda, skin, 1),
                                    "Estilo " + std::to_string(skin + 1));
      b.onClick.AddBinding("LojaDeRoupa.EscolherEstiloSkin", skin, Em(loja, &game::LojaDeRoupa::EscolherEstiloSkin));
      escolhas.push_back(&b);
    }
    for (int roupa = 0; roupa < kQtdRoupas; ++roupa) {
      engine::Button& b = NovoBotao(world_, painel, "BntRoupa" + std::to_string(roupa), Celula(kCimaEsquerda, roupa, 2),
                                    "Roupa " + std::to_string(roupa + 1));
      b.onClick.AddBinding("LojaDeRoupa.EscolherRoupaPersonagem", roupa,
                           Em(loja, &game::LojaDeRoupa::EscolherRoupaPersonagem));
      escolhas.push_back(&b);
    }

    // The clothes also go by page, under the buttons: it opens on the clothes worn, and after each
    // button it shows what the button chose (another skin has clothes of its own).
    const Caixa lugar = Celula(kCimaEsquerda, 0, 3, kTamanhoCarrossel);
    const engine::Ref<game::ScrollSnapRect> carrossel = &NovoCarrossel(
        world_, painel, FamiliaCarrossel::Roupa, PaginasCarrossel(FamiliaCarrossel::Roupa), lugar.ancora, lugar.posicao);
    for (engine::Button* b : escolhas) {
      const auto id = b->onClick.AddBinding("ScrollSnapRect.InitOficina", Em(carrossel, &game::ScrollSnapRect::InitOficina));
      b->onClick.SetBindingTarget(id, carrossel->gameObject().name);
    }

    engine::Button& fechar = NovoBotao(world_, painel, "BntFecharLoja", Celula(kCimaDireita, 0, 0), "Fechar");
    fechar.onClick.AddBinding("LojaDeRoupa.SairLojaRoupa", Em(loja, &game::LojaDeRoupa::SairLojaRoupa));
    fechar.onClick.SetBindingTarget(fechar.onClick.AddBinding("GameObject.SetActive", false, mostrar), painel.name);
    fechar.onClick.SetBindingTarget(fechar.onClick.AddBinding("GameObject.SetActive", true, mostrarHud), canvasPlayer.name);
    fechar.onClick.SetBindingTarget(fechar.onClick.AddBinding("GameObject.SetActive", true, mostrarPad), pad.name);
    painel.SetActive(false);
  }

  // Covers the opening; the hub shows it at start and hides it three seconds later.
  void Fade() {
    GameObject& canvas = NovoCanvas(world_, "CanvasFade", kOrdemFade);
    GameObject& fade = NovoPainel(world_, canvas, "Fade");
    // It only darkens the opening: the HUD under it works from the first frame.
    auto* imagem = fade.AddComponent<engine::Image>();
    imagem->color = engine::Color::Black();
    imagem->raycastTarget = false;
    hub_.fade = &fade;
  }

  engine::World& world_;
  GameController& hub_;
  game::FuncaoCarroUI* funcoes_ = nullptr;  // on the in-car HUD, filled as its controls are built
  GameObject* aceleradorNormal_ = nullptr;
  GameObject* aceleradorSlider_ = nullptr;
  GameObject* marchaUp_ = nullptr;
  GameObject* marchaDown_ = nullptr;
  engine::Slider* suspensaoFrente_ = nullptr;
  engine::Slider* suspensaoTras_ = nullptr;
};

}  // namespace

void MontarHudJogo(engine::World& world, game::GameController& hub) { MontadorHud(world, hub).Montar(); }

}  // namespace content
