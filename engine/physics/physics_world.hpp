#pragma once
// The world's physics: a Bullet dynamics world stepped once per fixed step (0.02 s, one step,
// no substeps, so runs repeat exactly), then trigger and collision callbacks.
//
// Each fixed step, from the physics hook: joins and leaves are applied; static, trigger,
// character and kinematic bodies take their objects' poses (dynamic bodies too when code moved
// their transform); joints are built on the bodies as they now stand; the simulation steps;
// dynamic bodies write their world pose back; joints past their break force or torque break;
// the callbacks of the step run from a snapshot, then the joints that broke are told. A pair overlapping for the first time gets Enter,
// then Stay at every later step while it lasts, then Exit in the step it ends by movement.
// A collider that is disabled, deactivated or destroyed leaves its pairs silently.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/world.hpp"

namespace engine {

class Collider;
class ConfigurableJoint;
class Rigidbody;

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  Collider* collider = nullptr;  // valid for the length of the call that got it
};

class PhysicsWorld final : public WorldSystem {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;

  static PhysicsWorld& Current();

  Vector3 gravity{0, -9.81f, 0};

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  void Add(ConfigurableJoint& joint);
  void Remove(ConfigurableJoint& joint);

  // Calls made at each fixed step before the simulation steps, in the order they were added, so
  // the forces they add act in that step (wheel suspension). `owner` is the key that removes one.
  void AddPreStep(const void* owner, std::function<void(float seconds)> call);
  void RemovePreStep(const void* owner);

  // One fixed step of `seconds` (the physics hook calls it with the fixed step).
  void Step(float seconds);
  // Bodies in the Bullet world (after the joins and leaves so far).
  std::size_t BodyCount();

  // Layer masks have bit `layer` set for each layer they take. Triggers are skipped unless asked.
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
               int layerMask, bool hitTriggers, const Collider* ignore = nullptr,
               const Rigidbody* ignoreBody = nullptr);
  bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                  RaycastHit& hit, int layerMask, bool hitTriggers);
  std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask, bool hitTriggers);
  // Queries made together while nothing they look at changes (the sweeps of one character move,
  // the wheels' rays before a step): the world is brought up to date once, when the outermost
  // batch opens, instead of at every query. The body of `mover`, a collider that the batch's
  // own queries skip and that moves in the batch, is placed by the next query or step instead.
  class QueryBatch {
   public:
    explicit QueryBatch(PhysicsWorld& physics, const Collider* mover = nullptr);
    ~QueryBatch();
    QueryBatch(const QueryBatch&) = delete;
    QueryBatch& operator=(const QueryBatch&) = delete;

   private:
    PhysicsWorld& physics_;
  };

  // A y-up capsule swept from `from` (its centre) by `motion`, ignoring `self` and triggers; only
  // surfaces the motion goes into count. The distance is along the motion.
  bool SweepCapsule(const Collider* self, const Vector3& from, const Vector3& motion, float radius, float height,
                    RaycastHit& hit);
  // Pushes a y-up capsule centred at `center` out of the solid colliders it overlaps by more than
  // a millimetre (not `self`, not triggers), each time the shortest way out of the deepest one,
  // leaving `skin` between; true when it had to move. Sweeps that start inside a shape do not
  // see it, so a capsule left overlapping one would walk on inside it.
  bool DepenetrateCapsule(const Collider* self, Vector3& center, float radius, float height, float skin);
  // Grows whenever a solid body is built or removed or a static one moves, so that a capsule can
  // tell whether the world around it may have come to overlap it since it last moved.
  std::uint64_t SolidRevision();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
