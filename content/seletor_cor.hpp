#pragma once
// The garage's colour pickers: one panel per colour of the car (paint, rims, glass, neon, LED,
// headlights), each a ColorPicker with its channel sliders over their gradients, the
// saturation-value box, the hex field, value labels, a preview, the shared presets and the RGB/HSV
// switch; the glass panel carries the tint slider too. A row of buttons opens one panel at a time,
// and a panel loads its colour each time it opens.

#include <array>
#include <string>
#include <string_view>

#include "content/ui_builder.hpp"
#include "engine/core/object.hpp"

namespace engine {
class GameObject;
class Scene;
class Slider;
class World;
}  // namespace engine

namespace game {
class ColorPicker;
}  // namespace game

namespace content {

// The colour a panel edits: the car's six, then the trailer's rims and LED.
enum class AlvoCor { Pintura, Roda, Vidro, Neon, Led, Farol, RodaCarretinha, LedCarretinha };
inline constexpr std::array<AlvoCor, 6> kAlvosCor = {AlvoCor::Pintura, AlvoCor::Roda, AlvoCor::Vidro,
                                                    AlvoCor::Neon,    AlvoCor::Led,  AlvoCor::Farol};
// The prefix of the panel's object names: "CorCarro" gives "PainelCorCarro", "CorCarroR", "CorCarroHex".
std::string_view PrefixoCor(AlvoCor alvo);

// The garage panel's metal and gloss sliders, which the paint and rim pickers set when they open;
// either may be absent.
struct SlidersAcabamento {
  engine::Slider* metalico = nullptr;
  engine::Slider* brilho = nullptr;
};

// Presets every garage picker shares, filled with these when it holds fewer.
inline constexpr std::string_view kPresetsOficina = "oficina";

// Where the pickers sit in their parent: every panel in the same place (one is open at a time),
// 560 x 560 canvas units, and the six opening buttons, in kAlvosCor order. By default the panel is
// at the left edge, between the in-car HUD's rows at the top and bottom left corners, and the
// buttons make a row at the bottom middle, between the HUD's corners.
inline constexpr engine::Vector2 kTamanhoSeletor{560, 560};
struct LugaresSeletores {
  Caixa painel{{0, 0.5f}, {300, 50}, kTamanhoSeletor};
  std::array<Caixa, 6> abrir{{{{0.5f, 0}, {-350, 60}, {130, 60}},
                              {{0.5f, 0}, {-210, 60}, {130, 60}},
                              {{0.5f, 0}, {-70, 60}, {130, 60}},
                              {{0.5f, 0}, {70, 60}, {130, 60}},
                              {{0.5f, 0}, {210, 60}, {130, 60}},
                              {{0.5f, 0}, {350, 60}, {130, 60}}}};
};

// One picker panel under `pai` at `lugar`, inactive (shown by its opening button). The glass panel
// builds its tint slider with IntensidadeCorVidros and hands it to the picker.
game::ColorPicker& NovoSeletorCor(engine::World& world, engine::GameObject& pai, AlvoCor alvo,
                                  const SlidersAcabamento& acabamento = {}, const Caixa& lugar = LugaresSeletores{}.painel);

struct SeletoresOficina {
  std::array<engine::Ref<engine::GameObject>, 6> paineis;  // in kAlvosCor order
  std::array<engine::Ref<game::ColorPicker>, 6> pickers;
  std::array<engine::Ref<engine::GameObject>, 6> abrir;  // the opening buttons
};

// The six pickers of the garage under `pai` (the panel's "Seletores" object), with the buttons that
// open them: "AbrirCorCarro", "AbrirCorRoda", ... Opening one closes the others.
SeletoresOficina MontarSeletoresOficina(engine::World& world, engine::GameObject& pai,
                                        const SlidersAcabamento& pintura = {}, const SlidersAcabamento& rodas = {},
                                        const LugaresSeletores& lugares = {});

struct SeletoresCarretinha {
  std::array<engine::Ref<engine::GameObject>, 2> paineis;  // rims, LED
  std::array<engine::Ref<game::ColorPicker>, 2> pickers;
};

// The trailer garage's two pickers under `pai`, with the buttons that open them ("AbrirCorRodaCarretinha",
// "AbrirCorLedCarretinha"); the rim picker sets the panel's metal and gloss sliders when it opens.
SeletoresCarretinha MontarSeletoresCarretinha(engine::World& world, engine::GameObject& pai,
                                              const SlidersAcabamento& rodas = {});

// A scene to try the pickers in: the car scene's services, the chosen car spawned as the player's
// vehicle, and a canvas with the six pickers and their own metal and gloss sliders.
inline constexpr std::string_view kCenaTesteSeletores = "TesteSeletores";
void BuildSeletoresScene(engine::Scene& scene);

}  // namespace content
