// The play map's time of day and colour filters: the morning loaded on top at start, the swaps with
// their lightmaps at once and the scene and skybox after the load, the button dead while a swap
// loads, and the filter cycle on both cameras.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/content.hpp"
#include "content/lugares_mapa.hpp"
#include "content/mapa_novo.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/ui/button.hpp"
#include "game/play/clima_controller.hpp"
#include "platform/grading/color_grading.hpp"
#include "platform/vehicle/car_camera.hpp"
#include "tests/content/controles_cena.hpp"

namespace content {
namespace {

using game::ClimaController;

class ClimaTeste : public ::testing::Test {
 protected:
  ClimaTeste() {
    RegisterAll(world);
    EXPECT_TRUE(world.LoadScene(kMapaNovo));
    world.Step(0.0f);
    clima = world.FindObjectOfType<ClimaController>();
  }
  ~ClimaTeste() override {
    platform::CarCamera::onViewChanged = nullptr;
    platform::CarCamera::isTopCamera = false;
  }
  void SetUp() override { ASSERT_NE(clima, nullptr); }

  std::vector<std::string> Cenas() const {
    std::vector<std::string> nomes;
    for (const engine::Scene* s : world.LoadedScenes())
      if (s != world.DontDestroyScene()) nomes.push_back(s->Name());
    return nomes;
  }
  // The lightmaps in force are one of the two lists.
  bool Lightmaps(const std::vector<engine::LightmapData>& lista) const {
    const auto& agora = engine::RenderSettings::Lightmaps();
    if (agora.size() != lista.size() || lista.empty()) return false;
    for (std::size_t i = 0; i < lista.size(); ++i)
      if (agora[i].lightmapColor.Get() != lista[i].lightmapColor.Get()) return false;
    return true;
  }
  std::string Ceu() const {
    const engine::Material* ceu = engine::RenderSettings::Skybox();
    return ceu ? ceu->name : "none";
  }
  void Carregar() {
    for (int i = 0; i < 200 && clima->Carregando(); ++i) world.Step(1.0f / 60.0f);
    ASSERT_FALSE(clima->Carregando());
  }

  engine::LogCapture log;
  engine::World world;
  ClimaController* clima = nullptr;
};

TEST_F(ClimaTeste, TheMorningIsLoadedOnTopAtStart) {
  EXPECT_TRUE(Lightmaps(clima->lightmapDatasManha));
  EXPECT_TRUE(clima->diaNoite);
  EXPECT_TRUE(clima->Carregando());
  EXPECT_FALSE(clima->bntDiaNoite->interactable);
  Carregar();
  EXPECT_EQ(Cenas(), (std::vector<std::string>{"MapaNovo", "Manha"}));
  EXPECT_EQ(world.GetActiveScene()->Name(), "MapaNovo");
  EXPECT_EQ(Ceu(), "SkyDia");
  EXPECT_TRUE(clima->bntDiaNoite->interactable);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

// Night and back, pressing the button again (and calling the swap straight) while each loads.
TEST_F(ClimaTeste, DayToNightAndBackIgnoringPressesDuringTheLoad) {
  Carregar();
  struct Troca {
    const char* cena;
    const char* ceu;
    bool diaNoite;
    const std::vector<engine::LightmapData>* lightmaps;
  };
  const std::vector<Troca> trocas = {{"Noite", "SkyNoite", false, &clima->lightmapDatasNoite},
                                     {"Manha", "SkyDia", true, &clima->lightmapDatasManha}};
  for (const Troca& t : trocas) {
    SCOPED_TRACE(t.cena);
    const std::string ceuAntes = Ceu();
    ASSERT_TRUE(test::Tocar("ClimaController.DiaNoite"));
    // The lightmaps at once, the scene and the sky only once it has loaded.
    EXPECT_TRUE(Lightmaps(*t.lightmaps));
    EXPECT_EQ(Ceu(), ceuAntes);
    EXPECT_EQ(clima->diaNoite, t.diaNoite);
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(test::Controle("ClimaController.DiaNoite")->IsInteractable());
    test::Tocar("ClimaController.DiaNoite");
    clima->DiaNoite();
    EXPECT_EQ(clima->diaNoite, t.diaNoite);
    EXPECT_TRUE(Lightmaps(*t.lightmaps));
    Carregar();
    EXPECT_EQ(Cenas(), (std::vector<std::string>{"MapaNovo", t.cena}));
    EXPECT_EQ(world.GetActiveScene()->Name(), "MapaNovo");
    EXPECT_EQ(Ceu(), t.ceu);
    EXPECT_TRUE(Lightmaps(*t.lightmaps));
    EXPECT_TRUE(test::Controle("ClimaController.DiaNoite")->IsInteractable());
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ClimaTeste, EightFilterPressesComeBackToNoneAndTheNinthTakesTheFirst) {
  ASSERT_EQ(clima->Filters.size(), 8u);
  ASSERT_EQ(clima->Cameras.size(), 2u);
  std::vector<int> vistos;
  for (int press = 1; press <= 9; ++press) {
    ASSERT_TRUE(test::Tocar("ClimaController.MudarFiltro"));
    vistos.push_back(clima->filtroAtual);
    for (const auto& camera : clima->Cameras) {
      const engine::Texture* esperado = clima->filtroAtual == 0 ? nullptr : clima->Filters[clima->filtroAtual].Get();
      EXPECT_EQ(camera->lookupTexture.Get(), esperado) << "press " << press;
    }
  }
  EXPECT_EQ(vistos, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0, 1}));
  EXPECT_EQ(clima->Cameras[0]->Describe(), "FiltroLUT01");
}

TEST_F(ClimaTeste, AShortFilterListCyclesThroughTheFiltersItHas) {
  struct Caso {
    std::size_t entradas;
    std::vector<int> vistos;
  };
  const std::vector<Caso> casos = {{3, {1, 2, 0, 1}}, {1, {0, 0, 0, 0}}, {0, {0, 0, 0, 0}}};
  const auto filtros = clima->Filters;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.entradas);
    clima->Filters.assign(filtros.begin(), filtros.begin() + static_cast<long>(c.entradas));
    clima->filtroAtual = 0;
    std::vector<int> vistos;
    for (std::size_t i = 0; i < c.vistos.size(); ++i) {
      clima->MudarFiltro();
      vistos.push_back(clima->filtroAtual);
    }
    EXPECT_EQ(vistos, c.vistos);
  }
  // A filter index left beyond the list (a list shortened meanwhile) goes back to none.
  clima->Filters.assign(filtros.begin(), filtros.begin() + 3);
  clima->filtroAtual = 6;
  clima->MudarFiltro();
  EXPECT_EQ(clima->filtroAtual, 0);
  EXPECT_EQ(clima->Cameras[0]->lookupTexture.Get(), nullptr);
}

// A new map replaces the scene of the time of day being loaded, which never shows on top of it.
TEST_F(ClimaTeste, OpeningTheMapAgainMidSwapLeavesOnlyTheNewMorning) {
  Carregar();
  clima->DiaNoite();
  world.Step(1.0f / 60.0f);
  ASSERT_TRUE(world.LoadScene(kMapaNovo));
  world.Step(0.0f);
  clima = world.FindObjectOfType<ClimaController>();
  ASSERT_NE(clima, nullptr);
  Carregar();
  world.RunFor(1.0);
  EXPECT_EQ(Cenas(), (std::vector<std::string>{"MapaNovo", "Manha"}));
  EXPECT_TRUE(Lightmaps(clima->lightmapDatasManha));
}

}  // namespace
}  // namespace content
