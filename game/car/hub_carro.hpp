#pragma once
// HubCarro: the in-car buttons of the play scene's hub that the car itself greys out (the enter
// button while a door swings, the tarp button where the sound system leaves no room for it). The
// hub answers it; the car finds the one in the loaded scenes, so it needs nothing of the play
// scene's code.

namespace engine {
class Button;
class GameObject;
}

namespace game {

class HubCarro {
 public:
  virtual ~HubCarro() = default;
  // Null when the scene has no such button. Valid for the length of the call.
  virtual engine::Button* BotaoEntrarCarro() const = 0;
  virtual engine::Button* BotaoLona() const = 0;

  // The hub of the loaded scenes, or null.
  static HubCarro* NaCena();
};

// JogadorCarro: the walking character as the car sees it, for its animator (the head hidden in
// the first-person view). The character's look component answers it.
class JogadorCarro {
 public:
  virtual ~JogadorCarro() = default;
  // Null when the character has no player object. Valid for the length of the call.
  virtual engine::GameObject* ObjetoJogador() const = 0;

  // The character of the loaded scenes, or null.
  static JogadorCarro* NaCena();
};

}  // namespace game
