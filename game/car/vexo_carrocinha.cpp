// Vexo_Carrocinha: the hitch and the physics. What the trailer shows is in
// vexo_carrocinha_visual.cpp.
#include "game/car/vexo_carrocinha.hpp"

#include <algorithm>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/car/aplicar_visual.hpp"
#include "game/car/carro.hpp"
#include "game/car/engatar_carreta_som.hpp"
#include "game/save/save_controller.hpp"
#include "platform/vehicle/car_controller.hpp"
#include "platform/vehicle/trailer_attach_point.hpp"
#include "platform/vehicle/wheel_collider.hpp"

namespace game {
namespace {

using Motion = engine::ConfigurableJointMotion;

constexpr std::string_view kTagEngate = "EngateCarro";
// Below these (m/s, rad/s) the trailer counts as standing still.
constexpr float kRepouso = 0.01f;
// How fast a wheel model catches up with its suspension, per second.
constexpr float kSeguirSuspensao = 50.0f;

// The stored motions are the engine's numbers (locked 0, limited 1, free 2); anything else is free.
Motion ComoMovimento(int modo) {
  return (modo == 0 || modo == 1) ? static_cast<Motion>(modo) : Motion::Free;
}

void Mostrar(const engine::Ref<engine::GameObject>& objeto, bool mostrar) {
  if (engine::GameObject* go = objeto.Get()) go->SetActive(mostrar);
}

}  // namespace

void Vexo_Carrocinha::TrailerWheel::SetTorque(float torque) {
  if (platform::WheelCollider* w = wheelCollider.Get()) w->wheel.motorTorque = torque;
}

void Vexo_Carrocinha::JointRestrictions::CaptureFrom(const engine::ConfigurableJoint& joint) {
  linearX = static_cast<int>(joint.xMotion);
  linearY = static_cast<int>(joint.yMotion);
  linearZ = static_cast<int>(joint.zMotion);
  angularX = static_cast<int>(joint.angularXMotion);
  angularY = static_cast<int>(joint.angularYMotion);
  angularZ = static_cast<int>(joint.angularZMotion);
}

void Vexo_Carrocinha::JointRestrictions::ApplyTo(engine::ConfigurableJoint& joint) const {
  joint.xMotion = ComoMovimento(linearX);
  joint.yMotion = ComoMovimento(linearY);
  joint.zMotion = ComoMovimento(linearZ);
  joint.angularXMotion = ComoMovimento(angularX);
  joint.angularYMotion = ComoMovimento(angularY);
  joint.angularZMotion = ComoMovimento(angularZ);
}

void Vexo_Carrocinha::JointRestrictions::FreeAll(engine::ConfigurableJoint& joint) { joint.FreeAllMotions(); }

Vexo_Carrocinha* Vexo_Carrocinha::Instance() {
  engine::Ref<Vexo_Carrocinha>* instance = engine::InstanceSlot<Vexo_Carrocinha>();
  return instance ? instance->Get() : nullptr;
}

SaveController* Vexo_Carrocinha::Save() const {
  if (SaveController* save = saveController.Get()) return save;
  return SaveController::Instance();
}

std::string Vexo_Carrocinha::Quem() const { return "Carretinha " + std::to_string(idCarretinha); }

void Vexo_Carrocinha::Awake() {
  if (engine::Ref<Vexo_Carrocinha>* instance = engine::InstanceSlot<Vexo_Carrocinha>()) *instance = this;
  saveController = SaveController::Instance();
}

void Vexo_Carrocinha::Start() {
  trailerRigidbody = gameObject().GetComponent<engine::Rigidbody>();
  hitchJoint = gameObject().GetComponentInParent<engine::ConfigurableJoint>();
  engine::ConfigurableJoint* joint = hitchJoint.Get();
  // What the scene configured is what every hitch puts back, whatever start-up or an unhitch left.
  if (joint) jointRestrictions.CaptureFrom(*joint);
  if (engine::Rigidbody* body = trailerRigidbody.Get()) {
    body->interpolation = engine::RigidbodyInterpolation::None;
    body->interpolation = engine::RigidbodyInterpolation::Interpolate;
  }
  if (joint) joint->configuredInWorldSpace = true;

  for (platform::WheelCollider* w : gameObject().GetComponentsInChildren<platform::WheelCollider>(true)) {
    allWheelColliders.emplace_back(w);
    (w->transform().localPosition.x < 0 ? leftWheelColliders : rightWheelColliders).emplace_back(w);
  }

  engine::Rigidbody* ligado = joint ? joint->ConnectedBody() : nullptr;
  platform::CarController* towing = ligado ? ligado->gameObject().GetComponent<platform::CarController>() : nullptr;
  if (towing) {
    AttachTrailer(*towing);
  } else {
    carController.Reset();
    if (joint) {
      joint->SetConnectedBody(nullptr);
      JointRestrictions::FreeAll(*joint);
    }
  }

  CarregarVisual();
  Invoke("DesativarAnimatorRodas", 5.0, [this] { DesativarAnimatorRodas(); });
}

void Vexo_Carrocinha::AttachTrailer(platform::CarController& towing) {
  engine::ConfigurableJoint* joint = hitchJoint.Get();
  engine::Rigidbody* corpoCarro = towing.gameObject().GetComponent<engine::Rigidbody>();
  if (!joint || !corpoCarro) return;
  // The snap is itself a new meeting of the attach points, so the message comes again: hitched to
  // this car already, there is nothing to do.
  if (carController.Get() == &towing && joint->ConnectedBody() == corpoCarro) return;

  // The hitch of the car whose controller came with the message, not that of the car being driven:
  // the joint joins that car's body, so the trailer must stand at that car's hitch.
  const Carro* carro = towing.gameObject().GetComponent<Carro>();
  engine::Transform* engate = carro ? carro->carro.engateTransform.Get() : nullptr;
  if (!engate)
    if (platform::TrailerAttachPoint* ponto = platform::TrailerAttachPoint::HitchOf(towing)) engate = &ponto->transform();
  if (!engate) {
    engine::Log::Warning(Quem() + ": AttachTrailer sem engate no carro");
    return;
  }
  // A resting trailer is kinematic, and a kinematic body that code moves is read as moving at the
  // speed of that jump: the snap would fling it, and the car with it. So it is let go first, and
  // snapped two steps later, once the physics holds it as a free body.
  engine::Rigidbody* body = trailerRigidbody.Get();
  if (body && body->isKinematic) {
    body->isKinematic = false;
    engatePendente_ = &towing;
    passosParaEngatar_ = 2;
    return;
  }
  engatePendente_.Reset();
  transform().SetParent(engate, false);
  transform().localPosition = engine::Vector3::Zero();
  transform().localRotation = engine::Quaternion(0, 0, 0, 0);
  transform().SetParent(nullptr, true);

  carController = &towing;
  antiRoll = towing.antiRollRearHorizontal;
  // The snap is a jump, not a motion: the trailer goes on at the car's speed.
  if (body) {
    body->SetVelocity(corpoCarro->Velocity());
    body->SetAngularVelocity(corpoCarro->AngularVelocity());
  }
  joint->SetConnectedBody(corpoCarro);
  jointRestrictions.ApplyTo(*joint);

  Mostrar(pontoEngate, false);
  if (EngatarCarretaSom* botoes = EngatarCarretaSom::Instance()) {
    Mostrar(botoes->btnEngatar, false);
    Mostrar(botoes->bntDesengatar, true);
  }
}

void Vexo_Carrocinha::DetachTrailer() {
  engatePendente_.Reset();
  transform().SetParent(nullptr, true);
  carController.Reset();
  if (engine::ConfigurableJoint* joint = hitchJoint.Get()) {
    joint->SetConnectedBody(nullptr);
    JointRestrictions::FreeAll(*joint);
  }
  // The wheels roll free from now on.
  for (TrailerWheel& roda : trailerWheels) roda.SetTorque(0);
  Mostrar(pontoEngate, false);
  if (EngatarCarretaSom* botoes = EngatarCarretaSom::Instance()) Mostrar(botoes->bntDesengatar, false);
}

bool Vexo_Carrocinha::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
  if (name != "AttachTrailer") return false;
  auto* const* objeto = std::get_if<engine::Object*>(&arg);
  if (auto* towing = objeto ? dynamic_cast<platform::CarController*>(*objeto) : nullptr) AttachTrailer(*towing);
  return true;
}

void Vexo_Carrocinha::FixedUpdate() {
  simulado_ = true;
  if (platform::CarController* pendente = engatePendente_.Get(); pendente && --passosParaEngatar_ <= 0)
    AttachTrailer(*pendente);
  engine::ConfigurableJoint* joint = hitchJoint.Get();
  attached = joint && joint->ConnectedBody();
  engine::Rigidbody* body = trailerRigidbody.Get();
  if (body)
    if (const engine::GameObject* com = COM.Get())
      body->centerOfMass = transform().InverseTransformPoint(com->transform().Position());

  const platform::CarController* towing = carController.Get();
  if (!towing || !body) return;
  // Twice a step, each pair up to the shorter side.
  const std::size_t pares = std::min(leftWheelColliders.size(), rightWheelColliders.size());
  for (int passada = 0; passada < 2; ++passada)
    for (std::size_t i = 0; i < pares; ++i) {
      const platform::WheelCollider* l = leftWheelColliders[i].Get();
      const platform::WheelCollider* r = rightWheelColliders[i].Get();
      if (l && r) platform::ApplyAntiRoll(*body, *l, *r, antiRoll);
    }
  const float torque = towing->throttleInput * (attached ? 1.0f : 0.0f);
  for (TrailerWheel& roda : trailerWheels) roda.SetTorque(torque);
}

void Vexo_Carrocinha::Update() {
  // Before its first physics step a body has no speed to read: it is not at rest, only unmoved.
  // Nor is one let go for a hitch: it waits on the snap, not at rest.
  if (engine::Rigidbody* body = simulado_ && !engatePendente_.Get() ? trailerRigidbody.Get() : nullptr) {
    isSleeping = body->Velocity().Magnitude() < kRepouso && body->AngularVelocity().Magnitude() < kRepouso;
    if (isSleeping && !attached) body->isKinematic = true;
    if (attached) body->isKinematic = false;
  }
  if (!isSleeping) AlinharRodas();
  if (!Enabled()) return;  // a wheel without its model switched the trailer off
  if (rgbLedSom) {
    corLedSom = CorDoCiclo(gradientRGBledSom, engine::Time::CurrentTime(), duracao);
    PintarLed(ledsSomMeshRender.Get(), LedSom_PointLight.Get(), corLedSom);
  }
}

void Vexo_Carrocinha::AlinharRodas() {
  const float dt = engine::Time::DeltaTime();
  for (TrailerWheel& roda : trailerWheels) {
    engine::GameObject* modelo = roda.wheelModel.Get();
    const platform::WheelCollider* colisor = roda.wheelCollider.Get();
    if (!modelo || !colisor) {
      const std::string nome = gameObject().name;
      engine::Log::Error(nome + " wheel of the " + nome + " is missing wheel model. This wheel is disabled");
      SetEnabled(false);
      return;
    }
    const engine::Transform& t = colisor->transform();
    const engine::Vector3 centro = t.Position();
    const engine::Vector3 cima = t.Up();
    const float curso = colisor->suspensionDistance;
    float alvo = curso;  // in the air it drifts towards the travel itself
    engine::WheelHit hit;
    if (colisor->GetGroundHit(hit) && curso > 0) {
      const float d = engine::Vector3::Dot(centro - hit.point, cima);
      alvo = 1.0f - (d - colisor->radius * t.LossyScale().y) / curso;
    }
    roda.compression = engine::Mathf::Lerp(roda.compression, alvo, dt * kSeguirSuspensao);
    modelo->transform().SetPosition(centro + cima * ((roda.compression - 1.0f) * curso));
    roda.wheelRotation += colisor->rpm() * 6.0f * dt;
    const engine::Quaternion giro = t.Rotation();
    modelo->transform().SetRotation(giro * engine::Quaternion::Euler(roda.wheelRotation, colisor->wheel.steerAngle, giro.z));
  }
}

void Vexo_Carrocinha::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().tag != kTagEngate) return;
  if (engine::Ref<Vexo_Carrocinha>* instance = engine::InstanceSlot<Vexo_Carrocinha>()) *instance = this;
  // Hitched, the car's hitch stays inside the trailer's trigger: the unhitch button is the one shown.
  if (carController.Get()) return;
  if (EngatarCarretaSom* botoes = EngatarCarretaSom::Instance()) Mostrar(botoes->btnEngatar, true);
}

void Vexo_Carrocinha::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().tag != kTagEngate) return;
  if (EngatarCarretaSom* botoes = EngatarCarretaSom::Instance()) Mostrar(botoes->btnEngatar, false);
  // A hitch press left waiting ends when the car drives off.
  if (!carController.Get()) Mostrar(pontoEngate, false);
}

}  // namespace game
