#pragma once
// HubPersonagem: what the walking character asks of the play scene's hub. The enter and exit
// clips' events step the hub's getting in and out, and the character's movement and camera take
// their dance button and camera from it. The hub answers it; the character finds the one in the
// loaded scenes, so it needs nothing of the play scene's code.

namespace engine {
class GameObject;
}

namespace game {

class HubPersonagem {
 public:
  virtual ~HubPersonagem() = default;
  // The enter clip: the walk onto the seat begins, then the player is seated.
  virtual void SetEntrar() = 0;
  virtual void DentroCarro() = 0;
  // The exit clip: the walk out begins, then the player stands outside.
  virtual void SetSair() = 0;
  virtual void ForaCarro() = 0;
  // The on-foot HUD's dance button, and the camera the walking player looks through; null when
  // the scene has none. Valid for the length of the call.
  virtual engine::GameObject* BotaoDanca() const = 0;
  virtual engine::GameObject* CameraPersonagem() const = 0;

  // The hub of the loaded scenes, or null.
  static HubPersonagem* NaCena();
};

}  // namespace game
