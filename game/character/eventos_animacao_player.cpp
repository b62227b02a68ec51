/*
 * Carries clip events to the limb constraints through two levels of flags: one per limb and
 * action, and one per action that opens the pass over the limb table. HandleMessage picks the
 * method that raises them, and Update uses them up against the current PersonagemController's rig.
 * Separately, Start puts the ragdoll bones into their animated state.
 */
#include "game/character/eventos_animacao_player.hpp"

#include "engine/animation/two_bone_ik_constraint.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/character/personagem_controller.hpp"

namespace game {
namespace {

using Restricao = engine::Ref<engine::TwoBoneIKConstraint> PersonagemController::IKRig::*;
using Bandeira = bool EventosAnimacaoPlayer::*;

// One limb as pointers to members: its constraint in the rig and its two request flags. This lets
// the same loops serve every limb; a new one needs a row in the table, its flags and its event
// methods.
struct Membro {
  Restricao restricao;
  Bandeira set;
  Bandeira remove;
};

// Left hand, right hand, left foot, right foot.
constexpr Membro kMembros[] = {
    {&PersonagemController::IKRig::HandIKL, &EventosAnimacaoPlayer::boolSetHandIKL,
     &EventosAnimacaoPlayer::boolRemoveHandIKL},
    {&PersonagemController::IKRig::HandIKR, &EventosAnimacaoPlayer::boolSetHandIKR,
     &EventosAnimacaoPlayer::boolRemoveHandIKR},
    {&PersonagemController::IKRig::LegIKL, &EventosAnimacaoPlayer::boolSetLegIKL,
     &EventosAnimacaoPlayer::boolRemoveLegIKL},
    {&PersonagemController::IKRig::LegIKR, &EventosAnimacaoPlayer::boolSetLegIKR,
     &EventosAnimacaoPlayer::boolRemoveLegIKR},
};

}  // namespace

void EventosAnimacaoPlayer::Start() { SetRagdoll(false); }

void EventosAnimacaoPlayer::Update() {
  PersonagemController* personagem = PersonagemController::Instance();
  // Returns before any flag is cleared, so requests raised meanwhile wait until there is a
  // controller.
  if (!personagem) return;
  PersonagemController::IKRig& rig = personagem->ikRig;
  // Each pass is tested once for all four limbs: every flag raised before this frame lands now.
  if (iniciarSetIK)
    for (const Membro& m : kMembros)
      if (this->*m.set) {
        // Written once per request, not every frame, so the weight then stays until a later event
        // or other code changes it.
        if (engine::TwoBoneIKConstraint* c = (rig.*m.restricao).Get()) c->weight = 1.0f;
        // Lowered only when a raised limb is found. The loop still finishes, since this flag was
        // tested before it began.
        iniciarSetIK = false;
        this->*m.set = false;
      }
  // If SetHandIKL and RemoveHandIKL arrive before the same update, the weight is written as 1 and
  // then 0, so the hand ends released whichever event came first.
  if (iniciarRemoveIK)
    for (const Membro& m : kMembros)
      if (this->*m.remove) {
        if (engine::TwoBoneIKConstraint* c = (rig.*m.restricao).Get()) c->weight = 0.0f;
        iniciarRemoveIK = false;
        this->*m.remove = false;
      }
}

bool EventosAnimacaoPlayer::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
  using E = EventosAnimacaoPlayer;
  // The names bound to Nada are listed so that the table has a handler for them, although they
  // change nothing.
  static const engine::MessageTable<E> tabela = engine::MessageTable<E>()
                                                    .On("SetHandIKL", &E::SetHandIKL)
                                                    .On("SetHandIKR", &E::SetHandIKR)
                                                    .On("SetLegIKL", &E::SetLegIKL)
                                                    .On("SetLegIKR", &E::SetLegIKR)
                                                    .On("RemoveHandIKL", &E::RemoveHandIKL)
                                                    .On("RemoveHandIKR", &E::RemoveHandIKR)
                                                    .On("RemoveLegIKL", &E::RemoveLegIKL)
                                                    .On("RemoveLegIKR", &E::RemoveLegIKR)
                                                    .On("RemoveAll", &E::RemoveAll)
                                                    .On("AbrirFechar", &E::Nada)
                                                    .On("EntrarMoto", &E::Nada)
                                                    .On("SairMoto", &E::Nada)
                                                    .On("EntrouMoto", &E::Nada)
                                                    .On("SaiuMoto", &E::Nada);
  return tabela.Dispatch(*this, name, arg);
}

// Each request must raise its limb flag and the shared one: without the shared flag Update never
// looks at the limb. Repeating an event before the next update has no further effect.
void EventosAnimacaoPlayer::SetHandIKL() { boolSetHandIKL = iniciarSetIK = true; }
void EventosAnimacaoPlayer::SetHandIKR() { boolSetHandIKR = iniciarSetIK = true; }
void EventosAnimacaoPlayer::SetLegIKL() { boolSetLegIKL = iniciarSetIK = true; }
void EventosAnimacaoPlayer::SetLegIKR() { boolSetLegIKR = iniciarSetIK = true; }
void EventosAnimacaoPlayer::RemoveHandIKL() { boolRemoveHandIKL = iniciarRemoveIK = true; }
void EventosAnimacaoPlayer::RemoveHandIKR() { boolRemoveHandIKR = iniciarRemoveIK = true; }
void EventosAnimacaoPlayer::RemoveLegIKL() { boolRemoveLegIKL = iniciarRemoveIK = true; }
void EventosAnimacaoPlayer::RemoveLegIKR() { boolRemoveLegIKR = iniciarRemoveIK = true; }
// Leaves pending set flags alone; the next update applies them first and its removal pass then
// undoes them.
void EventosAnimacaoPlayer::RemoveAll() {
  boolRemoveHandIKL = boolRemoveHandIKR = boolRemoveLegIKL = boolRemoveLegIKR = true;
  iniciarRemoveIK = true;
}

// The two settings switch together and in opposite senses: false makes the bodies kinematic and
// disables the colliders, true hands the bones to physics with their colliders on. Without a hips
// reference nothing changes.
void EventosAnimacaoPlayer::SetRagdoll(bool ligado) {
  engine::Transform* quadril = playerHips.Get();
  if (!quadril) return;
  const engine::GameObject& raiz = quadril->gameObject();
  for (engine::Rigidbody* corpo : raiz.GetComponentsInChildren<engine::Rigidbody>()) corpo->isKinematic = !ligado;
  for (engine::Collider* colisor : raiz.GetComponentsInChildren<engine::Collider>()) colisor->SetEnabled(ligado);
}

}  // namespace game
