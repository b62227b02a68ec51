// The roar variants as the cars carry them: the loops they play and the curves they play them
// with, over the whole range of engine speed.
#include "content/roncos.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "content/cars.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "game/audio/motavox_mobile.hpp"
#include "game/car/carro.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "tests/engine/audio/audio_test_signals.hpp"

namespace content {
namespace {

struct Variante {
  std::string nome;
  const game::Motavox_mobile* motor;
  float maxRpmControle;
  int indice;
  int quantas;
};

class RoncosTest : public ::testing::Test {
 protected:
  RoncosTest() {
    RegisterCars(world);
    for (const std::string& nome : CarNames()) {
      engine::GameObject* go = world.Instantiate(std::string(kCarrosPath) + nome);
      const game::Carro* carro = go ? go->GetComponent<game::Carro>() : nullptr;
      if (!carro) continue;
      const auto& filhos = carro->ronco.roncos->transform().Children();
      for (std::size_t r = 0; r < filhos.size(); ++r)
        variantes.push_back({nome + "/" + filhos[r]->gameObject().name,
                             filhos[r]->gameObject().GetComponent<game::Motavox_mobile>(),
                             carro->carro.vexoCarScript->maxEngineRPM, static_cast<int>(r),
                             static_cast<int>(filhos.size())});
    }
  }

  engine::World world;
  std::vector<Variante> variantes;
};

TEST_F(RoncosTest, EveryVariantPlaysTheSharedLoopsUpToTheControllersLimiter) {
  ASSERT_EQ(variantes.size(), 33u);
  const LoopsRonco& l = Loops();
  for (const Variante& v : variantes) {
    SCOPED_TRACE(v.nome);
    ASSERT_NE(v.motor, nullptr);
    EXPECT_EQ(v.motor->maxRPMLimit, v.maxRpmControle);
    ASSERT_TRUE(v.motor->idleClip && v.motor->lowOnClip && v.motor->medOnClip && v.motor->highOnClip &&
                v.motor->maxRPMClip && v.motor->reversingClip);
    EXPECT_EQ(v.motor->idleClip->name, l.idle.clip);
    EXPECT_EQ(v.motor->lowOnClip->name, l.baixa.clip);
    EXPECT_EQ(v.motor->medOnClip->name, l.media.clip);
    EXPECT_EQ(v.motor->highOnClip->name, l.alta.clip);
    EXPECT_EQ(v.motor->maxRPMClip->name, l.limitador.clip);
    EXPECT_EQ(v.motor->reversingClip->name, l.re.clip);
  }
}

// From standstill to past the limiter: volumes within 0..1 and never all low once the engine runs,
// the engine off silent, and every take heard at the same engine note where it sounds (its pitch
// times its loop's own speed is the same for all).
TEST_F(RoncosTest, CurvesHoldTogetherOverTheWholeRange) {
  const LoopsRonco& l = Loops();
  for (const Variante& v : variantes) {
    SCOPED_TRACE(v.nome);
    const game::Motavox_mobile& m = *v.motor;
    EXPECT_EQ(m.idleVolCurve.Evaluate(0.0f), 0.0f) << "an engine that is off is silent";
    for (float rpm = 0.0f; rpm <= 1.1f * m.maxRPMLimit; rpm += 50.0f) {
      const float r = rpm / m.maxRPMLimit;
      const struct {
        const engine::AnimationCurve& vol;
        const engine::AnimationCurve& pitch;
        float nominal;
      } tomadas[] = {{m.idleVolCurve, m.idlePitchCurve, l.idle.rpmNominal},
                     {m.lowVolCurve, m.lowPitchCurve, l.baixa.rpmNominal},
                     {m.medVolCurve, m.medPitchCurve, l.media.rpmNominal},
                     {m.highVolCurve, m.highPitchCurve, l.alta.rpmNominal}};
      float soma = 0.0f;
      float nota = -1.0f;
      for (const auto& t : tomadas) {
        const float vol = t.vol.Evaluate(r);
        ASSERT_TRUE(vol >= 0.0f && vol <= 1.0f) << rpm << " rpm: " << vol;
        ASSERT_GT(t.pitch.Evaluate(r), 0.0f) << rpm;
        soma += vol;
        if (vol > 0.05f && rpm >= 900.0f && rpm <= m.maxRPMLimit) {
          const float estaNota = t.pitch.Evaluate(r) * t.nominal;
          if (nota < 0.0f) nota = estaNota;
          EXPECT_NEAR(estaNota, nota, 0.01f * nota) << rpm << " rpm";
        }
      }
      if (rpm >= 800.0f) {
        EXPECT_GT(soma, 0.5f) << rpm << " rpm: the note dips";
      }
      const float lim = m.maxRPMVolCurve.Evaluate(r);
      EXPECT_TRUE(lim >= 0.0f && lim <= 1.0f) << rpm;
      if (r < 0.9f) {
        EXPECT_EQ(lim, 0.0f) << rpm << " rpm: the limiter only near the top";
      }
    }
  }
}

// The mildest variant's limiter never holds the high take down; the most tuned one's does.
TEST_F(RoncosTest, OnlyTheMostTunedLimiterHoldsTheHighTakeDown) {
  for (const Variante& v : variantes) {
    SCOPED_TRACE(v.nome);
    const float topo = v.motor->maxRPMVolCurve.Evaluate(1.0f);
    if (v.indice == 0) {
      EXPECT_LT(topo, 0.95f);
    }
    if (v.indice == v.quantas - 1) {
      EXPECT_GE(topo, 0.95f);
    }
  }
}

TEST_F(RoncosTest, EachCarsVariantsHaveTheirOwnCurves) {
  for (std::size_t a = 0; a < variantes.size(); ++a)
    for (std::size_t b = a + 1; b < variantes.size(); ++b) {
      const float pa = variantes[a].motor->highPitchCurve.Evaluate(0.8f);
      const float pb = variantes[b].motor->highPitchCurve.Evaluate(0.8f);
      EXPECT_GT(std::fabs(pa - pb), 1e-4f) << variantes[a].nome << " and " << variantes[b].nome;
    }
}

}  // namespace
}  // namespace content

namespace content {
namespace {

// The garage's roar test as a listener hears it: the pedal held three seconds (the engine speed
// rising 1500 rpm a second from idle to 5400), then released (falling 1800 a second). The
// note of the written samples, its firing frequency, follows the engine speed up and down.
TEST(RoncoOuvidoTest, TheNoteRisesAndFallsWithTheEngineSpeed) {
  engine::World world;
  RegisterCars(world);
  engine::GameObject* carro = world.Instantiate(std::string(kCarrosPath) + CarNames()[1], {0, 0, 0});
  ASSERT_NE(carro, nullptr);
  const game::Carro* c = carro->GetComponent<game::Carro>();
  game::Motavox_mobile* motor = c->ronco.roncos->transform()
                                    .Children()[static_cast<std::size_t>(c->ronco.roncoSelecionado)]
                                    ->gameObject()
                                    .GetComponent<game::Motavox_mobile>();
  // Riding with the car (nothing holds it up here: it falls).
  engine::GameObject* ouvinte = world.CreateGameObject("AudioListener", &carro->transform());
  ouvinte->transform().SetPosition({2, 1, 0});
  ouvinte->AddComponent<engine::AudioListener>();
  motor->objAudioListner = ouvinte;
  std::vector<float> ouvido;
  world.GetSystem<engine::AudioSystem>().SetOutputTap(
      [&ouvido](std::span<const float> b) { ouvido.insert(ouvido.end(), b.begin(), b.end()); });

  constexpr float kPasso = 1.0f / 60.0f;
  std::vector<float> rpmPorQuadro;
  float rpm = 900.0f;
  for (int quadro = 0; quadro < 60 * 8; ++quadro) {
    const bool pedal = quadro >= 30 && quadro < 30 + 180;
    if (pedal && rpm <= 7000.0f) rpm += 1500.0f * kPasso;
    if (!pedal && quadro >= 30 && rpm > 900.0f) rpm -= 1800.0f * kPasso;
    motor->engineCurrentRPM = rpm;
    world.Step(kPasso);
    rpmPorQuadro.push_back(rpm);
  }
  const std::vector<float> esquerdo = engine::audio_test::Channel(ouvido, 0);
  // The note over windows of 8192 samples, against the engine speed at the window's middle.
  std::vector<double> porRpm;
  double notaNoAlto = 0.0, notaParado = 0.0;
  for (std::size_t inicio = 0; inicio + 8192 <= esquerdo.size(); inicio += 4800) {
    const std::vector<float> bins = engine::audio_test::Bins8192(std::span(esquerdo).subspan(inicio, 8192));
    std::size_t pico = 4;  // above 20 Hz
    for (std::size_t k = 4; k < 80; ++k)  // up to 470 Hz
      if (bins[k] > bins[pico]) pico = k;
    const double nota = static_cast<double>(pico) * 48000.0 / 8192.0;
    const float rpmMeio = rpmPorQuadro[std::min(rpmPorQuadro.size() - 1, (inicio + 4096) / 800)];
    if (rpmMeio >= 2000.0f) porRpm.push_back(nota / rpmMeio);
    if (rpmMeio > 5000.0f) notaNoAlto = std::max(notaNoAlto, nota);
    if (inicio + 8192 >= esquerdo.size()) notaParado = nota;
  }
  ASSERT_GT(porRpm.size(), 20u);
  const auto [menor, maior] = std::minmax_element(porRpm.begin(), porRpm.end());
  EXPECT_LT(*maior / *menor, 1.15) << "the note strays from the engine speed";
  EXPECT_GT(notaNoAlto, 4.0 * notaParado);
  EXPECT_NEAR(notaNoAlto / 5400.0, 1.0 / 30.0, 0.3 / 30.0);  // four cylinders: rpm / 30, the car's own pitch aside
}

}  // namespace
}  // namespace content
