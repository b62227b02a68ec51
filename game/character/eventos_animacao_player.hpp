#pragma once
// EventosAnimacaoPlayer: the player's clip events for the hand and foot constraints. An event only
// raises a flag; the next frame turns the raised limbs' constraints fully on or off, removals last.

#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/message.hpp"
#include "engine/core/transform.hpp"

namespace game {

// On the player object. Also keeps the ragdoll bones under playerHips animated: kinematic bodies,
// colliders off.
class EventosAnimacaoPlayer final : public engine::Component {
 public:
  void Start() override;
  // Needs PersonagemController::Instance(); a missing constraint is skipped, its flag still cleared.
  void Update() override;
  // The clips' events by name; AbrirFechar and the four motorcycle events are answered and ignored.
  bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

  void SetHandIKL();
  void SetHandIKR();
  void SetLegIKL();
  void SetLegIKR();
  void RemoveHandIKL();
  void RemoveHandIKR();
  void RemoveLegIKL();
  void RemoveLegIKR();
  void RemoveAll();
  void Nada() {}

  bool iniciarSetIK = false;
  bool iniciarRemoveIK = false;
  bool boolSetHandIKL = false;
  bool boolSetHandIKR = false;
  bool boolSetLegIKL = false;
  bool boolSetLegIKR = false;
  bool boolRemoveHandIKL = false;
  bool boolRemoveHandIKR = false;
  bool boolRemoveLegIKL = false;
  bool boolRemoveLegIKR = false;
  engine::Ref<engine::Transform> playerHips;  // root of the ragdoll bones

 private:
  void SetRagdoll(bool ligado);
};

}  // namespace game
