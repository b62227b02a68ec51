#pragma once
// PersonagemController: the one scene component that knows the walking character's parts (root
// object, body mesh, skins and clothes, IK targets and constraints, camera targets, blob shadow).
// Other components reach it through Instance(). It shows the chosen skin (one of four body meshes)
// and clothes (one of seven textures per skin) and stores both choices.

#include <string>
#include <vector>

#include "engine/animation/two_bone_ik_constraint.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "game/car/hub_carro.hpp"
#include "game/car/pontos_ik.hpp"

namespace platform {
class BlobShadowProjector;
}  // namespace platform

namespace game {

class SaveController;

// Every field is set by the scene. Skins are numbered 0..3 and clothes 0..6.
class PersonagemController final : public engine::Component, public JogadorCarro {
 public:
  engine::GameObject* ObjetoJogador() const override { return personagem.player.Get(); }
  // IK targets and hints; HandIKL, HandIKR, LegIKL and LegIKR are the targets, the others the
  // elbow and knee hints.
  using IK = PontosIK;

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

  // Entry i is the mesh asset name of skin i; skins 0..3 need four entries.
  struct MeshSkins {
    std::vector<std::string> skinPadrao;
  };

  // Clothes textures of skins 0..3; entry i is clothes i, seven entries each.
  struct TexturaSkin {
    std::vector<engine::Ref<engine::Texture>> SkinPadrao01;
    std::vector<engine::Ref<engine::Texture>> SkinPadrao02;
    std::vector<engine::Ref<engine::Texture>> SkinPadrao03;
    std::vector<engine::Ref<engine::Texture>> SkinPadrao04;
  };

  // Set when the component wakes (the newest one wins), in the running world; null when none,
  // destroyed, or no world runs.
  static PersonagemController* Instance();

  void Awake() override;
  // The shadow leaves the character (its world pose kept), then the stored skin is chosen again,
  // so every start writes both stored values back.
  void Start() override;

  // Stores the skin, takes the clothes stored for it and shows both. A skin number outside 0..3 is
  // stored as it is and shows mesh 0 with the clothes texture unchanged.
  void TrocarSkinPersonagem(int skin);
  // Stores the clothes for the current skin and shows them; a number outside 0..6 is stored as it
  // is and shows entry 0.
  void TrocarRoupaPersonagem(int roupa);

  engine::Ref<engine::GameObject> playerIKs;  // home parent of the eight IK objects while on foot
  IK ik;
  IKRig ikRig;
  CameraAux cameraAux;
  Sombra sombra;
  Personagem personagem;
  MeshSkins meshSkins;
  TexturaSkin texturaSkin;

 private:
  void AtualizarSkinPersonagem();
  void AtualizarRoupaPersonagem();
  // The scene's store; without one the choices are shown but not stored (logged once).
  SaveController* Save();

  bool semSaveAvisado = false;
};

}  // namespace game
