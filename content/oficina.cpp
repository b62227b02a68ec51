#include "content/oficina.hpp"

#include <array>
#include <string>

#include "content/objetos_cena.hpp"
#include "content/ui_builder.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "game/audio/car_simulator.hpp"
#include "game/audio/testar_roncos.hpp"
#include "game/car/carro.hpp"
#include "game/car/suspensao_ar.hpp"
#include "game/car/texturas_som.hpp"
#include "game/frontend/eventos_cenas.hpp"
#include "game/frontend/oficina.hpp"
#include "game/frontend/oficina_entrar.hpp"
#include "game/play/atualizar_slides_carro.hpp"
#include "game/play/game_controller.hpp"
#include "game/save/save_controller.hpp"

namespace content {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Slider;
using engine::Vector3;
using game::Oficina;

// Off the road, beside the second lamp post, on open ground, and roomy: a car braking as it drives
// in comes to rest inside (the engine stops at the edge, the brakes hold without it).
constexpr Vector3 kPosicaoOficina{20, 0, 40};
constexpr Vector3 kTamanhoZona{16, 4, 10};
constexpr int kOrdemOficina = 5;  // over the play HUD

// The panel's controls in two columns at the top middle of the screen, clear of the in-car HUD at
// the corners, then a row of buttons under them.
constexpr float kLarguraSlider = 340;
Caixa Slot(int coluna, int linha) {
  return {.ancora = {0.5f, 1.0f},
          .posicao = {(coluna == 0 ? -1.0f : 1.0f) * (kLarguraSlider / 2 + 20), -(110.0f + 60.0f * static_cast<float>(linha))},
          .tamanho = {kLarguraSlider, 40}};
}
Caixa Botao(int coluna, int linha) {
  return {.ancora = {0.5f, 1.0f},
          .posicao = {-270.0f + 180.0f * static_cast<float>(coluna), -(110.0f + 60.0f * 8 + 100.0f * static_cast<float>(linha))},
          .tamanho = {160, 80}};
}

// A slider bound to an operation that reads it.
struct SliderOficina {
  const char* nome;
  const char* rotulo;
  void (Oficina::*operacao)(const Slider&);
  float minimo, maximo, valor;
};

class MontadorOficina {
 public:
  MontadorOficina(engine::World& world, game::GameController& hub) : world_(world), hub_(hub) {}

  ControlesOficina Montar() {
    GameObject& canvas = NovoCanvas(world_, "CanvasOficina", kOrdemOficina);
    GameObject& painel = NovoPainel(world_, canvas, std::string(kPainelOficina));
    Regra(painel, "the car stands in the garage zone");
    c_.painel = &painel;
    // Beside the panel, not on it: the controller must be found and started while the panel is
    // hidden too.
    oficina_ = Novo(world_, "Oficina").AddComponent<Oficina>();
    c_.oficina = oficina_.Get();
    NovoTexto(world_, painel, "Titulo", {.ancora = {0.5f, 1.0f}, .posicao = {0, -50}, .tamanho = {600, 60}}, "Oficina", 48);

    Sliders(painel);
    Botoes(painel);
    // Over the whole panel and drawing nothing, so they take no press until something is built in them.
    c_.carrosseis = &NovoPainel(world_, painel, "Carrosseis");
    c_.seletores = &NovoPainel(world_, painel, "Seletores");
    Zona(painel);
    painel.SetActive(false);
    return c_;
  }

 private:
  Slider& NovoSliderOficina(GameObject& painel, const SliderOficina& s, Caixa caixa) {
    Slider& slider = NovoSlider(world_, painel, s.nome, caixa, s.minimo, s.maximo, s.valor);
    const Ref<Slider> este = &slider;
    const Ref<Oficina> oficina = oficina_;
    const auto operacao = s.operacao;
    slider.onValueChanged.AddBinding(s.rotulo, [oficina, este, operacao](float) {
      Oficina* o = oficina.Get();
      const Slider* sl = este.Get();
      if (o && sl) (o->*operacao)(*sl);
    });
    return slider;
  }

  void Sliders(GameObject& painel) {
    // The air suspension hisses as the suspension sliders move; AtualizarSlidesCarro keeps it quiet
    // while it sets them.
    GameObject& ar = Novo(world_, "SuspensaoAr", &painel);
    auto* fonte = ar.AddComponent<engine::AudioSource>();
    fonte->playOnAwake = false;
    const Ref<game::SuspensaoAr> suspensaoAr = ar.AddComponent<game::SuspensaoAr>();
    suspensaoAr->audiSource = fonte;

    // Width, rim size and offsets are the wheel animators' blend 0..1; suspension travel in metres
    // (0.3 when nothing is stored); camber in degrees, negative leaning the tops in.
    using O = Oficina;
    const std::array<SliderOficina, 8> rodas = {{
        {"SlideTalaRoda", "Oficina.TalaRodaCarro", &O::TalaRodaCarro, 0, 1, 0},
        {"SlideTamanhoAro", "Oficina.TamanhoAroCarro", &O::TamanhoAroCarro, 0, 1, 0},
        {"SlideRodaFrente", "Oficina.PosicaoRodaCarroFrente", &O::PosicaoRodaCarroFrente, 0, 1, 0},
        {"SlideRodaTras", "Oficina.PosicaoRodaCarroTras", &O::PosicaoRodaCarroTras, 0, 1, 0},
        {"SlideSuspensaoFrente", "Oficina.SetFrontSuspension", &O::SetFrontSuspension, 0.05f, 0.5f, 0.3f},
        {"SlideSuspensaoTras", "Oficina.SetRearSuspension", &O::SetRearSuspension, 0.05f, 0.5f, 0.3f},
        {"SlideCambagemFrente", "Oficina.SetFrontCambers", &O::SetFrontCambers, -10, 10, 0},
        {"SlideCambagemTras", "Oficina.SetRearCambers", &O::SetRearCambers, -10, 10, 0},
    }};
    std::array<Slider*, 8> s{};
    for (std::size_t i = 0; i < rodas.size(); ++i)
      s[i] = &NovoSliderOficina(painel, rodas[i], Slot(0, static_cast<int>(i)));
    for (Slider* suspensao : {s[4], s[5]})
      suspensao->onValueChanged.AddBinding("SuspensaoAr.TocarSomSuspensao", [suspensaoAr](float) {
        if (game::SuspensaoAr* a = suspensaoAr.Get()) a->TocarSomSuspensao();
      });

    const std::array<SliderOficina, 4> cores = {{
        {"SlideMetalCarro", "Oficina.MudarMetalicCorCarro", &O::MudarMetalicCorCarro, 0, 1, 0},
        {"SlideBrilhoCarro", "Oficina.MudarSmoothnesCorCarro", &O::MudarSmoothnesCorCarro, 0, 1, 0},
        {"SlideMetalRoda", "Oficina.MudarMetalicRoda", &O::MudarMetalicRoda, 0, 1, 0},
        {"SlideBrilhoRoda", "Oficina.MudarSmoothnes", &O::MudarSmoothnes, 0, 1, 0},
    }};
    std::array<Slider*, 4> c{};
    for (std::size_t i = 0; i < cores.size(); ++i)
      c[i] = &NovoSliderOficina(painel, cores[i], Slot(1, static_cast<int>(i)));
    c_.metalCarro = c[0];
    c_.brilhoCarro = c[1];
    c_.metalRoda = c[2];
    c_.brilhoRoda = c[3];

    Slider& mala = NovoSlider(world_, painel, "SlideMalaOficina", Slot(1, 4), 0, 1, 0);
    mala.onValueChanged.AddBinding("Oficina.AbrirPortaMala", [o = oficina_](float) {
      if (Oficina* of = o.Get()) of->AbrirPortaMala();
    });
    oficina_->slideAbrirPortaMala = &mala;

    // The panel opens on the stored wheel, suspension and camber of the car and skin of the moment.
    atualizar_ = painel.AddComponent<game::AtualizarSlidesCarro>();
    atualizar_->suspencao_bool = atualizar_->cambagem_bool = atualizar_->tamanhoAroCarro_bool = atualizar_->posRoda = true;
    atualizar_->suspencao = {.audioSourceSuspensaoAr = fonte, .suspFrente = s[4], .suspTras = s[5]};
    atualizar_->cambagem = {.cambagemFrente = s[6], .cambagemTras = s[7]};
    atualizar_->tamanhoAroCarro = {.tamanhoAroCarro = s[1]};
    atualizar_->posRodaCarro = {.rodaFrente = s[2], .rodaTras = s[3]};
    atualizar_->talaRoda = {.talaRoda = s[0]};
  }

  void Botoes(GameObject& painel) {
    const Ref<Oficina> oficina = oficina_;
    engine::Toggle& portas = NovoToggle(world_, painel, "TogglePortasOficina", Botao(0, 0), "Portas");
    portas.onValueChanged.AddBinding("Oficina.AbrirFecharTodasPortas", Em(oficina, &Oficina::AbrirFecharTodasPortas));

    // The kits: installed or removed, then the in-car LED and neon buttons follow the store.
    ledSom_ = &NovoToggle(world_, painel, "ToggleLedSom", Botao(1, 0), "Kit LED");
    ledSom_->onValueChanged.AddBinding("Oficina.InstalarLedSom", Em(oficina, &Oficina::InstalarLedSom));
    neon_ = &NovoToggle(world_, painel, "ToggleNeon", Botao(2, 0), "Kit neon");
    neon_->onValueChanged.AddBinding("Oficina.InstalarNeon", Em(oficina, &Oficina::InstalarNeon));
    for (engine::Toggle* kit : {ledSom_.Get(), neon_.Get()})
      kit->onValueChanged.AddBinding("Oficina.VerificarLedeEoNeon", [oficina](bool) {
        if (Oficina* o = oficina.Get()) o->VerificarLedeEoNeon();
      });

    // The roar test: the switch swaps the roar variants' feeds and runs the engine; the button beside
    // it carries the simulated engine the test feeds read.
    engine::Toggle& ronco = NovoToggle(world_, painel, "ToggleTestarRonco", Botao(3, 0), "Testar ronco");
    ronco.onValueChanged.AddBinding("Oficina.TestarRoncoMoto", Em(oficina, &Oficina::TestarRoncoMoto));
    oficina_->toggleTestarRonco = &ronco;
    ronco.gameObject().AddComponent<game::TestarRoncos>();
    engine::Button& acelerar = NovoBotao(world_, painel, "bntTestarRonco", Botao(4, 0), "Acelerar");
    acelerar.gameObject().AddComponent<game::CarSimulator>();
    oficina_->bntTestarRonco = &acelerar.gameObject();

    // Each texture button moves its part of the sound box on to the next texture; only those the
    // fitted model has are shown.
    struct Textura {
      const char* nome;
      const char* legenda;
      game::TexturasSom::Parte parte;
      Ref<GameObject> Oficina::*campo;
      int game::Carro::Sons::*indice;
    };
    using S = game::Carro::Sons;
    const std::array<Textura, 4> texturas = {{
        {"bntCorCaixa", "Caixa", game::TexturasSom::kCaixa, &Oficina::bntCorCaixa, &S::numTexturaCorCaixa},
        {"bntCorCorneta", "Corneta", game::TexturasSom::kCorneta, &Oficina::bntCorCorneta, &S::numTexturaCorCorneta},
        {"bntCorTwister", "Twister", game::TexturasSom::kTwister, &Oficina::bntCorTwister, &S::numTexturaCorTwister},
        {"bntCorAltoFalante", "Alto-falante", game::TexturasSom::kAltoFalante, &Oficina::bntCorAltoFalante,
         &S::numTexturaAltoFalante},
    }};
    for (int i = 0; i < static_cast<int>(texturas.size()); ++i) {
      const Textura& t = texturas[static_cast<std::size_t>(i)];
      engine::Button& botao = NovoBotao(world_, painel, t.nome, Botao(i, 1), t.legenda);
      const auto parte = t.parte;
      const auto indice = t.indice;
      botao.onClick.AddBinding("Carro.MudarTexturaSomCarro", [parte, indice] {
        game::Carro* carro = game::Carro::Instance();
        const game::TexturasSom* lista = game::TexturasSom::Instance();
        if (!carro || !lista || lista->MaiorIndice(parte) < 0) return;
        const int proxima = (carro->sonsCarro.*indice + 1) % (lista->MaiorIndice(parte) + 1);
        carro->MudarTexturaSomCarro(proxima, game::TexturasSom::kNomesPartes[static_cast<std::size_t>(parte)]);
      });
      oficina_.Get()->*t.campo = &botao.gameObject();
    }

    // The in-car HUD's LED and neon buttons, shown only with their kit stored.
    if (GameObject* hud = hub_.canvasCarro.Get()) {
      if (engine::Transform* led = hud->transform().Find("BntLedSom")) oficina_->bntLedSom = &led->gameObject();
      if (engine::Transform* neon = hud->transform().Find("BntNeon")) oficina_->bntNeonCarro = &neon->gameObject();
    }
  }

  // The zone: the panel's trigger first, so the panel is up before the zone's events set it.
  void Zona(GameObject& painel) {
    GameObject& zona = Novo(world_, std::string(kZonaOficina), nullptr, kPosicaoOficina);
    zona.layer = kLayerZonas;
    auto* colisor = zona.AddComponent<engine::BoxCollider>();
    colisor->size = kTamanhoZona;
    colisor->center = Vector3(0, kTamanhoZona.y / 2, 0);
    colisor->isTrigger = true;
    zona.AddComponent<game::OficinaEntrar>()->painelOficina = &painel;

    auto* eventos = zona.AddComponent<game::EventosCenas>();
    eventos->oficinaCarroEposto = true;
    const Ref<Oficina> oficina = oficina_;
    const Ref<game::AtualizarSlidesCarro> atualizar = atualizar_;
    const Ref<engine::Toggle> ledSom = ledSom_, neon = neon_;
    eventos->EnterEvent.AddBinding("Oficina.EntrarOficina", [oficina] {
      if (Oficina* o = oficina.Get()) o->EntrarOficina();
    });
    eventos->EnterEvent.AddBinding("AtualizarSlidesCarro.AtualizarSlides", [atualizar] {
      if (game::AtualizarSlidesCarro* a = atualizar.Get()) a->AtualizarSlides();
    });
    // The kit switches show what is stored for this car, without installing anything again.
    eventos->EnterEvent.AddBinding("Toggle.SetIsOnWithoutNotify", [ledSom, neon] {
      const game::Carro* carro = game::Carro::Instance();
      const game::SaveController* save = game::SaveController::Instance();
      if (!carro || !save) return;
      const int id = carro->carro.idCarro;
      if (engine::Toggle* t = ledSom.Get()) t->SetIsOnWithoutNotify(save->GetPecaBool(id, save->pecaCarro.ledSom));
      if (engine::Toggle* t = neon.Get()) t->SetIsOnWithoutNotify(save->GetPecaBool(id, save->pecaCarro.neon));
    });
    eventos->EnterEvent.AddBinding("Oficina.VerificarLedeEoNeon", [oficina] {
      if (Oficina* o = oficina.Get()) o->VerificarLedeEoNeon();
    });
    eventos->EnterEvent.AddBinding("Oficina.AtivarModificadoresSom", [oficina] {
      if (Oficina* o = oficina.Get()) o->AtivarModificadoresSom();
    });
    eventos->ExitEvent.AddBinding("Oficina.SairOficina", [oficina] {
      if (Oficina* o = oficina.Get()) o->SairOficina();
    });
  }

  engine::World& world_;
  game::GameController& hub_;
  ControlesOficina c_;
  Ref<Oficina> oficina_;
  Ref<game::AtualizarSlidesCarro> atualizar_;
  Ref<engine::Toggle> ledSom_;
  Ref<engine::Toggle> neon_;
};

}  // namespace

ControlesOficina MontarOficina(engine::World& world, game::GameController& hub) {
  return MontadorOficina(world, hub).Montar();
}

}  // namespace content
