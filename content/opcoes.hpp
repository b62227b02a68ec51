#pragma once
// The options screens: the full one (OpceosController) on its own canvas, with the frame-rate text
// beside it, in the menu and in the play scene, and the menu's graphics panel (SelecionarQualidade).

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {
class OpceosController;
}  // namespace game

namespace content {

// What the play scene hands the screen: its accelerator objects and gear buttons. The menu has
// none of them.
struct CenaDasOpcoes {
  bool gameplay = false;
  engine::GameObject* aceleradorNormal = nullptr;
  engine::GameObject* aceleradorSlider = nullptr;
  engine::GameObject* marchaUp = nullptr;
  engine::GameObject* marchaDown = nullptr;
  // The play scene's quality and resolution live on this screen; the menu's on its graphics panel.
  bool comQualidade = true;
};

// Builds the canvas "CanvasOpcoes" (the screen's controller and frame counter, always on), its
// hidden panel "PainelOpcoes", and the text "TextoFPS". Returns the controller.
game::OpceosController& MontarOpcoes(engine::World& world, const CenaDasOpcoes& cena);
// A button on `pai` that opens the options panel.
void BotaoAbrirOpcoes(engine::World& world, engine::GameObject& pai, float x, float y);
// The menu's graphics panel "PainelGraficos" (hidden) on `canvas`, and the button on `pai` that
// opens it.
void MontarGraficos(engine::World& world, engine::GameObject& canvas, engine::GameObject& pai, float x, float y);

}  // namespace content
