// The options screens of the menu and the play map, pressed as a player presses them: what each
// choice sets and stores, what a fresh store shows, and what a stored choice does at the start.

#include "content/opcoes.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/content.hpp"
#include "content/mapa_novo.hpp"
#include "content/menu.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/display_settings.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/ui_events.hpp"
#include "game/audio/audio_source_get_spectrum_data_example.hpp"
#include "game/audio/motavox_mobile.hpp"
#include "game/car/carro.hpp"
#include "game/frontend/opceos_controller.hpp"
#include "game/frontend/selecionar_qualidade.hpp"
#include "game/play/game_controller.hpp"
#include "game/save/save_controller.hpp"
#include "platform/vehicle/car_camera.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "platform/vehicle/wheel_collider.hpp"
#include "platform/vehicle/vehicle_settings.hpp"
#include "tests/content/controles_cena.hpp"

namespace content {
namespace {

using engine::GameObject;
using game::OpceosController;
using Kind = platform::VehicleSettings::MobileController;

constexpr float kPasso = 1.0f / 60.0f;

// A scene opened on a store written beforehand, its options panel opened.
class Cena {
 public:
  explicit Cena(std::string_view nome, const std::function<void(game::SaveController&)>& gravar = {}) {
    RegisterAll(world);
    if (gravar) {
      GameObject* go = world.CreateGameObject("SaveTemporario");
      gravar(*go->AddComponent<game::SaveController>());
      world.DestroyImmediate(go);
    }
    EXPECT_TRUE(world.LoadScene(nome));
    world.Step(0.0f);
    opcoes = world.FindObjectOfType<OpceosController>();
    if (opcoes) opcoes->transform().Find("PainelOpcoes")->gameObject().SetActive(true);
    world.Step(kPasso);
  }
  ~Cena() {
    platform::CarCamera::onViewChanged = nullptr;
    platform::CarCamera::isTopCamera = false;
  }

  static bool On(const engine::Ref<engine::Toggle>& t) { return t && t->IsOn(); }
  // Presses a toggle of the panel as a finger does; false when it is not on screen.
  static bool Tocar(const engine::Ref<engine::Toggle>& t) { return t && engine::UiEvents::Press(t->gameObject()); }
  static bool Tem(std::string_view chave) { return engine::Prefs().HasKey(chave); }

  engine::World world;
  engine::LogCapture log;
  OpceosController* opcoes = nullptr;
};

std::vector<std::string> Info(const engine::LogCapture& log) {
  std::vector<std::string> linhas;
  for (const engine::LogEntry& e : log.Entries())
    if (e.level == engine::LogLevel::Info) linhas.push_back(e.text);
  return linhas;
}

// A fresh store shows its defaults, in both scenes, and the start writes nothing to it.
TEST(OpcoesTest, AFreshStoreShowsTheDefaultsAndStoresNothing) {
  for (std::string_view nome : {kMenu, kMapaNovo}) {
    SCOPED_TRACE(nome);
    Cena c(nome);
    ASSERT_NE(c.opcoes, nullptr);
    const OpceosController::Controles& k = c.opcoes->controles;
    EXPECT_EQ(c.opcoes->IndiceControle(), 0);
    EXPECT_EQ(k.imagemControles->sprite.Get(), k.setas.Get());
    EXPECT_EQ(platform::VehicleSettings::Current().mobileController, Kind::TouchScreen);
    EXPECT_TRUE(Cena::On(k.aceleradorNormal));
    EXPECT_FALSE(Cena::On(k.aceleradorSlide));
    EXPECT_TRUE(Cena::On(k.simulador));
    const std::array<const engine::Ref<engine::Toggle>*, 4> desligados = {
        &k.cambioManual, &c.opcoes->opCarro.altoFalanteRealista, &c.opcoes->opCarro.retrovisoresRealistas,
        &c.opcoes->interfaceOp.fps};
    for (const engine::Ref<engine::Toggle>* t : desligados)
      EXPECT_FALSE(Cena::On(*t));
    EXPECT_FLOAT_EQ(c.opcoes->opCarro.slideVolumeRoncoCarro->Value(), 0.405f);
    EXPECT_FALSE(c.opcoes->interfaceOp.fpsText->gameObject().ActiveSelf());
    EXPECT_TRUE(platform::VehicleSettings::Current().useAutomaticGear);
    // Quality 2 and 1280 x 720, on whichever screen holds them.
    game::QualidadeGame q = c.opcoes->qualidade;
    game::ResolucaoGame r = c.opcoes->resolucao;
    if (nome == kMenu) {
      auto* graficos = c.world.FindObjectOfType<game::SelecionarQualidade>();
      ASSERT_NE(graficos, nullptr);
      q = graficos->qualidade;
      r = graficos->resolucao;
    }
    EXPECT_TRUE(Cena::On(q.alta));
    EXPECT_TRUE(Cena::On(r.toggle720));
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(engine::Screen::Width(), 1280);
    for (const char* chave : {"Qualidade", "Resolucao", "TipoControle", "TipoAcelerador", "VolumeRoncoCarro", "fpsShow",
                              "CambioManual", "RetrovisoresRealista", "SomRealista"})
      EXPECT_FALSE(Cena::Tem(chave)) << chave;
  }
}

// Next and previous go round the four schemes in order, each with its picture and input kind, and
// store the scheme's id.
TEST(OpcoesTest, TheSchemesGoRoundInOrderWithTheirPicturesAndKinds) {
  Cena c(kMapaNovo);
  const OpceosController::Controles& k = c.opcoes->controles;
  struct Esquema {
    int indice;
    const engine::Ref<engine::Sprite>* figura;
    Kind tipo;
  };
  const std::array<Esquema, 4> ordem = {{{1, &k.volante, Kind::SteeringWheel},
                                         {2, &k.acelerometro, Kind::Gyro},
                                         {3, &k.joystick, Kind::Joystick},
                                         {0, &k.setas, Kind::TouchScreen}}};
  for (const Esquema& e : ordem) {
    SCOPED_TRACE(e.indice);
    ASSERT_TRUE(test::Tocar("OpceosController.ProximoControle"));
    EXPECT_EQ(c.opcoes->IndiceControle(), e.indice);
    EXPECT_EQ(k.imagemControles->sprite.Get(), e.figura->Get());
    EXPECT_EQ(platform::VehicleSettings::Current().mobileController, e.tipo);
    EXPECT_EQ(engine::Prefs().GetInt("TipoControle", -1), e.indice);
  }
  ASSERT_TRUE(test::Tocar("OpceosController.AnteriorControle"));
  EXPECT_EQ(c.opcoes->IndiceControle(), 3);
  EXPECT_EQ(platform::VehicleSettings::Current().mobileController, Kind::Joystick);
  EXPECT_EQ(engine::Prefs().GetInt("TipoControle", -1), 3);
}

// Each quality sets the engine's level and the play camera's far clip, and is stored.
TEST(OpcoesTest, EachQualitySetsItsLevelAndFarClip) {
  Cena c(kMapaNovo);
  game::GameController* hub = game::GameController::Instance();
  ASSERT_NE(hub, nullptr);
  struct Caso {
    const engine::Ref<engine::Toggle>* toggle;
    int nivel;
    float farClip;
  };
  const game::QualidadeGame& q = c.opcoes->qualidade;
  for (const Caso& caso : {Caso{&q.baixa, 0, 150}, Caso{&q.media, 1, 200}, Caso{&q.ultra, 3, 600}, Caso{&q.alta, 2, 300}}) {
    SCOPED_TRACE(caso.nivel);
    ASSERT_TRUE(Cena::Tocar(*caso.toggle));
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), caso.nivel);
    EXPECT_EQ(hub->cam->farClipPlane, caso.farClip);
    EXPECT_EQ(engine::Prefs().GetInt("Qualidade", -1), caso.nivel);
    EXPECT_EQ(c.opcoes->qualidade.qualidadeSelecionado, caso.nivel);
  }
  // A screen outside the play scene's role changes the level and the store, never the camera.
  c.opcoes->gameplay = false;
  ASSERT_TRUE(Cena::Tocar(q.baixa));
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
  EXPECT_EQ(engine::Prefs().GetInt("Qualidade", -1), 0);
  EXPECT_EQ(hub->cam->farClipPlane, 300.0f);
}

// Each resolution sets its screen size, full screen, and is stored; the menu's graphics panel does
// the same for both choices.
TEST(OpcoesTest, EachResolutionSetsItsScreenSize) {
  struct Caso {
    int valor;
    int largura, altura;
  };
  const std::array<Caso, 4> casos = {{{0, 640, 360}, {1, 800, 480}, {3, 1920, 1080}, {2, 1280, 720}}};
  {  // the play map's screen
    Cena jogo(kMapaNovo);
    const game::ResolucaoGame& r = jogo.opcoes->resolucao;
    const std::array<const engine::Ref<engine::Toggle>*, 4> toggles = {&r.toggle360, &r.toggle480, &r.toggle720, &r.toggle1080};
    for (const Caso& caso : casos) {
      SCOPED_TRACE(caso.valor);
      ASSERT_TRUE(Cena::Tocar(*toggles[static_cast<std::size_t>(caso.valor)]));
      EXPECT_EQ(engine::Screen::Width(), caso.largura);
      EXPECT_EQ(engine::Screen::Height(), caso.altura);
      EXPECT_TRUE(engine::Screen::FullScreen());
      EXPECT_EQ(engine::Prefs().GetInt("Resolucao", -1), caso.valor);
    }
  }

  Cena menu(kMenu);
  menu.opcoes->transform().Find("PainelOpcoes")->gameObject().SetActive(false);
  auto* graficos = menu.world.FindObjectOfType<game::SelecionarQualidade>();
  ASSERT_NE(graficos, nullptr);
  graficos->transform().Find("PainelGraficos")->gameObject().SetActive(true);
  ASSERT_TRUE(Cena::Tocar(graficos->resolucao.toggle480));
  ASSERT_TRUE(Cena::Tocar(graficos->qualidade.ultra));
  EXPECT_EQ(engine::Screen::Width(), 800);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3);
  EXPECT_EQ(engine::Prefs().GetInt("Resolucao", -1), 1);
  EXPECT_EQ(engine::Prefs().GetInt("Qualidade", -1), 3);
}

// The engine volume goes to the roar the car has chosen and to no other.
TEST(OpcoesTest, TheEngineVolumeActsOnTheChosenRoarOnly) {
  Cena c(kMapaNovo);
  game::Carro* carro = game::Carro::Instance();
  ASSERT_NE(carro, nullptr);
  const engine::Transform& roncos = carro->ronco.roncos->transform();
  ASSERT_GE(roncos.ChildCount(), 2);
  std::vector<game::Motavox_mobile*> motores;
  for (int i = 0; i < roncos.ChildCount(); ++i) {
    motores.push_back(roncos.GetChild(i)->gameObject().GetComponent<game::Motavox_mobile>());
    ASSERT_NE(motores.back(), nullptr);
    motores.back()->masterVolume = 0.9f;
  }
  ASSERT_TRUE(test::Deslizar("OpceosController.SetVolumeRoncoCarro", "", 0.25f));
  EXPECT_FLOAT_EQ(engine::Prefs().GetFloat("VolumeRoncoCarro", -1), 0.25f);
  for (int i = 0; i < static_cast<int>(motores.size()); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(motores[static_cast<std::size_t>(i)]->masterVolume, i == carro->ronco.roncoSelecionado ? 0.25f : 0.9f);
  }
  // A chosen roar the car does not have stores the volume and touches nothing.
  carro->ronco.roncoSelecionado = 99;
  ASSERT_TRUE(test::Deslizar("OpceosController.SetVolumeRoncoCarro", "", 0.5f));
  EXPECT_FLOAT_EQ(engine::Prefs().GetFloat("VolumeRoncoCarro", -1), 0.5f);
  for (const game::Motavox_mobile* m : motores) EXPECT_NE(m->masterVolume, 0.5f);
}

// What is stored takes effect when the screen starts, also where it matches what the scene shows;
// the steering starts as the simulator whatever it was.
TEST(OpcoesTest, TheStoredChoicesTakeEffectAtTheStart) {
  Cena c(kMapaNovo, [](game::SaveController& s) {
    s.SetControles(s.controles.joystick);
    s.SetAcelerador(s.acelerador.aceleradorSlide);
    s.SetCambioManual(true);
    s.SetShowFPS(true);
    s.SetQualidade(2);  // the scene's own default toggle
    s.SetResolucao(0);
    s.SetVolumeRoncoCarro(0.7f);
    s.SetAltoFalanteRealista(true);
  });
  const OpceosController::Controles& k = c.opcoes->controles;
  EXPECT_EQ(platform::VehicleSettings::Current().mobileController, Kind::Joystick);
  EXPECT_EQ(k.imagemControles->sprite.Get(), k.joystick.Get());
  EXPECT_TRUE(Cena::On(k.aceleradorSlide));
  EXPECT_FALSE(k.GoAceleradorNormal->ActiveSelf());
  EXPECT_TRUE(k.GoAceleradorSlider->ActiveSelf());
  EXPECT_TRUE(Cena::On(k.cambioManual));
  EXPECT_FALSE(platform::VehicleSettings::Current().useAutomaticGear);
  EXPECT_TRUE(k.marchaUp->ActiveSelf());
  EXPECT_TRUE(k.marchaDown->ActiveSelf());
  EXPECT_TRUE(c.opcoes->interfaceOp.fpsText->gameObject().ActiveSelf());
  EXPECT_TRUE(Cena::On(c.opcoes->opCarro.altoFalanteRealista));
  EXPECT_FLOAT_EQ(c.opcoes->opCarro.slideVolumeRoncoCarro->Value(), 0.7f);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
  EXPECT_EQ(game::GameController::Instance()->cam->farClipPlane, 300.0f);
  EXPECT_EQ(engine::Screen::Width(), 640);
  EXPECT_TRUE(Cena::On(c.opcoes->resolucao.toggle360));
  EXPECT_FALSE(Cena::On(c.opcoes->resolucao.toggle720)) << "exactly one of the group on";
  EXPECT_EQ(platform::VehicleSettings::Current().behaviorSelectedIndex, 0);
}

// Stored numbers no screen knows change nothing and break nothing.
TEST(OpcoesTest, StoredValuesOutOfRangeSwitchNothingOn) {
  Cena c(kMapaNovo, [](game::SaveController& s) {
    s.SetControles(9);
    s.SetQualidade(-1);
    s.SetResolucao(7);
    s.SetAcelerador(5);
  });
  EXPECT_EQ(c.opcoes->IndiceControle(), 0);
  EXPECT_EQ(platform::VehicleSettings::Current().mobileController, Kind::TouchScreen);
  EXPECT_TRUE(Cena::On(c.opcoes->qualidade.alta)) << "the scene's toggle stays";
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
  EXPECT_EQ(engine::Screen::Width(), 1280);
  EXPECT_TRUE(Cena::On(c.opcoes->controles.aceleradorSlide)) << "any type but the plain one is the slider";
  EXPECT_EQ(c.log.Count(engine::LogLevel::Error), 0);
  ASSERT_TRUE(test::Tocar("OpceosController.ProximoControle"));
  EXPECT_EQ(c.opcoes->IndiceControle(), 1);
}

// The switches write their fixed log lines, and each stores its choice.
TEST(OpcoesTest, TheSwitchesLogTheirLinesAndStore) {
  Cena c(kMapaNovo);
  struct Caso {
    const engine::Ref<engine::Toggle>* toggle;
    const char* chave;
    std::vector<std::string> ligar;
    std::vector<std::string> desligar;
  };
  const OpceosController& o = *c.opcoes;
  const std::vector<Caso> casos = {
      {&o.controles.cambioManual, "CambioManual", {"CAIU AQUI CAMBIO", "CAMBVIO MANUAL ATIVADO"},
       {"CAIU AQUI CAMBIO", "CAMBVIO MANUAL DESATIVADO"}},
      {&o.opCarro.altoFalanteRealista, "SomRealista", {"ALTO FALANTE"}, {"ALTO FALANTE 2 "}},
      {&o.interfaceOp.fps, "fpsShow", {"FPS É VERDADE DE NOVO"}, {"FPS É MENTIRA DE NOVO"}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.chave);
    for (bool ligado : {true, false}) {
      c.log.Clear();
      ASSERT_TRUE(Cena::Tocar(*caso.toggle));
      EXPECT_EQ(Info(c.log), ligado ? caso.ligar : caso.desligar);
      EXPECT_EQ(engine::Prefs().GetInt(caso.chave, -1), ligado ? 1 : 0);
    }
  }
}

// Realistic mirrors on foot only store the choice; seated, they reach the car's mirror.
TEST(OpcoesTest, TheMirrorsReachTheCarOnlyWithThePlayerSeated) {
  Cena c(kMapaNovo);
  game::Carro* carro = game::Carro::Instance();
  ASSERT_NE(carro, nullptr);
  ASSERT_TRUE(Cena::Tocar(c.opcoes->opCarro.retrovisoresRealistas));
  EXPECT_EQ(engine::Prefs().GetInt("RetrovisoresRealista", -1), 1);
  EXPECT_FALSE(carro->carro.retrovisorRealista);
  ASSERT_TRUE(Cena::Tocar(c.opcoes->opCarro.retrovisoresRealistas));
  carro->carro.playerDentroCarro = true;
  ASSERT_TRUE(Cena::Tocar(c.opcoes->opCarro.retrovisoresRealistas));
  EXPECT_TRUE(carro->carro.retrovisorRealista);
}

// The realistic speaker reaches the speaker where there is one and is stored where there is none.
TEST(OpcoesTest, TheSpeakerOptionIsStoredWithOrWithoutASpeaker) {
  Cena c(kMenu);
  game::AudioSourceGetSpectrumDataExample* alto = game::AudioSourceGetSpectrumDataExample::Instance();
  if (alto) c.world.Destroy(&alto->gameObject());
  c.world.FlushDestroyed();
  ASSERT_EQ(game::AudioSourceGetSpectrumDataExample::Instance(), nullptr);
  ASSERT_TRUE(Cena::Tocar(c.opcoes->opCarro.altoFalanteRealista));
  EXPECT_EQ(engine::Prefs().GetInt("SomRealista", -1), 1);

  auto* noJogo = c.world.CreateGameObject("AltoFalante")->AddComponent<game::AudioSourceGetSpectrumDataExample>();
  ASSERT_EQ(game::AudioSourceGetSpectrumDataExample::Instance(), noJogo);
  ASSERT_TRUE(Cena::Tocar(c.opcoes->opCarro.altoFalanteRealista));
  EXPECT_FALSE(noJogo->altoFalanteRealista);
  ASSERT_TRUE(Cena::Tocar(c.opcoes->opCarro.altoFalanteRealista));
  EXPECT_TRUE(noJogo->altoFalanteRealista);
}

}  // namespace
}  // namespace content

namespace content {
namespace {

// A scripted drive on the play map for each control scheme and gearbox chosen in the options: the
// player walks to the car, gets in, pulls away to 40 km/h steering with the scheme's own control,
// then brakes to a standstill.
struct Conducao {
  const char* nome;
  int proximos;  // presses of the next-scheme button from the arrows
  bool manual;
};

class DirigirComOpcoes : public ::testing::TestWithParam<Conducao> {};

std::string NomeConducao(const ::testing::TestParamInfo<Conducao>& info) { return info.param.nome; }

TEST_P(DirigirComOpcoes, ReachesFortyTurnsAndStops) {
  const Conducao& c = GetParam();
  Cena cena(kMapaNovo);
  for (int i = 0; i < c.proximos; ++i) ASSERT_TRUE(test::Tocar("OpceosController.ProximoControle"));
  if (c.manual) {
    ASSERT_TRUE(Cena::Tocar(cena.opcoes->controles.cambioManual));
  }
  cena.opcoes->transform().Find("PainelOpcoes")->gameObject().SetActive(false);

  engine::World& w = cena.world;
  w.RunFor(3.5);
  auto segurar = [&w](const char* eixo, double segundos) {
    engine::Input::SetAxis(eixo, 1);
    w.RunFor(segundos);
    engine::Input::SetAxis(eixo, 0);
    w.RunFor(0.5);
  };
  segurar("Vertical", 0.5);
  segurar("Horizontal", 0.5);
  ASSERT_TRUE(test::Tocar("GameController.EntrarCarro"));
  w.RunFor(4);
  game::Carro* carro = game::Carro::Instance();
  platform::CarController* controle = carro->carro.vexoCarScript.Get();
  ASSERT_TRUE(carro->carro.playerDentroCarro);
  const engine::Transform& hud = game::GameController::Instance()->canvasCarro->transform();
  // Getting in, the suspension sliders show where the wheels hang.
  EXPECT_FLOAT_EQ(hud.Find("SlideSuspensaoDianteira")->gameObject().GetComponent<engine::Slider>()->Value(),
                  controle->frontLeftWheelCollider->suspensionDistance);
  EXPECT_FLOAT_EQ(hud.Find("SlideSuspensaoTraseira")->gameObject().GetComponent<engine::Slider>()->Value(),
                  controle->rearLeftWheelCollider->suspensionDistance);
  GameObject& gas = hud.Find("ControlesToque/BntAcelerar")->gameObject();
  GameObject& freio = hud.Find("ControlesToque/BntFreio")->gameObject();

  engine::UiEvents::Hold(gas);
  double t = 0;
  for (; t < 20 && controle->speed < 40; t += kPasso) {
    if (c.manual && controle->engineRPM > 6000) test::Tocar("CarController.GearShiftUp");
    w.Step(kPasso);
  }
  ASSERT_GE(controle->speed, 40.0f) << "after " << t << " s";
  // A second of the scheme's steering to the left.
  const float rumo = carro->transform().EulerAngles().y;
  switch (c.proximos) {
    case 0: {
      GameObject& esquerda = hud.Find("ControlesToque/SetasDirecao/BntEsquerda")->gameObject();
      engine::UiEvents::Hold(esquerda);
      w.RunFor(1);
      engine::UiEvents::Send(engine::PointerEventKind::Up, esquerda, {});
      break;
    }
    case 1:
    case 3: {
      GameObject& widget = hud.Find(c.proximos == 1 ? "ControlesToque/Volante" : "ControlesToque/Joystick")->gameObject();
      ASSERT_TRUE(widget.ActiveInHierarchy());
      ASSERT_TRUE(engine::UiEvents::Drag(widget, {-900, 0}));
      w.RunFor(1);
      break;
    }
    case 2:
      engine::Input::SetAcceleration({-0.4f, 0, -0.9f});
      w.RunFor(1);
      engine::Input::SetAcceleration({0, 0, -1});
      break;
  }
  EXPECT_LT(std::remainder(carro->transform().EulerAngles().y - rumo, 360.0f), -3.0f) << "it turned left";
  engine::UiEvents::Send(engine::PointerEventKind::Up, gas, {});
  engine::UiEvents::Hold(freio);
  for (int i = 0; i < 600 && controle->speed > 1; ++i) w.Step(kPasso);
  engine::UiEvents::Send(engine::PointerEventKind::Up, freio, {});
  w.RunFor(2);
  EXPECT_EQ(controle->speed, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(MapaNovo, DirigirComOpcoes,
                         ::testing::Values(Conducao{"ArrowsAutomatic", 0, false}, Conducao{"WheelAutomatic", 1, false},
                                           Conducao{"TiltAutomatic", 2, false}, Conducao{"JoystickAutomatic", 3, false},
                                           Conducao{"ArrowsManual", 0, true}, Conducao{"WheelManual", 1, true},
                                           Conducao{"TiltManual", 2, true}, Conducao{"JoystickManual", 3, true}),
                         NomeConducao);

}  // namespace
}  // namespace content
