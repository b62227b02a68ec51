#include "content/hud_jogo.hpp"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/carrossel.hpp"
#include "content/ui_builder.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "game/car/carro.hpp"
#include "game/character/loja_de_roupa.hpp"
#include "game/frontend/scroll_snap_rect.hpp"
#include "game/play/game_controller.hpp"
#include "game/save/save_controller.hpp"
#include "platform/vehicle/touch_controls.hpp"

namespace content {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using game::Carro;
using game::GameController;

constexpr int kQtdPortas = 4;   // doors and windows 1..4; the in-car HUD shows 3 and 4 on every car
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
    Loja(jogo, canvasPlayer, pad);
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

  // The in-car HUD; the hub hides it when it starts, the enter sequence shows it.
  void HudCarro(GameObject& canvas) {
    GameObject& painel = NovoPainel(world_, canvas, "CanvasCarro");
    hub_.canvasCarro = &painel;
    Regra(painel, "the player sits in a car");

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
    giroFlex.onClick.AddBinding("Carro.LigarGiroFlex", NoCarroAtual(&Carro::LigarGiroFlex));
    giroFlex.gameObject().SetActive(false);
    hub_.girFlexObj = &giroFlex.gameObject();

    Portas(painel);
    PortaMala(painel);
    Teto(painel);
    Vidros(painel);
    Luzes(painel);
    Pedais(painel);

    // The car camera's nearest third-person zoom, degrees of field of view.
    hub_.fovCameraPause = &NovoSlider(world_, painel, "FovCamera", Celula(kCimaDireita, 0, 5, {340, 40}), 30, 70, 50);
  }

  // The touch driving controls: steering bottom left, brake and gas bottom right, the gas as a
  // plain button or a gradual slider by the stored accelerator type.
  void Pedais(GameObject& painel) {
    GameObject& pedais = NovoPainel(world_, painel, "ControlesToque");
    struct Pedal {
      const char* nome;
      const char* legenda;
      Caixa caixa;
      platform::CarTouchButton::Role papel;
    };
    using Papel = platform::CarTouchButton::Role;
    const Pedal pedalList[] = {
        {"BntEsquerda", "<", Celula(kBaixoEsquerda, 0, 0), Papel::Left},
        {"BntDireita", ">", Celula(kBaixoEsquerda, 1, 0), Papel::Right},
        {"BntFreio", "Freio", Celula(kBaixoDireita, 1, 0), Papel::Brake},
        {"BntAcelerar", "Acelerar", Celula(kBaixoDireita, 0, 0), Papel::Gas},
    };
    auto* painelToque = pedais.AddComponent<platform::CarTouchPanel>();
    for (const Pedal& p : pedalList) {
      engine::Button& botao = NovoBotao(world_, pedais, p.nome, p.caixa, p.legenda);
      botao.gameObject().AddComponent<platform::CarTouchButton>()->role = p.papel;
      if (p.papel == Papel::Gas) painelToque->plainGas = &botao.gameObject();
    }
    painelToque->gradualGas =
        &NovoSlider(world_, pedais, "SlideAcelerador", Celula(kBaixoDireita, 0, 0, {80, 300}), 0, 1, 0);
    painelToque->acceleratorType = [] {
      const game::SaveController* save = game::SaveController::Instance();
      return save ? save->GetAcelerador() : platform::CarTouchPanel::kPlainGas;
    };
  }

  void Portas(GameObject& painel) {
    for (int porta = 1; porta <= kQtdPortas; ++porta)
      NovoBotao(world_, painel, "BntPorta" + std::to_string(porta), Celula(kCimaDireita, porta - 1, 0),
                "Porta " + std::to_string(porta))
          .onClick.AddBinding("Carro.AbrirFecharPortas", porta, NoCarroAtual(&Carro::AbrirFecharPortas));
    NovoBotao(world_, painel, "BntCapo", Celula(kCimaDireita, 0, 1), "Capo")
        .onClick.AddBinding("Carro.AbrirCapoCarro", NoCarroAtual(&Carro::AbrirCapoCarro));
    NovoBotao(world_, painel, "BntLimpador", Celula(kCimaDireita, 1, 1), "Limpador")
        .onClick.AddBinding("Carro.LigarLimpadorVidro", NoCarroAtual(&Carro::LigarLimpadorVidro));
  }

  // The trunk opening 0..1; shown from the start, as no button shows or hides it.
  void PortaMala(GameObject& painel) {
    engine::Slider& mala = NovoSlider(world_, painel, "SlidePortaMala", Celula(kCimaDireita, 2, 1, {340, 40}), 0, 1, 0);
    mala.onValueChanged.AddBinding("Carro.AbrirPortaMala", NoCarroAtual(&Carro::AbrirPortaMala));
    hub_.slideAbrirPortaMala = &mala;
    hub_.abrirSlidePortaMala = true;
  }

  // The roof parts. A car without one simply ignores its button.
  void Teto(GameObject& painel) {
    struct Parte {
      const char* objeto;
      const char* legenda;
      const char* rotulo;
      void (Carro::*operacao)();
      Ref<engine::Button> GameController::BntsCarro::*campo;
    };
    using B = GameController::BntsCarro;
    const std::array<Parte, 3> partes = {{
        {"BntLona", "Lona", "Carro.AbrirFecharLona", &Carro::AbrirFecharLona, &B::bntLona},
        {"BntTetoSolar", "Teto solar", "Carro.AbrirTetoSolar", &Carro::AbrirTetoSolar, &B::bntTetoSolar},
        {"BntCapota", "Capota", "Carro.AbrirCapota", &Carro::AbrirCapota, &B::bntCapota},
    }};
    for (int i = 0; i < static_cast<int>(partes.size()); ++i) {
      const Parte& p = partes[static_cast<std::size_t>(i)];
      engine::Button& botao = NovoBotao(world_, painel, p.objeto, Celula(kCimaDireita, i, 2), p.legenda);
      botao.onClick.AddBinding(p.rotulo, NoCarroAtual(p.operacao));
      hub_.bntsCarro.*p.campo = &botao;
    }
  }

  // Window n follows its slider: each change sends the slider's position with the window's number.
  void Vidros(GameObject& painel) {
    using S = GameController::SlideVidroCarro;
    constexpr std::array<Ref<engine::Slider> S::*, kQtdPortas> campos = {&S::VidroSliderFL, &S::VidroSliderFR,
                                                                        &S::VidroSliderRL, &S::VidroSliderRR};
    for (int vidro = 1; vidro <= kQtdPortas; ++vidro) {
      engine::Slider& slider = NovoSlider(world_, painel, "SlideVidro" + std::to_string(vidro),
                                          Celula(kCimaDireita, (vidro - 1) % 2 * 2, 3 + (vidro - 1) / 2, {340, 40}),
                                          0, 1, 0);
      const Ref<engine::Slider> posicao = &slider;
      slider.onValueChanged.AddBinding("Carro.RegularVidros", vidro, NoCarroAtual([posicao](Carro& carro, int n) {
                                         if (const engine::Slider* s = posicao.Get()) carro.RegularVidros(n, s->Value());
                                       }));
      hub_.slideVidroCarro.*campos[static_cast<std::size_t>(vidro - 1)] = &slider;
    }
  }

  // Neon and sound-system LED switches, above the steering buttons. Switching one on or off ends
  // its pulse or colour cycle.
  void Luzes(GameObject& painel) {
    NovoBotao(world_, painel, "BntNeon", Celula(kBaixoEsquerda, 0, 1), "Neon")
        .onClick.AddBinding("Carro.NeonCarro", NoCarroAtual([](Carro& carro) {
                              carro.NeonCarro(!carro.neonCarro.neonCarroLigado);
                              carro.neonCarro.oscNeonCarro = false;
                            }));
    NovoBotao(world_, painel, "BntNeonOsc", Celula(kBaixoEsquerda, 1, 1), "Neon pulsar")
        .onClick.AddBinding("Carro.OscilarNeonCarro", NoCarroAtual(&Carro::OscilarNeonCarro));
    NovoBotao(world_, painel, "BntLedSom", Celula(kBaixoEsquerda, 0, 2), "Led")
        .onClick.AddBinding("Carro.LedSomCarro", NoCarroAtual([](Carro& carro) {
                              carro.LedSomCarro(!carro.sonsCarro.ledSomCarroLigado);
                              carro.sonsCarro.rgbLedSom = false;
                            }));
    NovoBotao(world_, painel, "BntLedRGB", Celula(kBaixoEsquerda, 1, 2), "Led RGB")
        .onClick.AddBinding("Carro.LedRGBOnOff", NoCarroAtual(&Carro::LedRGBOnOff));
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
};

}  // namespace

void MontarHudJogo(engine::World& world, game::GameController& hub) { MontadorHud(world, hub).Montar(); }

}  // namespace content
