// Carro's wheels: rim model, wheel size, the wheel animators' shapes, the change effect.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "platform/vehicle/car_controller.hpp"
#include "platform/vehicle/wheel_collider.hpp"
#include "tests/game/car/carro_fixture.hpp"

namespace game::test {
namespace {

class CarroRodasTest : public CarroTeste {
 protected:
  // The first child of each wheel holds the rims as its own children, with the calliper last. The
  // order FL, FR, RL, RR is shared with Animadores and with skineedMeshRendererRodas, so the tests
  // can use one index for all three.
  std::vector<engine::GameObject*> Suportes() const {
    return {Filho(carro->rodas.FL, 0), Filho(carro->rodas.FR, 0), Filho(carro->rodas.RL, 0), Filho(carro->rodas.RR, 0)};
  }
  std::vector<engine::Animator*> Animadores() const {
    return {carro->rodas.flAnimator.Get(), carro->rodas.frAnimator.Get(), carro->rodas.rlAnimator.Get(),
            carro->rodas.rrAnimator.Get()};
  }

  Carro* carro = nullptr;
};

TEST_F(CarroRodasTest, ARimIsShownOnEveryWheelAndTheLastChildIsLeftAlone) {
  ModeloCarro modelo;
  modelo.qtdAros = 7;  // 8 children: rims 0..6 and the calliper
  carro = Iniciar(modelo);
  // This is the highest rim index and not the number of rims: 7 rims give 6.
  EXPECT_EQ(carro->rodas.qtdRodasCarro, 6);
  for (const bool pinca : {false, true}) {
    SCOPED_TRACE(pinca ? "calliper shown" : "calliper hidden");
    for (engine::GameObject* s : Suportes()) Filho(s, 7)->SetActive(pinca);
    carro->MudarRodaCarro(3);
    std::vector<bool> esperado = SoAtivo(8, 3);
    // SoAtivo expects rim 3 alone to be active, so the calliper's slot is overwritten with the
    // state it was given by hand before the call.
    esperado[7] = pinca;
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(Ativos(Suportes()[i]), esperado);
      EXPECT_EQ(carro->rodas.skineedMeshRendererRodas[i]->gameObject().transform().Parent(),
                &Suportes()[i]->transform());
      // The stored renderer has to move to the new rim too, or rim paint would go on the hidden
      // one.
      EXPECT_EQ(&carro->rodas.skineedMeshRendererRodas[i]->gameObject(), Filho(Suportes()[i], 3));
    }
  }
  EXPECT_EQ(world.Prefs().GetInt("roda_carro1_0", -1), 3);
  EXPECT_EQ(carro->rodas.rodaSelecionada, 3);
}

TEST_F(CarroRodasTest, WheelSizeGivesScaleAndColliderRadius) {
  struct Caso {
    int tamanho;
    float escala;
    float raio;
  };
  carro = Iniciar();
  // The scale is 0.8 plus 0.05 per size: 4 gives 1.0 and 10 gives 1.3. Both ends of the range are
  // here. Floats are compared exactly, so even a small change in how scale or radius is worked out
  // fails.
  for (const Caso& caso : std::vector<Caso>{{10, 1.3f, 0.5220661f}, {4, 1.0f, 0.4015893f}, {0, 0.8f, 0.3212714f}}) {
    SCOPED_TRACE("size " + std::to_string(caso.tamanho));
    carro->MudarTamanhoRoda(caso.tamanho);
    EXPECT_EQ(carro->rodas.tamanhoPneu, caso.tamanho);
    EXPECT_EQ(carro->rodas.tamanhoRoda, caso.escala);
    EXPECT_EQ(carro->rodas.tamanhoRodaColl, caso.raio);
    for (engine::GameObject* s : Suportes())
      EXPECT_EQ(s->transform().localScale, engine::Vector3(caso.escala, caso.escala, caso.escala));
    const platform::CarController& c = *carro->carro.vexoCarScript;
    for (const auto* w :
         {&c.frontLeftWheelCollider, &c.frontRightWheelCollider, &c.rearLeftWheelCollider, &c.rearRightWheelCollider})
      EXPECT_EQ((*w)->radius, caso.raio);
    EXPECT_EQ(world.Prefs().GetInt("TamanhoRoda1_0", -1), caso.tamanho);
  }
}

// A rim or size the car does not have changes nothing and stores nothing.
TEST_F(CarroRodasTest, ChoicesTheCarDoesNotHaveAreRefused) {
  struct Caso {
    const char* nome;
    std::function<void(Carro&)> mudar;
  };
  // Each refused value borders the valid range or lies far outside it. The default car has rims 0
  // to 3, so 4 is the first bad one, and sizes end at 10. With INT_MAX, adding to the number
  // before checking it would overflow.
  const std::vector<Caso> casos = {
      {"rim 4 (the calliper)", [](Carro& c) { c.MudarRodaCarro(4); }},
      {"rim 99", [](Carro& c) { c.MudarRodaCarro(99); }},
      {"rim -1", [](Carro& c) { c.MudarRodaCarro(-1); }},
      {"size 11", [](Carro& c) { c.MudarTamanhoRoda(11); }},
      {"size -1", [](Carro& c) { c.MudarTamanhoRoda(-1); }},
      {"size INT_MAX", [](Carro& c) { c.MudarTamanhoRoda(INT_MAX); }},
  };
  GravadorPrefs* gravador = InstalarGravador(world);
  carro = Iniciar();
  // Valid choices come first so that a refused one has something to disturb; rim 2 and size 9 must
  // survive every row.
  carro->MudarRodaCarro(2);
  carro->MudarTamanhoRoda(9);
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    ConferirRecusa(*gravador, [&] { caso.mudar(*carro); });
    EXPECT_EQ(carro->rodas.rodaSelecionada, 2);
    // Index 2 is the chosen rim and index 4 the calliper, which is shown on this car.
    EXPECT_EQ(Ativos(Suportes()[1]), (std::vector<bool>{false, false, true, false, true}));
    EXPECT_EQ(carro->rodas.tamanhoPneu, 9);
    EXPECT_EQ(carro->rodas.tamanhoRoda, 1.25f);
    EXPECT_EQ(carro->rodas.tamanhoRodaColl, 0.501f);
  }
}

TEST_F(CarroRodasTest, ShapesGoToTheirWheels) {
  carro = Iniciar();
  carro->TamanhoAro(0.3f);
  carro->TalaRoda(0.4f);
  carro->PosicaoRodaCarroFrente(0.5f);
  carro->PosicaoRodaCarroTras(0.6f);
  // Rim size and width go to all four animators, but the offset is split: 0.5 to the first two
  // wheels and 0.6 to the last two. Four different values make a mixed-up parameter visible.
  const std::vector<float> fora = {0.5f, 0.5f, 0.6f, 0.6f};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Animadores()[i]->GetFloat("aro"), 0.3f);
    EXPECT_EQ(Animadores()[i]->GetFloat("tala"), 0.4f);
    EXPECT_EQ(Animadores()[i]->GetFloat("fora"), fora[i]);
  }
}

TEST_F(CarroRodasTest, AShapeChangedWhileTheAnimatorsAreOffShowsOnceTheyAreOn) {
  carro = Iniciar();
  carro->TamanhoAro(0.2f);
  // Lets the animators take up 0.2 before they are switched off; otherwise there would be no known
  // shape for them to hold.
  world.Step(kPasso);
  carro->DesativarAnimatorRodas();
  carro->TamanhoAro(0.9f);
  carro->PosicaoRodaCarroTras(0.8f);
  // A whole second passes to show that time alone does not apply the new values: the parameters
  // are stored, but an animator that is off does not take them up.
  world.RunFor(1.0);
  for (engine::Animator* a : Animadores()) {
    EXPECT_FALSE(a->Enabled());
    EXPECT_EQ(a->AppliedFloat("aro"), 0.2f);
  }
  EXPECT_EQ(carro->rodas.rrAnimator->AppliedFloat("fora"), 0.2f);  // the template's rear offset
  carro->AtivarAnimatorRodas();
  // Switching the animators on is not enough by itself; the stored 0.9 and 0.8 are looked for
  // after the next step.
  world.Step(kPasso);
  for (engine::Animator* a : Animadores()) EXPECT_EQ(a->AppliedFloat("aro"), 0.9f);
  EXPECT_EQ(carro->rodas.rrAnimator->AppliedFloat("fora"), 0.8f);
}

TEST_F(CarroRodasTest, TheChangeEffectAnswersOnlyItsTwoNames) {
  struct Caso {
    const char* tipo;
    bool roda;
    bool som;
  };
  // Names must match exactly, including case, so near misses such as "Rodas" and "roda" fire
  // nothing, and neither does an empty name.
  const std::vector<Caso> casos = {
      {"rodas", true, false}, {"som", false, true},   {"Rodas", false, false},
      {"SOM", false, false},  {"roda", false, false}, {"", false, false},
  };
  carro = Iniciar();
  engine::Animator& animador = *carro->carro.animatorCarro;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.tipo);
    // No step runs in this loop to use up a trigger, so one fired by an earlier row would still be
    // set and would look like this row's answer.
    animador.ResetTrigger("efeitoMudarRoda");
    animador.ResetTrigger("efeitoMudarSom");
    carro->EfeitoMudar(caso.tipo);
    EXPECT_EQ(animador.IsTriggerSet("efeitoMudarRoda"), caso.roda);
    EXPECT_EQ(animador.IsTriggerSet("efeitoMudarSom"), caso.som);
  }
}

}  // namespace
}  // namespace game::test
