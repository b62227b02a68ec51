// Every script in examples/ played as the program plays it, on a fresh memory store: it must run to
// its end with status 0 and leave the game where its comments say.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_runner.hpp"
#include "content/content.hpp"
#include "content/mapa_novo.hpp"
#include "content/menu.hpp"
#include "content/seletor_cor.hpp"
#include "content/test_scenes.hpp"
#include "engine/core/world.hpp"
#include "platform/vehicle/car_camera.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;

// Last value of each key among the "key=value" lines the script printed (state and pref both
// print them).
std::map<std::string, std::string> Valores(const std::string& saida) {
  std::map<std::string, std::string> out;
  std::istringstream linhas(saida);
  for (std::string linha; std::getline(linhas, linha);) {
    const std::size_t igual = linha.find('=');
    if (igual != std::string::npos && linha.find(' ') > igual) out[linha.substr(0, igual)] = linha.substr(igual + 1);
  }
  return out;
}

struct Exemplo {
  std::string arquivo;
  std::map<std::string, std::string> espera;
  // The scene the script is run on: the program's default, or the one its first lines name with
  // --scene.
  std::string cena = std::string(content::kMapaNovo);
};
void PrintTo(const Exemplo& exemplo, std::ostream* out) { *out << exemplo.arquivo; }

// What each example ends in. A new example needs its line here.
const std::vector<Exemplo>& Exemplos() {
  static const std::vector<Exemplo> exemplos = {
      {"tour.carro",
       {{"scene", "MapaNovo"},
        {"car", "0"},
        {"skin", "0"},
        {"in_car", "0"},
        {"banner", "shown"},
        {"panels", "CanvasPlayer,GamePadPlayer,PainelClima,CanvasGeral,CanvasLocaisMapa"},
        {"SkinPersonagem_", "2"},
        {"RoupaPersonagem_2", "4"}}},
      {"andar.carro",
       {{"scene", "MapaNovo"},
        {"in_car", "0"},
        {"fuel", "50.000"},
        {"panels", "CanvasPlayer,GamePadPlayer,PainelClima,CanvasGeral,CanvasLocaisMapa"},
        // From the spawn point at z = -3, along +z, standing on the ground.
        {"player", "0.000,0.010,13.000"}}},
      // On foot again beside the car, which stands about 120 m down the road from its spawn point.
      {"dirigir.carro",
       {{"scene", "MapaNovo"},
        {"in_car", "0"},
        {"engine", "on"},
        // Stopped by braking and letting go: at rest in a forward gear, reading exactly 0.
        {"speed", "0.000"},
        {"gear", "1"},
        {"car_pos", "124.831,0.216,-0.004"},
        {"player", "125.032,0.010,1.396"},
        {"panels", "CanvasPlayer,GamePadPlayer,PainelClima,CanvasGeral,CanvasLocaisMapa"}}},
      // From the menu, car 1 and its skin 1 opened and played: the map spawned them.
      {"desbloquear.carro",
       {{"scene", "MapaNovo"},
        {"car", "1"},
        {"skin", "1"},
        {"banner", "shown"},
        {"carro_1", "0"},
        {"carro_1_Skin_1", "0"},
        {"menu_category", "none"},
        {"loading", "none"}},
       std::string(content::kMenu)},
      // Into the garage and out again, through its tabs, a carousel and two pickers: the look stored,
      // the garage's hold on the car let go.
      {"oficina.carro",
       {{"scene", "MapaNovo"},
        {"garage", "out"},
        {"banner", "shown"},
        {"engine", "on"},
        {"panels", "CanvasCarro,PainelClima,CanvasGeral,CanvasLocaisMapa"},
        {"look_rim", "3"},
        {"look_paint", "0.784,0.118,0.118,1.000"},
        {"look_glass_tint", "0.300"},
        {"look_neon", "1"},
        {"look_led", "1"},
        {"look_paint_metal", "0.800"},
        {"RearSuspensionsDistance_0_0", "0.15"},
        {"TalaRoda_0_0", "0.6"},
        {"FrontCamber_0_0", "-5"},
        {"CorRoda_Glossiness0_0", "0.25"}}},
      {"opcoes.carro",
       {{"scene", "MapaNovo"},
        {"controls", "wheel"},
        {"gearbox", "manual"},
        {"quality", "3"},
        {"far_clip", "600.000"},
        // Stopped in the third gear the buttons chose; the wheel's drag turned it right of 90.
        {"speed", "0.000"},
        {"gear", "3"},
        {"heading", "101.892"},
        {"fps_text", "60 fps"},
        {"TipoControle", "1"},
        {"CambioManual", "1"},
        {"Qualidade", "3"}}},
      // The roar test in the garage: the simulated engine climbed to 5400 and fell back to idle,
      // and the car drove out on its own engine.
      {"ronco.carro",
       {{"scene", "MapaNovo"}, {"garage", "out"}, {"engine", "on"}, {"rpm_audio", "900.000"}, {"sources", "Ronco01:MotorAltaCarga"}}},
      // Driven to the fuel station, whose marker zone ended the trip (the pump's panel is open
      // there); another destination chosen and a photo taken and ended in the car.
      {"gps.carro",
       {{"scene", "MapaNovo"},
        {"in_car", "1"},
        {"gps_target", "DestinoMirante"},
        {"photo_mode", "off"},
        {"banner", "shown"},
        {"panels", "CanvasCarro,PainelClima,PainelPosto,CanvasGeral,CanvasLocaisMapa"}}},
      {"roupas.carro",
       {{"scene", "MapaNovo"},
        {"banner", "shown"},
        {"panels", "CanvasPlayer,GamePadPlayer,PainelClima,CanvasGeral,CanvasLocaisMapa"},
        {"SkinPersonagem_", "1"},
        {"RoupaPersonagem_1", "3"},
        {"RoupaPersonagem_3", "6"}}},
      // At the pump after 5 litres bought and a purchase cleared halfway, at night with filter 1.
      {"posto.carro",
       {{"scene", "MapaNovo"},
        {"in_car", "1"},
        {"fuel", "55.364"},
        {"fuel_money", ""},
        {"fuel_pumping", "0"},
        {"banner", "hidden"},
        {"time_of_day", "night"},
        {"scenes", "MapaNovo,Noite"},
        {"filter", "1"},
        {"grading", "FiltroLUT01"}}},
      {"carrossel.carro",
       {{"roda_carro0_0", "7"}, {"TamanhoRoda0_0", "0"}, {"TexturaCaixaSomCarro0_0", "6"}},
       std::string(content::kCenaTesteOficina)},
      // Each colour stored as its picker left it: paint #3366CC (the text that is no colour changed
      // nothing), rims at half saturation and value, blue glass at the tint 0.25, a lit neon, the
      // headlights #FFAA00; and no picker open.
      {"cores.carro",
       {{"scene", "TesteSeletores"},
        {"corCarro0_0", "AM3MTD7NzMw+zcxMPwAAgD8="},
        {"corRoda0_0", "AP///z4AAIA+AAAAPwAAgD8="},
        {"corVidro0_0", "AAAAAAAAAAAAAACAPwAAgD4="},
        {"alfa_0_0", "0.25"},
        {"neon", "1"},
        {"corFarol0_0", "AAAAgD+rqio/AAAAAAAAgD8="},
        {"panels", "Seletores,MetalicoCarro,BrilhoCarro,MetalicoRoda,BrilhoRoda"}},
       std::string(content::kCenaTesteSeletores)},
  };
  return exemplos;
}

TEST(ExamplesTest, EveryExampleHasItsExpectedEnd) {
  std::vector<std::string> achados;
  for (const fs::directory_entry& e : fs::directory_iterator(CARRO_EXAMPLES_DIR))
    if (e.path().extension() == ".carro") achados.push_back(e.path().filename().string());
  std::sort(achados.begin(), achados.end());
  std::vector<std::string> esperados;
  for (const Exemplo& e : Exemplos()) esperados.push_back(e.arquivo);
  std::sort(esperados.begin(), esperados.end());
  EXPECT_EQ(achados, esperados);
}

class ExampleTest : public ::testing::TestWithParam<Exemplo> {
 protected:
  ~ExampleTest() override {
    platform::CarCamera::onViewChanged = nullptr;
    platform::CarCamera::isTopCamera = false;
  }
};

TEST_P(ExampleTest, RunsToItsEndAndLeavesTheGameAsItSays) {
  const Exemplo& exemplo = GetParam();
  std::ifstream script(fs::path(CARRO_EXAMPLES_DIR) / exemplo.arquivo);
  ASSERT_TRUE(script) << exemplo.arquivo;

  // As the program sets the world up: content, a store in memory, the scene, one empty frame.
  engine::World world;
  content::RegisterAll(world);
  ASSERT_TRUE(world.LoadScene(exemplo.cena));
  world.Step(0.0f);

  std::ostringstream out, err;
  CommandRunner runner(world, 60.0f, out, err);
  EXPECT_EQ(runner.RunAll(script, false, false), 0) << err.str();
  EXPECT_EQ(err.str(), "");
  const std::map<std::string, std::string> valores = Valores(out.str());
  for (const auto& [chave, valor] : exemplo.espera) {
    const auto it = valores.find(chave);
    ASSERT_NE(it, valores.end()) << chave << " never printed";
    EXPECT_EQ(it->second, valor) << chave;
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleTest, ::testing::ValuesIn(Exemplos()),
                         [](const ::testing::TestParamInfo<Exemplo>& caso) {
                           std::string nome = fs::path(caso.param.arquivo).stem().string();
                           std::replace_if(nome.begin(), nome.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
                           return nome;
                         });

}  // namespace
}  // namespace app
