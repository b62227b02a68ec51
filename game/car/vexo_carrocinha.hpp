#pragma once
// Vexo_Carrocinha: the play scene's small two-wheeled trailer. Its physics half hitches it to a
// car's hitch on a configurable joint, drives its wheels with the towing car's throttle, runs its
// anti-roll bar and lets it rest kinematic when it stands unhitched; its other half carries its look
// (wheel model and paint, rim size, sound box with four textures, and the LED kit on the box),
// applied through the same appliers as the car's and stored per trailer id.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/configurable_joint.hpp"

namespace engine {
class Animator;
class Light;
class MeshRenderer;
class Rigidbody;
class SkinnedMeshRenderer;
}  // namespace engine

namespace platform {
class CarController;
class WheelCollider;
}  // namespace platform

namespace game {

class SaveController;

class Vexo_Carrocinha final : public engine::Component {
 public:
  // A wheel whose model follows its collider.
  struct TrailerWheel {
    engine::Ref<platform::WheelCollider> wheelCollider;
    engine::Ref<engine::GameObject> wheelModel;
    float compression = 0;    // 0..1 while grounded, kept between frames
    float wheelRotation = 0;  // degrees of spin, accumulated
    void SetTorque(float torque);
  };

  // The joint's six motions as the scene set them: the hitched motions.
  struct JointRestrictions {
    int linearX = 2, linearY = 2, linearZ = 2, angularX = 2, angularY = 2, angularZ = 2;
    void CaptureFrom(const engine::ConfigurableJoint& joint);
    void ApplyTo(engine::ConfigurableJoint& joint) const;
    static void FreeAll(engine::ConfigurableJoint& joint);
  };

  // The trailer that woke last, or that the car's hitch touched last; never searched for.
  static Vexo_Carrocinha* Instance();

  // ---- hitch and physics ------------------------------------------------------------------------
  int idCarretinha = 0;
  engine::Ref<platform::CarController> carController;  // the towing car's, while hitched
  engine::Ref<engine::GameObject> COM;                 // the centre-of-mass marker
  bool isSleeping = false;
  std::vector<TrailerWheel> trailerWheels;
  float antiRoll = 20000;
  bool attached = false;  // the joint has a connected body, as of the last physics step
  // The tongue's attach point: on only between a press of the hitch button and the hitch, so that
  // it meets the car's hitch once instead of at every step of a tow.
  engine::Ref<engine::GameObject> pontoEngate;
  JointRestrictions jointRestrictions;

  // Snaps the trailer onto the hitch of `towing`'s car and joins the joint to that car's body, with
  // the motions the scene configured. Safe to run again while hitched (each snap is a new meeting of
  // the attach points).
  void AttachTrailer(platform::CarController& towing);
  void DetachTrailer();

  // ---- look (vexo_carrocinha_visual.cpp) -------------------------------------------------------
  int qtdRodasCarretinha = -1;  // highest wheel model: the first child of FL's child count minus 2
  engine::Color corRoda = engine::Color::White();
  float corRoda_Glossiness = 0.5f;
  float corRoda_Metallic = 0.5f;
  engine::Ref<engine::GameObject> sons;  // the sound-box models
  int somSelecionado = 0;
  int qtdSons = -1;  // highest sound-box model
  engine::Ref<engine::GameObject> FL, FR;
  engine::Ref<engine::Animator> animatorRodaFL, animatorRodaFR;
  int rodaSelecionada = 0;
  engine::Ref<engine::SkinnedMeshRenderer> caixaDeSomCarretinha;
  int numTexturaCorCaixa = 0, numTexturaCorCorneta = 0, numTexturaCorTwister = 0, numTexturaAltoFalante = 0;
  engine::Color corLedSom = engine::Color::Red();
  bool ledSomCarretinhaInstalado = false;
  bool ledSomCarroLigado = false;
  engine::Ref<engine::MeshRenderer> ledsSomMeshRender;
  engine::Ref<engine::Light> LedSom_PointLight;
  bool rgbLedSom = false;
  engine::Gradient gradientRGBledSom;
  float duracao = 2;
  std::array<engine::Ref<engine::SkinnedMeshRenderer>, 2> skineedMeshRendererRodas;

  void MudarRodaCarretinha(int modelo);
  void MudarCorRoda();
  void TamanhoAro(float valor);
  void MudarSomCarretinha(int modelo);
  void MudarTexturaSomCarretinha(int indice, std::string_view parte);
  void LedSomCarretinha(bool ligado);
  void LedSomCarretinhaAplicar();
  void LedRGBOnOff();
  void DesativarRGBLedSom();
  void ChangerColorLedsSom(const engine::Color& cor);
  void AtivarMeshRenderLedSom();
  void DesativarMeshRenderLedSom();
  void AtivarAnimatorRodas();
  void DesativarAnimatorRodas();
  static engine::Vector3 ConvertColorToVector3(const engine::Color& cor) { return {cor.r, cor.g, cor.b}; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

 private:
  void AlinharRodas();
  void CarregarVisual();
  void AplicarRodaCarretinha();
  void AplicarCorRoda();
  // `gravar` false applies without storing: a stored index the trailer cannot show is never
  // replaced in the store by the default shown in its place.
  void SelecionarRoda(int modelo, bool gravar);
  void SelecionarSom(int modelo, bool gravar, const std::array<bool, 4>& gravarTexturas);
  void AplicarSomCarretinha(const std::array<bool, 4>& gravarTexturas);
  void GravarTexturaSom(int indice, std::string_view parte, bool gravar);
  void AplicarTexturasSom();
  SaveController* Save() const;
  std::string Quem() const;

  engine::Ref<engine::Rigidbody> trailerRigidbody;
  engine::Ref<engine::ConfigurableJoint> hitchJoint;
  std::vector<engine::Ref<platform::WheelCollider>> allWheelColliders, leftWheelColliders, rightWheelColliders;
  engine::Ref<SaveController> saveController;
  bool simulado_ = false;  // a physics step has run since the start
  engine::Ref<platform::CarController> engatePendente_;  // a hitch waiting for the body to be free
  int passosParaEngatar_ = 0;
};

}  // namespace game
