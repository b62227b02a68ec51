#pragma once
// The menu's side screens: the links to the maker's pages, the cross-promotion banner and the
// games panel with its page swiper, the language button with its panel of eighteen flags, and
// the character turning on its turntable beside the showroom.

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// On `painel` (the menu's own panel, under `canvas`): the link column along the right edge under
// the language button, the banner column along the left edge and the games button under it; the
// games panel and the language panel cover the menu from `canvas` when open.
void MontarLinksMenu(engine::World& world, engine::GameObject& canvas, engine::GameObject& painel);
void MontarIdioma(engine::World& world, engine::GameObject& canvas, engine::GameObject& painel);
// The preview character right of the showroom car and the drag area over it.
void MontarPreviewPersonagem(engine::World& world, engine::GameObject& painel);

}  // namespace content
