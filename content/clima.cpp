/*
 * Builds the two time-of-day scenes and wires the controller and buttons that act on them. Each
 * scene queues build parts: first one overhead light, then the same street lamps in batches, dark
 * by day and lit by night. Registration gives the world the two builders by name. Separately,
 * MontarClima fills a ClimaController with grading effects, lookup tables, lightmaps and skies,
 * then binds a day/night button and a filter button to it, so the hub's cameras must be set before
 * it runs.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "content/assets.hpp"
#include "content/lugares_mapa.hpp"
#include "content/objetos_cena.hpp"
#include "content/ui_builder.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/world.hpp"
#include "engine/render/lens_flare.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/button.hpp"
#include "game/play/clima_controller.hpp"
#include "game/play/game_controller.hpp"
#include "platform/grading/color_grading.hpp"

namespace content {
namespace {

// The scene names are declared on both the content and the game side; the build stops if they
// drift apart, since a scene registered under one name could not be found by the other.
static_assert(kCenaManha == game::ClimaController::kCenaManha);
static_assert(kCenaNoite == game::ClimaController::kCenaNoite);

constexpr int kQtdLightmaps = 3;
constexpr int kLadoLightmap = 1024;
constexpr int kLadoTabela = 32;  // a 32-step lookup table, laid out 1024 x 32
constexpr float kLadoRua = 11.0f;  // metres from the road's middle to the lamps
constexpr float kEntreLampadas = 10.0f;

// Lamp i: along both sides of the road, every 10 m, the first pair 240 m south of the middle, each
// side offset by half a gap from the other.
engine::Vector3 LugarDaLampada(int i) {
  // Even indices take the -11 m side and odd ones the +11 m side, while each pair shares a row.
  // Lamp 3 is side 1, row 1: z = -240 + 10 + 5 = -225, x = 11.
  const int lado = i % 2;
  const int fila = i / 2;
  const float z = -240.0f + kEntreLampadas * static_cast<float>(fila) + (lado ? kEntreLampadas / 2 : 0.0f);
  return {lado ? kLadoRua : -kLadoRua, 0.0f, z};
}

void Lampadas(const char* prefixo, int primeira, int quantas, bool acesas) {
  engine::World& world = engine::World::Current();
  for (int i = primeira; i < primeira + quantas; ++i) {
    // The index runs on across batches, so each lamp of a scene keeps its own name and place
    // however the batches are cut. The layout gives ground level; the light hangs 6 m above it.
    engine::GameObject& lampada = Novo(world, prefixo + std::to_string(i), nullptr, LugarDaLampada(i) + engine::Vector3(0, 6, 0));
    lampada.AddComponent<engine::MeshRenderer>();
    auto* luz = lampada.AddComponent<engine::Light>();
    luz->color = engine::Color(1.0f, 0.85f, 0.6f, 1.0f);
    // Light and flare are switched together, so a dark lamp shows no glare.
    luz->SetEnabled(acesas);
    lampada.AddComponent<engine::LensFlare>()->SetEnabled(acesas);
  }
}

// A time of day: the lamps, laid a part at a time, so a load on top of the map spreads over frames.
void Variante(engine::Scene& scene, const char* prefixo, bool acesas) {
  constexpr int kTotal = 2 * kLampadasPorLado;
  for (int primeira = 0; primeira < kTotal; primeira += kLampadasPorParte) {
    // The last batch takes only what is left: a total of 50 in batches of 20 would give 20, 20 and
    // 10.
    const int quantas = std::min(kLampadasPorParte, kTotal - primeira);
    // The lambda keeps the bare prefixo pointer, not a copy of the text, so the prefix must
    // outlive the queued part. The callers here pass string literals.
    scene.AddBuildPart([prefixo, primeira, quantas, acesas](engine::Scene&) { Lampadas(prefixo, primeira, quantas, acesas); });
  }
}

std::vector<engine::Ref<engine::Texture>> Texturas(engine::World& world, const std::string& nome, int quantas,
                                                  int largura, int altura) {
  std::vector<engine::Ref<engine::Texture>> lista;
  for (int i = 0; i < quantas; ++i)
    lista.emplace_back(FindOrCreateAsset<engine::Texture>(world, Numerado(nome, i), largura, altura));
  return lista;
}

}  // namespace

void BuildManha(engine::Scene& scene) {
  // The sun lights the day; the lamps stand dark.
  scene.AddBuildPart([](engine::Scene&) {
    engine::GameObject& sol = Novo(engine::World::Current(), "Sol", nullptr, {0, 100, 0});
    sol.AddComponent<engine::Light>()->color = engine::Color(1.0f, 0.96f, 0.88f, 1.0f);
  });
  Variante(scene, "LampadaManha", false);
}

void BuildNoite(engine::Scene& scene) {
  scene.AddBuildPart([](engine::Scene&) {
    engine::GameObject& lua = Novo(engine::World::Current(), "Lua", nullptr, {0, 100, 0});
    auto* luz = lua.AddComponent<engine::Light>();
    luz->color = engine::Color(0.45f, 0.5f, 0.7f, 1.0f);
    // The moon is dimmed as well as tinted blue, leaving the lit lamps to stand out.
    luz->intensity = 0.3f;
  });
  Variante(scene, "LampadaNoite", true);
}

void RegistrarCenasClima(engine::World& world) {
  world.RegisterScene(std::string(kCenaManha), BuildManha);
  world.RegisterScene(std::string(kCenaNoite), BuildNoite);
}

engine::GameObject& MontarCanvasMapa(engine::World& world) {
  // Over the HUD, under the fade.
  return NovoCanvas(world, "CanvasMapa", 10);
}

void MontarClima(engine::World& world, engine::GameObject& canvas, game::GameController& hub) {
  auto* clima = Novo(world, "ClimaController").AddComponent<game::ClimaController>();
  // A missing camera is skipped, and cameraCarro is tested before its component is asked for. Each
  // camera found gets its own grading effect.
  for (engine::Camera* camera : {hub.cam.Get(), hub.cameraCarro ? hub.cameraCarro->GetComponent<engine::Camera>() : nullptr})
    if (camera) clima->Cameras.emplace_back(camera->gameObject().AddComponent<platform::ColorGradingEffect>());
  // Entry 0 is never used: filter 0 is no table.
  clima->Filters = Texturas(world, "FiltroLUT", game::ClimaController::kQtdFiltros, kLadoTabela * kLadoTabela, kLadoTabela);
  // Both lightmap sets have the same count and size, so an index valid in one is valid in the
  // other.
  clima->manha = Texturas(world, "LightmapManha", kQtdLightmaps, kLadoLightmap, kLadoLightmap);
  clima->noite = Texturas(world, "LightmapNoite", kQtdLightmaps, kLadoLightmap, kLadoLightmap);
  clima->skyDia = FindOrCreateAsset<engine::Material>(world, "SkyDia");
  clima->skyNoite = FindOrCreateAsset<engine::Material>(world, "SkyNoite");

  engine::GameObject& painel = NovoPainel(world, canvas, "PainelClima");
  Regra(painel, "always, on foot and in the car");
  const engine::Ref<game::ClimaController> alvo = clima;
  engine::Button& diaNoite = NovoBotao(world, painel, "BntDiaNoite", {.ancora = {0.5f, 1}, .posicao = {-90, -60}}, "Dia/Noite");
  diaNoite.onClick.AddBinding("ClimaController.DiaNoite", Em(alvo, &game::ClimaController::DiaNoite));
  Regra(diaNoite.gameObject(), "always", "no time of day is loading");
  clima->bntDiaNoite = &diaNoite;
  NovoBotao(world, painel, "BntFiltro", {.ancora = {0.5f, 1}, .posicao = {90, -60}}, "Filtro")
      .onClick.AddBinding("ClimaController.MudarFiltro", Em(alvo, &game::ClimaController::MudarFiltro));
}

}  // namespace content
