#pragma once
// ClimaController: the play map's morning and night, and its colour filters. Each time of day is a
// scene of its own loaded on top of the map, with its own baked lightmaps and skybox; the
// day/night button swaps them, the filter button steps the cameras' colour lookup tables.

#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/button.hpp"
#include "platform/grading/color_grading.hpp"

namespace game {

class ClimaController final : public engine::Component {
 public:
  static constexpr std::string_view kCenaMapa = "MapaNovo";
  static constexpr std::string_view kCenaManha = "Manha";
  static constexpr std::string_view kCenaNoite = "Noite";
  static constexpr int kQtdFiltros = 8;  // Filters[0] unused, 1 to 7 the filters

  // The two lightmap lists from the two texture lists.
  void Awake() override;
  void Start() override;

  // The morning at start: its lightmaps at once, its scene loaded on top.
  void InicializarGame();
  // The day/night button. The other time of day's lightmaps at once; its scene and skybox once
  // it has loaded. While a time of day is loading it does nothing.
  void DiaNoite();
  // The filter button: filters 1, 2, ... up to the last the list holds (7 at most), then none.
  void MudarFiltro();

  // A time of day is being loaded (the button is off meanwhile).
  bool Carregando() const { return carregando_; }

  // Fields in declaration order.
  std::vector<engine::Ref<platform::ColorGradingEffect>> Cameras;
  std::vector<engine::Ref<engine::Texture>> Filters;
  int filtroAtual = 0;  // 0 none, else the entry of Filters in use
  std::vector<engine::Ref<engine::Texture>> noite;
  std::vector<engine::Ref<engine::Texture>> manha;
  std::vector<engine::LightmapData> lightmapDatasNoite;
  std::vector<engine::LightmapData> lightmapDatasManha;
  engine::Ref<engine::Material> skyNoite;
  engine::Ref<engine::Material> skyDia;
  bool diaNoite = false;  // the morning is the one chosen
  engine::Ref<engine::Button> bntDiaNoite;

 private:
  engine::Routine CarregarManha();
  engine::Routine TrocarParaNoite();
  engine::Routine TrocarParaManha();
  // Unloads `sai` (when there is one, not awaited), loads `entra` on top and waits for it, then
  // gives the map back the active role and puts up the skybox.
  engine::Routine Trocar(std::string_view sai, std::string_view entra, engine::Ref<engine::Material> ceu);
  void Botao(bool ligado);

  bool carregando_ = false;
};

}  // namespace game
