#pragma once
// The item carousels: a scroll view with one page per item, previous and next buttons, the two
// arrows that show while there is an item on that side, and a row of page dots, driven by a
// game::ScrollSnapRect that browses one family of items.

#include <array>
#include <string>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {
class ScrollSnapRect;
}  // namespace game

namespace content {

enum class FamiliaCarrossel {
  Rodas,         // rim models
  TamanhoRodas,  // wheel sizes, rim 13 to 22 and 24
  Sons,          // sound-system models, model 0 none
  ForroPorta,    // door panels
  Ronco,         // engine-roar variants
  CorCaixa,      // the four textures of the sound-system parts
  CorCorneta,
  CorTwister,
  AltoFalante,
  Roupa,  // the clothes of the character's stored skin
  RodasCarretinha,  // the trailer's wheel models
  SonsCarretinha,   // the trailer's sound boxes, model 0 none
  CorCaixaCarretinha,  // the four textures of the trailer's sound-box parts
  CorCornetaCarretinha,
  CorTwisterCarretinha,
  AltoFalanteCarretinha,
};

// The carousel's object name: "Carrossel" and the family ("CarrosselRodas"). Its buttons are
// "BntAnterior" and "BntProximo" followed by the family.
std::string NomeCarrossel(FamiliaCarrossel familia);

// How many pages the family's carousel has in this game: for the families every car has a
// different number of, the most any car has, so one carousel serves every car (a car with fewer
// never gets past its own last item).
int PaginasCarrossel(FamiliaCarrossel familia);

// A carousel's size in canvas units, its title, pages, buttons and dots included.
inline constexpr engine::Vector2 kTamanhoCarrossel{400, 170};

// One carousel of `paginas` pages under `pai`, kTamanhoCarrossel big, centred
// `posicao` away from the point `ancora` (fractions of the parent's rect). The carousel's own object
// is the scroll view, the object the program drags.
game::ScrollSnapRect& NovoCarrossel(engine::World& world, engine::GameObject& pai, FamiliaCarrossel familia,
                                    int paginas, engine::Vector2 ancora, engine::Vector2 posicao);

// The garage's carousels: every family but the clothes.
inline constexpr std::array<FamiliaCarrossel, 9> kFamiliasOficina = {
    FamiliaCarrossel::Rodas,    FamiliaCarrossel::TamanhoRodas, FamiliaCarrossel::Sons,
    FamiliaCarrossel::ForroPorta, FamiliaCarrossel::Ronco,      FamiliaCarrossel::CorCaixa,
    FamiliaCarrossel::CorCorneta, FamiliaCarrossel::CorTwister, FamiliaCarrossel::AltoFalante};

// Where a carousel sits in its parent: its centre `posicao` away from the point `ancora`.
struct LugarCarrossel {
  engine::Vector2 ancora;
  engine::Vector2 posicao;
};
using LugaresCarrosseis = std::array<LugarCarrossel, kFamiliasOficina.size()>;  // in kFamiliasOficina order

// Two columns down the parent's left and right edges, the models five deep on the left and the
// sound-box textures four deep on the right: 420 units of each side and the top 920 units are
// theirs, so the rest of the parent's rect stays free for other controls.
LugaresCarrosseis LugaresLaterais();

// The garage's carousels under `pai`, each at its place; in kFamiliasOficina order.
std::array<engine::Ref<game::ScrollSnapRect>, kFamiliasOficina.size()> MontarCarrosseisOficina(
    engine::World& world, engine::GameObject& pai, const LugaresCarrosseis& lugares = LugaresLaterais());

// The trailer garage's carousels under `pai`, laid out as the car garage's: the models on the left,
// the sound-box textures on the right.
void MontarCarrosseisOficinaCarretinha(engine::World& world, engine::GameObject& pai);

}  // namespace content
