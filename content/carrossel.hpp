#pragma once
// The item carousels: a scroll view with one page per item, previous and next buttons, the two
// arrows that show while there is an item on that side, and a row of page dots, driven by a
// game::ScrollSnapRect that browses one family of items.

#include <string>

#include "engine/core/math.hpp"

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
};

// The carousel's object name: "Carrossel" and the family ("CarrosselRodas"). Its buttons are
// "BntAnterior" and "BntProximo" followed by the family.
std::string NomeCarrossel(FamiliaCarrossel familia);

// How many pages the family's carousel has in this game: for the families every car has a
// different number of, the most any car has, so one carousel serves every car (a car with fewer
// never gets past its own last item).
int PaginasCarrossel(FamiliaCarrossel familia);

// One carousel of `paginas` pages under `pai`, 520 x 170 canvas units with its title, centred
// `posicao` away from the point `ancora` (fractions of the parent's rect). The carousel's own object
// is the scroll view, the object the program drags.
game::ScrollSnapRect& NovoCarrossel(engine::World& world, engine::GameObject& pai, FamiliaCarrossel familia,
                                    int paginas, engine::Vector2 ancora, engine::Vector2 posicao);

// The garage's carousels (every family but the clothes) under `pai`, three a row over its rect: the
// rect should be at least 1620 x 540 units for none to cover another.
void MontarCarrosseisOficina(engine::World& world, engine::GameObject& pai);

}  // namespace content
