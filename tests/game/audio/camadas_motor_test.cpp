// The creation and removal rules that both synthesisers share, run on each of them.
#include "game/audio/camadas_motor.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "tests/game/audio/banco_motor.hpp"

namespace game {
namespace {

using teste::Banco;

enum class Variante { Completo, Movel };

const char* Nome(Variante v) { return v == Variante::Completo ? "Motavox" : "Motavox_mobile"; }

// What the bridges and the options write into a synthesiser.
struct Entradas {
  float rpm = 700.0f;
  float masterVolume = 1.0f;
  bool destroyAudioSources = true;
  bool useRPMLimit = true;
  bool enableReverseGear = false;
  bool isReversing = false;
  float carCurrentSpeed = 0.0f;
  float distanciaOuvinte = 0.0f;  // metres from the engine
};

template <class M>
void Aplicar(Banco& b, M& m, const Entradas& e) {
  m.engineCurrentRPM = e.rpm;
  m.masterVolume = e.masterVolume;
  m.destroyAudioSources = e.destroyAudioSources;
  m.useRPMLimit = e.useRPMLimit;
  m.enableReverseGear = e.enableReverseGear;
  m.isReversing = e.isReversing;
  m.carCurrentSpeed = e.carCurrentSpeed;
  b.ouvinte->transform().SetPosition({0.0f, 0.0f, e.distanciaOuvinte});
}

// The full variant runs at half throttle, so that each speed has its on-load and its off-load take;
// its expected list names the on-load takes and gets the off-load ones added.
std::vector<std::string> Esperado(Variante v, std::vector<std::string> tomadas) {
  if (v == Variante::Completo) {
    const std::vector<std::string> on = tomadas;
    for (const std::string& t : on)
      if (t == "low" || t == "med" || t == "high") tomadas.push_back(t + "Off");
  }
  std::sort(tomadas.begin(), tomadas.end());
  return tomadas;
}

struct Regra {
  const char* nome;
  Entradas antes;   // half a second of this
  Entradas depois;  // then a tenth of a second of this
  std::vector<std::string> motavox;
  std::vector<std::string> mobile;
};

Entradas Rpm(float rpm) {
  Entradas e;
  e.rpm = rpm;
  return e;
}
template <class F>
Entradas Com(Entradas e, F mudar) {
  mudar(e);
  return e;
}

const std::vector<Regra>& Regras() {
  static const std::vector<Regra> regras = {
      {"IdleAloneAtIdleSpeed", Rpm(700), Rpm(700), {"idle"}, {"idle"}},
      {"LowAppearsAboveTheThreshold", Rpm(700), Rpm(1400), {"idle", "low"}, {"idle", "low"}},
      {"IdleGoesBelowTheThreshold", Rpm(1400), Rpm(2800), {"low", "med"}, {"low", "med"}},
      {"MediumAndHighAtHighRevs", Rpm(2800), Rpm(4900), {"high", "med"}, {"high", "med"}},
      {"LimiterCutsInNearTheTop", Rpm(4900), Rpm(6650), {"high", "limiter"}, {"high", "limiter"}},
      // At 6303 rpm the limiter curve reads 0.003, under the 0.01 threshold.
      {"LimiterGoesBelowTheThreshold", Rpm(6650), Rpm(6303), {"high"}, {"high"}},
      {"QuietLimiterStaysWithoutDestroy", Com(Rpm(6650), [](Entradas& e) { e.destroyAudioSources = false; }),
       Com(Rpm(6303), [](Entradas& e) { e.destroyAudioSources = false; }), {"high", "limiter"}, {"high", "limiter"}},
      {"LimiterSwitchedOff", Rpm(6650), Com(Rpm(6650), [](Entradas& e) { e.useRPMLimit = false; }), {"high"},
       {"high"}},
      {"MasterVolumeZeroRemovesEverything", Rpm(4900), Com(Rpm(4900), [](Entradas& e) { e.masterVolume = 0.0f; }),
       {}, {}},
      {"FarListenerRemovesTheSources", Rpm(4900), Com(Rpm(4900), [](Entradas& e) { e.distanciaOuvinte = 60.0f; }),
       {}, {}},
      // The one difference between the variants: the light one never keeps sources nobody hears.
      {"FarListenerWithoutDestroy", Com(Rpm(4900), [](Entradas& e) { e.destroyAudioSources = false; }),
       Com(Rpm(4900),
           [](Entradas& e) {
             e.destroyAudioSources = false;
             e.distanciaOuvinte = 60.0f;
           }),
       {"high", "med"}, {}},
      {"ListenerAtMaxDistanceIsNear", Rpm(700), Com(Rpm(700), [](Entradas& e) { e.distanciaOuvinte = 50.0f; }),
       {"idle"}, {"idle"}},
      {"NearAgainBringsTheLayersBack", Com(Rpm(700), [](Entradas& e) { e.distanciaOuvinte = 60.0f; }), Rpm(700),
       {"idle"}, {"idle"}},
      {"ReversingPlaysWhileReversing", Rpm(700),
       Com(Rpm(700),
           [](Entradas& e) {
             e.enableReverseGear = true;
             e.isReversing = true;
             e.carCurrentSpeed = 10.0f;
           }),
       {"idle", "re"}, {"idle", "re"}},
      {"ReversingStopsWithTheGear",
       Com(Rpm(700),
           [](Entradas& e) {
             e.enableReverseGear = true;
             e.isReversing = true;
           }),
       Rpm(700), {"idle"}, {"idle"}},
      {"ReversingNeedsTheGear", Rpm(700), Com(Rpm(700), [](Entradas& e) { e.isReversing = true; }), {"idle"},
       {"idle"}},
  };
  return regras;
}

void PrintTo(const Regra& r, std::ostream* os) { *os << r.nome; }
void PrintTo(Variante v, std::ostream* os) { *os << Nome(v); }

template <class M>
void Rodar(Banco& b, M& m, const Regra& r) {
  Aplicar(b, m, r.antes);
  b.world.RunFor(0.5, 60.0f);
  Aplicar(b, m, r.depois);
  b.world.RunFor(0.1, 60.0f);
}

class RegrasDasFontes : public testing::TestWithParam<std::tuple<Regra, Variante>> {};

TEST_P(RegrasDasFontes, SourcesFollowTheRules) {
  const auto& [regra, variante] = GetParam();
  Banco b;
  if (variante == Variante::Completo) {
    Motavox& m = b.Completo();
    m.gasPedalValueSetting = Motavox::GasPedalMode::NotSimulated;
    m.gasPedalValue = 0.5f;
    Rodar(b, m, regra);
    EXPECT_EQ(b.Tocando(), Esperado(variante, regra.motavox));
  } else {
    Motavox_mobile& m = b.Movel();
    Rodar(b, m, regra);
    EXPECT_EQ(b.Tocando(), Esperado(variante, regra.mobile));
  }
}

INSTANTIATE_TEST_SUITE_P(AsDuasVariantes, RegrasDasFontes,
                         testing::Combine(testing::ValuesIn(Regras()),
                                          testing::Values(Variante::Completo, Variante::Movel)),
                         [](const testing::TestParamInfo<RegrasDasFontes::ParamType>& p) {
                           return std::string(std::get<0>(p.param).nome) + "_" + Nome(std::get<1>(p.param));
                         });

// Every source is made as the synthesiser's settings say, and its take loops.
TEST(CamadasMotorTest, ASourceIsMadeWithTheSynthesisersSettings) {
  Banco b;
  Motavox_mobile& m = b.Movel();
  m.minDistance = 2.0f;
  m.maxDistance = 40.0f;
  m.dopplerLevel = 0.3f;
  m.audioRolloffMode = engine::AudioRolloffMode::Linear;
  m.spatialBlend = 0.2f;  // the start puts it back to 1
  auto* grupo = b.world.CreateAsset<engine::AudioMixerGroup>("Motor", nullptr);
  m.audioMixer = grupo;
  m.engineCurrentRPM = 700.0f;
  b.Quadros(2);
  const engine::AudioSource* idle = b.Fonte("idle");
  ASSERT_NE(idle, nullptr);
  EXPECT_TRUE(idle->loop);
  EXPECT_TRUE(idle->IsPlaying());
  EXPECT_EQ(idle->spatialBlend, 1.0f);
  EXPECT_EQ(idle->minDistance, 2.0f);
  EXPECT_EQ(idle->maxDistance, 40.0f);
  EXPECT_EQ(idle->dopplerLevel, 0.3f);
  EXPECT_EQ(idle->rolloffMode, engine::AudioRolloffMode::Linear);
  EXPECT_EQ(idle->outputAudioMixerGroup.Get(), grupo);
  EXPECT_NEAR(idle->volume, 2.0f / 3.0f, 1e-5f);
  EXPECT_NEAR(idle->pitch, 0.65f, 1e-5f);
}

struct VelocidadeRe {
  float kmh;
  float volume;  // at master 0.5
  float pitch;   // with a pitch multiplier of 2, which the running pitch ignores
};

// The reversing take is made from the rpm ratio, then read at the car's speed / 55.
template <class M>
void ConfereRe(Banco& b, M& m) {
  m.masterVolume = 0.5f;
  m.pitchMultiplier = 2.0f;
  m.enableReverseGear = true;
  m.engineCurrentRPM = 700.0f;  // ratio 0.1
  b.Quadros(3);
  m.isReversing = true;
  m.carCurrentSpeed = 27.5f;
  b.world.Step(teste::kQuadro);
  const engine::AudioSource* re = b.Fonte("re");
  ASSERT_NE(re, nullptr);
  EXPECT_NEAR(re->volume, teste::ReversingVol().Evaluate(0.1f) * 0.5f, 1e-5f) << "made from the rpm ratio";
  EXPECT_NEAR(re->pitch, teste::ReversingPitch().Evaluate(0.1f) * 2.0f, 1e-5f) << "made with the multiplier";

  const std::vector<VelocidadeRe> velocidades = {
      {0.0f, 0.2f, 0.6f}, {27.5f, 0.4f, 1.1f}, {55.0f, 0.4f, 1.6f}, {110.0f, 0.4f, 1.6f}};
  for (const VelocidadeRe& v : velocidades) {
    SCOPED_TRACE(v.kmh);
    m.carCurrentSpeed = v.kmh;
    b.world.Step(teste::kQuadro);
    re = b.Fonte("re");
    ASSERT_NE(re, nullptr);
    EXPECT_NEAR(re->volume, v.volume, 1e-5f);
    EXPECT_NEAR(re->pitch, v.pitch, 1e-5f);
  }
}

TEST(CamadasMotorTest, ReversingFollowsTheSpeedInTheFullVariant) {
  Banco b;
  ConfereRe(b, b.Completo());
}
TEST(CamadasMotorTest, ReversingFollowsTheSpeedInTheLightVariant) {
  Banco b;
  ConfereRe(b, b.Movel());
}

// A maximum of 0 (or a NaN engine speed) never reaches a source as NaN or infinity: the engine is
// heard at idle, and the fault is told once.
template <class M>
void ConfereSemMaximo(Banco& b, M& m) {
  engine::LogCapture log;
  m.maxRPMLimit = 0.0f;
  for (float rpm : {0.0f, 3000.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(rpm);
    m.engineCurrentRPM = rpm;
    b.Quadros(3);
    EXPECT_EQ(b.Tocando(), std::vector<std::string>{"idle"});
    for (const engine::AudioSource* s : b.motor->GetComponents<engine::AudioSource>()) {
      EXPECT_TRUE(std::isfinite(s->volume));
      EXPECT_TRUE(std::isfinite(s->pitch));
    }
    EXPECT_NEAR(b.Fonte("idle")->volume, 1.0f, 1e-6f);
  }
  m.maxRPMLimit = -7000.0f;
  m.engineCurrentRPM = 3000.0f;
  b.Quadros(3);
  EXPECT_EQ(b.Tocando(), std::vector<std::string>{"idle"});
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  // With a good maximum, an engine speed that is no number is heard at idle too.
  m.maxRPMLimit = 7000.0f;
  for (float rpm : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    m.engineCurrentRPM = rpm;
    b.Quadros(3);
    EXPECT_EQ(b.Tocando(), std::vector<std::string>{"idle"}) << rpm;
  }
}

TEST(CamadasMotorTest, MaximumOfZeroPlaysIdleWithoutNaNInTheFullVariant) {
  Banco b;
  Motavox& m = b.Completo();
  m.gasPedalValueSetting = Motavox::GasPedalMode::NotSimulated;  // off-load takes silent at G = 1
  ConfereSemMaximo(b, m);
}
TEST(CamadasMotorTest, MaximumOfZeroPlaysIdleWithoutNaNInTheLightVariant) {
  Banco b;
  ConfereSemMaximo(b, b.Movel());
}

// The listener test belongs to the physics step: a frame without one does not see the listener
// move, however long the listener has been away.
template <class M>
void ConferePassoFisico(Banco& b, M& m) {
  m.engineCurrentRPM = 700.0f;
  b.Quadros(5);
  ASSERT_TRUE(m.isCameraNear);
  b.ouvinte->transform().SetPosition({0.0f, 0.0f, 80.0f});
  int quadrosSemPasso = 0;
  for (int i = 0; i < 10 && m.isCameraNear; ++i) {
    const auto passos = b.world.GetTime().fixedStepCount;
    b.world.Step(0.004f);  // five frames a fixed step
    if (b.world.GetTime().fixedStepCount == passos) {
      ++quadrosSemPasso;
      EXPECT_TRUE(m.isCameraNear) << "frame " << i << " had no physics step";
      EXPECT_EQ(b.Tocando(), std::vector<std::string>{"idle"});
    }
  }
  EXPECT_GT(quadrosSemPasso, 0);
  EXPECT_FALSE(m.isCameraNear);
  b.world.Step(0.004f);
  EXPECT_TRUE(b.Tocando().empty());
}

TEST(CamadasMotorTest, ListenerIsTestedInThePhysicsStepInTheFullVariant) {
  Banco b;
  Motavox& m = b.Completo();
  m.gasPedalValueSetting = Motavox::GasPedalMode::NotSimulated;
  ConferePassoFisico(b, m);
}
TEST(CamadasMotorTest, ListenerIsTestedInThePhysicsStepInTheLightVariant) {
  Banco b;
  ConferePassoFisico(b, b.Movel());
}

struct NoLimiar {
  const char* nome;
  float masterVolume;  // over a limiter curve flat at 0.5: 0.02 puts it exactly on the 0.01 threshold
  // (before it the synthesiser runs at master 1, or at 0)
  bool comecaComFonte;
  bool limitador;
};

// A take is made only above the threshold and removed only below it; the limiter, at or below it,
// is removed.
template <class M>
void ConfereLimiar(Banco& b, M& m, const NoLimiar& c) {
  SCOPED_TRACE(c.nome);
  ASSERT_EQ(0.5f * 0.02f, m.optimisationLevel);
  m.maxRPMVolCurve = engine::AnimationCurve::Linear({{0.9f, 0.5f}});
  m.engineCurrentRPM = 7000.0f;
  m.masterVolume = c.comecaComFonte ? 1.0f : 0.0f;
  b.Quadros(3);
  ASSERT_EQ(b.Fonte("limiter") != nullptr, c.comecaComFonte);
  m.masterVolume = c.masterVolume;
  b.Quadros(3);
  EXPECT_EQ(b.Fonte("limiter") != nullptr, c.limitador);
}

TEST(CamadasMotorTest, TheThresholdItselfCountsAsSilent) {
  const std::vector<NoLimiar> casos = {
      {"NotMadeOnTheThreshold", 0.02f, false, false},
      {"MadeJustAbove", 0.0201f, false, true},
      {"RemovedOnTheThreshold", 0.02f, true, false},
      {"KeptJustAbove", 0.0201f, true, true},
  };
  for (const NoLimiar& c : casos) {
    {
      Banco b;
      Motavox& m = b.Completo();
      m.gasPedalValueSetting = Motavox::GasPedalMode::NotSimulated;
      ConfereLimiar(b, m, c);
    }
    Banco b;
    ConfereLimiar(b, b.Movel(), c);
  }
}

struct NivelLimitador {
  float volume;       // of the limiter, flat over the top of the range
  float volumeAlto;   // of the high on-load take at full throttle
};

// The high on-load take gives way while the limiter plays at 0.95 or more, judged by the volume
// the limiter had at the end of the previous frame.
template <class M>
void ConfereDivisao(Banco& b, M& m) {
  const std::vector<NivelLimitador> niveis = {{0.94f, 1.0f}, {0.95f, 1.0f / 3.3f}, {1.0f, 1.0f / 3.3f}};
  m.engineCurrentRPM = 7000.0f;  // ratio 1: the high curve reads 1
  for (const NivelLimitador& n : niveis) {
    SCOPED_TRACE(n.volume);
    m.maxRPMVolCurve = engine::AnimationCurve::Linear({{0.9f, n.volume}});
    b.Quadros(3);
    ASSERT_NE(b.Fonte("limiter"), nullptr);
    ASSERT_NE(b.Fonte("high"), nullptr);
    EXPECT_FLOAT_EQ(b.Fonte("high")->volume, n.volumeAlto);
  }

  // The limiter falls silent: in that frame the high take still reads the loud limiter of the frame
  // before, and plays at full volume from the next one.
  m.maxRPMVolCurve = engine::AnimationCurve::Linear({{0.9f, 0.0f}});
  b.world.Step(teste::kQuadro);
  EXPECT_EQ(b.Fonte("limiter"), nullptr);
  EXPECT_FLOAT_EQ(b.Fonte("high")->volume, 1.0f / 3.3f);
  b.world.Step(teste::kQuadro);
  EXPECT_FLOAT_EQ(b.Fonte("high")->volume, 1.0f);

  // Made loud again: in the frame it is made the high take has no limiter to read yet.
  m.maxRPMVolCurve = engine::AnimationCurve::Linear({{0.9f, 1.0f}});
  b.world.Step(teste::kQuadro);
  EXPECT_NE(b.Fonte("limiter"), nullptr);
  EXPECT_FLOAT_EQ(b.Fonte("high")->volume, 1.0f);
  b.world.Step(teste::kQuadro);
  EXPECT_FLOAT_EQ(b.Fonte("high")->volume, 1.0f / 3.3f);
}

TEST(CamadasMotorTest, HighTakeGivesWayToALoudLimiterInTheFullVariant) {
  Banco b;
  Motavox& m = b.Completo();
  m.gasPedalValueSetting = Motavox::GasPedalMode::NotSimulated;
  ConfereDivisao(b, m);
}
TEST(CamadasMotorTest, HighTakeGivesWayToALoudLimiterInTheLightVariant) {
  Banco b;
  ConfereDivisao(b, b.Movel());
}

// DeferredStart: on the first enable it waits one frame, on later ones 0.15 s, then runs the start
// steps again (spatialBlend back to 1 shows it) unless the idle take already sounds.
template <class M>
void ConfereInicioAdiado(Banco& b, M& m) {
  m.idleClip = {};  // no idle take: the start steps always run again
  m.engineCurrentRPM = 700.0f;
  b.Quadros(2);
  EXPECT_EQ(m.spatialBlend, 1.0f);

  m.SetEnabled(false);
  m.spatialBlend = 0.0f;
  m.SetEnabled(true);
  b.world.RunFor(0.14, 100.0f);
  EXPECT_EQ(m.spatialBlend, 0.0f) << "still waiting";
  b.world.RunFor(0.02, 100.0f);
  EXPECT_EQ(m.spatialBlend, 1.0f) << "0.15 s after the enable";

  // With the idle take sounding the steps are not run again.
  m.idleClip = b.Clip("idle");
  b.Quadros(2);
  ASSERT_NE(b.Fonte("idle"), nullptr);
  m.SetEnabled(false);
  m.SetEnabled(true);
  b.Quadros(1);  // the idle take is back before the wait ends
  m.spatialBlend = 0.0f;
  b.world.RunFor(0.3, 100.0f);
  EXPECT_EQ(m.spatialBlend, 0.0f);
}

template <class M>
void ConferePrimeiraEspera(Banco& b) {
  auto* m = b.motor->AddComponent<M>();
  b.Vestir(*m);
  m->idleClip = {};
  m->spatialBlend = 0.0f;  // Start sets it; the deferred start then sets it again a frame later
  b.world.Step(teste::kQuadro);
  EXPECT_EQ(m->spatialBlend, 1.0f);
  m->spatialBlend = 0.0f;
  b.world.Step(teste::kQuadro);
  EXPECT_EQ(m->spatialBlend, 0.0f) << "the first deferred start is over after one frame";
}

TEST(CamadasMotorTest, DeferredStartWaitsInTheFullVariant) {
  Banco b;
  ConfereInicioAdiado(b, b.Completo());
}
TEST(CamadasMotorTest, DeferredStartWaitsInTheLightVariant) {
  Banco b;
  ConfereInicioAdiado(b, b.Movel());
}
TEST(CamadasMotorTest, FirstDeferredStartWaitsOneFrame) {
  {
    Banco b;
    ConferePrimeiraEspera<Motavox>(b);
  }
  Banco b;
  ConferePrimeiraEspera<Motavox_mobile>(b);
}

}  // namespace
}  // namespace game
