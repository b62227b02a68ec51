/*
 * Keeps one time-of-day scene loaded over the map and swaps it for the other on request. Awake
 * must run before Start, because Start applies the morning list that Awake builds. Each change
 * sets the lightmaps at once and then starts Trocar, which holds carregando_ while it loads, so
 * DiaNoite cannot begin a second swap over the first. The colour filters share none of this state
 * and can change at any time.
 */
#include "game/play/clima_controller.hpp"

#include <algorithm>
#include <string>

#include "engine/core/async_operation.hpp"
#include "engine/core/world.hpp"

namespace game {
namespace {

// Order is kept: entry i of the result carries texture i, with no direction map.
std::vector<engine::LightmapData> Lightmaps(const std::vector<engine::Ref<engine::Texture>>& cores) {
  std::vector<engine::LightmapData> dados;
  dados.reserve(cores.size());
  for (const engine::Ref<engine::Texture>& cor : cores) dados.push_back({.lightmapColor = cor, .lightmapDir = {}});
  return dados;
}

}  // namespace

void ClimaController::Awake() {
  lightmapDatasNoite = Lightmaps(noite);
  lightmapDatasManha = Lightmaps(manha);
}

void ClimaController::Start() { InicializarGame(); }

void ClimaController::InicializarGame() {
  engine::RenderSettings::SetLightmaps(lightmapDatasManha);
  StartRoutine(CarregarManha());
  // Marks the morning as chosen, so the first press of the button goes to night.
  diaNoite = true;
}

void ClimaController::DiaNoite() {
  // Checked before anything is touched, so a refused press leaves the lightmaps, diaNoite and the
  // scenes in step.
  if (carregando_) return;
  if (diaNoite) {
    engine::RenderSettings::SetLightmaps(lightmapDatasNoite);
    StartRoutine(TrocarParaNoite());
    diaNoite = false;
  } else {
    engine::RenderSettings::SetLightmaps(lightmapDatasManha);
    StartRoutine(TrocarParaManha());
    diaNoite = true;
  }
}

void ClimaController::MudarFiltro() {
  // A list shorter than the eight entries cycles through the filters it has.
  const int fim = std::min(kQtdFiltros, static_cast<int>(Filters.size()));
  // With all eight entries, 7 + 1 reaches fim and wraps to 0; with four, the steps are 1, 2, 3, 0.
  // An empty or one-entry list stays at 0, which gives a null table and never indexes Filters.
  filtroAtual = filtroAtual + 1 >= fim ? 0 : filtroAtual + 1;
  engine::Texture* tabela = filtroAtual == 0 ? nullptr : Filters[static_cast<std::size_t>(filtroAtual)].Get();
  for (const engine::Ref<platform::ColorGradingEffect>& camera : Cameras)
    if (platform::ColorGradingEffect* efeito = camera.Get()) efeito->lookupTexture = tabela;
}

void ClimaController::Botao(bool ligado) {
  carregando_ = !ligado;
  if (engine::Button* botao = bntDiaNoite.Get()) botao->interactable = ligado;
}

engine::Routine ClimaController::CarregarManha() { return Trocar({}, kCenaManha, skyDia); }

engine::Routine ClimaController::TrocarParaNoite() { return Trocar(kCenaManha, kCenaNoite, skyNoite); }

engine::Routine ClimaController::TrocarParaManha() { return Trocar(kCenaNoite, kCenaManha, skyDia); }

// A coroutine that outlives the call, hence the parameters by value: its frame keeps its own sky
// reference across the wait, and the names view constants that last for the whole program.
engine::Routine ClimaController::Trocar(std::string_view sai, std::string_view entra,
                                        engine::Ref<engine::Material> ceu) {
  engine::World& world = engine::World::Current();
  Botao(false);
  if (!sai.empty() && world.GetSceneByName(sai)) world.UnloadSceneAsync(sai);
  const std::shared_ptr<engine::AsyncOperation> carga = world.LoadSceneAsync(entra, engine::LoadSceneMode::Additive);
  co_await carga;
  // The settings in force are the active scene's: the map's, with the lightmaps already set.
  if (engine::Scene* mapa = world.GetSceneByName(kCenaMapa)) world.SetActiveScene(mapa);
  // Comes after the map is made active again, so the sky goes into the map's settings and not
  // those of the scene just loaded.
  engine::RenderSettings::SetSkybox(ceu.Get());
  Botao(true);
}

}  // namespace game
