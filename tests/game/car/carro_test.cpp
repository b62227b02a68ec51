/*
 * Checks the wheel size table, which car counts as current, how the save store depends on that
 * car, and what a car picks up when it wakes. The current car is static state shared by all
 * worlds: the last car to wake takes it, SetInstance and SetCurrent replace it, and it reads null
 * once that car or its world is gone. The store builds its keys and defaults from the current car,
 * so the order in which cars are made decides what a read returns. Many tests run no frame,
 * because waking happens as the component is added.
 */
#include "game/car/carro.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/renderer.hpp"
#include "game/save/save_controller.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "tests/game/car/carro_fixture.hpp"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::World;

TEST(TamanhoRodasTest, EachWheelSizeGivesItsScaleAndColliderRadius) {
  struct Row {
    int index;
    int label;  // rim inches, for the trace
    float scale;
    float radius;
  };
  // The index is the rim size minus 13 up to 22 inches; the last row jumps to 24, as there is no
  // size 23. Rim 17, for example, is index 4, with scale 1.0 and radius 0.4015893.
  const std::vector<Row> rows = {
      {0, 13, 0.8f, 0.3212714f},  {1, 14, 0.85f, 0.3413509f}, {2, 15, 0.9f, 0.3614303f},
      {3, 16, 0.95f, 0.3815098f}, {4, 17, 1.0f, 0.4015893f},  {5, 18, 1.05f, 0.4216687f},
      {6, 19, 1.1f, 0.441f},      {7, 20, 1.15f, 0.4614f},    {8, 21, 1.2f, 0.4819072f},
      {9, 22, 1.25f, 0.501f},     {10, 24, 1.3f, 0.5220661f},
  };
  const Carro::TamanhoRodas table;
  // Ties the rows to the size of the table, so a size added there fails here until it gets a row.
  ASSERT_EQ(static_cast<int>(rows.size()), Carro::TamanhoRodas::kQtdTamanhos);
  for (const Row& row : rows) {
    SCOPED_TRACE("index " + std::to_string(row.index) + ", rim " + std::to_string(row.label));
    const auto medida = table.MedidaDoTamanho(row.index);
    ASSERT_TRUE(medida.has_value());
    EXPECT_EQ(medida->tamanhoRoda, row.scale);
    EXPECT_EQ(medida->tamanhoRodaColl, row.radius);
  }
}

TEST(TamanhoRodasTest, IndexOutsideTheTableIsReported) {
  const Carro::TamanhoRodas table;
  // Valid indices are 0 to 10, so -1 and 11 are the nearest misses. The extremes would expose
  // arithmetic on the index done before the range check.
  for (int index : {-1, 11, 12, INT_MIN, INT_MAX}) {
    SCOPED_TRACE("index " + std::to_string(index));
    EXPECT_FALSE(table.MedidaDoTamanho(index).has_value());
  }
}

// The lookup reads the fields when it is called, so values loaded after construction count. Scale
// and radius are separate: changing the scale of rim 13 keeps its radius, and changing the radius
// of rim 24 keeps its scale of 1.3.
TEST(TamanhoRodasTest, TemplateValuesReplaceTheConstructorOnes) {
  Carro::TamanhoRodas table;
  table.tamAro13 = 0.7f;
  table.tamCollAro24 = 0.6f;
  EXPECT_EQ(table.MedidaDoTamanho(0)->tamanhoRoda, 0.7f);
  EXPECT_EQ(table.MedidaDoTamanho(0)->tamanhoRodaColl, 0.3212714f);
  EXPECT_EQ(table.MedidaDoTamanho(10)->tamanhoRoda, 1.3f);
  EXPECT_EQ(table.MedidaDoTamanho(10)->tamanhoRodaColl, 0.6f);
}

class CarroTest : public ::testing::Test {
 protected:
  // A car object as a template builds it: the vehicle controller first, then the car.
  Carro* MakeCar(const std::string& name, bool withController = true) {
    GameObject* go = world.CreateGameObject(name);
    // The car looks for its controller while it wakes, which happens inside AddComponent below, so
    // the controller has to be on the object by then.
    if (withController) go->AddComponent<platform::CarController>();
    return go->AddComponent<Carro>();
  }

  World world;
  // These cars start without a scene around them; their Init's complaint is expected.
  engine::LogCapture quiet;
};

TEST_F(CarroTest, ConstructorDefaults) {
  const Carro& car = *MakeCar("Carro");
  EXPECT_EQ(car.sonsCarro.duracao, 2.0f);
  EXPECT_EQ(car.rodas.skineedMeshRendererRodas.size(), 4u);
  // The four slots exist from construction but stay empty until something fills them, so code that
  // reads a slot has to expect an empty one.
  for (const auto& slot : car.rodas.skineedMeshRendererRodas) EXPECT_FALSE(slot);
  for (const Color& c : {car.carro.corCarro, car.carro.corVidro, car.rodas.corRoda, car.sonsCarro.corLedSom,
                         car.neonCarro.corNeon, car.sinalizadores.corFarolCarro, car.initCarro.corFarol}) {
    EXPECT_EQ(c, Color(0, 0, 0, 0));
  }
  EXPECT_TRUE(car.sonsCarro.gradientRGBledSom.colorKeys.empty());
  EXPECT_FALSE(car.carro.carroMenu);
  EXPECT_FALSE(car.carro.playerDentroCarro);
  EXPECT_EQ(car.rodas.tamanhoPneu, 0);
  EXPECT_TRUE(car.carroSkin.skinsTextura.empty());
  // Has to be an ASSERT, because the next line dereferences the reference.
  ASSERT_TRUE(car.carro.vexoCarScript);
  EXPECT_TRUE(car.carro.vexoCarScript->canControl);
}

// Holds only because a car from an earlier test stops being current when its world ends, the
// pointer being static.
TEST_F(CarroTest, NoCarMeansNoCurrentCar) { EXPECT_EQ(Carro::Instance(), nullptr); }

TEST_F(CarroTest, TheCarThatWakesLastIsCurrent) {
  Carro* a = MakeCar("A");
  EXPECT_EQ(Carro::Instance(), a);
  Carro* b = MakeCar("B");
  EXPECT_EQ(Carro::Instance(), b);
  // Both cars start and update during these frames, and neither may claim the place again.
  world.RunFrames(3);
  EXPECT_EQ(Carro::Instance(), b);
}

TEST_F(CarroTest, SetInstanceIgnoresTheCarItIsCalledOn) {
  Carro* a = MakeCar("A");
  Carro* b = MakeCar("B");
  // The argument becomes current, not the object the call is made on, and null leaves no current
  // car.
  b->SetInstance(a);
  EXPECT_EQ(Carro::Instance(), a);
  a->SetInstance(b);
  EXPECT_EQ(Carro::Instance(), b);
  b->SetInstance(nullptr);
  EXPECT_EQ(Carro::Instance(), nullptr);
  Carro::SetCurrent(a);
  EXPECT_EQ(Carro::Instance(), a);
}

// The store keys by the car that is current at the call, with the fields it has then: its skin
// in every per-skin key and its defaults for keys not yet stored.
TEST_F(CarroTest, TheStoreKeysByTheCurrentCarsNumbersAtTheCall) {
  SaveController* save = world.CreateGameObject("SaveController")->AddComponent<SaveController>();
  Carro* a = MakeCar("A");
  a->carroSkin.numSkin = 2;
  a->rodas.rodaPadrao = 7;
  a->rodas.tamanhoPneu = 4;
  a->ronco.roncoInicial = 3;
  a->rodas.posRodaFrenteInit = 0.125f;
  a->rodas.posRodaTrasInit = -0.0625f;
  // Nothing is stored for car 5 yet, so the reads return the current car's own fields: 7, 4, 3 and
  // the two offsets. The 5 is only the car number in the key and need not belong to the current
  // car.
  EXPECT_EQ(save->GetPeca(5, save->pecaCarro.roda), 7);
  EXPECT_EQ(save->GetPeca(5, save->pecaCarro.tamanhoRoda), 4);
  EXPECT_EQ(save->GetPeca(5, save->pecaCarro.ronco), 3);
  EXPECT_EQ(save->GetPecaFloat(5, save->pecaCarro.offSetRoda_Dianteira), 0.125f);
  EXPECT_EQ(save->GetPecaFloat(5, save->pecaCarro.offSetRoda_Traseira), -0.0625f);
  save->SetPeca(5, save->pecaCarro.roda, 1);
  // The key joins the car number passed in, 5, with the current car's skin, 2.
  EXPECT_EQ(world.Prefs().GetInt("roda_carro5_2", -1), 1);

  // Another car becomes current: its skin and defaults from then on.
  Carro* b = MakeCar("B");
  b->rodas.rodaPadrao = 9;
  // B has skin 0, so the read looks under roda_carro5_0. Nothing is there yet, and B's default of
  // 9 comes back despite the 1 stored under skin 2.
  EXPECT_EQ(save->GetPeca(5, save->pecaCarro.roda), 9);
  save->SetPeca(5, save->pecaCarro.roda, 2);
  EXPECT_EQ(world.Prefs().GetInt("roda_carro5_0", -1), 2);
  a->SetInstance(a);
  // With A current again, the same call finds the 1 stored under skin 2, neither B's 2 nor A's
  // default of 7.
  EXPECT_EQ(save->GetPeca(5, save->pecaCarro.roda), 1);
}

TEST_F(CarroTest, DestroyedCurrentCarReadsNullAndTheEarlierCarDoesNotComeBack) {
  struct Case {
    const char* how;
    void (*finish)(World&);
  };
  const std::vector<Case> cases = {
      {"flush", [](World& w) { w.FlushDestroyed(); }},
      {"frame", [](World& w) { w.Step(0.02f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    MakeCar("A");
    Carro* b = MakeCar("B");
    world.Destroy(&b->gameObject());
    // Destroying is deferred, so the result is read only after a flush or a whole frame has
    // carried it out. A is still alive at that point, yet it does not take the place back.
    c.finish(world);
    EXPECT_EQ(Carro::Instance(), nullptr);
  }
}

// The mirror's two textures belong to the store, so the texture the body shows tells which store
// the car uses.
engine::Texture* EspelhoDe(World& world, Carro& car) {
  // The body is added on the first call only, so a test can ask again about the same car.
  // Retrovisor must run before the read, since it puts the store's texture on the material; the
  // result is null when the car finds no store.
  if (!car.carro.skinnedMeshRendererCarro) {
    auto* corpo = car.gameObject().AddComponent<engine::SkinnedMeshRenderer>();
    corpo->sharedMaterials = {test::Material(world, "RetrovisorFuncional")};
    car.carro.skinnedMeshRendererCarro = corpo;
  }
  car.Retrovisor(false);
  return test::Copia(car.carro.skinnedMeshRendererCarro.Get(), "RetrovisorFuncional")->MainTexture().Get();
}

SaveController* NovoSave(World& world, const std::string& nome) {
  SaveController* save = world.CreateGameObject(nome)->AddComponent<SaveController>();
  // Each store gets a texture named after itself, so two stores in one world can be told apart by
  // the mirror.
  save->retrovisorFake = test::Textura(world, nome);
  return save;
}

TEST_F(CarroTest, WakeTakesTheControllerOnItsOwnObjectAndTheSceneSaveStore) {
  // Objects made first, so that a scene-wide search would find them instead.
  world.CreateGameObject("OutroCarro")->AddComponent<platform::CarController>();
  SaveController* save = NovoSave(world, "SaveController");
  GameObject* go = world.CreateGameObject("Carro");
  auto* controller = go->AddComponent<platform::CarController>();
  Carro* car = go->AddComponent<Carro>();

  EXPECT_EQ(car->carro.vexoCarScript.Get(), controller);
  EXPECT_EQ(car->carro.carroGameObject.Get(), go);
  // The store found at wake stays the car's while it lives, even once a search finds another.
  save->gameObject().SetActive(false);
  NovoSave(world, "OutroSave");
  EXPECT_EQ(EspelhoDe(world, *car), save->retrovisorFake.Get());
}

TEST_F(CarroTest, WakeWithoutControllerOrSaveStoreLeavesThemEmpty) {
  Carro* car = MakeCar("Carro", /*withController=*/false);
  EXPECT_FALSE(car->carro.vexoCarScript);
  EXPECT_EQ(car->carro.carroGameObject.Get(), &car->gameObject());
  // Without a store at wake, the car looks again when it needs one.
  const engine::Texture* semSave = EspelhoDe(world, *car);
  EXPECT_EQ(semSave, nullptr);
  SaveController* tardio = NovoSave(world, "SaveTardio");
  // Finding no store the first time must not be remembered as final: the same car takes up the one
  // created later.
  EXPECT_EQ(EspelhoDe(world, *car), tardio->retrovisorFake.Get());
}

TEST(CarroWorldTest, ACarOfAnEndedWorldIsNotCurrent) {
  {
    // The world has its own scope here, instead of coming from the fixture, so that it ends before
    // the last check.
    World world;
    world.CreateGameObject("Carro")->AddComponent<Carro>();
    ASSERT_NE(Carro::Instance(), nullptr);
  }
  EXPECT_EQ(Carro::Instance(), nullptr);
}

}  // namespace
}  // namespace game
