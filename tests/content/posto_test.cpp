// The fuel station's pump panel on the play map: the keypad, the displays while typing and pumping,
// the keys pressed at the wrong moments, a tank that fills first, and the fill-up key.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/content.hpp"
#include "content/mapa_novo.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/car/carro.hpp"
#include "game/play/game_controller.hpp"
#include "game/play/posto_de_gasolina.hpp"
#include "platform/vehicle/car_camera.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "tests/content/controles_cena.hpp"

namespace content {
namespace {

using game::PostoDeGasolina;

constexpr float kPasso = 1.0f / 60.0f;

// The map opened with the pump panel shown, as its zone shows it.
class PostoTeste : public ::testing::Test {
 protected:
  PostoTeste() {
    RegisterAll(world);
    EXPECT_TRUE(world.LoadScene(kMapaNovo));
    world.Step(0.0f);
    carro = game::Carro::Instance();
    tanque = carro ? carro->carro.vexoCarScript.Get() : nullptr;
    engine::GameObject* canvas = engine::GameObject::Find("CanvasMapa");
    engine::Transform* painel = canvas ? canvas->transform().Find("PainelPosto") : nullptr;
    if (!painel) return;
    painel->gameObject().SetActive(true);
    posto = painel->gameObject().GetComponent<PostoDeGasolina>();
  }
  ~PostoTeste() override {
    platform::CarCamera::onViewChanged = nullptr;
    platform::CarCamera::isTopCamera = false;
  }

  void SetUp() override {
    ASSERT_NE(posto, nullptr);
    ASSERT_NE(tanque, nullptr);
  }

  // Presses the keys as a player does, on the panel's buttons.
  void Digitar(const std::vector<int>& teclas) {
    for (int t : teclas) ASSERT_TRUE(test::Tocar("PostoDeGasolina.Botoes", std::to_string(t))) << t;
  }
  void Apertar(const char* rotulo) { ASSERT_TRUE(test::Tocar(rotulo)) << rotulo; }
  void Quadros(int n) {
    for (int i = 0; i < n; ++i) world.Step(kPasso);
  }
  std::string Dinheiro() const { return posto->dinheiro->text; }
  std::string Litros() const { return posto->qtdLitro->text; }

  engine::World world;
  game::Carro* carro = nullptr;
  platform::CarController* tanque = nullptr;
  PostoDeGasolina* posto = nullptr;
};

TEST_F(PostoTeste, TwentyFiveBuysFiveLitresInTwoHundredAndFiftyFrames) {
  tanque->fuelTank = 20.0f;
  Digitar({2, 5});
  EXPECT_EQ(Dinheiro(), "$B: 25");
  EXPECT_EQ(Litros(), "5.00 LT");
  EXPECT_FLOAT_EQ(posto->litroEmML, 20.0f);
  Apertar("PostoDeGasolina.Comprar");
  Quadros(1);
  EXPECT_EQ(Dinheiro(), "$B: 24.90");
  EXPECT_EQ(Litros(), "0.02 LT");
  Quadros(248);
  EXPECT_TRUE(posto->abastecer);
  EXPECT_EQ(Dinheiro(), "$B: 0.10");
  Quadros(1);
  EXPECT_FALSE(posto->abastecer);
  EXPECT_EQ(Dinheiro(), "$B: 0.00");
  EXPECT_EQ(Litros(), "5.00 LT");
  EXPECT_NEAR(tanque->fuelTank, 25.0f, 1e-3f);
  // The purchase is over: the keypad starts afresh and the displays kept their last text.
  EXPECT_EQ(posto->qtdDigitos, 0);
  EXPECT_TRUE(posto->digitosValor.empty());
  Quadros(10);
  EXPECT_NEAR(tanque->fuelTank, 25.0f, 1e-3f);
  EXPECT_EQ(Dinheiro(), "$B: 0.00");
}

TEST_F(PostoTeste, AtMostThreeDigitsAreTakenAndLeadingZerosShow) {
  struct Caso {
    std::vector<int> teclas;
    std::string dinheiro, litros;
    float valor;
    int qtdDigitos;
  };
  const std::vector<Caso> casos = {
      {{1, 2, 3, 4}, "$B: 123", "24.60 LT", 123, 4},
      {{0, 0, 7}, "$B: 007", "1.40 LT", 7, 3},
      {{9, 9, 9, 9, 9}, "$B: 999", "199.80 LT", 999, 5},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.dinheiro);
    Apertar("PostoDeGasolina.Corrigir");
    Digitar(c.teclas);
    EXPECT_EQ(Dinheiro(), c.dinheiro);
    EXPECT_EQ(Litros(), c.litros);
    EXPECT_FLOAT_EQ(posto->valor, c.valor);
    EXPECT_EQ(posto->qtdDigitos, c.qtdDigitos);
    EXPECT_FLOAT_EQ(posto->valorPagarCentavos, c.valor * 100);
  }
  // No key of the pad sends another number; one that did is no key.
  posto->Botoes(12);
  posto->Botoes(-1);
  EXPECT_EQ(posto->qtdDigitos, 5);
}

TEST_F(PostoTeste, BuyingWithNothingOrOnlyZerosTypedDoesNothing) {
  const float antes = tanque->fuelTank;
  Apertar("PostoDeGasolina.Comprar");
  Digitar({0, 0});
  Apertar("PostoDeGasolina.Comprar");
  Quadros(5);
  EXPECT_FALSE(posto->abastecer);
  EXPECT_EQ(tanque->fuelTank, antes);
  EXPECT_EQ(Dinheiro(), "$B: 00");
}

TEST_F(PostoTeste, AKeyWhilePumpingReplacesTheMoneyStillToPump) {
  tanque->fuelTank = 0.0f;
  Digitar({5});
  Apertar("PostoDeGasolina.Comprar");
  Quadros(10);  // 1.00 pumped
  EXPECT_EQ(Dinheiro(), "$B: 4.00");
  Digitar({3});
  EXPECT_EQ(Dinheiro(), "$B: 53");
  EXPECT_FLOAT_EQ(posto->valorPagarCentavos, 5300.0f);
  Quadros(1);
  EXPECT_EQ(Dinheiro(), "$B: 52.90");
  EXPECT_TRUE(posto->abastecer);
  Quadros(529);
  EXPECT_FALSE(posto->abastecer);
  // 1 unit before the key, 53 after it.
  EXPECT_NEAR(tanque->fuelTank, 54 * 0.2f, 1e-3f);
}

TEST_F(PostoTeste, TheClearKeyWhilePumpingStopsThePurchase) {
  tanque->fuelTank = 10.0f;
  Digitar({9});
  Apertar("PostoDeGasolina.Comprar");
  Quadros(20);
  const float cobrado = tanque->fuelTank;
  EXPECT_NEAR(cobrado, 10.4f, 1e-3f);
  Apertar("PostoDeGasolina.Corrigir");
  EXPECT_FALSE(posto->abastecer);
  EXPECT_EQ(Dinheiro(), "");
  EXPECT_EQ(Litros(), "");
  Quadros(600);
  // Neither below zero on the display nor on to a full tank.
  EXPECT_EQ(tanque->fuelTank, cobrado);
  EXPECT_EQ(Dinheiro(), "");
  // The buy key has nothing left to pump.
  Apertar("PostoDeGasolina.Comprar");
  Quadros(5);
  EXPECT_EQ(tanque->fuelTank, cobrado);
}

TEST_F(PostoTeste, TheStopKeyHoldsThePurchaseAndBuyGoesOn) {
  tanque->fuelTank = 10.0f;
  Digitar({1});
  Apertar("PostoDeGasolina.Comprar");
  Quadros(4);
  Apertar("PostoDeGasolina.Sair");
  Quadros(20);
  EXPECT_EQ(Dinheiro(), "$B: 0.60");
  Apertar("PostoDeGasolina.Comprar");
  Quadros(6);
  EXPECT_FALSE(posto->abastecer);
  EXPECT_NEAR(tanque->fuelTank, 10.2f, 1e-3f);
}

TEST_F(PostoTeste, ATankThatFillsFirstStopsThePumpWithTheMoneyLeftShown) {
  ASSERT_FLOAT_EQ(tanque->fuelTankCapacity, 60.0f);
  tanque->fuelTank = 59.5f;
  posto->gameObject().SetActive(false);
  posto->gameObject().SetActive(true);  // the panel reads the tank when it is shown
  Digitar({9, 9});
  Apertar("PostoDeGasolina.Comprar");
  Quadros(100);
  EXPECT_FALSE(posto->abastecer);
  EXPECT_EQ(Dinheiro(), "$B: 96.50");
  EXPECT_EQ(Litros(), "0.50 LT");
  EXPECT_GE(tanque->fuelTank, 60.0f);
  EXPECT_LT(tanque->fuelTank, 60.0f + posto->litroEmML / 1000.0f);
  // The panel's gauge is full and green.
  const engine::Image& gauge = *posto->gasolinaUI;
  EXPECT_EQ(gauge.FillAmount(), 1.0f);
  EXPECT_EQ(gauge.color.g, 1.0f);
}

TEST_F(PostoTeste, ShowingThePanelClearsItAndTheGaugeTurnsRedLow) {
  Digitar({4, 2});
  posto->precoGasolina = 7.0f;
  posto->gameObject().SetActive(false);
  tanque->fuelTank = 12.0f;
  posto->gameObject().SetActive(true);
  EXPECT_EQ(posto->precoGasolina, 5.0f);
  EXPECT_EQ(Dinheiro(), "");
  EXPECT_EQ(posto->valor, 0.0f);
  EXPECT_FLOAT_EQ(posto->capacidadeAtual, 12.0f);
  Digitar({1});
  Apertar("PostoDeGasolina.Comprar");
  Quadros(1);
  const engine::Image& gauge = *posto->gasolinaUI;
  EXPECT_NEAR(gauge.FillAmount(), 12.02f / 60.0f, 1e-4f);
  EXPECT_EQ(gauge.color.r, 1.0f);
  EXPECT_EQ(gauge.color.g, 0.0f);
}

// The fill-up key acts on the car the vehicle camera follows, whatever its capacity, and with no car
// followed does nothing.
TEST_F(PostoTeste, FillingUpSetsSixtyTwoLitresOnTheFollowedCar) {
  game::GameController* hub = game::GameController::Instance();
  ASSERT_NE(hub, nullptr);
  // At the pump the player sits in the car, and the car camera is the one in use.
  hub->cameraCarro->SetActive(true);
  platform::CarCamera* camera = hub->vexoCam.Get();
  ASSERT_NE(camera, nullptr);
  camera->SetTarget(nullptr);
  tanque->fuelTank = 70.0f;
  posto->Abastecer();
  EXPECT_EQ(tanque->fuelTank, 70.0f);
  camera->SetTarget(&carro->gameObject());
  Apertar("PostoDeGasolina.Abastecer");
  EXPECT_EQ(tanque->fuelTank, 62.0f);
}

}  // namespace
}  // namespace content
