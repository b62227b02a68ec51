/*
 * Checks that a panel component copies the current car's tuning values into its sliders. Four
 * flags choose which groups are refreshed, and each value comes from the save store under the
 * car's current skin, or from a default when nothing is stored. The fixture sets the sliders to a
 * marker value, so that one call to AtualizarSlides() shows both what was written and what was
 * left alone. Further tests cover the sound source during the update and a world that has no car.
 */
#include "game/play/atualizar_slides_carro.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/game/car/carro_fixture.hpp"

namespace game::test {
namespace {

using engine::Slider;

// The eight sliders in the component's groups, each starting at 9 (no stored value is 9), and the
// hiss as a source that a change can find switched off.
class AtualizarSlidesTest : public CarroTeste {
 protected:
  // The order of `sliders` fixed here is the one that Valores() and the expected arrays rely on: 0
  // and 1 suspension, 2 and 3 camber, 4 rim size, 5 and 6 wheel offsets, 7 width.
  void SetUp() override {
    carro = Iniciar();
    engine::GameObject* go = world.CreateGameObject("Painel");
    atualizar = go->AddComponent<AtualizarSlidesCarro>();
    hiss = go->AddComponent<engine::AudioSource>();
    for (Slider*& s : sliders) {
      s = world.CreateGameObject("Slide")->AddComponent<Slider>();
      // The range covers the values used in these tests, from -5 to 9, so none of them lies
      // outside it.
      s->SetMinValue(-20);
      s->SetMaxValue(20);
      s->SetValueWithoutNotify(9);
    }
    atualizar->suspencao = {.audioSourceSuspensaoAr = hiss, .suspFrente = sliders[0], .suspTras = sliders[1]};
    atualizar->cambagem = {.cambagemFrente = sliders[2], .cambagemTras = sliders[3]};
    atualizar->tamanhoAroCarro = {.tamanhoAroCarro = sliders[4]};
    atualizar->posRodaCarro = {.rodaFrente = sliders[5], .rodaTras = sliders[6]};
    atualizar->talaRoda = {.talaRoda = sliders[7]};
  }

  std::array<float, 8> Valores() const {
    std::array<float, 8> v{};
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = sliders[i]->Value();
    return v;
  }

  Carro* carro = nullptr;
  AtualizarSlidesCarro* atualizar = nullptr;
  engine::AudioSource* hiss = nullptr;
  std::array<Slider*, 8> sliders{};
};

struct Grupos {
  const char* nome;
  bool suspencao, cambagem, aro, posRoda;
  // A 9 in a row means that the slider must not have been written.
  std::array<float, 8> esperado;  // front and rear suspension, cambers, rim size, offsets, width
};

TEST_F(AtualizarSlidesTest, EachGroupSetsOnlyItsSlidersFromTheStoreOrTheCarsDefaults) {
  // Nothing stored for car 1: suspension 0.3, the template's offsets 0.1 and 0.2, zeros elsewhere.
  const std::vector<Grupos> casos = {
      {"nenhum", false, false, false, false, {9, 9, 9, 9, 9, 9, 9, 9}},
      {"suspensao", true, false, false, false, {0.3f, 0.3f, 9, 9, 9, 9, 9, 9}},
      {"cambagem", false, true, false, false, {9, 9, 0, 0, 9, 9, 9, 9}},
      {"aro", false, false, true, false, {9, 9, 9, 9, 0, 9, 9, 9}},
      {"posicao e tala", false, false, false, true, {9, 9, 9, 9, 9, 0.1f, 0.2f, 0}},
      {"todos", true, true, true, true, {0.3f, 0.3f, 0, 0, 0, 0.1f, 0.2f, 0}},
  };
  for (const Grupos& c : casos) {
    SCOPED_TRACE(c.nome);
    // The sliders keep their values between cases, so the marker is put back before each one.
    for (Slider* s : sliders) s->SetValueWithoutNotify(9);
    atualizar->suspencao_bool = c.suspencao;
    atualizar->cambagem_bool = c.cambagem;
    atualizar->tamanhoAroCarro_bool = c.aro;
    // This one flag covers two groups, the wheel offsets and the width, hence sliders 5 to 7
    // change together.
    atualizar->posRoda = c.posRoda;
    atualizar->AtualizarSlides();
    EXPECT_EQ(Valores(), c.esperado);
  }
}

TEST_F(AtualizarSlidesTest, TheStoredValuesOfTheCurrentSkinShow) {
  SaveController& s = *cena.save;
  // These three go in under skin 0; they must not show through while skin 2 is selected.
  s.SetPecaFloat(1, s.pecaCarro.suspensaoTras, 0.42f);
  s.SetPecaFloat(1, s.pecaCarro.cambagemFrente, -5);
  s.SetPecaFloat(1, s.pecaCarro.talaRoda, 0.8f);
  carro->carroSkin.numSkin = 2;  // another skin: its own values, nothing stored yet
  s.SetPecaFloat(1, s.pecaCarro.talaRoda, 0.25f);
  atualizar->suspencao_bool = atualizar->cambagem_bool = atualizar->tamanhoAroCarro_bool = atualizar->posRoda = true;
  atualizar->AtualizarSlides();
  // Only the width of 0.25 was stored for skin 2; the other seven are defaults.
  EXPECT_EQ(Valores(), (std::array<float, 8>{0.3f, 0.3f, 0, 0, 0, 0.1f, 0.2f, 0.25f}));
  carro->carroSkin.numSkin = 0;
  atualizar->AtualizarSlides();
  // Back on skin 0 its three stored values return, while the front suspension and the rear camber
  // still fall back to 0.3 and 0.
  EXPECT_EQ(Valores(), (std::array<float, 8>{0.3f, 0.42f, -5, 0, 0, 0.1f, 0.2f, 0.8f}));
}

TEST_F(AtualizarSlidesTest, TheHissIsOffWhileTheSuspensionSlidersMoveAndOnAfterwards) {
  std::vector<bool> ouvido;
  // The listener samples the source at the moment of the notification, which a check after the
  // call could not do.
  for (Slider* s : {sliders[0], sliders[1]})
    s->onValueChanged.AddListener([&](float) { ouvido.push_back(hiss->Enabled()); });
  atualizar->suspencao_bool = true;
  // Starting from off tells switching on apart from merely restoring the earlier state.
  hiss->SetEnabled(false);  // also when it was off before
  atualizar->AtualizarSlides();
  // Each slider moved and told its listeners, the hiss off both times.
  EXPECT_EQ(ouvido, (std::vector<bool>{false, false}));
  EXPECT_TRUE(hiss->Enabled());
}

// The flag is set and the slider assigned, so the missing car alone keeps the value at 0.5.
TEST(AtualizarSlidesSemCarroTest, WithoutACarNothingMoves) {
  engine::World world;
  auto* atualizar = world.CreateGameObject("Painel")->AddComponent<AtualizarSlidesCarro>();
  auto* s = world.CreateGameObject("Slide")->AddComponent<Slider>();
  s->SetValueWithoutNotify(0.5f);
  atualizar->posRoda = true;
  atualizar->posRodaCarro.rodaFrente = s;
  atualizar->AtualizarSlides();
  EXPECT_EQ(s->Value(), 0.5f);
}

}  // namespace
}  // namespace game::test
