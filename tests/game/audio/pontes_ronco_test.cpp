// The feeds of the engine sound: the simulated engine of the garage's roar test, the two roar-test
// feeds that pass it on, and the driving feed that copies the car being driven.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/ui_events.hpp"
#include "game/audio/bancada_ronco.hpp"
#include "game/audio/car_simulator.hpp"
#include "game/audio/mobile_rpm_from_vexo_v3.hpp"
#include "game/audio/mobile_set_rpm_to_slider.hpp"
#include "game/audio/motavox.hpp"
#include "game/audio/motavox_mobile.hpp"
#include "game/audio/ponte_teste_ronco.hpp"
#include "game/audio/set_rpm_to_slider.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "tests/game/audio/banco_motor.hpp"

namespace game {
namespace {

// ---- the simulated engine, frame by frame --------------------------------------------------

struct Cadencia {
  const char* nome;
  float fps;
};

class MotorSimuladoTest : public ::testing::TestWithParam<Cadencia> {};

// Held from idle it rises by 1500 rpm a second until the first value past 7000, then holds; let
// go, it falls by 1800 rpm a second until it reaches idle or just below. Every frame is checked.
TEST_P(MotorSimuladoTest, RisesWhileHeldAndFallsWhenReleasedFrameByFrame) {
  const float dt = 1.0f / GetParam().fps;
  engine::World world;
  auto* simulador = world.CreateGameObject("bntTestarRonco")->AddComponent<CarSimulator>();
  world.Step(dt);  // the start: idle, and one released frame that changes nothing
  ASSERT_EQ(simulador->rpm, 900.0f);

  simulador->onPointerDownRaceButton();
  float esperado = 900.0f;
  int quadros = 0;
  for (; quadros < 10000 && esperado <= 7000.0f; ++quadros) {
    world.Step(dt);
    esperado += 1500.0f * dt;
    ASSERT_NEAR(simulador->rpm, esperado, 0.05f) << "rising, frame " << quadros;
  }
  EXPECT_GT(simulador->rpm, 7000.0f);
  EXPECT_LE(simulador->rpm, 7000.0f + 1500.0f * dt + 0.05f);
  EXPECT_NEAR(static_cast<float>(quadros) * dt, 6100.0f / 1500.0f, dt + 1e-3f);
  const float topo = simulador->rpm;
  for (int i = 0; i < 30; ++i) world.Step(dt);
  EXPECT_EQ(simulador->rpm, topo) << "held past the top it stays";

  simulador->onPointerUpRaceButton();
  esperado = topo;
  for (quadros = 0; quadros < 10000 && esperado > 900.0f; ++quadros) {
    world.Step(dt);
    esperado -= 1800.0f * dt;
    ASSERT_NEAR(simulador->rpm, esperado, 0.05f) << "falling, frame " << quadros;
  }
  EXPECT_LE(simulador->rpm, 900.0f);
  EXPECT_GE(simulador->rpm, 900.0f - 1800.0f * dt - 0.05f);
  const float fundo = simulador->rpm;
  for (int i = 0; i < 30; ++i) world.Step(dt);
  EXPECT_EQ(simulador->rpm, fundo) << "released at idle it stays";
}

INSTANTIATE_TEST_SUITE_P(Cadencias, MotorSimuladoTest,
                         ::testing::Values(Cadencia{"a30fps", 30.0f}, Cadencia{"a144fps", 144.0f}),
                         [](const ::testing::TestParamInfo<Cadencia>& p) { return std::string(p.param.nome); });

// A frame of more than a second moves the engine by one second's rate, never more.
TEST(CarSimulatorTest, AFrameLongerThanASecondStepsByTheFullRateOnly) {
  engine::World world;
  world.GetTime().maximumDeltaTime = 5.0f;
  auto* simulador = world.CreateGameObject("bntTestarRonco")->AddComponent<CarSimulator>();
  world.Step(0.01f);
  simulador->gasPedalPressing = true;
  world.Step(2.5f);
  EXPECT_FLOAT_EQ(simulador->rpm, 900.0f + 1500.0f);
  simulador->gasPedalPressing = false;
  world.Step(2.5f);
  EXPECT_FLOAT_EQ(simulador->rpm, 900.0f + 1500.0f - 1800.0f);
}

// The finger on the button is the pedal: down holds it, up lets go.
TEST(CarSimulatorTest, PointerDownAndUpOnTheButtonHoldAndReleaseThePedal) {
  engine::World world;
  engine::GameObject* botao = world.CreateGameObject("bntTestarRonco");
  auto* simulador = botao->AddComponent<CarSimulator>();
  engine::UiEvents::Send(engine::PointerEventKind::Down, *botao, engine::PointerEventData{});
  EXPECT_TRUE(simulador->gasPedalPressing);
  engine::UiEvents::Send(engine::PointerEventKind::Up, *botao, engine::PointerEventData{});
  EXPECT_FALSE(simulador->gasPedalPressing);
}

// The panel closing under a held finger: the pedal is let go with the button, and shown again the
// simulated engine only falls.
TEST(CarSimulatorTest, AButtonHiddenWhileHeldLetsGoOfThePedal) {
  engine::World world;
  engine::GameObject* botao = world.CreateGameObject("bntTestarRonco");
  auto* simulador = botao->AddComponent<CarSimulator>();
  world.Step(0.02f);
  ASSERT_NE(engine::UiEvents::Hold(*botao), nullptr);
  world.Step(0.5f);
  const float alto = simulador->rpm;
  ASSERT_GT(alto, 900.0f);
  botao->SetActive(false);
  botao->SetActive(true);
  EXPECT_FALSE(simulador->gasPedalPressing);
  world.Step(0.1f);
  EXPECT_LT(simulador->rpm, alto);
}

// ---- the roar-test feeds ---------------------------------------------------------------------

class BancadaDeTeste final : public engine::Component, public BancadaRonco {
 public:
  engine::GameObject* BotaoTesteRonco() const override { return botao.Get(); }
  engine::Ref<engine::GameObject> botao;
};

struct Bancada : teste::Banco {
  engine::GameObject* botao = world.CreateGameObject("bntTestarRonco");
  CarSimulator* simulador = botao->AddComponent<CarSimulator>();
  Bancada() {
    world.CreateGameObject("Oficina")->AddComponent<BancadaDeTeste>()->botao = botao;
    ouvinte->AddComponent<engine::AudioListener>();
  }
};

TEST(RoarTestFeedTest, StartTakesTheButtonTheListenerAndTheMaximum) {
  Bancada b;
  Motavox_mobile& motor = b.Movel();
  motor.objAudioListner = nullptr;
  motor.maxRPMLimit = 6500.0f;
  auto* ponte = b.motor->AddComponent<MobileSetRPMToSlider>();
  b.world.Step(teste::kQuadro);
  EXPECT_EQ(ponte->gasPedalButton.Get(), b.botao);
  EXPECT_EQ(motor.objAudioListner.Get(), b.ouvinte);
  // The simulator idles as it did when the feed started: nothing to pass on yet, and the speed
  // input reads the maximum until it moves.
  EXPECT_EQ(motor.engineCurrentRPM, 0.0f);
  EXPECT_EQ(ponte->rpmMax, 6500.0f);
  EXPECT_EQ(motor.carCurrentSpeed, 6500.0f);
  b.simulador->onPointerDownRaceButton();
  b.world.Step(teste::kQuadro);
  EXPECT_EQ(motor.engineCurrentRPM, 925.0f);
  EXPECT_EQ(ponte->rpmMax, 925.0f);
  EXPECT_EQ(motor.carCurrentSpeed, 925.0f);
}

// A held whole number is not written again: what another writer puts there stays until the
// simulated speed moves on by a whole rpm.
TEST(RoarTestFeedTest, TheSpeedIsPassedOnOnlyWhenItsWholePartChanges) {
  Bancada b;
  Motavox_mobile& motor = b.Movel();
  b.motor->AddComponent<MobileSetRPMToSlider>();
  b.world.Step(teste::kQuadro);
  b.simulador->SetEnabled(false);  // the test drives the simulated speed by hand
  b.simulador->rpm = 2500.4f;
  b.world.Step(teste::kQuadro);
  EXPECT_EQ(motor.engineCurrentRPM, 2500.0f);
  motor.engineCurrentRPM = 123.0f;
  b.simulador->rpm = 2500.9f;
  b.world.Step(teste::kQuadro);
  EXPECT_EQ(motor.engineCurrentRPM, 123.0f);
  EXPECT_EQ(motor.carCurrentSpeed, 2500.0f);
  b.simulador->rpm = 2501.0f;
  b.world.Step(teste::kQuadro);
  EXPECT_EQ(motor.engineCurrentRPM, 2501.0f);
  EXPECT_EQ(motor.carCurrentSpeed, 2501.0f);
}

// The full synthesiser's feed hands on the pedal with the speed, and only then.
TEST(RoarTestFeedTest, TheFullFeedPassesThePedalWithTheSpeed) {
  Bancada b;
  Motavox& motor = b.Completo();
  b.motor->AddComponent<SetRPMToSlider>();
  b.world.Step(teste::kQuadro);
  b.simulador->onPointerDownRaceButton();
  b.world.Step(teste::kQuadro);
  EXPECT_TRUE(motor.gasPedalPressing);
  EXPECT_NEAR(motor.engineCurrentRPM, 925.0f, 1.0f);
  b.simulador->SetEnabled(false);
  b.simulador->onPointerUpRaceButton();
  b.world.Step(teste::kQuadro);
  EXPECT_TRUE(motor.gasPedalPressing) << "the speed held, nothing passed on";
  b.simulador->rpm += 5.0f;
  b.world.Step(teste::kQuadro);
  EXPECT_FALSE(motor.gasPedalPressing);
}

// Without a garage (or with a button carrying no simulator) the feed leaves its synthesiser alone;
// without a synthesiser every operation does nothing.
TEST(RoarTestFeedTest, NothingToFollowOrNothingToFeedChangesNothing) {
  teste::Banco b;
  Motavox_mobile& motor = b.Movel();
  motor.engineCurrentRPM = 3000.0f;
  auto* ponte = b.motor->AddComponent<MobileSetRPMToSlider>();
  b.Quadros(3);
  EXPECT_EQ(motor.engineCurrentRPM, 3000.0f);
  EXPECT_EQ(ponte->gasPedalButton.Get(), nullptr);

  engine::GameObject* sozinho = b.world.CreateGameObject("SemMotor");
  auto* orfa = sozinho->AddComponent<SetRPMToSlider>();
  b.Quadros(2);
  orfa->RPMLimit();
  orfa->Reversing();
  orfa->ReverseGearCheckbox();
  orfa->GasPedalCheckbox();
  EXPECT_EQ(orfa->rpmMax, 0.0f);
}

TEST(RoarTestFeedTest, TheSceneControlsToggleTheSynthesisersSwitches) {
  Bancada b;
  Motavox_mobile& motor = b.Movel();
  auto* ponte = b.motor->AddComponent<MobileSetRPMToSlider>();
  b.world.Step(teste::kQuadro);
  const bool limite = motor.useRPMLimit, re = motor.isReversing, marcha = motor.enableReverseGear;
  ponte->RPMLimit();
  ponte->Reversing();
  ponte->ReverseGearCheckbox();
  EXPECT_EQ(motor.useRPMLimit, !limite);
  EXPECT_EQ(motor.isReversing, !re);
  EXPECT_EQ(motor.enableReverseGear, !marcha);
  ponte->RPMLimit();
  EXPECT_EQ(motor.useRPMLimit, limite);
  ponte->rpmMax = 4321.0f;
  ponte->SetRPM();
  EXPECT_EQ(motor.engineCurrentRPM, 4321.0f);
}

// Reversing during the test: the reversing layer reads its curves at the simulated speed / 55.
TEST(RoarTestFeedTest, ReversingDuringTheTestFollowsTheSimulatedSpeed) {
  Bancada b;
  Motavox_mobile& motor = b.Movel();
  motor.enableReverseGear = true;
  auto* ponte = b.motor->AddComponent<MobileSetRPMToSlider>();
  b.Quadros(2);
  b.simulador->SetEnabled(false);
  b.simulador->rpm = 22.0f;  // 22 / 55 = 0.4 on the reversing curves
  ponte->Reversing();
  b.Quadros(20);
  const engine::AudioSource* re = b.Fonte("re");
  ASSERT_NE(re, nullptr);
  EXPECT_NEAR(re->volume, teste::ReversingVol().Evaluate(0.4f), 1e-4f);
  EXPECT_NEAR(re->pitch, teste::ReversingPitch().Evaluate(0.4f), 1e-4f);
}

TEST(RoarTestFeedTest, WholeNumbersOfSpeedsThatAreNoNumberAreSafe) {
  EXPECT_EQ(RpmInteiro(2500.9f), 2500);
  EXPECT_EQ(RpmInteiro(-3.7f), -3);
  EXPECT_EQ(RpmInteiro(std::nanf("")), 0);
  EXPECT_EQ(RpmInteiro(INFINITY), std::numeric_limits<int>::max());
  EXPECT_EQ(RpmInteiro(-INFINITY), std::numeric_limits<int>::min());
}

// ---- the driving feed ------------------------------------------------------------------------

// A car root with its controller, the package's four sources and one roar variant.
struct CarroDeTeste : teste::Banco {
  engine::GameObject* raiz = world.CreateGameObject("Carro");
  platform::CarController* controle = raiz->AddComponent<platform::CarController>();
  std::vector<engine::AudioSource*> fontesPacote;
  CarroDeTeste() {
    motor->transform().SetParent(&raiz->transform());
    engine::GameObject* todas = world.CreateGameObject("All Audio Sources", &raiz->transform());
    for (const char* nome : {"Engine Sound High AudioSource", "Engine Sound High Off AudioSource",
                             "Engine Sound Idle AudioSource", "Reverse Sound AudioSource"}) {
      auto* fonte = world.CreateGameObject(nome, &todas->transform())->AddComponent<engine::AudioSource>();
      fonte->clip = Clip(std::string("pacote ") + nome);
      fontesPacote.push_back(fonte);
    }
    controle->engineClipHigh = Clip("alta");
    controle->engineClipIdle = Clip("lenta");
    controle->engineClipHighOff = Clip("alta sem carga");
    controle->maxEngineRPM = 6800.0f;
  }
};

TEST(DrivingFeedTest, StartSilencesThePackageAndTakesItsMaximum) {
  CarroDeTeste c;
  Motavox_mobile& motor = c.Movel();
  c.motor->AddComponent<Mobile_RPMFromVexo_V3>();
  c.world.Step(teste::kQuadro);
  EXPECT_EQ(motor.maxRPMLimit, 6800.0f);
  EXPECT_EQ(c.controle->audioType, platform::CarController::AudioType::OneSource);
  EXPECT_FALSE(c.controle->engineClipHigh);
  EXPECT_FALSE(c.controle->engineClipIdle);
  EXPECT_FALSE(c.controle->engineClipHighOff);
  for (const engine::AudioSource* fonte : c.fontesPacote) {
    SCOPED_TRACE(fonte->gameObject().name);
    EXPECT_FALSE(fonte->clip);
  }
}

// Every frame: engine speed and road speed; reverse only where the reverse gear is on.
TEST(DrivingFeedTest, EachFrameCopiesTheCarAndReverseOnlyWithTheReverseGear) {
  CarroDeTeste c;
  Motavox_mobile& motor = c.Movel();
  c.motor->AddComponent<Mobile_RPMFromVexo_V3>();
  c.world.Step(teste::kQuadro);
  c.controle->engineRPM = 3100.0f;
  c.controle->speed = 42.0f;
  c.controle->direction = -1;
  motor.isReversing = false;
  c.world.Step(teste::kQuadro);
  EXPECT_EQ(motor.engineCurrentRPM, 3100.0f);
  EXPECT_EQ(motor.carCurrentSpeed, 42.0f);
  EXPECT_FALSE(motor.isReversing) << "the reverse gear is off on this variant";
  motor.enableReverseGear = true;
  c.world.Step(teste::kQuadro);
  EXPECT_TRUE(motor.isReversing);
  c.controle->direction = 1;
  c.world.Step(teste::kQuadro);
  EXPECT_FALSE(motor.isReversing);
}

// The controller missing on the car root: the feed looks again each frame and touches nothing
// meanwhile; once there, it is followed.
TEST(DrivingFeedTest, AMissingControllerIsLookedForAgainEachFrame) {
  teste::Banco b;
  engine::GameObject* raiz = b.world.CreateGameObject("Carro");
  b.motor->transform().SetParent(&raiz->transform());
  Motavox_mobile& motor = b.Movel();
  motor.engineCurrentRPM = 1234.0f;
  motor.maxRPMLimit = 7000.0f;
  b.motor->AddComponent<Mobile_RPMFromVexo_V3>();
  b.Quadros(3);
  EXPECT_EQ(motor.engineCurrentRPM, 1234.0f);
  auto* controle = raiz->AddComponent<platform::CarController>();
  controle->engineRPM = 2000.0f;
  b.world.Step(teste::kQuadro);  // found, nothing copied yet
  EXPECT_EQ(motor.engineCurrentRPM, 1234.0f);
  b.world.Step(teste::kQuadro);
  EXPECT_EQ(motor.engineCurrentRPM, 2000.0f);
}

}  // namespace
}  // namespace game
