// The program's state on the play map: the camera the player looks through, and `state KEY...` and
// `state --json` along a scripted drive, read back as another program would read them.
#include "app/game_state.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_runner.hpp"
#include "content/content.hpp"
#include "content/mapa_novo.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "game/audio/motavox_mobile.hpp"
#include "game/car/carro.hpp"
#include "game/frontend/oficina.hpp"
#include "game/play/game_controller.hpp"
#include "game/save/save_controller.hpp"
#include "platform/localization/localization.hpp"
#include "platform/os/url_opener.hpp"
#include "platform/vehicle/car_camera.hpp"

namespace app {
namespace {

// Ordered: the test reads the keys in the order the program wrote them.
using Json = nlohmann::ordered_json;

std::string Valor(engine::World& world, const std::string& chave) {
  for (const auto& [k, v] : GameState(world))
    if (k == chave) return v;
  return "(missing)";
}

std::string Trio(const engine::Vector3& v) {
  char texto[96];
  std::snprintf(texto, sizeof texto, "%.3f,%.3f,%.3f", v.x, v.y, v.z);
  return texto;
}

TEST(GameStateTest, CameraShowsWhereTheSeenCameraIsAndWhichWayItFaces) {
  engine::World world;
  EXPECT_EQ(Valor(world, "camera"), "none");

  content::RegisterAll(world);
  ASSERT_TRUE(world.LoadScene(content::kMapaNovo));
  world.RunFor(0.5);
  game::GameController* hub = game::GameController::Instance();
  ASSERT_NE(hub, nullptr);
  const engine::Camera* vista = engine::Camera::Main();
  ASSERT_NE(vista, nullptr);
  const std::string visao1 = Valor(world, "camera");
  EXPECT_EQ(visao1, Trio(vista->transform().Position()) + " facing " + Trio(vista->transform().Forward()));
  // Behind the character, which stands at (0, 0, -3), looking along +z.
  EXPECT_EQ(visao1.substr(visao1.find(" facing ")), " facing 0.000,0.000,1.000");

  hub->PlayerMudarCamera(2);
  world.RunFrames(2);
  EXPECT_NE(Valor(world, "camera"), visao1);
  EXPECT_EQ(Valor(world, "camera"),
            Trio(vista->transform().Position()) + " facing " + Trio(vista->transform().Forward()));

  platform::CarCamera::onViewChanged = nullptr;
  platform::CarCamera::isTopCamera = false;
}

TEST(GameStateTest, OpenedListsTheLinksInOrderAndJsonKeepsEachWhole) {
  engine::World world;
  EXPECT_EQ(Valor(world, "opened"), "");
  platform::os::UrlOpener::Open("https://example.com/a");
  platform::os::UrlOpener::Open("-refused");
  platform::os::UrlOpener::Open("https://example.com/b,c");
  EXPECT_EQ(Valor(world, "opened"), "https://example.com/a,https://example.com/b,c");
  const Json state = Json::parse(GameStateJson(world, {"opened"}));
  EXPECT_EQ(state["opened"], Json::array({"https://example.com/a", "https://example.com/b,c"}));
}

TEST(GameStateTest, LanguageIsTheCodeInUse) {
  engine::World world;
  EXPECT_EQ(Valor(world, "language"), "eng");
  platform::localization::Localization::Current().SetLanguage("pt-br");
  EXPECT_EQ(Valor(world, "language"), "pt-br");
}

class GameStateDriveTest : public ::testing::Test {
 protected:
  GameStateDriveTest() {
    content::RegisterAll(world);
    world.LoadScene(content::kMapaNovo);
    world.Step(0.0f);
  }
  ~GameStateDriveTest() override {
    platform::CarCamera::onViewChanged = nullptr;
    platform::CarCamera::isTopCamera = false;
  }

  // Runs the lines and gives what they printed.
  std::string Run(const std::string& lines) {
    std::ostringstream out;
    std::istringstream in(lines);
    CommandRunner runner(world, 60.0f, out, err);
    EXPECT_EQ(runner.RunAll(in, false, false), 0) << err.str();
    return out.str();
  }
  Json StateJson() { return Json::parse(Run("state --json\n")); }

  // Walk to the driver's door, get in and wait for the door sequence, as dirigir.carro does.
  void GetIn() {
    Run("wait 3.5\naxis Vertical 1\nwait 0.5\naxis Vertical 0\nwait 0.5\naxis Horizontal 1\nwait 0.5\n"
        "axis Horizontal 0\nwait 0.5\ntap GameController.EntrarCarro\nwait 4\n");
  }

  engine::World world;
  std::ostringstream err;
};

TEST_F(GameStateDriveTest, JsonHoldsEveryKeyInOrderWithTheTextsValues) {
  const Json state = StateJson();
  std::vector<std::string> keys;
  for (const auto& item : state.items()) keys.push_back(item.key());
  const std::vector<std::string_view>& expected = GameStateKeys();
  EXPECT_EQ(keys, std::vector<std::string>(expected.begin(), expected.end()));

  // The same moment as text: numbers agree to the printed decimals, "none" is null.
  std::istringstream text(Run("state\n"));
  for (std::string line; std::getline(text, line);) {
    const std::string key = line.substr(0, line.find('='));
    const std::string value = line.substr(line.find('=') + 1);
    SCOPED_TRACE(line);
    const Json& j = state.at(key);
    if (value == "none") {
      EXPECT_TRUE(j.is_null());
    } else if (j.is_number()) {
      EXPECT_NEAR(j.get<double>(), std::stod(value), 0.0005);
    } else if (j.is_string()) {
      EXPECT_EQ(j.get<std::string>(), value);
    }
  }
  EXPECT_EQ(state["scene"], "MapaNovo");
  EXPECT_EQ(state["player"].size(), 3u);
  EXPECT_EQ(state["doors"], Json::array({false, false, false, false}));
  EXPECT_EQ(state["windows"].size(), 4u);
  EXPECT_EQ(state["in_car"], false);
  EXPECT_EQ(state["gear"], "N");
  EXPECT_TRUE(state["menu_car_name"].is_null());
  EXPECT_EQ(state["dancing"], false);
}

// rpm_audio reads the synthesiser of the selected roar variant, not the controller nor another
// variant; a stored choice that names no variant reads none.
TEST_F(GameStateDriveTest, RpmAudioIsWhatTheSelectedRoarHears) {
  game::Carro* carro = game::Carro::Instance();
  ASSERT_NE(carro, nullptr);
  const std::vector<engine::Transform*>& variantes = carro->ronco.roncos->transform().Children();
  ASSERT_GE(variantes.size(), 2u);
  const int escolhido = carro->ronco.roncoSelecionado;
  for (std::size_t i = 0; i < variantes.size(); ++i)
    variantes[i]->gameObject().GetComponent<game::Motavox_mobile>()->engineCurrentRPM =
        static_cast<int>(i) == escolhido ? 4321.0f : 1234.0f;
  EXPECT_EQ(Run("state rpm_audio\n"), "rpm_audio=4321.000\n");
  for (const int fora : {-1, static_cast<int>(variantes.size())}) {
    carro->ronco.roncoSelecionado = fora;
    EXPECT_EQ(Run("state rpm_audio\n"), "rpm_audio=none\n") << fora;
  }
  carro->ronco.roncoSelecionado = escolhido;
}

TEST_F(GameStateDriveTest, KeysAskedForComeAloneInTheOrderAsked) {
  EXPECT_EQ(Run("state in_car scene\n"), "in_car=0\nscene=MapaNovo\n");
  EXPECT_EQ(Json::parse(Run("state --json scene in_car\n")), Json::parse(R"({"scene":"MapaNovo","in_car":false})"));
}

TEST_F(GameStateDriveTest, ADriveShowsGearRpmSignedSpeedHeadingAndDoors) {
  GetIn();
  Json state = StateJson();
  ASSERT_EQ(state["in_car"], true) << err.str();
  EXPECT_EQ(state["engine"], "on");

  Run("axis Vertical 0.5\nwait 5\n");
  state = StateJson();
  EXPECT_GT(state["speed"].get<double>(), 5.0);
  EXPECT_GT(state["rpm"].get<double>(), 800.0);
  const std::string gear = state["gear"];
  EXPECT_TRUE(gear >= "1" && gear <= "6") << gear;
  const double heading = state["heading"];
  EXPECT_GE(heading, 0.0);
  EXPECT_LT(heading, 360.0);

  // Braking to a stop and holding the brake puts the gearbox in reverse and backs the car off.
  Run("axis Vertical -1\nwait 8\n");
  state = StateJson();
  EXPECT_EQ(state["gear"], "R");
  EXPECT_LT(state["speed"].get<double>(), 0.0);

  // Let go in reverse: the car comes to rest and reads nought, not a negative nought.
  Run("axis Vertical 0\nwait 15\n");
  EXPECT_EQ(Run("state speed gear\n"), "speed=0.000\ngear=R\n");
  EXPECT_EQ(StateJson()["speed"].dump(), "0.0");

  Run("tap GameController.AbrirPortasCarro 2\ntap GameController.AbrirCapoCarro\ntap GameController.MostrarEscondeSlidePortaMala\n"
      "slide GameController.AbrirPortaMala 1\n");
  state = StateJson();
  EXPECT_EQ(state["doors"], Json::array({false, true, false, false}));
  EXPECT_EQ(state["hood"], true);
  EXPECT_EQ(state["trunk"], 1.0);
  EXPECT_EQ(Run("state doors hood trunk\n"), "doors=0,1,0,0\nhood=1\ntrunk=1.000\n");
}

// The look keys read the store for the current car in its current skin, with the car's defaults
// where nothing is stored; `garage` follows the garage's entering and leaving.
TEST(GameStateLookTest, TheLookIsTheStoredOneOfTheCurrentCarAndSkin) {
  engine::World world;
  content::RegisterAll(world);
  ASSERT_TRUE(world.LoadScene(content::kMapaNovo));
  world.RunFor(0.5);
  game::Carro* carro = game::Carro::Instance();
  game::SaveController* save = game::SaveController::Instance();
  ASSERT_TRUE(carro && save);
  const std::vector<std::string> chaves = {"garage", "look_rim", "look_roar", "look_paint_metal", "look_glass_tint",
                                           "look_neon"};
  auto ler = [&] {
    std::string linha;
    for (const auto& [k, v] : GameState(world, chaves)) linha += k + "=" + v + " ";
    return linha;
  };
  const std::string padrao = "garage=out look_rim=" + std::to_string(carro->rodas.rodaPadrao) +
                             " look_roar=" + std::to_string(carro->ronco.roncoInicial) +
                             " look_paint_metal=0.300 look_glass_tint=0.500 look_neon=0 ";
  EXPECT_EQ(ler(), padrao);
  save->SetPeca(0, save->pecaCarro.roda, 3);
  save->SetMetalic(0, save->coresPeca.carro, 0.75f);
  save->SetPecaBoll(0, save->pecaCarro.neon, true);
  EXPECT_EQ(ler(), "garage=out look_rim=3 look_roar=" + std::to_string(carro->ronco.roncoInicial) +
                       " look_paint_metal=0.750 look_glass_tint=0.500 look_neon=1 ");
  // Another skin has a look of its own.
  carro->carroSkin.numSkin = 1;
  EXPECT_EQ(ler(), padrao);
  carro->carroSkin.numSkin = 0;
  game::Oficina::Instance()->EntrarOficina();
  EXPECT_EQ(ler().substr(0, 10), "garage=in ");
  game::Oficina::Instance()->SairOficina();
  EXPECT_EQ(ler().substr(0, 11), "garage=out ");
}

}  // namespace
}  // namespace app
