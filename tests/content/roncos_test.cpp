// The roar variants as the cars carry them: the loops they play and the curves they play them
// with, over the whole range of engine speed.
#include "content/roncos.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/cars.hpp"
#include "engine/core/world.hpp"
#include "game/audio/motavox_mobile.hpp"
#include "game/car/carro.hpp"
#include "platform/vehicle/car_controller.hpp"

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
