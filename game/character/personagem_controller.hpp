#pragma once
// PersonagemController: the one scene component that knows the walking character's parts (root
// object, body mesh, skins and clothes, IK targets and constraints, camera targets, blob shadow).
// Other components reach it through Instance().

#include <string>
#include <vector>

#include "engine/animation/two_bone_ik_constraint.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"

namespace platform {
class BlobShadowProjector;
}  // namespace platform

namespace game {

// Every field is set by the scene. Skins are numbered 0..3 and clothes 0..6.
class PersonagemController final : public engine::Component {
 public:
  // IK targets and hints; HandIKL, HandIKR, LegIKL and LegIKR are the targets, the others the
  // elbow and knee hints.
  struct IK {
    engine::Ref<engine::GameObject> HandIKL;
    engine::Ref<engine::GameObject> HandPoleL;
    engine::Ref<engine::GameObject> HandIKR;
    engine::Ref<engine::GameObject> HandPoleR;
    engine::Ref<engine::GameObject> LegIKL;
    engine::Ref<engine::GameObject> LegPoleL;
    engine::Ref<engine::GameObject> LegIKR;
    engine::Ref<engine::GameObject> LegPoleR;
  };

  struct IKRig {
    engine::Ref<engine::TwoBoneIKConstraint> HandIKL;
    engine::Ref<engine::TwoBoneIKConstraint> HandIKR;
    engine::Ref<engine::TwoBoneIKConstraint> LegIKL;
    engine::Ref<engine::TwoBoneIKConstraint> LegIKR;
  };

  // Follow (seguir) and look-at (focus) targets of on-foot views 1 and 2.
  struct CameraAux {
    engine::Ref<engine::Transform> seguir01;
    engine::Ref<engine::Transform> focus01;
    engine::Ref<engine::Transform> seguir02;
    engine::Ref<engine::Transform> focus02;
  };

  struct Sombra {
    engine::Ref<engine::Transform> sombraPlayer;
    engine::Ref<platform::BlobShadowProjector> projetorSombra;
  };

  struct Personagem {
    engine::Ref<engine::GameObject> player;  // the character's root object, carrying its animator
    engine::Ref<engine::SkinnedMeshRenderer> personagemSkined;  // the body
    int numMeshSkinEscolhido = 0;
    int numRoupaEscolhida = 0;
  };

  // Entry i is the mesh asset name of skin i.
  struct MeshSkins {
    std::vector<std::string> skinPadrao;
  };

  // Clothes textures of skins 0..3; entry i is clothes i.
  struct TexturaSkin {
    std::vector<engine::Ref<engine::Texture>> SkinPadrao01;
    std::vector<engine::Ref<engine::Texture>> SkinPadrao02;
    std::vector<engine::Ref<engine::Texture>> SkinPadrao03;
    std::vector<engine::Ref<engine::Texture>> SkinPadrao04;
  };

  // Set when the component wakes; null when none or destroyed.
  static PersonagemController* Instance() { return instance.Get(); }

  void Awake() override;

  engine::Ref<engine::GameObject> playerIKs;  // home parent of the eight IK objects while on foot
  IK ik;
  IKRig ikRig;
  CameraAux cameraAux;
  Sombra sombra;
  Personagem personagem;
  MeshSkins meshSkins;
  TexturaSkin texturaSkin;

 private:
  static engine::Ref<PersonagemController> instance;
};

}  // namespace game
