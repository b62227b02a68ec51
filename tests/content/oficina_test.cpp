#include "content/oficina.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "content/content.hpp"
#include "content/mapa_novo.hpp"
#include "content/seletor_cor.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/ui_events.hpp"
#include "engine/ui/widget_registry.hpp"
#include "game/ads/admob_ads.hpp"
#include "engine/audio/audio_system.hpp"
#include "game/audio/car_simulator.hpp"
#include "game/audio/mobile_rpm_from_vexo_v3.hpp"
#include "game/audio/motavox_mobile.hpp"
#include "game/car/carro.hpp"
#include "game/frontend/oficina.hpp"
#include "game/frontend/oficina_entrar.hpp"
#include "game/save/save_controller.hpp"
#include "platform/vehicle/car_camera.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "tests/content/controles_cena.hpp"
#include "tests/engine/audio/audio_test_signals.hpp"

namespace content {
namespace {

using engine::GameObject;
using game::Carro;

// The map opened on a store written first, its banner on show, and the car put down where a
// test wants it (the car drives there in the program; here it is placed, as a respawn would).
class OficinaMapaTest : public ::testing::Test {
 public:
  OficinaMapaTest() { RegisterAll(world); }
  ~OficinaMapaTest() override {
    platform::CarCamera::onViewChanged = nullptr;
    platform::CarCamera::isTopCamera = false;
  }

  void Abrir(const std::function<void(game::SaveController&)>& gravar = {}) {
    if (gravar) {
      GameObject* go = world.CreateGameObject("SaveTemporario");
      gravar(*go->AddComponent<game::SaveController>());
      world.DestroyImmediate(go);
    }
    ASSERT_TRUE(world.LoadScene(kMapaNovo));
    world.RunFor(1.0);  // the banner fills; the car settles
    carro = Carro::Instance();
    ASSERT_NE(carro, nullptr);
    ads = world.FindObjectOfType<game::AdmobAds>();
    ASSERT_NE(ads, nullptr);
    ASSERT_EQ(ads->Banner(), game::AdmobAds::BannerState::Shown);
    const game::OficinaEntrar* gatilho = world.FindObjectOfType<game::OficinaEntrar>();
    ASSERT_NE(gatilho, nullptr);
    zona = &gatilho->gameObject();
    EXPECT_EQ(zona->name, kZonaOficina);
    painel = gatilho->painelOficina.Get();
    ASSERT_NE(painel, nullptr);
    EXPECT_EQ(painel->name, kPainelOficina);
    Sentar();
  }

  // The driving example's walk from the spawn to the driver door, then in: the panel is for a
  // seated player.
  void Sentar() {
    ASSERT_TRUE(test::EntrarNoCarroDoMapa(world, 3.5f));
    ASSERT_TRUE(carro->carro.playerDentroCarro);
  }

  void Por(const engine::Vector3& onde) {
    carro->transform().SetPositionAndRotation(onde + engine::Vector3(0, 0.3f, 0), carro->transform().Rotation());
    world.RunFor(0.5);
  }
  void Entrar() { Por(zona->transform().Position()); }
  void Sair() { Por(zona->transform().Position() + engine::Vector3(0, 0, 30)); }

  GameObject* Painel() const { return painel; }
  // The garage panel's tab ("Rodas", "Som"...): its controls come on screen.
  bool Aba(const std::string& nome) {
    const bool tocou = engine::WidgetRegistry::PressByName("Aba" + nome);
    world.Step(0.02f);
    return tocou;
  }
  game::Oficina& Oficina() const { return *game::Oficina::Instance(); }
  platform::CarController& Controle() const { return *carro->carro.vexoCarScript; }

  engine::LogCapture log;
  engine::World world;
  Carro* carro = nullptr;
  game::AdmobAds* ads = nullptr;
  GameObject* zona = nullptr;
  GameObject* painel = nullptr;
};

TEST_F(OficinaMapaTest, TheZoneStandsAwayFromTheSpawnAndThePanelIsHiddenOutside) {
  Abrir();
  EXPECT_GT(engine::Vector3::Distance(zona->transform().Position(), carro->transform().Position()), 30);
  ASSERT_NE(Painel(), nullptr);
  EXPECT_FALSE(Painel()->ActiveInHierarchy());
  EXPECT_FALSE(Oficina().Dentro());
  // The nine item carousels, and the six colour pickers with their opening buttons, hidden with it.
  for (const auto& [nome, filhos] : {std::pair{"Carrosseis", 9}, std::pair{"Seletores", 12}}) {
    engine::Transform* holder = Painel()->transform().Find(nome);
    ASSERT_NE(holder, nullptr) << nome;
    EXPECT_EQ(holder->ChildCount(), filhos) << nome;
  }
}

TEST_F(OficinaMapaTest, DrivingInOpensThePanelOnTheStoredValuesAndDrivingOutClosesIt) {
  Abrir([](game::SaveController& s) {
    s.SetPecaFloat(0, s.pecaCarro.suspensaoFrente, 0.42f);
    s.SetPecaFloat(0, s.pecaCarro.cambagemTras, -3);
    s.SetPecaFloat(0, s.pecaCarro.talaRoda, 0.7f);
  });
  Controle().StartEngine();
  Entrar();
  ASSERT_TRUE(Painel()->ActiveInHierarchy());
  EXPECT_TRUE(Oficina().Dentro());
  EXPECT_EQ(ads->Banner(), game::AdmobAds::BannerState::Hidden);
  EXPECT_FALSE(Controle().engineRunning);
  EXPECT_TRUE(Controle().lowBeamHeadLightsOn);
  // Shown or in another tab, each slider stands on the stored value.
  auto valor = [this](const char* nome) {
    const engine::Transform* t = Painel()->transform().Find(nome);
    const auto* s = t ? t->gameObject().GetComponent<engine::Slider>() : nullptr;
    return s ? s->Value() : -99.0f;
  };
  EXPECT_FLOAT_EQ(valor("SlideSuspensaoFrente"), 0.42f);
  EXPECT_FLOAT_EQ(valor("SlideSuspensaoTras"), 0.3f);
  EXPECT_FLOAT_EQ(valor("SlideCambagemTras"), -3);
  EXPECT_FLOAT_EQ(valor("SlideTalaRoda"), 0.7f);
  EXPECT_FLOAT_EQ(valor("SlideRodaFrente"), carro->rodas.posRodaFrenteInit);
  // The refresh put the values on the car as well.
  EXPECT_FLOAT_EQ(Controle().frontLeftWheelCollider->suspensionDistance, 0.42f);

  Sair();
  EXPECT_FALSE(Painel()->ActiveInHierarchy());
  EXPECT_FALSE(Oficina().Dentro());
  EXPECT_EQ(ads->Banner(), game::AdmobAds::BannerState::Shown);
  EXPECT_TRUE(Controle().engineRunning);
}

TEST_F(OficinaMapaTest, EveryControlOfThePanelIsReachableInsideAndStoresAtOnce) {
  Abrir();
  Entrar();
  const game::SaveController& s = *game::SaveController::Instance();
  struct Controle {
    const char* aba;
    const char* rotulo;
    float valor;
    std::function<float()> guardado;
  };
  const std::vector<Controle> sliders = {
      {"Rodas", "Oficina.TalaRodaCarro", 0.6f, [&] { return s.GetPecaFloat(0, s.pecaCarro.talaRoda); }},
      {"Rodas", "Oficina.TamanhoAroCarro", 0.4f, [&] { return s.GetPecaFloat(0, s.pecaCarro.tamanhoAro); }},
      {"Rodas", "Oficina.PosicaoRodaCarroFrente", 0.9f, [&] { return s.GetPecaFloat(0, s.pecaCarro.offSetRoda_Dianteira); }},
      {"Rodas", "Oficina.PosicaoRodaCarroTras", 0.8f, [&] { return s.GetPecaFloat(0, s.pecaCarro.offSetRoda_Traseira); }},
      {"Suspensao", "Oficina.SetFrontSuspension", 0.2f, [&] { return s.GetPecaFloat(0, s.pecaCarro.suspensaoFrente); }},
      {"Suspensao", "Oficina.SetRearSuspension", 0.45f, [&] { return s.GetPecaFloat(0, s.pecaCarro.suspensaoTras); }},
      {"Suspensao", "Oficina.SetFrontCambers", -6, [&] { return s.GetPecaFloat(0, s.pecaCarro.cambagemFrente); }},
      {"Suspensao", "Oficina.SetRearCambers", 5, [&] { return s.GetPecaFloat(0, s.pecaCarro.cambagemTras); }},
      {"Pintura", "Oficina.MudarMetalicCorCarro", 0.7f, [&] { return s.GetMetalic(0, s.coresPeca.carro); }},
      {"Pintura", "Oficina.MudarSmoothnesCorCarro", 0.2f, [&] { return s.GetSmoothnes(0, s.coresPeca.carro); }},
      {"Pintura", "Oficina.MudarMetalicRoda", 0.65f, [&] { return s.GetMetalic(0, s.coresPeca.roda); }},
      {"Pintura", "Oficina.MudarSmoothnes", 0.15f, [&] { return s.GetSmoothnes(0, s.coresPeca.roda); }},
      {"Suspensao", "Oficina.AbrirPortaMala", 0.8f, [&] { return carro->carro.portaMalaFloat; }},
  };
  ASSERT_TRUE(Aba("Luzes"));
  for (const Controle& c : sliders) {
    SCOPED_TRACE(c.rotulo);
    EXPECT_EQ(test::Controle(c.rotulo), nullptr) << "hidden in its tab until the tab is chosen";
    ASSERT_TRUE(Aba(c.aba));
    engine::Widget* w = test::Controle(c.rotulo);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(engine::UiEvents::Landing(w->gameObject()).reachesTarget);
    ASSERT_TRUE(test::Deslizar(c.rotulo, "", c.valor));
    EXPECT_FLOAT_EQ(c.guardado(), c.valor);
    ASSERT_TRUE(Aba(c.aba == std::string("Rodas") ? "Luzes" : "Rodas"));
  }
  for (const auto& [aba, rotulo] : {std::pair{"Suspensao", "Oficina.AbrirFecharTodasPortas"}, std::pair{"Luzes", "Oficina.InstalarLedSom"},
                                    std::pair{"Luzes", "Oficina.InstalarNeon"}, std::pair{"Som", "Oficina.TestarRoncoMoto"}}) {
    SCOPED_TRACE(rotulo);
    ASSERT_TRUE(Aba(aba));
    ASSERT_TRUE(test::Tocar(rotulo));
  }
  EXPECT_TRUE(s.GetPecaBool(0, s.pecaCarro.ledSom));
  EXPECT_TRUE(s.GetPecaBool(0, s.pecaCarro.neon));
  EXPECT_TRUE(Oficina().RoncoEmTeste());
  EXPECT_TRUE(carro->portas.portaFL == false) << "the doors' animation only";
  EXPECT_TRUE(engine::UiEvents::Press(*GameObject::Find("bntTestarRonco")));
}

// Seated in the garage, on every tab and with each of its colour pickers open, every widget on
// screen, the garage's and the in-car HUD's, takes a finger put on it: the exit button above all.
TEST_F(OficinaMapaTest, OnEveryTabNothingCoversTheInCarHudOrAnotherControl) {
  Abrir();
  Entrar();
  ASSERT_TRUE(Painel()->ActiveInHierarchy());
  const engine::Transform& painelRt = Painel()->transform();
  const auto conferir = [&painelRt](const std::string& quando) {
    int garagem = 0;
    bool sair = false;
    for (const engine::WidgetInfo& info : engine::WidgetRegistry::List()) {
      engine::Widget* w = info.widget.Get();
      if (!w || !w->gameObject().GetComponent<engine::RectTransform>()) continue;
      garagem += w->gameObject().transform().IsChildOf(painelRt) ? 1 : 0;
      sair = sair || info.objectName == "BotaoSair";
      const engine::PressLanding onde = engine::UiEvents::Landing(w->gameObject());
      EXPECT_TRUE(onde.reachesTarget) << quando << ": " << info.path << " is covered by "
                                      << (onde.object ? onde.object->name : std::string("nothing"));
    }
    EXPECT_GT(garagem, 6) << quando << ": the tabs and the tab's controls";
    EXPECT_TRUE(sair) << quando;
  };
  for (const char* aba : {"Rodas", "Suspensao", "Pintura", "Som", "Caixa", "Luzes"}) {
    ASSERT_TRUE(Aba(aba)) << aba;
    conferir(aba);
  }
  for (AlvoCor alvo : kAlvosCor) {
    const std::string prefixo(PrefixoCor(alvo));
    ASSERT_TRUE(Aba(alvo == AlvoCor::Pintura || alvo == AlvoCor::Roda ? "Pintura" : "Luzes"));
    ASSERT_TRUE(engine::WidgetRegistry::PressByName("Abrir" + prefixo)) << prefixo;
    world.Step(0.02f);
    ASSERT_NE(engine::WidgetRegistry::FindByName(prefixo + "Hex"), nullptr) << prefixo;
    conferir(prefixo + " open");
  }
  // Another tab closes the open picker.
  ASSERT_TRUE(Aba("Rodas"));
  EXPECT_EQ(engine::WidgetRegistry::FindByName("CorFarolHex"), nullptr);
  // The exit button works from inside the garage, and takes the garage's controls with the player.
  ASSERT_TRUE(engine::WidgetRegistry::PressByName("BotaoSair"));
  world.RunFor(4.0f);
  EXPECT_FALSE(carro->carro.playerDentroCarro);
  EXPECT_FALSE(Painel()->ActiveInHierarchy());
}

// A press the panel cannot take, or a move a player makes at an odd moment.
struct Momento {
  const char* nome;
  std::function<void(OficinaMapaTest&)> fazer;
  bool dentro;
  bool motor;
  bool banner;  // shown
};

TEST_F(OficinaMapaTest, PressesAndMovesAtTheWrongMoment) {
  Abrir();
  Controle().StartEngine();
  // Outside, none of the panel's controls is on screen.
  for (const char* rotulo : {"Oficina.TalaRodaCarro", "Oficina.InstalarNeon", "Oficina.TestarRoncoMoto",
                             "Oficina.AbrirFecharTodasPortas", "Carro.MudarTexturaSomCarro"}) {
    SCOPED_TRACE(rotulo);
    EXPECT_FALSE(test::Tocar(rotulo));
    EXPECT_EQ(test::Controle(rotulo), nullptr);
  }
  EXPECT_TRUE(Controle().engineRunning);

  const std::vector<Momento> momentos = {
      {"entrar e sair no mesmo instante",
       [](OficinaMapaTest& t) {
         t.carro->transform().SetPosition(t.zona->transform().Position() + engine::Vector3(0, 0.3f, 0));
         t.world.Step(0.02f);
         t.Sair();
       },
       false, true, true},
      {"teste de ronco e sair dirigindo",
       [](OficinaMapaTest& t) {
         t.Entrar();
         ASSERT_TRUE(t.Aba("Som"));
         ASSERT_TRUE(test::Tocar("Oficina.TestarRoncoMoto"));
         t.Sair();
         auto* toggle = dynamic_cast<engine::Toggle*>(engine::WidgetRegistry::FindByName("ToggleTestarRonco"));
         EXPECT_EQ(toggle, nullptr) << "hidden with its panel";
       },
       false, true, true},
      {"desligar o teste ja dentro", [](OficinaMapaTest& t) {
         t.Entrar();
         ASSERT_TRUE(t.Aba("Som"));
         ASSERT_TRUE(test::Tocar("Oficina.TestarRoncoMoto"));
         ASSERT_TRUE(test::Tocar("Oficina.TestarRoncoMoto"));
       },
       true, false, false},
  };
  for (const Momento& m : momentos) {
    SCOPED_TRACE(m.nome);
    m.fazer(*this);
    EXPECT_EQ(Oficina().Dentro(), m.dentro);
    EXPECT_EQ(Controle().engineRunning, m.motor);
    EXPECT_EQ(ads->Banner() == game::AdmobAds::BannerState::Shown, m.banner);
    EXPECT_FALSE(Oficina().RoncoEmTeste());
    // Every roar variant is back on its driving feed.
    const GameObject& roncos = *carro->ronco.roncos;
    for (int i = 0; i < roncos.transform().ChildCount(); ++i)
      EXPECT_TRUE(roncos.transform().GetChild(i)->gameObject().GetComponent<game::Mobile_RPMFromVexo_V3>()->Enabled());
    Sair();
  }
}

TEST_F(OficinaMapaTest, GettingOutInsideTheGarageHidesThePanelAndEndsTheRoarTestUntilThePlayerIsBack) {
  Abrir();
  Entrar();
  ASSERT_TRUE(Painel()->ActiveInHierarchy());
  ASSERT_TRUE(Aba("Som"));
  ASSERT_TRUE(test::Tocar("Oficina.TestarRoncoMoto"));
  ASSERT_TRUE(Oficina().RoncoEmTeste());
  ASSERT_TRUE(Controle().engineRunning);

  ASSERT_TRUE(test::Tocar("GameController.SairCarro"));
  world.RunFor(4.0f);
  ASSERT_FALSE(carro->carro.playerDentroCarro);
  EXPECT_FALSE(Painel()->ActiveInHierarchy()) << "no garage controls for a player on foot";
  EXPECT_FALSE(Oficina().RoncoEmTeste());
  EXPECT_FALSE(Controle().engineRunning) << "no engine roaring in an empty car";
  EXPECT_FALSE(test::Tocar("Oficina.TestarRoncoMoto"));

  ASSERT_TRUE(test::Tocar("GameController.EntrarCarro"));
  world.RunFor(4.0f);
  ASSERT_TRUE(carro->carro.playerDentroCarro);
  EXPECT_TRUE(Painel()->ActiveInHierarchy()) << "back in the seat, still in the garage";
  EXPECT_TRUE(Oficina().Dentro());
  auto* toggle = dynamic_cast<engine::Toggle*>(engine::WidgetRegistry::FindByName("ToggleTestarRonco"));
  ASSERT_NE(toggle, nullptr);
  EXPECT_FALSE(toggle->IsOn());

  Sair();
  EXPECT_FALSE(Painel()->ActiveInHierarchy());
  EXPECT_FALSE(Oficina().Dentro());
  EXPECT_TRUE(Controle().engineRunning);
}

}  // namespace
}  // namespace content

namespace content {
namespace {

// The roar test as the player hears it in the garage: the test switched on, the pedal button
// held three seconds, then let go. Frame by frame the synthesiser hears the simulated engine's
// whole rpm; the mixed samples' note (the firing frequency) rises and falls with it.
TEST_F(OficinaMapaTest, TheRoarTestsNoteRisesAndFallsWithTheSimulatedEngine) {
  Abrir();
  Entrar();
  ASSERT_TRUE(Painel()->ActiveInHierarchy());
  ASSERT_TRUE(Aba("Som"));
  const game::Motavox_mobile* motor =
      carro->ronco.roncos->transform().GetChild(carro->ronco.roncoSelecionado)->gameObject().GetComponent<game::Motavox_mobile>();
  ASSERT_NE(motor, nullptr);
  GameObject* botao = GameObject::Find("bntTestarRonco");
  ASSERT_NE(botao, nullptr);
  const game::CarSimulator* simulador = botao->GetComponent<game::CarSimulator>();
  ASSERT_NE(simulador, nullptr);
  ASSERT_TRUE(test::Tocar("Oficina.TestarRoncoMoto"));
  world.RunFor(0.5);

  std::vector<float> ouvido;
  world.GetSystem<engine::AudioSystem>().SetOutputTap(
      [&ouvido](std::span<const float> b) { ouvido.insert(ouvido.end(), b.begin(), b.end()); });
  constexpr float kPasso = 1.0f / 60.0f;
  std::vector<float> rpmPorQuadro;
  for (int quadro = 0; quadro < 60 * 8; ++quadro) {
    if (quadro == 30) {
      ASSERT_NE(engine::UiEvents::Hold(*botao), nullptr);
    }
    if (quadro == 30 + 180) engine::UiEvents::Send(engine::PointerEventKind::Up, *botao, engine::PointerEventData{});
    world.Step(kPasso);
    // What the synthesiser hears is the simulated engine's whole rpm, frame by frame, from the
    // first press on; before it the idling simulator has passed nothing on, and the engine speed
    // the garage's stop left (0: silent) stays.
    if (quadro < 30) {
      ASSERT_EQ(motor->engineCurrentRPM, 0.0f) << "frame " << quadro;
    } else {
      ASSERT_EQ(motor->engineCurrentRPM, std::trunc(simulador->rpm)) << "frame " << quadro;
    }
    rpmPorQuadro.push_back(simulador->rpm);
  }
  world.GetSystem<engine::AudioSystem>().SetOutputTap({});
  EXPECT_NEAR(*std::max_element(rpmPorQuadro.begin(), rpmPorQuadro.end()), 900.0f + 3 * 1500.0f, 30.0f);
  EXPECT_LE(rpmPorQuadro.back(), 900.0f);

  const std::vector<float> esquerdo = engine::audio_test::Channel(ouvido, 0);
  std::vector<double> porRpm;
  double notaNoAlto = 0.0, notaParado = 0.0;
  for (std::size_t inicio = 0; inicio + 8192 <= esquerdo.size(); inicio += 4800) {
    const std::vector<float> bins = engine::audio_test::Bins8192(std::span(esquerdo).subspan(inicio, 8192));
    // The note is the frequency whose first four multiples carry the most: a cross-fade between two
    // takes may make a harmonic the strongest single bin, never the note.
    auto harmonicas = [&bins](std::size_t k) {
      float soma = 0.0f;
      for (std::size_t h = 1; h <= 4; ++h) soma += bins[h * k];
      return soma;
    };
    std::size_t pico = 4;  // above 20 Hz
    for (std::size_t k = 4; k < 60; ++k)  // up to 350 Hz
      if (harmonicas(k) > harmonicas(pico)) pico = k;
    const double nota = static_cast<double>(pico) * 48000.0 / 8192.0;
    const float rpmMeio = rpmPorQuadro[std::min(rpmPorQuadro.size() - 1, (inicio + 4096) / 800)];
    if (inicio / 800 >= 30 && rpmMeio >= 2000.0f) porRpm.push_back(nota / rpmMeio);
    if (rpmMeio > 5000.0f) notaNoAlto = std::max(notaNoAlto, nota);
    if (inicio + 8192 >= esquerdo.size()) notaParado = nota;
  }
  // Nine windows in ten at least keep the note within 10 % of one share of the engine speed; the
  // others fall where two takes cross-fade and the note's octave is the stronger for a moment.
  ASSERT_GT(porRpm.size(), 20u);
  std::vector<double> ordenado = porRpm;
  std::nth_element(ordenado.begin(), ordenado.begin() + static_cast<std::ptrdiff_t>(ordenado.size() / 2), ordenado.end());
  const double mediana = ordenado[ordenado.size() / 2];
  const auto fieis = std::count_if(porRpm.begin(), porRpm.end(),
                                   [mediana](double r) { return std::abs(r / mediana - 1.0) < 0.1; });
  EXPECT_GE(static_cast<double>(fieis), 0.9 * static_cast<double>(porRpm.size())) << "the note strays from the simulated engine";
  EXPECT_NEAR(mediana, 1.0 / 30.0, 0.3 / 30.0);  // four cylinders fire at rpm / 30, the car's own pitch aside
  EXPECT_GT(notaNoAlto, 4.0 * notaParado);
  EXPECT_GT(engine::audio_test::Rms(std::span(esquerdo).last(8192)), 0.0f) << "back at idle it still sounds";
}

}  // namespace
}  // namespace content
