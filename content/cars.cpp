#include "content/cars.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/assets.hpp"
#include "content/engine_loops.hpp"
#include "content/roncos.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/lens_flare.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "game/audio/audio_source_get_spectrum_data_example.hpp"
#include "game/audio/componente_som.hpp"
#include "game/audio/mobile_rpm_from_vexo_v3.hpp"
#include "game/audio/mobile_set_rpm_to_slider.hpp"
#include "game/audio/motavox_mobile.hpp"
#include "game/car/carro.hpp"
#include "game/car/carros_skin_itens.hpp"
#include "game/car/eventos_carro_animacao.hpp"
#include "game/car/lens_flare_giro_flex.hpp"
#include "game/play/entrar_sair_carro.hpp"
#include "platform/shadow/blob_shadow.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "platform/vehicle/trailer_attach_point.hpp"
#include "platform/vehicle/wheel_collider.hpp"

namespace content {
namespace {

using engine::AnimatorParameterType;
using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Ref;
using engine::Texture;
using engine::Vector3;
using WheelType = platform::CarController::WheelType;

constexpr int kTamanhoSkin = 1024;
constexpr float kCapacidadeTanque = 60.0f;  // litres
constexpr float kTanqueInicial = 50.0f;     // litres in the tank of a new car

// What sets one car apart; everything else is built the same way for every car.
struct DescricaoCarro {
  std::string_view nome;
  int qtdPortas;  // 2 or 4; a car has as many side windows as doors
  bool portaMalaAbafaSom;
  bool temTetoSolar;
  bool temLona;
  bool temCapota;
  bool policia;   // skin 2 carries the police light bar
  int qtdAros;    // rim models
  int qtdSons;    // sound-system models, not counting the car without one
  int qtdRoncos;  // engine-roar variants
  int qtdForros;  // door-panel variants
  int rodaPadrao;
  int tamanhoPneu;
  float posRodaFrenteInit;
  float posRodaTrasInit;
  int roncoInicial;
  float tomMotor;    // the pitch of its engine note: below 1 deeper, above 1 higher
  float entreEixos;  // wheelbase, m
  float bitola;      // track width, m
  float suspensao;   // wheel-collider suspension travel, m
  WheelType tracao;
  int qtdSkins;      // body textures, entry 0 the plain paint: the menu shows a skin button for each
  std::array<Color, 3> coresLed;  // the LED cycle runs through them and back
};

// Index = idCarro. Cars 0, 2 and 8 have rows in the tarp table of the sound-system models, so their
// holders go up to the highest model that table names (16, 18 and 2). The two-cars easter egg draws
// among ids 0 to 8, so there are at least nine.
constexpr std::array<DescricaoCarro, 9> kCarros = {{
    {.nome = "Picape",
     .qtdPortas = 2,
     .portaMalaAbafaSom = false,  // an open bed: the music is never muffled
     .temTetoSolar = true,
     .temLona = true,
     .temCapota = true,
     .policia = false,
     .qtdAros = 8,
     .qtdSons = 16,
     .qtdRoncos = 4,
     .qtdForros = 3,
     .rodaPadrao = 2,
     .tamanhoPneu = 5,
     .posRodaFrenteInit = 0.1f,
     .posRodaTrasInit = 0.15f,
     .roncoInicial = 1,
     .tomMotor = 0.85f,
     .entreEixos = 3.1f,
     .bitola = 1.6f,
     .suspensao = 0.25f,
     .tracao = WheelType::RWD,
     .qtdSkins = 3,
     .coresLed = {Color::Red(), Color::Green(), Color::Blue()}},
    {.nome = "Sedan",
     .qtdPortas = 4,
     .portaMalaAbafaSom = true,
     .temTetoSolar = true,
     .temLona = false,
     .temCapota = false,
     .policia = true,
     .qtdAros = 10,
     .qtdSons = 8,
     .qtdRoncos = 3,
     .qtdForros = 5,
     .rodaPadrao = 0,
     .tamanhoPneu = 3,
     .posRodaFrenteInit = 0.0f,
     .posRodaTrasInit = 0.05f,
     .roncoInicial = 0,
     .tomMotor = 1.0f,
     .entreEixos = 2.7f,
     .bitola = 1.5f,
     .suspensao = 0.2f,
     .tracao = WheelType::FWD,
     .qtdSkins = 3,
     .coresLed = {Color::Blue(), Color(1, 0, 1), Color::Red()}},
    {.nome = "Hatch",
     .qtdPortas = 2,
     .portaMalaAbafaSom = true,
     .temTetoSolar = false,
     .temLona = false,
     .temCapota = false,
     .policia = false,
     .qtdAros = 6,
     .qtdSons = 18,
     .qtdRoncos = 5,
     .qtdForros = 4,
     .rodaPadrao = 4,
     .tamanhoPneu = 4,
     .posRodaFrenteInit = 0.2f,
     .posRodaTrasInit = 0.2f,
     .roncoInicial = 3,
     .tomMotor = 1.12f,
     .entreEixos = 2.45f,
     .bitola = 1.45f,
     .suspensao = 0.18f,
     .tracao = WheelType::FWD,
     .qtdSkins = 3,
     .coresLed = {Color(0, 1, 1), Color(1, 1, 0), Color(1, 0.5f, 0)}},
    {.nome = "SUV",
     .qtdPortas = 4,
     .portaMalaAbafaSom = true,
     .temTetoSolar = true,
     .temLona = false,
     .temCapota = false,
     .policia = false,
     .qtdAros = 7,
     .qtdSons = 10,
     .qtdRoncos = 3,
     .qtdForros = 3,
     .rodaPadrao = 1,
     .tamanhoPneu = 6,
     .posRodaFrenteInit = 0.1f,
     .posRodaTrasInit = 0.1f,
     .roncoInicial = 2,
     .tomMotor = 0.9f,
     .entreEixos = 2.8f,
     .bitola = 1.6f,
     .suspensao = 0.28f,
     .tracao = WheelType::AWD,
     .qtdSkins = 3,
     .coresLed = {Color::White(), Color::Blue(), Color::Green()}},
    {.nome = "Premium",
     .qtdPortas = 4,
     .portaMalaAbafaSom = true,
     .temTetoSolar = true,
     .temLona = false,
     .temCapota = false,
     .policia = false,
     .qtdAros = 9,
     .qtdSons = 12,
     .qtdRoncos = 4,
     .qtdForros = 5,
     .rodaPadrao = 3,
     .tamanhoPneu = 4,
     .posRodaFrenteInit = 0.05f,
     .posRodaTrasInit = 0.1f,
     .roncoInicial = 1,
     .tomMotor = 0.95f,
     .entreEixos = 2.9f,
     .bitola = 1.55f,
     .suspensao = 0.2f,
     .tracao = WheelType::RWD,
     .qtdSkins = 2,
     .coresLed = {Color(1, 0.5f, 0), Color::Red(), Color(1, 0, 1)}},
    {.nome = "Van",
     .qtdPortas = 4,
     .portaMalaAbafaSom = true,
     .temTetoSolar = false,
     .temLona = false,
     .temCapota = false,
     .policia = false,
     .qtdAros = 5,
     .qtdSons = 14,
     .qtdRoncos = 2,
     .qtdForros = 2,
     .rodaPadrao = 0,
     .tamanhoPneu = 5,
     .posRodaFrenteInit = 0.0f,
     .posRodaTrasInit = 0.0f,
     .roncoInicial = 0,
     .tomMotor = 0.88f,
     .entreEixos = 3.2f,
     .bitola = 1.65f,
     .suspensao = 0.22f,
     .tracao = WheelType::RWD,
     .qtdSkins = 2,
     .coresLed = {Color::Green(), Color(0, 1, 1), Color::Blue()}},
    {.nome = "Cupe",
     .qtdPortas = 2,
     .portaMalaAbafaSom = true,
     .temTetoSolar = false,
     .temLona = false,
     .temCapota = true,
     .policia = false,
     .qtdAros = 10,
     .qtdSons = 8,
     .qtdRoncos = 5,
     .qtdForros = 3,
     .rodaPadrao = 5,
     .tamanhoPneu = 3,
     .posRodaFrenteInit = 0.15f,
     .posRodaTrasInit = 0.2f,
     .roncoInicial = 4,
     .tomMotor = 1.08f,
     .entreEixos = 2.6f,
     .bitola = 1.5f,
     .suspensao = 0.15f,
     .tracao = WheelType::RWD,
     .qtdSkins = 3,
     .coresLed = {Color::Red(), Color(1, 1, 0), Color::White()}},
    {.nome = "Perua",
     .qtdPortas = 4,
     .portaMalaAbafaSom = false,  // the cargo space is open to the cabin
     .temTetoSolar = false,
     .temLona = false,
     .temCapota = false,
     .policia = false,
     .qtdAros = 6,
     .qtdSons = 10,
     .qtdRoncos = 3,
     .qtdForros = 4,
     .rodaPadrao = 2,
     .tamanhoPneu = 4,
     .posRodaFrenteInit = 0.05f,
     .posRodaTrasInit = 0.05f,
     .roncoInicial = 1,
     .tomMotor = 0.97f,
     .entreEixos = 2.75f,
     .bitola = 1.5f,
     .suspensao = 0.2f,
     .tracao = WheelType::FWD,
     .qtdSkins = 2,
     .coresLed = {Color::Blue(), Color::White(), Color(1, 0, 1)}},
    {.nome = "CabineDupla",
     .qtdPortas = 4,
     .portaMalaAbafaSom = false,  // an open bed under its tarp
     .temTetoSolar = false,
     .temLona = true,
     .temCapota = false,
     .policia = false,
     .qtdAros = 7,
     .qtdSons = 6,
     .qtdRoncos = 4,
     .qtdForros = 3,
     .rodaPadrao = 6,
     .tamanhoPneu = 7,
     .posRodaFrenteInit = 0.12f,
     .posRodaTrasInit = 0.18f,
     .roncoInicial = 2,
     .tomMotor = 0.82f,
     .entreEixos = 3.4f,
     .bitola = 1.7f,
     .suspensao = 0.3f,
     .tracao = WheelType::AWD,
     .qtdSkins = 3,
     .coresLed = {Color(1, 0.5f, 0), Color::Green(), Color::White()}},
}};

struct Parametro {
  std::string_view nome;
  AnimatorParameterType tipo;
};

// The body animator's parameters. Every car's controller declares all of them; a two-door car just
// has no layer that shows its rear doors and windows.
constexpr std::array<Parametro, 15> kParametrosCarroceria = {{
    {"portaFL", AnimatorParameterType::Bool},
    {"portaFR", AnimatorParameterType::Bool},
    {"portaRL", AnimatorParameterType::Bool},
    {"portaRR", AnimatorParameterType::Bool},
    {"mala", AnimatorParameterType::Float},
    {"capo", AnimatorParameterType::Bool},
    {"parabrisa", AnimatorParameterType::Bool},
    {"tetoSolar", AnimatorParameterType::Bool},
    {"capota", AnimatorParameterType::Bool},
    {"vidroFL", AnimatorParameterType::Float},
    {"vidroFR", AnimatorParameterType::Float},
    {"vidroRL", AnimatorParameterType::Float},
    {"vidroRR", AnimatorParameterType::Float},
    {"efeitoMudarRoda", AnimatorParameterType::Trigger},
    {"efeitoMudarSom", AnimatorParameterType::Trigger},
}};

// Rim size, offset and tyre width of one wheel.
constexpr std::array<Parametro, 3> kParametrosRoda = {{
    {"aro", AnimatorParameterType::Float},
    {"fora", AnimatorParameterType::Float},
    {"tala", AnimatorParameterType::Float},
}};

constexpr std::array<Parametro, 1> kParametrosLona = {{{"abrirLona", AnimatorParameterType::Bool}}};
constexpr std::array<Parametro, 1> kParametrosGiroFlex = {{{"giroflex", AnimatorParameterType::Trigger}}};

// ---- the body's clips ------------------------------------------------------------------------
// Lengths in seconds.
constexpr float kDuracaoPorta = 0.6f;
constexpr float kDuracaoCapo = 0.8f;
constexpr float kDuracaoTeto = 1.2f;       // sunroof and soft-top
constexpr float kDuracaoLona = 1.5f;
constexpr float kPassadaParabrisa = 1.0f;  // one sweep out and back
constexpr float kDuracaoEfeito = 0.5f;     // the garage's change effects
constexpr float kDuracaoFaixa = 1.0f;      // the rest states of the parts a slider moves

using Modo = engine::AnimatorConditionMode;

// A part that opens and closes on a bool: at rest closed, then an opening clip and a closing clip
// that each stay on their last pose. Either gives way at once to the other, so a door shut while
// still swinging open swings back from there.
struct AbreFecha {
  std::string camada;
  std::string parametro;
  std::string fechado;  // the rest state
  std::string abrir;
  std::string fechar;
  float duracao;
  // Sound events: as the opening starts (the latch) and as the closing ends (the slam). Empty: none.
  std::string_view aoAbrir = {};
  std::string_view aoFechar = {};
};

void AdicionarAbreFecha(engine::AnimatorController& c, const AbreFecha& p) {
  engine::AnimatorControllerLayer& camada = c.AddLayer(p.camada);
  camada.AddState(p.fechado, p.duracao);
  engine::AnimatorState& abrir = camada.AddState(p.abrir, p.duracao);
  if (!p.aoAbrir.empty()) abrir.AddEvent(std::string(p.aoAbrir), 0.0f);
  engine::AnimatorState& fechar = camada.AddState(p.fechar, p.duracao);
  if (!p.aoFechar.empty()) fechar.AddEvent(std::string(p.aoFechar), p.duracao);
  camada.AddTransition(p.fechado, p.abrir).AddCondition(Modo::If, p.parametro);
  camada.AddTransition(p.abrir, p.fechar).AddCondition(Modo::IfNot, p.parametro);
  camada.AddTransition(p.fechar, p.abrir).AddCondition(Modo::If, p.parametro);
}

// A part that follows a slider: its pose is the float itself, and the layer tells open (from
// `limiar` up) from closed. No sound: the car plays the trunk's itself.
void AdicionarFaixa(engine::AnimatorController& c, const std::string& camada, const std::string& parametro,
                    const std::string& fechado, const std::string& aberto, float limiar) {
  engine::AnimatorControllerLayer& l = c.AddLayer(camada);
  l.AddState(fechado, kDuracaoFaixa);
  l.AddState(aberto, kDuracaoFaixa);
  // Greater than the float just below the threshold is "at least the threshold".
  l.AddTransition(fechado, aberto)
      .AddCondition(Modo::Greater, parametro, std::nextafter(limiar, -std::numeric_limits<float>::infinity()));
  l.AddTransition(aberto, fechado).AddCondition(Modo::Less, parametro, limiar);
}

// The doors and side windows by the car's door numbers 1 to 4: front-left, front-right, rear-left,
// rear-right.
constexpr std::array<std::string_view, 4> kLados = {"FL", "FR", "RL", "RR"};

// One controller per car, for the parts that car has: its doors and windows, the trunk, the hood,
// the wiper, the sunroof or soft-top where it has one, and the garage's change effects. It declares
// every body parameter, so the operations of a part the car lacks (a two-door car's rear doors)
// set a value that nothing shows instead of warning.
Ref<engine::AnimatorController> ControladorCarroceria(engine::World& world, const DescricaoCarro& d) {
  const std::string nome = std::string(d.nome) + "_Carroceria";
  if (auto* pronto = world.FindAsset<engine::AnimatorController>(nome)) return pronto;
  auto* c = world.CreateAsset<engine::AnimatorController>(nome);
  for (const Parametro& p : kParametrosCarroceria) c->AddParameter(std::string(p.nome), p.tipo);

  const std::size_t qtdPortas = d.qtdPortas == 4 ? 4 : 2;
  for (std::size_t i = 0; i < qtdPortas; ++i) {
    const std::string lado(kLados[i]);
    AdicionarAbreFecha(*c, {"Porta" + lado, "porta" + lado, "Porta" + lado + "Fechada", "AbrirPorta" + lado,
                            "FecharPorta" + lado, kDuracaoPorta, "AbrirPortaCarro", "FecharPortaCarro"});
  }
  for (std::size_t i = 0; i < qtdPortas; ++i) {
    const std::string lado(kLados[i]);
    // Window position 0 is shut; any opening at all counts as open.
    AdicionarFaixa(*c, "Vidro" + lado, "vidro" + lado, "Vidro" + lado + "Fechado", "Vidro" + lado + "Aberto",
                   std::numeric_limits<float>::denorm_min());
  }
  AdicionarFaixa(*c, "Mala", "mala", "MalaFechada", "MalaAberta", game::Carro::kMalaAberta);
  AdicionarAbreFecha(*c, {"Capo", "capo", "CapoFechado", "AbrirCapo", "FecharCapo", kDuracaoCapo});
  if (d.temTetoSolar)
    AdicionarAbreFecha(*c, {"TetoSolar", "tetoSolar", "TetoSolarFechado", "AbrirTetoSolar", "FecharTetoSolar",
                            kDuracaoTeto});
  if (d.temCapota)
    AdicionarAbreFecha(*c, {"Capota", "capota", "CapotaFechada", "AbrirCapota", "FecharCapota", kDuracaoTeto});

  // The wiper sweeps while it runs and, switched off, ends its sweep before it parks.
  engine::AnimatorControllerLayer& parabrisa = c->AddLayer("Parabrisa");
  parabrisa.AddState("ParabrisaParado", kPassadaParabrisa);
  parabrisa.AddState("ParabrisaLigado", kPassadaParabrisa, true);
  parabrisa.AddTransition("ParabrisaParado", "ParabrisaLigado").AddCondition(Modo::If, "parabrisa");
  parabrisa.AddTransition("ParabrisaLigado", "ParabrisaParado").AddCondition(Modo::IfNot, "parabrisa").SetExitTime(1.0f);

  // Each change in the garage plays its effect from the start, and its sound with it. A change
  // asked for while the same effect runs plays once that one ends, so none is lost.
  engine::AnimatorControllerLayer& efeitos = c->AddLayer("Efeitos");
  efeitos.AddState("SemEfeito", kDuracaoEfeito);
  efeitos.AddState("EfeitoMudarRoda", kDuracaoEfeito).AddEvent("SomEfeitoRodas", 0.0f);
  efeitos.AddState("EfeitoMudarSom", kDuracaoEfeito).AddEvent("SomEfeitoSom", 0.0f);
  efeitos.AddAnyStateTransition("EfeitoMudarRoda").AddCondition(Modo::If, "efeitoMudarRoda");
  efeitos.AddAnyStateTransition("EfeitoMudarSom").AddCondition(Modo::If, "efeitoMudarSom");
  efeitos.AddTransition("EfeitoMudarRoda", "SemEfeito").SetExitTime(1.0f);
  efeitos.AddTransition("EfeitoMudarSom", "SemEfeito").SetExitTime(1.0f);
  return c;
}

// The tarp rolls open and shut on its own animator.
Ref<engine::AnimatorController> ControladorLona(engine::World& world) {
  if (auto* pronto = world.FindAsset<engine::AnimatorController>("Lona")) return pronto;
  auto* c = world.CreateAsset<engine::AnimatorController>("Lona");
  for (const Parametro& p : kParametrosLona) c->AddParameter(std::string(p.nome), p.tipo);
  AdicionarAbreFecha(*c, {"Lona", "abrirLona", "LonaFechada", "AbrirLona", "FecharLona", kDuracaoLona});
  return c;
}

// The materials every car shares; each renderer paints its own copies.
struct MateriaisCarros {
  Ref<Material> corCarro, corVidro, retrovisor, farol, interior;
  Ref<Material> corRoda, pneu, disco;
  Ref<Material> corCaixa, corCorneta, corTwister, altoFalante, acabamentoCaixa, ledSom;
  Ref<Material> forro, adesivo, giroFlex;

  static MateriaisCarros Obter(engine::World& world) {
    auto m = [&world](const char* nome) { return FindOrCreateAsset<Material>(world, nome); };
    MateriaisCarros out{
        .corCarro = m("CorCarro"),
        .corVidro = m("CorVidro"),
        .retrovisor = m("RetrovisorFuncional"),
        .farol = m("Farol"),
        .interior = m("Interior"),
        .corRoda = m("CorRoda"),
        .pneu = m("Pneu"),
        .disco = m("DiscoFreio"),
        .corCaixa = m("CorCaixa"),
        .corCorneta = m("CorCorneta"),
        .corTwister = m("CorTwister"),
        .altoFalante = m("AltoFalante"),
        .acabamentoCaixa = m("AcabamentoCaixa"),
        .ledSom = m("LedSom"),
        .forro = m("ForroPorta"),
        .adesivo = m("AdesivoEasterEgg"),
        .giroFlex = m("GiroFlex"),
    };
    out.corCarro->SetFloat("_Glossiness", 1.0f);
    out.corCarro->SetFloat("_Metallic", 0.3f);
    out.corVidro->color = Color(0, 0, 0, 0.5f);
    out.corRoda->SetFloat("_Glossiness", 0.0f);
    out.corRoda->SetFloat("_Metallic", 0.0f);
    out.pneu->color = Color(0.08f, 0.08f, 0.08f);
    out.ledSom->color = Color::Black();  // an LED that is not installed shows black
    return out;
  }
};

// The body's sounds, shared by every car: doors, trunk, and the change effects the garage plays.
struct SonsCarros {
  Ref<engine::AudioClip> abrirPorta, fecharPorta, abrirPortaMala, fecharPortaMala;
  std::vector<Ref<engine::AudioClip>> mudarRoda, mudarCaixaSom;

  static SonsCarros Obter(engine::World& world) {
    auto clip = [&world](const std::string& nome) { return FindOrCreateAsset<engine::AudioClip>(world, nome); };
    SonsCarros out{
        .abrirPorta = clip("AbrirPortaCarro"),
        .fecharPorta = clip("FecharPortaCarro"),
        .abrirPortaMala = clip("AbrirPortaMalaCarro"),
        .fecharPortaMala = clip("FecharPortaMalaCarro"),
        .mudarRoda = {},
        .mudarCaixaSom = {},
    };
    // As many of each change sound as the player draws from.
    using Eventos = game::EventosCarroAnimacao;
    for (int i = 0; i < Eventos::kSorteioSomMudarRoda; ++i) out.mudarRoda.emplace_back(clip(Numerado("MudarRoda", i)));
    for (int i = 0; i < Eventos::kSorteioSomMudarCaixaSom; ++i)
      out.mudarCaixaSom.emplace_back(clip(Numerado("MudarCaixaSom", i)));
    return out;
  }
};

engine::Animator* Animar(GameObject& go, std::span<const Parametro> parametros) {
  auto* animator = go.AddComponent<engine::Animator>();
  for (const Parametro& p : parametros) animator->AddParameter(std::string(p.nome), p.tipo);
  return animator;
}

engine::Animator* Animar(GameObject& go, const Ref<engine::AnimatorController>& controlador) {
  auto* animator = go.AddComponent<engine::Animator>();
  animator->runtimeAnimatorController = controlador;
  return animator;
}

template <class R>
R* Renderizar(GameObject& go, std::initializer_list<Ref<Material>> materiais) {
  auto* renderer = go.AddComponent<R>();
  renderer->sharedMaterials.assign(materiais);
  return renderer;
}

engine::SkinnedMeshRenderer* RenderizarMalha(GameObject& go, std::string malha,
                                             std::initializer_list<Ref<Material>> materiais) {
  auto* renderer = Renderizar<engine::SkinnedMeshRenderer>(go, materiais);
  renderer->sharedMesh = std::move(malha);
  return renderer;
}

engine::Light* Luz(GameObject& go, Color cor, float intensidade, bool acesa) {
  auto* luz = go.AddComponent<engine::Light>();
  luz->color = cor;
  luz->intensity = intensidade;
  luz->SetEnabled(acesa);
  return luz;
}

// Builds one car's tree under the template's root.
class MontadorCarro {
 public:
  // The controllers of the body and of the tarp.
  struct Controladores {
    Ref<engine::AnimatorController> carroceria, lona;
  };

  MontadorCarro(engine::World& world, const DescricaoCarro& descricao, int idCarro, const MateriaisCarros& materiais,
                const SonsCarros& sons, const std::vector<Ref<Texture>>& skins, const Controladores& controladores)
      : world_(world),
        d_(descricao),
        idCarro_(idCarro),
        m_(materiais),
        sons_(sons),
        skins_(skins),
        controladores_(controladores) {}

  void Montar(GameObject& raiz) {
    raiz.layer = kLayerCarro;
    // The controller first: the car takes it from its own object when it wakes.
    controle_ = raiz.AddComponent<platform::CarController>();
    controle_->wheelTypeChoise = d_.tracao;
    controle_->fuelTankCapacity = kCapacidadeTanque;
    controle_->fuelTank = kTanqueInicial;
    // The garage stops the engine; the player drives out with a press of the gas.
    controle_->autoStartEngine = true;
    // The wheels and every collider below the root join this body.
    controle_->EnsureBody();
    carro_ = raiz.AddComponent<game::Carro>();
    carro_->carro.idCarro = idCarro_;
    carro_->carro.carroMenu = false;
    carro_->carro.portaMalaAbafaSom = d_.portaMalaAbafaSom;
    carro_->initCarro = {.corCarro = Color::Red(),
                         .corRoda = Color::White(),
                         .corNeon = Color::Red(),
                         .corLedSom = Color::Red(),
                         .corFarol = Color::White()};

    Carroceria(raiz);
    Rodas(raiz);
    Farois(raiz);
    Portas(raiz);
    Sons(raiz);
    FontesDoPacote(raiz);
    Roncos(raiz);
    Cabine(raiz);
    Extras(raiz);
    if (d_.policia) GiroFlex(raiz);
    Acessorios(raiz);
  }

 private:
  GameObject& Filho(GameObject& pai, std::string nome, Vector3 posicao = {}) {
    GameObject* go = world_.CreateGameObject(std::move(nome), &pai.transform());
    go->layer = kLayerCarro;
    go->transform().localPosition = posicao;
    return *go;
  }

  float Frente() const { return d_.entreEixos / 2; }
  float Lado() const { return d_.bitola / 2; }

  void Carroceria(GameObject& raiz) {
    GameObject& corpo = Filho(raiz, "Carroceria");
    // Paint, glass and mirror are found by name, so the order here is the mesh's own.
    carro_->carro.skinnedMeshRendererCarro = RenderizarMalha(
        corpo, std::string(d_.nome) + "_Carroceria", {m_.interior, m_.corCarro, m_.corVidro, m_.farol, m_.retrovisor});
    carro_->carro.animatorCarro = Animar(corpo, controladores_.carroceria);
    SonsCarroceria(corpo);

    GameObject& colisor = Filho(raiz, "ColisorCarro", {0, 0.7f, 0});
    colisor.tag = "ColisorCarro";
    // From bumper to bumper and from above the wheels' rest to the roof, so the wheels alone touch
    // the road.
    colisor.AddComponent<engine::BoxCollider>()->size = Vector3(d_.bitola, 1.0f, d_.entreEixos + 1.6f);
    GameObject& interagir = Filho(raiz, "CarroInteragir", {0, 0.7f, 0});
    interagir.tag = "CarroInteragir";

    game::Carro::CarroSkin& skin = carro_->carroSkin;
    skin.skinsTextura = skins_;
    skin.policia = d_.policia;
  }

  // The body's clips call the door and change sounds by message on the animator's object, so the
  // sound player sits there. Its source starts off: the player switches it on itself.
  void SonsCarroceria(GameObject& corpo) {
    auto* fonte = corpo.AddComponent<engine::AudioSource>();
    fonte->playOnAwake = false;
    fonte->SetEnabled(false);
    auto* eventos = corpo.AddComponent<game::EventosCarroAnimacao>();
    eventos->abrirPortaCarro = sons_.abrirPorta;
    eventos->fecharPortaCarro = sons_.fecharPorta;
    eventos->abrirPortaMalaCarro = sons_.abrirPortaMala;
    eventos->fecharPortaMalaCarro = sons_.fecharPortaMala;
    eventos->somMudarRoda = sons_.mudarRoda;
    eventos->somMudarCaixaSom = sons_.mudarCaixaSom;
    carro_->eventosCarroAnimacao = eventos;
  }

  void Rodas(GameObject& raiz) {
    const auto medida = carro_->tamanhoRodas.MedidaDoTamanho(d_.tamanhoPneu);
    game::Carro::Rodas& rodas = carro_->rodas;
    rodas.tamanhoPneu = d_.tamanhoPneu;
    rodas.rodaPadrao = d_.rodaPadrao;
    rodas.rodaSelecionada = d_.rodaPadrao;
    rodas.qtdRodasCarro = d_.qtdAros - 1;
    rodas.posRodaFrenteInit = d_.posRodaFrenteInit;
    rodas.posRodaTrasInit = d_.posRodaTrasInit;
    rodas.tamanhoRoda = medida->tamanhoRoda;
    rodas.tamanhoRodaColl = medida->tamanhoRodaColl;

    struct Canto {
      const char* nome;
      float x, z;
      bool frente;
      Ref<GameObject> game::Carro::Rodas::*roda;
      Ref<platform::WheelCollider> platform::CarController::*colisor;
    };
    const std::array<Canto, 4> cantos = {{
        {"FL", -Lado(), Frente(), true, &game::Carro::Rodas::FL, &platform::CarController::frontLeftWheelCollider},
        {"FR", Lado(), Frente(), true, &game::Carro::Rodas::FR, &platform::CarController::frontRightWheelCollider},
        {"RL", -Lado(), -Frente(), false, &game::Carro::Rodas::RL, &platform::CarController::rearLeftWheelCollider},
        {"RR", Lado(), -Frente(), false, &game::Carro::Rodas::RR, &platform::CarController::rearRightWheelCollider},
    }};

    GameObject& holderRodas = Filho(raiz, "Rodas");
    GameObject& holderColisores = Filho(raiz, "ColisoresRodas");
    for (const Canto& c : cantos) {
      const Vector3 posicao(c.x, medida->tamanhoRodaColl, c.z);
      GameObject& roda = Filho(holderRodas, std::string("Roda") + c.nome, posicao);
      rodas.*c.roda = &roda;

      // Child 0 is the rim holder; the rim choice walks only its first qtdRodasCarro + 1 children.
      GameObject& aros = Filho(roda, "Aros");
      aros.transform().localScale = Vector3(medida->tamanhoRoda, medida->tamanhoRoda, medida->tamanhoRoda);
      engine::Animator* animator = Animar(aros, kParametrosRoda);
      animator->SetFloat("fora", c.frente ? d_.posRodaFrenteInit : d_.posRodaTrasInit);
      for (int a = 0; a < d_.qtdAros; ++a) {
        GameObject& aro = Filho(aros, Numerado("Aro", a));
        RenderizarMalha(aro, Numerado("Aro", a), {m_.pneu, m_.corRoda});
        aro.SetActive(a == d_.rodaPadrao);
      }
      GameObject& disco = Filho(aros, "DiscoFreio");
      Renderizar<engine::MeshRenderer>(disco, {m_.disco});

      GameObject& colisorGo = Filho(holderColisores, std::string("Colisor") + c.nome, posicao);
      auto* colisor = colisorGo.AddComponent<platform::WheelCollider>();
      colisor->radius = medida->tamanhoRodaColl;
      colisor->suspensionDistance = d_.suspensao;
      controle_->*c.colisor = colisor;
    }
  }

  void Farois(GameObject& raiz) {
    GameObject& farois = Filho(raiz, "Farois");
    for (const auto& [nome, x] : {std::pair{"FarolL", -1.0f}, std::pair{"FarolR", 1.0f}}) {
      GameObject& farol = Filho(farois, nome, {x * Lado() * 0.7f, 0.7f, Frente() + 0.8f});
      controle_->headLights.push_back(Luz(farol, Color::White(), 2.0f, false));  // off until the low beams
    }
    controle_->headlightsColor = Color::White();

    GameObject& neon = Filho(raiz, "Neon", {0, 0.1f, 0});
    // The pulse runs the intensity between 20 and 100.
    carro_->neonCarro.neon = Luz(neon, Color::Red(), 20.0f, false);
  }

  void Portas(GameObject& raiz) {
    game::Carro::Portas& portas = carro_->portas;
    portas.qtdPortas = d_.qtdPortas;
    portas.qtdVidros = d_.qtdPortas;
    portas.qtdForros = d_.qtdForros - 1;

    struct Lugar {
      const char* porta;
      const char* colisor;
      const char* forros;
      float x, z;
      Ref<GameObject> game::Carro::Portas::*refPorta;
      Ref<GameObject> game::Carro::Portas::*refColisor;
      Ref<GameObject> game::Carro::Portas::*refForros;
    };
    using P = game::Carro::Portas;
    const float dianteira = d_.qtdPortas == 4 ? 0.35f : 0.1f;
    std::vector<Lugar> lugares = {
        {"PortaL", "ColPortaFL", "ForrosL", -Lado(), dianteira, &P::portaL, &P::colPortaFL, &P::forrosL},
        {"PortaR", "ColPortaFR", "ForrosR", Lado(), dianteira, &P::portaR, &P::colPortaFR, &P::forrosR},
    };
    if (d_.qtdPortas == 4) {
      lugares.push_back({"PortaL02", "ColPortaRL", "ForrosL02", -Lado(), -0.6f, &P::portaL02, &P::colPortaRL, &P::forrosL02});
      lugares.push_back({"PortaR02", "ColPortaRR", "ForrosR02", Lado(), -0.6f, &P::portaR02, &P::colPortaRR, &P::forrosR02});
    }

    GameObject& holderPortas = Filho(raiz, "Portas");
    // The panels sit at the doors but outside them; the look's first load parents them to their doors.
    GameObject& holderForros = Filho(raiz, "Forros");
    for (const Lugar& l : lugares) {
      const Vector3 posicao(l.x, 0.8f, l.z);
      GameObject& porta = Filho(holderPortas, l.porta, posicao);
      portas.*l.refPorta = &porta;
      GameObject& colisor = Filho(porta, l.colisor);
      colisor.SetActive(false);  // a door's collider is on only while it is open
      portas.*l.refColisor = &colisor;

      GameObject& forros = Filho(holderForros, l.forros, posicao);
      for (int f = 0; f < d_.qtdForros; ++f) {
        GameObject& forro = Filho(forros, Numerado("Forro", f));
        Renderizar<engine::MeshRenderer>(forro, {m_.forro});
        forro.SetActive(f == 0);
      }
      portas.*l.refForros = &forros;
    }
  }

  void Sons(GameObject& raiz) {
    game::Carro::Sons& sons = carro_->sonsCarro;
    GameObject& holder = Filho(raiz, "Sons", {0, 0.6f, -Frente() * 0.55f});
    sons.sons = &holder;
    sons.qtdSons = d_.qtdSons;
    sons.duracao = 2.0f;
    sons.gradientRGBledSom = engine::Gradient::FromKeys(
        {{d_.coresLed[0], 0.0f}, {d_.coresLed[1], 0.5f}, {d_.coresLed[2], 1.0f}});

    Filho(holder, "SemSom").AddComponent<game::ComponenteSom>()->semSom = true;  // model 0: no sound system
    for (int k = 1; k <= d_.qtdSons; ++k) {
      GameObject& modelo = Filho(holder, Numerado("Som", k));
      // Every box can be repainted; the speakers it carries differ from model to model.
      auto* componente = modelo.AddComponent<game::ComponenteSom>();
      componente->corCaixa = true;
      componente->corCorneta = k % 2 == 1;
      componente->corTwister = k % 3 == 0;
      componente->TexturaFundoAltoFalante = k % 2 == 0;
      GameObject& caixa = Filho(modelo, "Caixa");
      RenderizarMalha(caixa, Numerado("CaixaSom", k),
                      {m_.corCaixa, m_.acabamentoCaixa, m_.corCorneta, m_.corTwister, m_.altoFalante});
      GameObject& led = Filho(modelo, "Led");
      Renderizar<engine::MeshRenderer>(led, {m_.ledSom})->SetEnabled(false);
      GameObject& luz = Filho(led, "LuzLed", {0, 0.2f, 0});
      Luz(luz, Color::Black(), 1.5f, false);
      // The woofer's cone, after the box and the LED strip that the car finds by their place: it
      // follows the music's bass where the realistic speaker is on.
      Filho(modelo, "ConeAltoFalante", {0, 0.1f, 0.12f}).AddComponent<game::AudioSourceGetSpectrumDataExample>();
      modelo.SetActive(false);
    }
  }

  // The vehicle package's own engine sound, as the package lays it out: its takes on the controller
  // and a source for each under "All Audio Sources". The driving feed of the roar variants clears
  // them when it starts, so only the synthesiser is ever heard.
  void FontesDoPacote(GameObject& raiz) {
    controle_->engineClipHigh = EngineLoopClip(world_, EngineLoop::HighOn);
    controle_->engineClipIdle = EngineLoopClip(world_, EngineLoop::Idle);
    controle_->engineClipHighOff = EngineLoopClip(world_, EngineLoop::HighOff);
    GameObject& todas = Filho(raiz, "All Audio Sources");
    const std::array<std::pair<const char*, engine::Ref<engine::AudioClip>>, 4> fontes = {{
        {"Engine Sound High AudioSource", controle_->engineClipHigh},
        {"Engine Sound High Off AudioSource", controle_->engineClipHighOff},
        {"Engine Sound Idle AudioSource", controle_->engineClipIdle},
        {"Reverse Sound AudioSource", EngineLoopClip(world_, EngineLoop::Reversing)},
    }};
    for (const auto& [nome, take] : fontes) {
      auto* fonte = Filho(todas, nome).AddComponent<engine::AudioSource>();
      fonte->clip = take;
      fonte->loop = true;
      // The stand-in package never plays them itself.
      fonte->playOnAwake = false;
    }
  }

  void Roncos(GameObject& raiz) {
    game::Carro::Ronco& ronco = carro_->ronco;
    GameObject& holder = Filho(raiz, "Roncos", {0, 0.5f, Frente()});
    ronco.roncos = &holder;
    ronco.qtdRoncos = d_.qtdRoncos - 1;
    ronco.roncoInicial = d_.roncoInicial;
    ronco.roncoSelecionado = d_.roncoInicial;
    for (int r = 0; r < d_.qtdRoncos; ++r) {
      GameObject& variante = Filho(holder, Numerado("Ronco", r));
      // Higher variants are the tuned engines. Their ratio 1 is the controller's limiter, which the
      // driving bridge hands them as their maximum.
      VestirRonco(world_, *variante.AddComponent<game::Motavox_mobile>(), d_.tomMotor, r, d_.qtdRoncos,
                  controle_->maxEngineRPM);
      // Driving feeds the synthesiser; the garage's roar test swaps in the simulated engine.
      variante.AddComponent<game::Mobile_RPMFromVexo_V3>();
      variante.AddComponent<game::MobileSetRPMToSlider>()->SetEnabled(false);
      variante.SetActive(r == d_.roncoInicial);
    }
  }

  // Chassis, seats and the points the seated character's hands and feet go to (left-hand drive).
  void Cabine(GameObject& raiz) {
    GameObject& chassi = Filho(raiz, "Chassi");
    carro_->chassiCarro = &chassi;
    GameObject& banco = Filho(chassi, "PosPlayerDentro", {-0.4f, 0.5f, 0});
    carro_->player.posPlayerDentro = &banco.transform();
    GameObject& fora = Filho(raiz, "PosPlayerFora", {-Lado() - 0.6f, 0, 0.2f});
    carro_->player.posPlayerFora = &fora.transform();

    // The driver-door zone: the character standing in it may get in.
    GameObject& zona = Filho(raiz, "ZonaPortaMotorista", {-Lado() - 0.6f, 0.9f, 0.2f});
    auto* gatilho = zona.AddComponent<engine::BoxCollider>();
    gatilho->isTrigger = true;
    gatilho->size = Vector3(1.2f, 1.8f, 1.4f);
    zona.AddComponent<game::EntrarSairCarro>();
    // The same place seen by the walking character: no dancing at the car's door.
    GameObject& semDanca = Filho(fora, "Pos_Player_Fora", {0, 0.9f, 0});
    auto* zonaFora = semDanca.AddComponent<engine::BoxCollider>();
    zonaFora->isTrigger = true;
    zonaFora->size = Vector3(1.2f, 1.8f, 1.4f);

    struct Ponto {
      const char* nome;
      Vector3 posicao;
      Ref<GameObject> game::Carro::IK::*ref;
    };
    using I = game::Carro::IK;
    const std::array<Ponto, 8> pontos = {{
        {"HandIKL", {-0.6f, 0.95f, 0.45f}, &I::HandIKL},
        {"HandPoleL", {-0.75f, 0.8f, 0.2f}, &I::HandPoleL},
        {"HandIKR", {-0.2f, 0.95f, 0.45f}, &I::HandIKR},
        {"HandPoleR", {-0.05f, 0.8f, 0.2f}, &I::HandPoleR},
        {"LegIKL", {-0.5f, 0.25f, 0.9f}, &I::LegIKL},
        {"LegPoleL", {-0.5f, 0.7f, 0.6f}, &I::LegPoleL},
        {"LegIKR", {-0.3f, 0.25f, 0.9f}, &I::LegIKR},
        {"LegPoleR", {-0.3f, 0.7f, 0.6f}, &I::LegPoleR},
    }};
    GameObject& ik = Filho(chassi, "IK");
    for (const Ponto& p : pontos) carro_->ik.*p.ref = &Filho(ik, p.nome, p.posicao);
  }

  void Extras(GameObject& raiz) {
    game::Carro::ExtraCarro& extra = carro_->extraCarro;
    extra.temTetoSolar = d_.temTetoSolar;
    extra.temLona = d_.temLona;
    extra.temCapota = d_.temCapota;
    if (d_.temTetoSolar) {
      GameObject& teto = Filho(raiz, "TetoSolar", {0, 1.45f, 0});
      Renderizar<engine::MeshRenderer>(teto, {m_.corVidro});
    }
    if (d_.temLona) {
      GameObject& lona = Filho(raiz, "Lona", {0, 1.0f, -Frente()});
      extra.lonaAnimator = Animar(lona, controladores_.lona);
      GameObject& colisor = Filho(lona, "ColisorLona");
      colisor.SetActive(false);  // on only while the tarp is open
      extra.boxColiderLona = &colisor;
    }
    if (d_.temCapota) {
      GameObject& capota = Filho(raiz, "Capota", {0, 1.4f, 0});
      GameObject& colisor = Filho(capota, "ColisorCapota");
      extra.colisorCapota = &colisor;  // the soft-top starts closed, so its collider is on
    }
  }

  // Skin 2's police light bar. Its holder stays on so that scene controls can reach it.
  void GiroFlex(GameObject& raiz) {
    GameObject& holder = Filho(raiz, "SkinItens");
    GameObject& barra = Filho(holder, "GiroFlex", {0, 1.5f, 0});
    Renderizar<engine::MeshRenderer>(barra, {m_.giroFlex});
    engine::Animator* animator = Animar(barra, kParametrosGiroFlex);
    auto* giroFlex = barra.AddComponent<game::LensFlareGiroFlex>();
    GameObject& vermelho = Filho(barra, "FlareVermelho", {-0.4f, 0.1f, 0});
    GameObject& azul = Filho(barra, "FlareAzul", {0.4f, 0.1f, 0});
    for (auto [go, cor] : {std::pair{&vermelho, Color::Red()}, std::pair{&azul, Color::Blue()}}) {
      auto* flare = go->AddComponent<engine::LensFlare>();
      flare->color = cor;
      flare->brightness = 0.4f;
      (go == &vermelho ? giroFlex->lensFlare01 : giroFlex->lensFlare02) = flare;
    }
    barra.SetActive(false);  // shown by skin 2 only

    auto* itens = holder.AddComponent<game::CarrosSkinItens>();
    itens->skinItem = &barra;
    itens->animatorSkinItem = animator;
    itens->policia = true;
    carro_->carroSkin.skinItem = &barra;
    carro_->carroSkin.animatorSkinItem = animator;
  }

  void Acessorios(GameObject& raiz) {
    GameObject& engate = Filho(raiz, "Engate", {0, 0.45f, -(Frente() + 1.1f)});
    engate.tag = "EngateCarro";
    carro_->carro.engateTransform = &engate.transform();
    // The ball a trailer's tongue meets: it tells the trailer that the car has backed up to it, and
    // it is the car's attach point for the hitch itself. Small, and clear of the body behind the
    // bumper, so that it meets nothing but a trailer's tongue.
    auto* bola = engate.AddComponent<engine::SphereCollider>();
    bola->isTrigger = true;
    bola->radius = 0.2f;
    engate.AddComponent<platform::TrailerAttachPoint>();

    // The working mirror renders the road behind; it is on only in realistic-mirror mode.
    GameObject& retrovisor = Filho(raiz, "Retrovisor", {0, 1.2f, 0.4f});
    auto* camera = retrovisor.AddComponent<engine::Camera>();
    camera->fieldOfView = 40.0f;
    camera->farClipPlane = 150.0f;
    camera->aspect = 3.0f;
    retrovisor.SetActive(false);
    carro_->carro.retrovisor = &retrovisor;

    GameObject& adesivo = Filho(raiz, "AdesivoEasterEgg", {-Lado() - 0.01f, 0.9f, -0.5f});
    Renderizar<engine::MeshRenderer>(adesivo, {m_.adesivo});
    adesivo.SetActive(false);  // a trigger zone of the map shows it
    carro_->carro.adesivoEasterEgg = &adesivo;

    GameObject& sombra = Filho(raiz, "Sombra", {0, 2.0f, 0});
    carro_->sombra.sombraCarro = &sombra.transform();
    carro_->sombra.projetorSombra = sombra.AddComponent<platform::BlobShadowProjector>();
    carro_->sombra.scriptSombra = sombra.AddComponent<platform::ShadowTextureRenderer>();
  }

  engine::World& world_;
  const DescricaoCarro& d_;
  int idCarro_;
  const MateriaisCarros& m_;
  const SonsCarros& sons_;
  const std::vector<Ref<Texture>>& skins_;
  const Controladores& controladores_;
  platform::CarController* controle_ = nullptr;
  game::Carro* carro_ = nullptr;
};

}  // namespace

void RegisterCars(engine::World& world) {
  const MateriaisCarros materiais = MateriaisCarros::Obter(world);
  const SonsCarros sons = SonsCarros::Obter(world);
  const Ref<engine::AnimatorController> lona = ControladorLona(world);
  for (std::size_t id = 0; id < kCarros.size(); ++id) {
    const DescricaoCarro& descricao = kCarros[id];
    const std::string nome(descricao.nome);
    // Entry 0 is the plain body; the car paints it and shows no texture, the menu only counts it.
    std::vector<Ref<Texture>> skins;
    for (int s = 0; s < descricao.qtdSkins; ++s)
      skins.emplace_back(FindOrCreateAsset<Texture>(world, nome + Numerado("_Skin", s), kTamanhoSkin, kTamanhoSkin));
    const MontadorCarro::Controladores controladores{.carroceria = ControladorCarroceria(world, descricao),
                                                     .lona = lona};
    world.RegisterTemplate(
        std::string(kCarrosPath) + nome,
        [&world, &descricao, id = static_cast<int>(id), materiais, sons, skins, controladores](GameObject& raiz) {
          MontadorCarro(world, descricao, id, materiais, sons, skins, controladores).Montar(raiz);
        });
  }
}

const std::vector<std::string>& CarNames() {
  static const std::vector<std::string> nomes = [] {
    std::vector<std::string> out;
    for (const DescricaoCarro& d : kCarros) out.emplace_back(d.nome);
    return out;
  }();
  return nomes;
}

MaisItensCarros MaisItensPorCarro() {
  MaisItensCarros mais;
  for (const DescricaoCarro& d : kCarros) {
    mais.rodas = std::max(mais.rodas, d.qtdAros);
    mais.sons = std::max(mais.sons, d.qtdSons + 1);
    mais.forros = std::max(mais.forros, d.qtdForros);
    mais.roncos = std::max(mais.roncos, d.qtdRoncos);
  }
  return mais;
}

const std::vector<platform::CarTemplate>& CarTemplates() {
  static const std::vector<platform::CarTemplate> modelos = [] {
    std::vector<platform::CarTemplate> out;
    for (const std::string& nome : CarNames()) out.push_back({std::string(kCarrosPath) + nome});
    return out;
  }();
  return modelos;
}

}  // namespace content
