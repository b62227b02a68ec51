#include "content/oficina.hpp"

#include <array>
#include <string>

#include "content/carrossel.hpp"
#include "content/objetos_cena.hpp"
#include "content/seletor_cor.hpp"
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
#include "game/frontend/abas.hpp"
#include "game/frontend/eventos_cenas.hpp"
#include "game/frontend/oficina.hpp"
#include "game/frontend/oficina_entrar.hpp"
#include "game/frontend/scroll_snap_rect.hpp"
#include "game/play/atualizar_slides_carro.hpp"
#include "game/play/game_controller.hpp"
#include "game/save/save_controller.hpp"

namespace content {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Slider;
using engine::Vector2;
using engine::Vector3;
using game::Oficina;

// Off the road, beside the second lamp post, on open ground, and roomy: a car braking as it drives
// in comes to rest inside (the engine stops at the edge, the brakes hold without it).
constexpr Vector3 kPosicaoOficina{20, 0, 40};
constexpr Vector3 kTamanhoZona{16, 4, 10};
constexpr int kOrdemOficina = 5;  // over the play HUD

// The panel lives in the free middle of the screen: a column 600 units wide between the in-car
// HUD's corner grids (three cells of the left ones, four of the top right one), from under the
// HUD's two rows at the top middle (the time of day, the filter, the map) down to the bottom edge.
// A row of tabs at its top; under it one tab's controls at a time, so the garage needs no more room
// than its biggest group.
constexpr float kCentroColuna = -90;  // from the middle of the screen
constexpr float kTopoAbas = 220;
constexpr Vector2 kTamanhoAba{95, 50};
constexpr float kTopoGrupo = kTopoAbas + kTamanhoAba.y + 15;  // where a tab's controls begin, from the top
constexpr Vector2 kTamanhoSlider{340, 40};
constexpr Vector2 kTamanhoSliderPar{280, 40};  // two side by side
constexpr Vector2 kTamanhoBotao{160, 80};
constexpr float kPassoCarrossel = kTamanhoCarrossel.y + 5;
constexpr float kTopoSeletores = kTopoGrupo + 105;  // the colour pickers' opening buttons, their panel under them
constexpr Vector2 kTamanhoAbrir{130, 60};

// `tamanho` big, its top `topo` units under the top of the screen, `dx` from the column's middle.
Caixa NaColuna(float topo, Vector2 tamanho, float dx = 0) {
  return {.ancora = {0.5f, 1.0f}, .posicao = {kCentroColuna + dx, -(topo + tamanho.y / 2)}, .tamanho = tamanho};
}
// The n-th of `quantos` side by side, centred in the column, `passo` apart.
float Lado(int n, int quantos, float passo) { return (static_cast<float>(n) - static_cast<float>(quantos - 1) / 2) * passo; }

// The tabs, in the order of their buttons.
enum Aba { kAbaRodas, kAbaSuspensao, kAbaPintura, kAbaSom, kAbaCaixa, kAbaLuzes, kQtdAbas };
struct DadosAba {
  const char* nome;
  const char* legenda;
};
constexpr std::array<DadosAba, kQtdAbas> kAbas = {{{"AbaRodas", "Rodas"},
                                                   {"AbaSuspensao", "Suspensao"},
                                                   {"AbaPintura", "Pintura"},
                                                   {"AbaSom", "Som"},
                                                   {"AbaCaixa", "Caixa de som"},
                                                   {"AbaLuzes", "Luzes"}}};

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
    Regra(painel, "the car stands in the garage zone with the player in it");
    c_.painel = &painel;
    // Beside the panel, not on it: the controller must be found and started while the panel is
    // hidden too.
    oficina_ = Novo(world_, "Oficina").AddComponent<Oficina>();
    c_.oficina = oficina_.Get();

    abas_ = painel.AddComponent<game::Abas>();
    abas_->abas.resize(kQtdAbas);
    Sliders(painel);
    Botoes(painel);
    // Over the whole panel and drawing nothing, so they take only the presses of what is built in them.
    c_.carrosseis = &NovoPainel(world_, painel, "Carrosseis");
    Carrosseis(*c_.carrosseis);
    c_.seletores = &NovoPainel(world_, painel, "Seletores");
    Seletores(*c_.seletores);
    BotoesAbas(painel);
    abas_->Mostrar(kAbaRodas);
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
    {
      // The wheels' four in the wheel tab, the suspension's and camber's in the suspension tab.
      const int n = static_cast<int>(i % 4);
      s[i] = &NovoSliderOficina(painel, rodas[i], NaColuna(kTopoGrupo + 50.0f * static_cast<float>(n), kTamanhoSlider));
      NaAba(i < 4 ? kAbaRodas : kAbaSuspensao, s[i]->gameObject());
    }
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
    {
      // The paint's pair over the rims' pair, metal on the left.
      const float topo = kTopoGrupo + 50.0f * static_cast<float>(i / 2);
      c[i] = &NovoSliderOficina(painel, cores[i], NaColuna(topo, kTamanhoSliderPar, Lado(static_cast<int>(i % 2), 2, 300)));
      NaAba(kAbaPintura, c[i]->gameObject());
    }
    c_.metalCarro = c[0];
    c_.brilhoCarro = c[1];
    c_.metalRoda = c[2];
    c_.brilhoRoda = c[3];

    Slider& mala = NovoSlider(world_, painel, "SlideMalaOficina", NaColuna(kTopoGrupo + 50.0f * 4, kTamanhoSlider), 0, 1, 0);
    NaAba(kAbaSuspensao, mala.gameObject());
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
    engine::Toggle& portas =
        NovoToggle(world_, painel, "TogglePortasOficina", NaColuna(kTopoGrupo + 50.0f * 5, kTamanhoBotao), "Portas");
    NaAba(kAbaSuspensao, portas.gameObject());
    portas.onValueChanged.AddBinding("Oficina.AbrirFecharTodasPortas", Em(oficina, &Oficina::AbrirFecharTodasPortas));

    // The kits: installed or removed, then the in-car LED and neon buttons follow the store.
    ledSom_ = &NovoToggle(world_, painel, "ToggleLedSom", NaColuna(kTopoGrupo, kTamanhoBotao, Lado(0, 2, 180)), "Kit LED");
    NaAba(kAbaLuzes, ledSom_->gameObject());
    ledSom_->onValueChanged.AddBinding("Oficina.InstalarLedSom", Em(oficina, &Oficina::InstalarLedSom));
    neon_ = &NovoToggle(world_, painel, "ToggleNeon", NaColuna(kTopoGrupo, kTamanhoBotao, Lado(1, 2, 180)), "Kit neon");
    NaAba(kAbaLuzes, neon_->gameObject());
    neon_->onValueChanged.AddBinding("Oficina.InstalarNeon", Em(oficina, &Oficina::InstalarNeon));
    for (engine::Toggle* kit : {ledSom_.Get(), neon_.Get()})
      kit->onValueChanged.AddBinding("Oficina.VerificarLedeEoNeon", [oficina](bool) {
        if (Oficina* o = oficina.Get()) o->VerificarLedeEoNeon();
      });

    // The roar test: the switch swaps the roar variants' feeds and runs the engine; the button beside
    // it carries the simulated engine the test feeds read.
    // Under the sound tab's three carousels.
    const float topoRonco = kTopoGrupo + 3 * kPassoCarrossel + 5;
    engine::Toggle& ronco =
        NovoToggle(world_, painel, "ToggleTestarRonco", NaColuna(topoRonco, kTamanhoBotao, Lado(0, 2, 180)), "Testar ronco");
    NaAba(kAbaSom, ronco.gameObject());
    ronco.onValueChanged.AddBinding("Oficina.TestarRoncoMoto", Em(oficina, &Oficina::TestarRoncoMoto));
    oficina_->toggleTestarRonco = &ronco;
    ronco.gameObject().AddComponent<game::TestarRoncos>();
    engine::Button& acelerar =
        NovoBotao(world_, painel, "bntTestarRonco", NaColuna(topoRonco, kTamanhoBotao, Lado(1, 2, 180)), "Acelerar");
    NaAba(kAbaSom, acelerar.gameObject());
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
    // The tab shows their holder, the garage shows each button by the model fitted.
    GameObject& grupo = NovoPainel(world_, painel, "TexturasSom");
    NaAba(kAbaCaixa, grupo);
    for (int i = 0; i < static_cast<int>(texturas.size()); ++i) {
      const Textura& t = texturas[static_cast<std::size_t>(i)];
      engine::Button& botao = NovoBotao(world_, grupo, t.nome, NaColuna(kTopoGrupo, {135, 60}, Lado(i, 4, 145)), t.legenda);
      const auto parte = t.parte;
      const auto indice = t.indice;
      botao.onClick.AddBinding("Carro.MudarTexturaSomCarro", [parte, indice] {
        game::Carro* carro = game::Carro::Instance();
        const game::TexturasSom* lista = game::TexturasSom::Instance();
        const int proxima = carro && lista ? lista->ProximaTextura(parte, carro->sonsCarro.*indice) : -1;
        if (proxima < 0) return;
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

  // Shown with their tab.
  void NaAba(Aba aba, GameObject& go) { abas_->abas[static_cast<std::size_t>(aba)].emplace_back(&go); }

  // The models with the wheels and the sound, the sound box's textures in a tab of their own, each
  // group down the column under the tab's other controls.
  void Carrosseis(GameObject& lugar) {
    struct Onde {
      Aba aba;
      float topo;
    };
    const std::array<Onde, kFamiliasOficina.size()> onde = {{
        {kAbaRodas, kTopoGrupo + 205},                    // rims, under the four wheel sliders
        {kAbaRodas, kTopoGrupo + 205 + kPassoCarrossel},  // wheel sizes
        {kAbaSom, kTopoGrupo},                            // sound systems
        {kAbaSom, kTopoGrupo + kPassoCarrossel},          // door panels
        {kAbaSom, kTopoGrupo + 2 * kPassoCarrossel},      // roars
        {kAbaCaixa, kTopoGrupo + 70},                     // the four textures, under their buttons
        {kAbaCaixa, kTopoGrupo + 70 + kPassoCarrossel},
        {kAbaCaixa, kTopoGrupo + 70 + 2 * kPassoCarrossel},
        {kAbaCaixa, kTopoGrupo + 70 + 3 * kPassoCarrossel},
    }};
    LugaresCarrosseis lugares{};
    for (std::size_t i = 0; i < onde.size(); ++i)
      lugares[i] = {NaColuna(onde[i].topo, kTamanhoCarrossel).ancora, NaColuna(onde[i].topo, kTamanhoCarrossel).posicao};
    const auto carrosseis = MontarCarrosseisOficina(world_, lugar, lugares);
    for (std::size_t i = 0; i < carrosseis.size(); ++i)
      if (carrosseis[i]) NaAba(onde[i].aba, carrosseis[i]->gameObject());
  }

  // Paint and rims beside their metal and gloss sliders, which those two pickers load; glass, neon,
  // LED and headlights with the light kits. A picker opens under its row of opening buttons, and
  // closes when the tab changes.
  void Seletores(GameObject& lugar) {
    LugaresSeletores lugares;
    const Caixa painel = NaColuna(kTopoSeletores + kTamanhoAbrir.y + 10, kTamanhoSeletor);
    lugares.painel = painel;
    for (std::size_t i = 0; i < kAlvosCor.size(); ++i) {
      const bool pintura = kAlvosCor[i] == AlvoCor::Pintura || kAlvosCor[i] == AlvoCor::Roda;
      const int n = pintura ? static_cast<int>(i) : static_cast<int>(i) - 2;
      lugares.abrir[i] = NaColuna(kTopoSeletores, kTamanhoAbrir, Lado(n, pintura ? 2 : 4, 140));
    }
    const SeletoresOficina seletores = MontarSeletoresOficina(world_, lugar, {c_.metalCarro, c_.brilhoCarro},
                                                              {c_.metalRoda, c_.brilhoRoda}, lugares);
    for (std::size_t i = 0; i < kAlvosCor.size(); ++i) {
      const bool pintura = kAlvosCor[i] == AlvoCor::Pintura || kAlvosCor[i] == AlvoCor::Roda;
      if (seletores.abrir[i]) NaAba(pintura ? kAbaPintura : kAbaLuzes, *seletores.abrir[i]);
      abas_->fecharAoTrocar.push_back(seletores.paineis[i]);
    }
  }

  void BotoesAbas(GameObject& painel) {
    const Ref<game::Abas> abas = abas_;
    for (int i = 0; i < kQtdAbas; ++i) {
      const DadosAba& a = kAbas[static_cast<std::size_t>(i)];
      NovoBotao(world_, painel, a.nome, NaColuna(kTopoAbas, kTamanhoAba, Lado(i, kQtdAbas, kTamanhoAba.x + 5)), a.legenda)
          .onClick.AddBinding("Abas.Mostrar", i, Em(abas, &game::Abas::Mostrar));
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
  Ref<game::Abas> abas_;
};

}  // namespace

ControlesOficina MontarOficina(engine::World& world, game::GameController& hub) {
  return MontadorOficina(world, hub).Montar();
}

}  // namespace content
