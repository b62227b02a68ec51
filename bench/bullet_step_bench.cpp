// The bare simulation step of the play map's world: the bodies and shapes the map has once it is
// past its opening (bench/play_map.hpp), copied into a Bullet world of their own and stepped by the
// fixed step with no game or engine code around it. It is the floor the play frames are measured
// against: a play frame's median over this one's tells what the game adds to the simulation.
//
// Standing: the car at rest and the character's capsule on the ground. Driving: the character
// seated (its capsule leaves the world) and the car going round the driving frame's circle, at
// the speed it has 4 s after moving off. The wheels are the game's (rays before each step), so the car's body floats here
// without gravity and is given its velocity in its own frame at every step, which turns it in
// the same circle; its zones are carried along with it.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "bench/play_map.hpp"
#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "platform/vehicle/car_camera.hpp"

namespace {

constexpr float kPassoFixo = 0.02f;

btVector3 Bt(const engine::Vector3& v) { return btVector3(v.x, v.y, v.z); }
btQuaternion Bt(const engine::Quaternion& q) {
  const engine::Quaternion n = q.Normalized();
  return btQuaternion(n.x, n.y, n.z, n.w);
}
btTransform Pose(const engine::Transform& t) { return btTransform(Bt(t.Rotation()), Bt(t.Position())); }

// The map's world as Bullet objects, built the way the engine builds them.
class MundoNu {
 public:
  explicit MundoNu(engine::World& jogo) {
    mundo_.setGravity(btVector3(0, -9.81f, 0));
    std::vector<engine::Collider*> colisores = jogo.FindObjectsOfType<engine::Collider>();
    // Bodies first, each with the colliders it takes, then everything that stands alone.
    for (engine::Rigidbody* corpo : jogo.FindObjectsOfType<engine::Rigidbody>()) {
      if (!corpo->IsActiveAndEnabled()) continue;
      auto composto = std::make_unique<btCompoundShape>();
      const btTransform origem(Bt(corpo->transform().Rotation()),
                               Bt(corpo->transform().TransformPoint(corpo->centerOfMass)));
      for (engine::Collider* c : colisores)
        if (c->IsActiveAndEnabled() && !c->isTrigger && c->AttachedRigidbody() == corpo &&
            !dynamic_cast<engine::CharacterController*>(c))
          if (btCollisionShape* forma = Forma(*c))
            composto->addChildShape(origem.inverse() * Centro(*c), forma);
      btVector3 inercia(0, 0, 0);
      const btScalar massa = corpo->isKinematic ? 0 : std::max(corpo->mass, 1e-4f);
      if (massa > 0) composto->calculateLocalInertia(massa, inercia);
      btRigidBody::btRigidBodyConstructionInfo info(massa, nullptr, composto.get(), inercia);
      info.m_startWorldTransform = origem;
      auto rb = std::make_unique<btRigidBody>(info);
      rb->setActivationState(DISABLE_DEACTIVATION);
      rb->setGravity(btVector3(0, 0, 0));
      mundo_.addRigidBody(rb.get());
      carro_ = rb.get();
      compostos_.push_back(std::move(composto));
      corpos_.push_back(std::move(rb));
    }
    for (engine::Collider* c : colisores) {
      if (!c->IsActiveAndEnabled()) continue;
      const bool capsula = dynamic_cast<engine::CharacterController*>(c) != nullptr;
      if (!capsula && !c->isTrigger && c->AttachedRigidbody()) continue;
      btCollisionShape* forma = Forma(*c);
      if (!forma) continue;
      auto composto = std::make_unique<btCompoundShape>();
      composto->addChildShape(Pose(c->transform()).inverse() * Centro(*c), forma);
      auto objeto = std::make_unique<btCollisionObject>();
      objeto->setCollisionShape(composto.get());
      objeto->setWorldTransform(Pose(c->transform()));
      int grupo = btBroadphaseProxy::StaticFilter;
      int mascara = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
      if (capsula) {
        objeto->setCollisionFlags(objeto->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        objeto->setActivationState(DISABLE_DEACTIVATION);
        grupo = btBroadphaseProxy::CharacterFilter;
      } else if (c->isTrigger) {
        objeto->setCollisionFlags(objeto->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        objeto->setActivationState(DISABLE_DEACTIVATION);
        grupo = btBroadphaseProxy::SensorTrigger;
        // As the engine pairs them: a zone riding the car meets all but the car itself, one
        // standing still nothing else that stands still.
        mascara = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
        if (carro_ && c->AttachedRigidbody()) {
          mascara = btBroadphaseProxy::AllFilter;
          objeto->setIgnoreCollisionCheck(carro_, true);
          zonas_.push_back({objeto.get(), carro_->getWorldTransform().inverse() * Pose(c->transform())});
        }
      }
      mundo_.addCollisionObject(objeto.get(), grupo, mascara);
      compostos_.push_back(std::move(composto));
      objetos_.push_back(std::move(objeto));
    }
  }
  ~MundoNu() {
    for (auto& o : objetos_) mundo_.removeCollisionObject(o.get());
    for (auto& rb : corpos_) mundo_.removeRigidBody(rb.get());
  }

  // The car's velocity in its own frame from now on (m/s and rad/s).
  void Rodar(const btVector3& linear, const btVector3& angular) {
    linearLocal_ = linear;
    angular_ = angular;
  }

  void Passo() {
    if (carro_) {
      carro_->setLinearVelocity(carro_->getWorldTransform().getBasis() * linearLocal_);
      carro_->setAngularVelocity(angular_);
    }
    mundo_.stepSimulation(kPassoFixo, 0, kPassoFixo);
    for (const Zona& z : zonas_) {
      z.objeto->setWorldTransform(carro_->getWorldTransform() * z.noCarro);
      mundo_.updateSingleAabb(z.objeto);
    }
  }

  int Objetos() const { return mundo_.getNumCollisionObjects(); }
  btRigidBody* Carro() const { return carro_; }

 private:
  struct Zona {
    btCollisionObject* objeto;
    btTransform noCarro;
  };

  // The collider's centre and turn in the world.
  static btTransform Centro(const engine::Collider& c) {
    return btTransform(Bt(c.transform().Rotation()), Bt(c.transform().TransformPoint(c.center)));
  }

  btCollisionShape* Forma(const engine::Collider& c) {
    const engine::ColliderShape s = c.Shape();
    const engine::Vector3 k = c.transform().LossyScale();
    std::unique_ptr<btCollisionShape> forma;
    switch (s.kind) {
      case engine::ColliderShape::Kind::Box:
        forma = std::make_unique<btBoxShape>(Bt(engine::Vector3::Scale(s.size, k)) * 0.5f);
        break;
      case engine::ColliderShape::Kind::Sphere:
        forma = std::make_unique<btSphereShape>(s.radius * std::max({k.x, k.y, k.z}));
        break;
      case engine::ColliderShape::Kind::Capsule:
        // The map's capsules stand upright and are not scaled.
        forma = std::make_unique<btCapsuleShape>(s.radius, std::max(0.0f, s.height - 2 * s.radius));
        break;
      case engine::ColliderShape::Kind::Mesh:
        return nullptr;  // the map has none
    }
    formas_.push_back(std::move(forma));
    return formas_.back().get();
  }

  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld mundo_{&dispatcher_, &broadphase_, &solver_, &config_};
  std::vector<std::unique_ptr<btCollisionShape>> formas_;
  std::vector<std::unique_ptr<btCompoundShape>> compostos_;
  std::vector<std::unique_ptr<btCollisionObject>> objetos_;
  std::vector<std::unique_ptr<btRigidBody>> corpos_;
  btRigidBody* carro_ = nullptr;
  std::vector<Zona> zonas_;
  btVector3 linearLocal_{0, 0, 0}, angular_{0, 0, 0};
};

void PassoNu(benchmark::State& state, bool dirigindo) {
  engine::Log::SetQuiet(true);
  {
    engine::World jogo;
    if (bench::AbrirMapaNovo(jogo, state, dirigindo)) {
      btVector3 linear(0, 0, 0), angular(0, 0, 0);
      if (dirigindo) {
        // Round the circle the driving frame drives, for a while.
        engine::Input::SetAxis("Vertical", 0.5f);
        engine::Input::SetAxis("Horizontal", 1.0f);
        jogo.RunFor(4.0);
        engine::Input::SetAxis("Vertical", 0.0f);
        engine::Input::SetAxis("Horizontal", 0.0f);
      }
      MundoNu nu(jogo);
      if (dirigindo)
        for (engine::Rigidbody* corpo : jogo.FindObjectsOfType<engine::Rigidbody>()) {
          const engine::Quaternion inversa = engine::Quaternion::Inverse(corpo->transform().Rotation());
          linear = Bt(inversa * corpo->Velocity());
          angular = Bt(corpo->AngularVelocity());
        }
      nu.Rodar(linear, angular);
      for (auto _ : state) nu.Passo();
      state.counters["objetos"] = nu.Objetos();
      if (nu.Carro()) state.counters["kmh"] = static_cast<double>(nu.Carro()->getLinearVelocity().length()) * 3.6;
    }
  }
  platform::CarCamera::onViewChanged = nullptr;
  engine::Log::SetQuiet(false);
}

void BM_BareBulletStepStanding(benchmark::State& state) { PassoNu(state, false); }
void BM_BareBulletStepDriving(benchmark::State& state) { PassoNu(state, true); }
BENCHMARK(BM_BareBulletStepStanding)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareBulletStepDriving)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
