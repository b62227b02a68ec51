#include "engine/physics/physics_world.hpp"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/configurable_joint.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {
namespace {

btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
Vector3 FromBt(const btVector3& v) {
  return Vector3(static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z()));
}
// Both sides use the usual quaternion formulas, so the four numbers carry over as they are.
btQuaternion ToBt(const Quaternion& q) {
  const Quaternion n = q.Normalized();
  return btQuaternion(n.x, n.y, n.z, n.w);
}
Quaternion FromBt(const btQuaternion& q) {
  return Quaternion(static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
                    static_cast<float>(q.w()));
}
btTransform Frame(const Vector3& p, const Quaternion& r) { return btTransform(ToBt(r), ToBt(p)); }

constexpr float kMinMass = 1e-4f;
// Collisions count while the shapes are this close, so a resting contact does not flicker.
constexpr btScalar kCollisionSlop = 0.01f;

enum class BodyKind { Static, Trigger, Character, Dynamic, Kinematic };

// What a body was built from; a difference rebuilds it.
struct ColliderSnapshot {
  ColliderShape::Kind kind;
  Vector3 size, center, scale, offset;
  Quaternion turn;
  float radius, height;
  int direction;
  std::size_t vertexCount, indexCount;
  bool operator==(const ColliderSnapshot& o) const {
    return kind == o.kind && size == o.size && center == o.center && scale == o.scale && offset == o.offset &&
           turn == o.turn && radius == o.radius && height == o.height && direction == o.direction &&
           vertexCount == o.vertexCount && indexCount == o.indexCount;
  }
};

struct Body {
  BodyKind kind = BodyKind::Static;
  Ref<Rigidbody> rigidbody;        // dynamic and kinematic bodies; the attached one for triggers
  Ref<Collider> owner;             // static, trigger and character bodies
  Ref<Transform> source;           // the transform the body follows
  std::vector<Ref<Collider>> colliders;  // by compound child index
  std::vector<ColliderSnapshot> snapshots;
  float mass = 0;
  Vector3 com;
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btTriangleIndexVertexArray>> meshes;
  std::vector<std::vector<btScalar>> meshVertices;
  std::vector<std::vector<int>> meshIndices;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btCollisionObject> object;
  const btCollisionObject* ignoring = nullptr;  // a trigger's own body, which it never meets
  Vector3 lastPosition;  // the pose last given to or taken from the transform
  Quaternion lastRotation;
  // The local values of the source and its parents when a follower last took its pose: while
  // none of them changed the world pose cannot have, and nothing needs working out.
  struct Link {
    const Transform* transform;
    Vector3 position, scale;
    Quaternion rotation;
  };
  std::vector<Link> chain;

  bool ChainHolds(const Transform* t) const {
    for (const Link& l : chain) {
      if (t != l.transform || t->localPosition != l.position || t->localRotation != l.rotation ||
          t->localScale != l.scale)
        return false;
      t = t->Parent();
    }
    return t == nullptr;
  }
  void KeepChain(const Transform* t) {
    chain.clear();
    for (; t; t = t->Parent()) chain.push_back({t, t->localPosition, t->localScale, t->localRotation});
  }

  Collider* ColliderAt(int index) const {
    if (colliders.size() == 1) return colliders[0].Get();
    if (index < 0 || index >= static_cast<int>(colliders.size())) return nullptr;
    return colliders[static_cast<std::size_t>(index)].Get();
  }
  bool Moving() const { return kind == BodyKind::Dynamic || kind == BodyKind::Kinematic || kind == BodyKind::Character; }
};

// A body as the scene now asks for it.
struct Wanted {
  BodyKind kind;
  Rigidbody* rigidbody = nullptr;
  Collider* owner = nullptr;
  Transform* source = nullptr;
  std::vector<Collider*> colliders;
};

// A pair of colliders, lower join order first.
using PairKey = std::pair<std::uint64_t, std::uint64_t>;

struct PairState {
  Ref<Collider> a, b;
  bool trigger = false;
  Collision toA, toB;  // filled for collisions
};

Vector3 Abs3(const Vector3& v) { return Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)); }

// What a joint's constraint was built from; a difference builds it again.
struct JointSetup {
  const Rigidbody* own = nullptr;
  const Rigidbody* connected = nullptr;
  std::uint64_t connection = 0;
  ConfigurableJointMotion motions[6] = {};
  float limits[5] = {};
  bool collide = false;
  bool operator==(const JointSetup& o) const {
    if (own != o.own || connected != o.connected || connection != o.connection || collide != o.collide) return false;
    for (int i = 0; i < 6; ++i)
      if (motions[i] != o.motions[i]) return false;
    for (int i = 0; i < 5; ++i)
      if (limits[i] != o.limits[i]) return false;
    return true;
  }
};

// A joint's Bullet constraint and what it reports back. Held by pointer: the constraint keeps
// the feedback's address.
struct JointLink {
  Ref<ConfigurableJoint> joint;
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
  btJointFeedback feedback;
  JointSetup built;
  std::uint64_t generation = 0;  // of the bodies it was built on
  btVector3 anchorOnOwn;         // in the joint's own body's frame
  Ref<Rigidbody> own;            // the Rigidbody beside the joint
  std::uint64_t componentsSeen = ~std::uint64_t{0};  // its object's components revision then
};

bool Live(const Component* c) { return c && !c->DestroyPending() && c->IsActiveAndEnabled(); }

bool Accept(const Collider* c, int layerMask, bool hitTriggers) {
  if (!Live(c)) return false;
  if (c->isTrigger && !hitTriggers) return false;
  const int layer = c->gameObject().layer;
  return layer >= 0 && layer < 32 && (layerMask & (1 << layer)) != 0;
}

// For a body of several colliders the shape info carries the compound child's index.
Collider* ColliderOf(const btCollisionObject* o, const btCollisionWorld::LocalShapeInfo* info) {
  const auto* b = static_cast<const Body*>(o->getUserPointer());
  return b ? b->ColliderAt(info ? info->m_triangleIndex : 0) : nullptr;
}

}  // namespace

struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

  struct Joined {
    Ref<Collider> collider;
    bool character = false;  // a CharacterController: its own kind of body, whatever its flags
  };
  std::vector<Joined> colliders;  // in join order
  std::vector<Ref<Rigidbody>> rigidbodies;
  std::vector<std::unique_ptr<Body>> bodies;
  std::uint64_t nextId = 1;
  bool dirty = true;
  int batches = 0;  // open query batches: their queries skip bringing the world up to date
  std::uint64_t solidRevision = 1;
  std::vector<Wanted> wanted;  // kept between calls for its storage
  std::vector<const btCollisionObject*> sweepFound;  // the same, for capsule sweeps
  std::vector<int> sweepUpright;
  std::map<PairKey, PairState> pairs;  // overlapping at the last step
  std::vector<std::pair<const void*, std::function<void(float)>>> preSteps;
  std::vector<std::unique_ptr<JointLink>> joints;
  // Grows whenever the bodies are built anew: a joint built on older ones is built again.
  std::uint64_t generation = 1;
  // Joints that broke in this step, with the force they broke at.
  std::vector<std::pair<Ref<ConfigurableJoint>, float>> broken;

  ~Impl() {
    for (auto& j : joints) Drop(*j);
    for (auto& b : bodies) Detach(*b);
  }

  void Drop(JointLink& link) {
    if (!link.constraint) return;
    world.removeConstraint(link.constraint.get());
    link.constraint.reset();
  }

  void Detach(Body& b) {
    if (!b.object) return;
    if (auto* rb = btRigidBody::upcast(b.object.get()))
      world.removeRigidBody(rb);
    else
      world.removeCollisionObject(b.object.get());
  }

  // The nearest live Rigidbody above the collider, itself included. Every live one has joined, so
  // the short list of joined bodies is searched instead of each ancestor's components.
  Rigidbody* OwningRigidbody(const Collider& c) const {
    if (rigidbodies.empty()) return nullptr;
    for (const Transform* t = &c.transform(); t; t = t->Parent())
      for (const Ref<Rigidbody>& r : rigidbodies)
        if (Rigidbody* rb = r.Get(); rb && &rb->transform() == t && Live(rb)) return rb;
    return nullptr;
  }

  // ---- building ----------------------------------------------------------------------

  // The collider's frame relative to the body frame: its centre from the body's origin (`com` in
  // the source's space) in the body's axes, and its turn. Only the local values between the
  // collider's transform and the body's source are used, never world poses, so a body that the
  // simulation moves about keeps exactly the same numbers and is not rebuilt at every step.
  static ColliderSnapshot Snapshot(const Collider& c, const Transform& source, const Vector3& com) {
    const ColliderShape s = c.Shape();
    ColliderSnapshot snap{};
    snap.kind = s.kind;
    snap.size = s.size;
    snap.center = c.center;
    snap.scale = Abs3(c.transform().LossyScale());
    snap.radius = s.radius;
    snap.height = s.height;
    snap.direction = s.direction;
    snap.vertexCount = s.vertices ? s.vertices->size() : 0;
    snap.indexCount = s.indices ? s.indices->size() : 0;
    Vector3 p = c.center;
    Quaternion turn;
    for (const Transform* t = &c.transform(); t && t != &source; t = t->Parent()) {
      p = t->localPosition + t->localRotation * Vector3::Scale(t->localScale, p);
      turn = t->localRotation * turn;
    }
    snap.offset = Vector3::Scale(source.LossyScale(), p - com);
    snap.turn = turn.Normalized();
    return snap;
  }

  std::unique_ptr<btCollisionShape> MakeShape(Body& body, const Collider& c, const ColliderSnapshot& snap,
                                              bool dynamic) {
    const ColliderShape s = c.Shape();
    const Vector3& k = snap.scale;
    switch (s.kind) {
      case ColliderShape::Kind::Box:
        return std::make_unique<btBoxShape>(ToBt(Abs3(Vector3::Scale(s.size, k)) * 0.5f));
      case ColliderShape::Kind::Sphere:
        return std::make_unique<btSphereShape>(s.radius * std::max({k.x, k.y, k.z}));
      case ColliderShape::Kind::Capsule: {
        const int axis = std::clamp(s.direction, 0, 2);
        const float across = axis == 0 ? std::max(k.y, k.z) : (axis == 1 ? std::max(k.x, k.z) : std::max(k.x, k.y));
        const float r = s.radius * across;
        const float h = std::max(s.height * k[axis], 2 * r);
        if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, h - 2 * r);
        if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, h - 2 * r);
        return std::make_unique<btCapsuleShape>(r, h - 2 * r);
      }
      case ColliderShape::Kind::Mesh: {
        const std::vector<Vector3>& verts = *s.vertices;
        const std::vector<int>& idx = *s.indices;
        if (dynamic) {
          auto hull = std::make_unique<btConvexHullShape>();
          for (const Vector3& v : verts) hull->addPoint(ToBt(Vector3::Scale(v, k)), false);
          hull->recalcLocalAabb();
          return hull;
        }
        const int triangles = static_cast<int>(idx.size() / 3);
        bool valid = triangles > 0;
        for (int i : idx) valid = valid && i >= 0 && i < static_cast<int>(verts.size());
        if (!valid) {
          Log::Error("MeshCollider on '" + c.gameObject().name + "': no triangles or an index out of range");
          return nullptr;
        }
        std::vector<btScalar>& vb = body.meshVertices.emplace_back();
        for (const Vector3& v : verts) {
          const Vector3 p = Vector3::Scale(v, k);
          vb.insert(vb.end(), {p.x, p.y, p.z});
        }
        std::vector<int>& ib = body.meshIndices.emplace_back(idx.begin(), idx.begin() + triangles * 3);
        auto array = std::make_unique<btTriangleIndexVertexArray>(triangles, ib.data(), 3 * static_cast<int>(sizeof(int)),
                                                                  static_cast<int>(verts.size()), vb.data(),
                                                                  3 * static_cast<int>(sizeof(btScalar)));
        auto shape = std::make_unique<btBvhTriangleMeshShape>(array.get(), true);
        body.meshes.push_back(std::move(array));
        return shape;
      }
    }
    return nullptr;
  }

  Vector3 BodyOrigin(const Wanted& w, Vector3* com) const {
    *com = w.rigidbody ? w.rigidbody->centerOfMass : Vector3();
    return w.source->TransformPoint(*com);
  }

  void Build(Body& b, const Wanted& w) {
    b.kind = w.kind;
    b.rigidbody = w.rigidbody ? Ref<Rigidbody>(w.rigidbody) : (w.owner ? Ref<Rigidbody>(OwningRigidbody(*w.owner)) : Ref<Rigidbody>());
    b.owner = w.owner;
    b.source = w.source;
    const bool dynamic = w.kind == BodyKind::Dynamic || w.kind == BodyKind::Kinematic;
    // Rigid bodies sit at their centre of mass; the rest at their object's origin.
    const Vector3 origin = dynamic ? BodyOrigin(w, &b.com) : w.source->Position();
    if (!dynamic) b.com = Vector3();
    const Quaternion rot = w.source->Rotation().Normalized();
    b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(w.colliders.size()));
    for (Collider* c : w.colliders) {
      ColliderSnapshot snap = Snapshot(*c, *w.source, b.com);
      std::unique_ptr<btCollisionShape> shape = MakeShape(b, *c, snap, dynamic);
      if (!shape) continue;
      b.compound->addChildShape(Frame(snap.offset, snap.turn), shape.get());
      b.shapes.push_back(std::move(shape));
      b.colliders.emplace_back(c);
      b.snapshots.push_back(snap);
    }
    const btTransform pose = Frame(origin, rot);
    if (dynamic) {
      Rigidbody& rb = *w.rigidbody;
      b.mass = std::max(rb.mass, kMinMass);
      const btScalar m = w.kind == BodyKind::Kinematic ? btScalar(0) : btScalar(b.mass);
      btVector3 inertia(0, 0, 0);
      if (m > 0 && b.compound->getNumChildShapes() > 0) b.compound->calculateLocalInertia(m, inertia);
      btRigidBody::btRigidBodyConstructionInfo info(m, nullptr, b.compound.get(), inertia);
      info.m_startWorldTransform = pose;
      auto body = std::make_unique<btRigidBody>(info);
      body->setUserPointer(&b);
      if (w.kind == BodyKind::Kinematic) {
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setActivationState(DISABLE_DEACTIVATION);
      }
      if (w.kind == BodyKind::Kinematic)
        // Only what moves on its own or senses (dynamic bodies, triggers) has anything to say to
        // a body moved by code.
        world.addRigidBody(body.get(), btBroadphaseProxy::KinematicFilter,
                           btBroadphaseProxy::AllFilter ^ (btBroadphaseProxy::StaticFilter |
                                                           btBroadphaseProxy::KinematicFilter |
                                                           btBroadphaseProxy::CharacterFilter));
      else
        world.addRigidBody(body.get());
      if (w.kind == BodyKind::Dynamic && rb.sleeping_) body->setActivationState(ISLAND_SLEEPING);
      b.object = std::move(body);
    } else {
      auto object = std::make_unique<btCollisionObject>();
      object->setCollisionShape(b.compound.get());
      object->setWorldTransform(pose);
      object->setUserPointer(&b);
      int group = btBroadphaseProxy::StaticFilter;
      int mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
      if (w.kind == BodyKind::Trigger) {
        object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        object->setActivationState(DISABLE_DEACTIVATION);
        group = btBroadphaseProxy::SensorTrigger;
        // A trigger standing still meets nothing else that stands still: no pair would count.
        mask = b.rigidbody ? btBroadphaseProxy::AllFilter
                           : btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
      } else if (w.kind == BodyKind::Character) {
        object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        object->setActivationState(DISABLE_DEACTIVATION);
        group = btBroadphaseProxy::CharacterFilter;
        mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
      }
      world.addCollisionObject(object.get(), group, mask);
      b.object = std::move(object);
    }
    b.lastPosition = w.source->Position();
    b.lastRotation = w.source->Rotation();
  }

  // A centre of mass read back from a marker at every step (its place in the body's space)
  // wanders in its last bits far from the origin; a move under a tenth of a millimetre is that,
  // not a new centre, and keeps the body.
  static bool SameCentre(const Vector3& built, const Vector3& asked) {
    constexpr float kCentreSlack = 1e-4f;
    const Vector3 d = Abs3(built - asked);
    return d.x <= kCentreSlack && d.y <= kCentreSlack && d.z <= kCentreSlack;
  }

  bool Matches(const Body& b, const Wanted& w) const {
    if (b.kind != w.kind || b.owner.Get() != w.owner || b.source.Get() != w.source) return false;
    if (w.rigidbody && (b.rigidbody.Get() != w.rigidbody || b.mass != std::max(w.rigidbody->mass, kMinMass) ||
                        !SameCentre(b.com, w.rigidbody->centerOfMass)))
      return false;
    if (b.colliders.size() != w.colliders.size()) return false;
    const Vector3 com = w.rigidbody ? b.com : Vector3();
    for (std::size_t i = 0; i < w.colliders.size(); ++i) {
      if (b.colliders[i].Get() != w.colliders[i]) return false;
      // Statics follow their object; only the shape and its place on the body matter.
      if (!(Snapshot(*w.colliders[i], *w.source, com) == b.snapshots[i])) return false;
    }
    return true;
  }

  Wanted& Want(std::size_t& count, BodyKind kind, Rigidbody* rb, Collider* owner, Transform* source) {
    if (count == wanted.size()) wanted.emplace_back();
    Wanted& w = wanted[count++];
    w.kind = kind;
    w.rigidbody = rb;
    w.owner = owner;
    w.source = source;
    w.colliders.clear();
    if (owner) w.colliders.push_back(owner);
    return w;
  }

  // Brings the Bullet world in line with the enabled colliders and bodies. Runs before every step
  // and query, so the usual case, where nothing changed, must stay cheap: the bodies come out in
  // the order they were wanted last time, and each is first checked against its own place.
  void Reconcile() {
    std::erase_if(colliders, [](const Joined& j) { return !j.collider; });
    std::erase_if(rigidbodies, [](const Ref<Rigidbody>& r) { return !r; });
    std::size_t count = 0;
    const std::size_t bodySlots = rigidbodies.size();
    for (const Ref<Rigidbody>& ref : rigidbodies) {
      Rigidbody* rb = ref.Get();
      // A body that is not live keeps its slot, empty, so the colliders below find theirs by index.
      Want(count, rb->isKinematic ? BodyKind::Kinematic : BodyKind::Dynamic, Live(rb) ? rb : nullptr, nullptr,
           &rb->transform());
    }
    for (const Joined& j : colliders) {
      Collider* c = j.collider.Get();
      if (!Live(c)) continue;
      if (j.character) {
        Want(count, BodyKind::Character, nullptr, c, &c->transform());
      } else if (c->isTrigger) {
        Want(count, BodyKind::Trigger, nullptr, c, &c->transform());
      } else if (Rigidbody* rb = OwningRigidbody(*c)) {
        for (std::size_t i = 0; i < bodySlots; ++i)
          if (wanted[i].rigidbody == rb) wanted[i].colliders.push_back(c);
      } else {
        Want(count, BodyKind::Static, nullptr, c, &c->transform());
      }
    }
    std::size_t live = 0;
    for (std::size_t i = 0; i < count; ++i)
      if (i >= bodySlots || wanted[i].rigidbody) {
        if (live != i) std::swap(wanted[live], wanted[i]);
        ++live;
      }
    count = live;
    bool same = bodies.size() == count;
    for (std::size_t i = 0; same && i < count; ++i) same = Matches(*bodies[i], wanted[i]);
    if (same) {
      dirty = false;
      return;
    }
    std::vector<std::unique_ptr<Body>> next;
    next.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      const Wanted& w = wanted[i];
      auto found = i < bodies.size() && bodies[i] && Matches(*bodies[i], w)
                      ? bodies.begin() + static_cast<std::ptrdiff_t>(i)
                      : std::find_if(bodies.begin(), bodies.end(), [&](const std::unique_ptr<Body>& b) {
                          return b && Matches(*b, w);
                        });
      if (found != bodies.end()) {
        next.push_back(std::move(*found));
        continue;
      }
      auto b = std::make_unique<Body>();
      Build(*b, w);
      next.push_back(std::move(b));
    }
    // Constraints hold their bodies by address: none may outlive a body that goes now.
    for (auto& j : joints) Drop(*j);
    ++generation;
    for (auto& b : bodies)
      if (b) Detach(*b);
    bodies = std::move(next);
    dirty = false;
    ++solidRevision;
    // A trigger riding a body is a body of its own here; like the colliders it rides with, it
    // never meets that body's shapes.
    for (auto& t : bodies) {
      if (t->kind != BodyKind::Trigger) continue;
      if (t->ignoring) t->object->setIgnoreCollisionCheck(t->ignoring, false);
      t->ignoring = nullptr;
      for (auto& b : bodies)
        if (t->rigidbody && (b->kind == BodyKind::Dynamic || b->kind == BodyKind::Kinematic) &&
            b->rigidbody == t->rigidbody) {
          t->object->setIgnoreCollisionCheck(b->object.get(), true);
          t->ignoring = b->object.get();
        }
    }
  }

  // Queries between steps see the colliders enabled so far where their objects now are; a change
  // of size, shape or flags, or of a collider's place on its body, waits for the next step.
  void PrepareQuery(const Collider* mover = nullptr) {
    if (batches > 0) return;
    SyncFollowers(mover);
  }

  // ---- poses -------------------------------------------------------------------------
  void SetPose(Body& b, const Vector3& p, const Quaternion& r) {
    const Vector3 origin = p + r * b.com;
    b.object->setWorldTransform(Frame(origin, r));
    if (auto* rb = btRigidBody::upcast(b.object.get())) rb->setInterpolationWorldTransform(b.object->getWorldTransform());
    world.updateSingleAabb(b.object.get());
  }

  // Static, trigger and character bodies follow their objects (also between steps, for queries).
  // `mover`'s own body is left where it is (see QueryBatch).
  void SyncFollowers(const Collider* mover = nullptr) {
    if (dirty) Reconcile();
    for (auto& bp : bodies) {
      Body& b = *bp;
      if (b.Moving() && b.kind != BodyKind::Character) continue;
      if (mover && b.owner == mover) continue;
      Transform* t = b.source.Get();
      if (!t || b.ChainHolds(t)) continue;
      b.KeepChain(t);
      const Vector3 p = t->Position();
      const Quaternion r = t->Rotation();
      if (p == b.lastPosition && r == b.lastRotation) continue;
      SetPose(b, p, r.Normalized());
      b.lastPosition = p;
      b.lastRotation = r;
      if (b.kind == BodyKind::Static) ++solidRevision;
    }
  }

  static float Damping(float drag, float dt) {
    // Velocity loses drag * dt of itself each step; Bullet wants a per-second fraction.
    const float perStep = std::clamp(drag * dt, 0.0f, 0.999f);
    return 1.0f - std::pow(1.0f - perStep, 1.0f / dt);
  }

  void BeforeStep(float dt, const Vector3& g) {
    Reconcile();
    SyncFollowers();
    for (auto& bp : bodies) {
      Body& b = *bp;
      Rigidbody* rb = b.rigidbody.Get();
      Transform* t = b.source.Get();
      if (!t || !rb || (b.kind != BodyKind::Dynamic && b.kind != BodyKind::Kinematic)) continue;
      auto* body = btRigidBody::upcast(b.object.get());
      if (b.kind == BodyKind::Kinematic) {
        const Vector3 p0 = b.lastPosition;
        const Quaternion r0 = b.lastRotation.Normalized();
        if (rb->movePosition_) t->SetPosition(*rb->movePosition_);
        if (rb->moveRotation_) t->SetRotation(*rb->moveRotation_);
        rb->movePosition_.reset();
        rb->moveRotation_.reset();
        const Vector3 p = t->Position();
        const Quaternion r = t->Rotation().Normalized();
        SetPose(b, p, r);
        // The velocity it moved with pushes what it meets.
        rb->velocity_ = (p - p0) / dt;
        float angle = 0;
        Vector3 axis;
        (r * Quaternion::Inverse(r0)).ToAngleAxis(angle, axis);
        if (angle > 180) angle -= 360;
        rb->angularVelocity_ = axis * (angle * Mathf::Deg2Rad / dt);
        body->setLinearVelocity(ToBt(rb->velocity_));
        body->setAngularVelocity(ToBt(rb->angularVelocity_));
        b.lastPosition = p;
        b.lastRotation = r;
        continue;
      }
      if (rb->movePosition_) t->SetPosition(*rb->movePosition_);
      if (rb->moveRotation_) t->SetRotation(*rb->moveRotation_);
      rb->movePosition_.reset();
      rb->moveRotation_.reset();
      const Vector3 p = t->Position();
      const Quaternion r = t->Rotation();
      if (p != b.lastPosition || r != b.lastRotation) {  // code placed it
        SetPose(b, p, r.Normalized());
        b.lastPosition = p;
        b.lastRotation = r;
        rb->wakeRequested_ = true;
      }
      body->setGravity(rb->useGravity ? ToBt(g) : btVector3(0, 0, 0));
      body->setDamping(Damping(rb->drag, dt), Damping(rb->angularDrag, dt));
      body->setLinearVelocity(ToBt(rb->velocity_));
      body->setAngularVelocity(ToBt(rb->angularVelocity_));
      if (rb->sleepRequested_) {
        body->setActivationState(ISLAND_SLEEPING);
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
      }
      if (rb->wakeRequested_) body->activate(true);
      rb->sleepRequested_ = rb->wakeRequested_ = false;
      if (rb->force_ != Vector3()) body->applyCentralForce(ToBt(rb->force_));
      if (rb->torque_ != Vector3()) body->applyTorque(ToBt(rb->torque_));
      if (rb->angularImpulse_ != Vector3()) body->applyTorqueImpulse(ToBt(rb->angularImpulse_));
      rb->force_ = rb->torque_ = rb->angularImpulse_ = Vector3();
    }
    SyncJoints();
  }

  // ---- joints ------------------------------------------------------------------------
  static JointSetup SetupOf(const ConfigurableJoint& j, const Rigidbody* own) {
    JointSetup s;
    s.own = own;
    s.connected = j.ConnectedBody();
    s.connection = j.connection_;
    const ConfigurableJointMotion m[6] = {j.xMotion,        j.yMotion,        j.zMotion,
                                          j.angularXMotion, j.angularYMotion, j.angularZMotion};
    const float l[5] = {j.linearLimit, j.lowAngularXLimit, j.highAngularXLimit, j.angularYLimit, j.angularZLimit};
    std::copy(std::begin(m), std::end(m), s.motions);
    std::copy(std::begin(l), std::end(l), s.limits);
    s.collide = j.enableCollision;
    return s;
  }

  Body* BodyOf(const Rigidbody* rb) const {
    for (const auto& b : bodies)
      if ((b->kind == BodyKind::Dynamic || b->kind == BodyKind::Kinematic) && b->rigidbody == rb) return b.get();
    return nullptr;
  }

  // Runs after the bodies took their poses for the step, so a joint built now starts from the
  // poses the step starts from.
  void SyncJoints() {
    std::erase_if(joints, [&](std::unique_ptr<JointLink>& link) {
      if (link->joint) return false;
      Drop(*link);
      return true;
    });
    for (auto& lp : joints) {
      JointLink& link = *lp;
      ConfigurableJoint& j = *link.joint.Get();
      // The body beside the joint, looked for again only when the object's components change.
      if (link.componentsSeen != j.gameObject().ComponentsRevision() || !link.own) {
        link.own = Ref<Rigidbody>(j.gameObject().GetComponent<Rigidbody>());
        link.componentsSeen = j.gameObject().ComponentsRevision();
      }
      Rigidbody* own = link.own.Get();
      const JointSetup setup = SetupOf(j, own);
      if (link.constraint && link.generation == generation && setup == link.built) continue;
      Drop(link);
      if (!Live(&j) || !own || !setup.connected || j.AllFree()) continue;
      Body* self = BodyOf(own);
      Body* other = BodyOf(setup.connected);
      if (!self || !other || self == other) continue;
      Build(link, j, *self, *other);
      link.built = setup;
      link.generation = generation;
    }
  }

  // The angular axis whose Euler angle is kept within a quarter turn: the one most held, so that
  // a free or widely limited axis is never that one.
  static int MiddleAxis(const ConfigurableJoint& j) {
    const ConfigurableJointMotion m[3] = {j.angularXMotion, j.angularYMotion, j.angularZMotion};
    const float range[3] = {std::fabs(j.highAngularXLimit - j.lowAngularXLimit), 2 * std::fabs(j.angularYLimit),
                            2 * std::fabs(j.angularZLimit)};
    auto held = [&](int i) {
      if (m[i] == ConfigurableJointMotion::Locked) return -1.0f;
      if (m[i] == ConfigurableJointMotion::Limited) return range[i];
      return std::numeric_limits<float>::infinity();
    };
    int best = 2;  // ties go to z, then x: a trailer's roll, then its pitch
    for (int i : {0, 1})
      if (held(i) < held(best)) best = i;
    return best;
  }

  // Bullet measures body B's frame from body A's: the connected body is A, so that the limits
  // bound this object's turn and travel as seen from the connected one.
  void Build(JointLink& link, const ConfigurableJoint& j, Body& own, Body& connected) {
    auto* ra = btRigidBody::upcast(connected.object.get());
    auto* rb = btRigidBody::upcast(own.object.get());
    const Transform& ta = j.ConnectedBody()->transform();
    const Transform& tb = j.transform();
    const btTransform onA =
        ra->getWorldTransform().inverse() *
        Frame(ta.TransformPoint(j.connectedAnchor_), (ta.Rotation() * j.frameOnConnected_).Normalized());
    const btTransform onB = rb->getWorldTransform().inverse() *
                            Frame(tb.TransformPoint(j.anchorOnSelf_), (tb.Rotation() * j.frameOnSelf_).Normalized());
    const int middle = MiddleAxis(j);
    static constexpr RotateOrder kOrders[3] = {RO_YXZ, RO_XYZ, RO_XZY};
    link.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*ra, *rb, onA, onB, kOrders[middle]);
    btGeneric6DofSpring2Constraint& c = *link.constraint;
    const ConfigurableJointMotion motions[6] = {j.xMotion,        j.yMotion,        j.zMotion,
                                                j.angularXMotion, j.angularYMotion, j.angularZMotion};
    const float linear = std::max(j.linearLimit, 0.0f);
    const float low[6] = {-linear, -linear, -linear, std::min(j.lowAngularXLimit, j.highAngularXLimit),
                          -std::fabs(j.angularYLimit), -std::fabs(j.angularZLimit)};
    const float high[6] = {linear, linear, linear, std::max(j.lowAngularXLimit, j.highAngularXLimit),
                           std::fabs(j.angularYLimit), std::fabs(j.angularZLimit)};
    for (int i = 0; i < 6; ++i) {
      float lo = low[i], hi = high[i];
      if (i >= 3) {
        const float reach = i - 3 == middle ? 89.9f : 180.0f;
        lo = std::clamp(lo, -reach, reach) * Mathf::Deg2Rad;
        hi = std::clamp(hi, -reach, reach) * Mathf::Deg2Rad;
      }
      if (motions[i] == ConfigurableJointMotion::Free)
        c.setLimit(i, 1, -1);  // lower above upper: no limit
      else if (motions[i] == ConfigurableJointMotion::Locked)
        c.setLimit(i, 0, 0);
      else if (i < 3)
        c.setLimit(i, lo, hi);
      else
        c.setLimitReversed(i, lo, hi);  // Bullet's angles turn the other way round
    }
    link.feedback = btJointFeedback();
    c.setJointFeedback(&link.feedback);
    link.anchorOnOwn = onB.getOrigin();
    world.addConstraint(&c, !j.enableCollision);
    ra->activate(true);
    rb->activate(true);
  }

  // What each joint did in the step, and which of them broke.
  void ReadJoints() {
    for (auto& lp : joints) {
      JointLink& link = *lp;
      ConfigurableJoint* j = link.joint.Get();
      if (!j) continue;
      if (!link.constraint) {
        j->currentForce_ = j->currentTorque_ = Vector3();
        continue;
      }
      const btRigidBody& own = link.constraint->getRigidBodyB();
      const btVector3 force = link.feedback.m_appliedForceBodyB;
      // Bullet gives the torque about the body's centre; the joint's own is about the anchor.
      const btVector3 arm = own.getWorldTransform().getBasis() * link.anchorOnOwn;
      const btVector3 torque = link.feedback.m_appliedTorqueBodyB - arm.cross(force);
      j->currentForce_ = FromBt(force);
      j->currentTorque_ = FromBt(torque);
      const float f = j->currentForce_.Magnitude();
      if (!(f > j->breakForce) && !(j->currentTorque_.Magnitude() > j->breakTorque)) continue;
      Drop(link);
      j->connected_.Reset();
      j->FreeAllMotions();
      ++j->connection_;
      j->broken_ = true;
      broken.emplace_back(Ref<ConfigurableJoint>(j), f);
    }
  }

  void AfterStep() {
    for (auto& bp : bodies) {
      Body& b = *bp;
      if (b.kind != BodyKind::Dynamic) continue;
      Rigidbody* rb = b.rigidbody.Get();
      Transform* t = b.source.Get();
      if (!rb || !t) continue;
      auto* body = btRigidBody::upcast(b.object.get());
      const btTransform& pose = body->getWorldTransform();
      const Quaternion r = FromBt(pose.getRotation());
      t->SetPositionAndRotation(FromBt(pose.getOrigin()) - r * b.com, r);
      b.lastPosition = t->Position();
      b.lastRotation = t->Rotation();
      rb->velocity_ = FromBt(body->getLinearVelocity());
      rb->angularVelocity_ = FromBt(body->getAngularVelocity());
      rb->sleeping_ = !body->isActive();
    }
  }

  // ---- contacts ----------------------------------------------------------------------
  struct Event {
    enum Type { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit } type;
    Ref<Collider> self, other;
    Collision collision;
  };

  static Vector3 VelocityOf(const Body& b) {
    if (const auto* rb = btRigidBody::upcast(b.object.get())) return FromBt(rb->getLinearVelocity());
    return Vector3();
  }

  std::map<PairKey, PairState> FindPairs() {
    std::map<PairKey, PairState> found;
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
      btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      auto* b0 = static_cast<Body*>(m->getBody0()->getUserPointer());
      auto* b1 = static_cast<Body*>(m->getBody1()->getUserPointer());
      if (!b0 || !b1) continue;
      const bool trigger = b0->kind == BodyKind::Trigger || b1->kind == BodyKind::Trigger;
      // Something has to move for a pair to count: a body, a character or a trigger riding one.
      const bool moving0 = b0->Moving() || (b0->kind == BodyKind::Trigger && b0->rigidbody);
      const bool moving1 = b1->Moving() || (b1->kind == BodyKind::Trigger && b1->rigidbody);
      if (trigger ? !(moving0 || moving1) : !(b0->kind == BodyKind::Dynamic || b1->kind == BodyKind::Dynamic))
        continue;
      for (int j = 0; j < m->getNumContacts(); ++j) {
        const btManifoldPoint& pt = m->getContactPoint(j);
        if (pt.getDistance() > (trigger ? btScalar(0) : kCollisionSlop)) continue;
        Collider* c0 = b0->ColliderAt(pt.m_index0);
        Collider* c1 = b1->ColliderAt(pt.m_index1);
        if (!c0 || !c1 || c0 == c1) continue;
        const bool swap = c1->PhysicsId() < c0->PhysicsId();
        Collider* ca = swap ? c1 : c0;
        Collider* cb = swap ? c0 : c1;
        const Body* ba = swap ? b1 : b0;
        const Body* bb = swap ? b0 : b1;
        PairState& s = found[{ca->PhysicsId(), cb->PhysicsId()}];
        if (!s.a) {
          s.a = ca;
          s.b = cb;
          s.trigger = trigger;
          s.toA = {cb, bb->rigidbody.Get(), &cb->gameObject(), {}, VelocityOf(*bb) - VelocityOf(*ba), {}};
          s.toB = {ca, ba->rigidbody.Get(), &ca->gameObject(), {}, VelocityOf(*ba) - VelocityOf(*bb), {}};
        }
        if (trigger) continue;
        // Bullet's normal points from body 1 to body 0.
        const Vector3 towards0 = FromBt(pt.m_normalWorldOnB);
        const Vector3 towardsA = swap ? -towards0 : towards0;
        const Vector3 onA = FromBt(swap ? pt.m_positionWorldOnB : pt.m_positionWorldOnA);
        const Vector3 onB = FromBt(swap ? pt.m_positionWorldOnA : pt.m_positionWorldOnB);
        const float sep = static_cast<float>(pt.getDistance());
        s.toA.contacts.push_back({onB, towardsA, sep});
        s.toB.contacts.push_back({onA, -towardsA, sep});
        const Vector3 j3 = towardsA * static_cast<float>(pt.getAppliedImpulse());
        s.toA.impulse += j3;
        s.toB.impulse -= j3;
      }
    }
    return found;
  }

  std::vector<Event> Events() {
    std::map<PairKey, PairState> now = FindPairs();
    std::vector<Event> out;
    auto both = [&](const PairState& s, bool entering, bool trigger) {
      const auto type = trigger ? (entering ? Event::TriggerEnter : Event::TriggerStay)
                                : (entering ? Event::CollisionEnter : Event::CollisionStay);
      out.push_back({type, s.a, s.b, s.toA});
      out.push_back({type, s.b, s.a, s.toB});
    };
    for (const auto& [key, s] : now) {
      auto was = pairs.find(key);
      both(s, was == pairs.end(), s.trigger);
    }
    for (const auto& [key, s] : pairs) {
      if (now.count(key)) continue;
      const auto type = s.trigger ? Event::TriggerExit : Event::CollisionExit;
      out.push_back({type, s.a, s.b, s.toA});
      out.push_back({type, s.b, s.a, s.toB});
    }
    pairs = std::move(now);
    return out;
  }

  static void Deliver(const std::vector<Event>& events) {
    std::vector<Ref<Component>> receivers;  // one list for the whole step, refilled per event
    for (const Event& e : events) {
      Collider* self = e.self.Get();
      if (!self) continue;
      // The collider's object, then the body's object when the collider is a child of it.
      receivers.clear();
      for (const auto& c : self->gameObject().Components()) receivers.emplace_back(c.get());
      if (Rigidbody* rb = self->AttachedRigidbody(); rb && &rb->gameObject() != &self->gameObject())
        for (const auto& c : rb->gameObject().Components()) receivers.emplace_back(c.get());
      for (const Ref<Component>& ref : receivers) {
        Component* c = ref.Get();
        Collider* other = e.other.Get();
        if (!c || !other || c->DestroyPending() || !c->IsActiveAndEnabled()) continue;
        switch (e.type) {
          case Event::TriggerEnter: c->OnTriggerEnter(*other); break;
          case Event::TriggerStay: c->OnTriggerStay(*other); break;
          case Event::TriggerExit: c->OnTriggerExit(*other); break;
          case Event::CollisionEnter: c->OnCollisionEnter(e.collision); break;
          case Event::CollisionStay: c->OnCollisionStay(e.collision); break;
          case Event::CollisionExit: c->OnCollisionExit(e.collision); break;
        }
      }
    }
  }

};

namespace {

// Bullet's ray-versus-convex test is iterative: on a box hundreds of metres across (a road) it
// misses now and then, or lands centimetres off, far from the box's centre, which wheels standing
// on the road cannot take. Boxes are hit exactly instead, in their own frame.

// The box child of a body's compound shape, or null.
const btBoxShape* BoxChild(const btCollisionObject* o, int child) {
  const btCollisionShape* s = o->getCollisionShape();
  if (s && s->isCompound()) {
    const auto* compound = static_cast<const btCompoundShape*>(s);
    if (child < 0 || child >= compound->getNumChildShapes()) return nullptr;
    s = compound->getChildShape(child);
  }
  return s && s->getShapeType() == BOX_SHAPE_PROXYTYPE ? static_cast<const btBoxShape*>(s) : nullptr;
}

// True when every shape of the body is a box: Bullet's pass can skip it altogether.
bool OnlyBoxes(const btCollisionObject* o) {
  const btCollisionShape* s = o->getCollisionShape();
  if (!s || !s->isCompound()) return s && s->getShapeType() == BOX_SHAPE_PROXYTYPE;
  const auto* compound = static_cast<const btCompoundShape*>(s);
  for (int i = 0; i < compound->getNumChildShapes(); ++i)
    if (compound->getChildShape(i)->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  return true;
}

// The segment from `from` to `to` against a box of half extents `h` about the origin, in the box's
// frame: the fraction where it enters and that face's normal. A segment that starts inside or
// misses finds nothing, as Bullet's test does for a ray from inside a convex shape.
bool RayBox(const btVector3& from, const btVector3& to, const btVector3& h, btScalar& fraction, btVector3& normal) {
  const btVector3 d = to - from;
  btScalar enter = -BT_LARGE_FLOAT, leave = 1;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    if (btFabs(d[i]) < SIMD_EPSILON) {
      if (from[i] < -h[i] || from[i] > h[i]) return false;
      continue;
    }
    btScalar t0 = (-h[i] - from[i]) / d[i], t1 = (h[i] - from[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      axis = i;
    }
    leave = std::min(leave, t1);
  }
  if (axis < 0 || enter < 0 || enter > leave) return false;
  fraction = enter;
  normal = btVector3(0, 0, 0);
  normal[axis] = d[axis] > 0 ? -1 : 1;
  return true;
}

// The bodies whose bounds the segment crosses.
struct RayCandidates final : btBroadphaseRayCallback {
  std::vector<const btCollisionObject*> objects;
  RayCandidates(const btVector3& from, const btVector3& to) {
    const btVector3 dir = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = dir.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
};

// Lets the narrow phase skip a body no hit on could be accepted: a trigger when triggers are not
// asked for, the querying collider's own body or the body asked to be ignored, or a body of one
// collider on a layer not asked for. The exact shape tests are the costly part of a query, and a
// capsule swept from inside its own body costs a penetration solve every time.
bool MayAccept(const btBroadphaseProxy* proxy, int layerMask, bool hitTriggers, const Collider* self,
               const Rigidbody* ignoreBody = nullptr) {
  const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  const auto* b = o ? static_cast<const Body*>(o->getUserPointer()) : nullptr;
  if (!b) return true;
  if (!hitTriggers && b->kind == BodyKind::Trigger) return false;
  if (ignoreBody && (b->kind == BodyKind::Dynamic || b->kind == BodyKind::Kinematic) &&
      b->rigidbody.Get() == ignoreBody)
    return false;
  if (b->colliders.size() != 1) return true;
  const Collider* c = b->colliders[0].Get();
  return c != self && Accept(c, layerMask, hitTriggers);
}

struct RayCallback final : btCollisionWorld::RayResultCallback {
  int mask;
  bool triggers;
  const Collider* ignore;
  const Rigidbody* ignoreBody;
  Collider* collider = nullptr;
  btVector3 normal;
  // Boxes are tested apart (RayBox); Bullet's own results for them are dropped.
  bool exactBoxes = false;
  RayCallback(int m, bool t, const Collider* i, const Rigidbody* ib) : mask(m), triggers(t), ignore(i), ignoreBody(ib) {
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return RayResultCallback::needsCollision(proxy) &&
           !OnlyBoxes(static_cast<const btCollisionObject*>(proxy->m_clientObject)) &&
           MayAccept(proxy, mask, triggers, ignore, ignoreBody);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    if (!exactBoxes && BoxChild(r.m_collisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0))
      return m_closestHitFraction;
    Collider* c = ColliderOf(r.m_collisionObject, r.m_localShapeInfo);
    if (!Accept(c, mask, triggers) || c == ignore || r.m_hitFraction >= m_closestHitFraction ||
        (ignoreBody && c->AttachedRigidbody() == ignoreBody))
      return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    collider = c;
    normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return m_closestHitFraction;
  }
};

struct SweepCallback final : btCollisionWorld::ConvexResultCallback {
  int mask;
  bool triggers;
  const Collider* self;
  btVector3 direction;
  Collider* collider = nullptr;
  btVector3 point, normal;
  SweepCallback(int m, bool t, const Collider* s, const btVector3& d) : mask(m), triggers(t), self(s), direction(d) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return ConvexResultCallback::needsCollision(proxy) && MayAccept(proxy, mask, triggers, self);
  }
  bool Fill(float length, RaycastHit& hit) const {
    if (!collider) return false;
    hit.distance = static_cast<float>(m_closestHitFraction) * length;
    hit.point = FromBt(point);
    hit.normal = FromBt(normal).Normalized();
    hit.collider = collider;
    return true;
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    Collider* c = ColliderOf(r.m_hitCollisionObject, r.m_localShapeInfo);
    if (!Accept(c, mask, triggers) || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    if (self && c == self) return m_closestHitFraction;
    const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                           : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Only surfaces the motion goes into: one it leaves or slides along does not stop it.
    if (self && n.dot(direction) >= 0) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    collider = c;
    point = r.m_hitPointLocal;
    normal = n;
    return m_closestHitFraction;
  }
};

// The deepest overlap of a probe with the solid colliders a query accepts.
struct DeepestCallback final : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* probe;
  const Collider* self;
  btScalar depth = 0;  // most negative separation so far
  btVector3 out{0, 0, 0};  // unit, the way the probe leaves
  DeepestCallback(const btCollisionObject* p, const Collider* s) : probe(p), self(s) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return ContactResultCallback::needsCollision(proxy) && MayAccept(proxy, ~0, false, self);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    const bool probeFirst = w0->getCollisionObject() == probe;
    const btCollisionObject* o = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    const auto* b = static_cast<const Body*>(o->getUserPointer());
    const Collider* c = b ? b->ColliderAt(probeFirst ? index1 : index0) : nullptr;
    if (!Accept(c, ~0, false) || c == self || cp.getDistance() >= depth) return 0;
    depth = cp.getDistance();
    // The normal points from the second object towards the first.
    out = probeFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    return 0;
  }
};

// When a sphere of radius r at o + t * d (t from 0 to 1) first touches a box of core half
// extents e grown by m (a Bullet box: its core with its margin round it), all in the box's frame.
// Started touching or inside, it touches at 0. The grown box is faces, edge cylinders and corner
// spheres of radius r + m; the first touch is the earliest of theirs.
bool SphereMeetsBox(const btVector3& o, const btVector3& d, btScalar r, const btVector3& e, btScalar m, btScalar& t,
                    btVector3& normal) {
  const btScalar grown = r + m;
  const btVector3 nearest(std::clamp(o.x(), -e.x(), e.x()), std::clamp(o.y(), -e.y(), e.y()),
                          std::clamp(o.z(), -e.z(), e.z()));
  const btVector3 away = o - nearest;
  if (away.length2() <= grown * grown) {
    t = 0;
    if (away.length2() > btScalar(1e-12)) {
      normal = away.normalized();
    } else {  // the centre inside the core: out through the nearest face
      int axis = 0;
      for (int i = 1; i < 3; ++i)
        if (std::fabs(o[i]) - e[i] > std::fabs(o[axis]) - e[axis]) axis = i;
      normal = btVector3(0, 0, 0);
      normal[axis] = o[axis] < 0 ? -1 : 1;
    }
    return true;
  }
  btScalar best = 2;
  auto first = [&](btScalar a, btScalar b, btScalar c, btScalar& root) {  // a t^2 + 2 b t + c = 0
    const btScalar h = b * b - a * c;
    if (a < btScalar(1e-12) || h < 0) return false;
    root = (-b - std::sqrt(h)) / a;
    return root >= 0 && root < best;
  };
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    // The two faces across axis i.
    if (std::fabs(d[i]) > btScalar(1e-12))
      for (btScalar side : {btScalar(-1), btScalar(1)}) {
        const btScalar at = (side * (e[i] + grown) - o[i]) / d[i];
        if (side * d[i] >= 0 || at < 0 || at >= best) continue;
        const btVector3 p = o + d * at;
        if (std::fabs(p[j]) > e[j] || std::fabs(p[k]) > e[k]) continue;
        best = at;
        normal = btVector3(0, 0, 0);
        normal[i] = side;
      }
    // The four edges along axis i.
    for (btScalar sj : {btScalar(-1), btScalar(1)})
      for (btScalar sk : {btScalar(-1), btScalar(1)}) {
        const btScalar oj = o[j] - sj * e[j], ok = o[k] - sk * e[k];
        btScalar at;
        if (!first(d[j] * d[j] + d[k] * d[k], oj * d[j] + ok * d[k], oj * oj + ok * ok - grown * grown, at)) continue;
        if (std::fabs(o[i] + d[i] * at) > e[i]) continue;
        best = at;
        normal = btVector3(0, 0, 0);
        normal[j] = (oj + d[j] * at) / grown;
        normal[k] = (ok + d[k] * at) / grown;
      }
  }
  for (int c = 0; c < 8; ++c) {
    const btVector3 corner((c & 1) ? e.x() : -e.x(), (c & 2) ? e.y() : -e.y(), (c & 4) ? e.z() : -e.z());
    const btVector3 oc = o - corner;
    btScalar at;
    if (!first(d.dot(d), oc.dot(d), oc.length2() - grown * grown, at)) continue;
    best = at;
    normal = (oc + d * at) / grown;
  }
  if (best > 1) return false;
  t = best;
  return true;
}

// The candidates of a sweep from the broad phase, kept while every shape in them is a box.
struct BoxCandidates final : btBroadphaseAabbCallback {
  const btCollisionWorld::ConvexResultCallback& filter;
  std::vector<const btCollisionObject*>& found;  // the world's, cleared: no allocation per sweep
  bool allBoxes = true;
  BoxCandidates(const btCollisionWorld::ConvexResultCallback& f, std::vector<const btCollisionObject*>& into)
      : filter(f), found(into) {
    found.clear();
  }
  bool process(const btBroadphaseProxy* proxy) override {
    if (!filter.needsCollision(const_cast<btBroadphaseProxy*>(proxy))) return true;
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* compound = o->getCollisionShape()->isCompound()
                               ? static_cast<const btCompoundShape*>(o->getCollisionShape())
                               : nullptr;
    if (!compound) {
      allBoxes = false;
      return false;
    }
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
      if (compound->getChildShape(i)->getShapeType() != BOX_SHAPE_PROXYTYPE) {
        allBoxes = false;
        return false;
      }
    found.push_back(o);
    return true;
  }
};

struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
  int mask;
  bool triggers;
  std::vector<Collider*> found;
  OverlapCallback(int m, bool t) : mask(m), triggers(t) {}
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    if (cp.getDistance() > 0) return 0;
    // The query sphere has no user pointer; the other side is the scene's.
    const bool first = w0->getCollisionObject()->getUserPointer() != nullptr;
    const btCollisionObject* o = first ? w0->getCollisionObject() : w1->getCollisionObject();
    const auto* b = static_cast<const Body*>(o->getUserPointer());
    Collider* c = b ? b->ColliderAt(first ? index0 : index1) : nullptr;
    if (Accept(c, mask, triggers) && std::find(found.begin(), found.end(), c) == found.end())
      found.push_back(c);
    return 0;
  }
};

}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : impl_(std::make_unique<Impl>()) {
  impl_->world.setGravity(ToBt(gravity));
  world.AddPhaseHook(FramePhase::Physics, [this, &world] { Step(world.GetTime().fixedDeltaTime); });
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() { return World::Current().GetSystem<PhysicsWorld>(); }

void PhysicsWorld::Add(Collider& collider) {
  if (collider.physicsId_ == 0) collider.physicsId_ = impl_->nextId++;
  for (const Impl::Joined& j : impl_->colliders)
    if (j.collider == &collider) return;
  impl_->colliders.push_back({Ref<Collider>(&collider), dynamic_cast<CharacterController*>(&collider) != nullptr});
  impl_->dirty = true;
}

void PhysicsWorld::Remove(Collider& collider) {
  std::erase_if(impl_->colliders, [&](const Impl::Joined& j) { return !j.collider || j.collider == &collider; });
  // Its overlaps are forgotten, not ended: no exit, and an enter when it comes back inside.
  std::erase_if(impl_->pairs, [&](const auto& entry) {
    return entry.second.a == &collider || entry.second.b == &collider;
  });
  impl_->dirty = true;
}

void PhysicsWorld::Add(Rigidbody& body) {
  for (const Ref<Rigidbody>& r : impl_->rigidbodies)
    if (r == &body) return;
  impl_->rigidbodies.emplace_back(&body);
  impl_->dirty = true;
}

void PhysicsWorld::Remove(Rigidbody& body) {
  std::erase_if(impl_->rigidbodies, [&](const Ref<Rigidbody>& r) { return !r || r == &body; });
  impl_->dirty = true;
}

void PhysicsWorld::Step(float seconds) {
  if (seconds <= 0) return;
  impl_->world.setGravity(ToBt(gravity));
  // By index: a call may remove itself or others; one added now runs from the next step.
  {
    QueryBatch batch(*this);
    for (std::size_t i = 0, n = impl_->preSteps.size(); i < n && i < impl_->preSteps.size(); ++i) {
      std::function<void(float)> call = impl_->preSteps[i].second;
      if (call) call(seconds);
    }
  }
  impl_->BeforeStep(seconds, gravity);
  // No substeps: one Bullet step per fixed step whatever the frame rate.
  impl_->world.stepSimulation(seconds, 0, seconds);
  impl_->AfterStep();
  impl_->ReadJoints();
  Impl::Deliver(impl_->Events());
  // Told last, so a break is the step's final word on the joint whatever the callbacks did.
  std::vector<std::pair<Ref<ConfigurableJoint>, float>> broken = std::move(impl_->broken);
  impl_->broken.clear();
  for (const auto& [joint, force] : broken)
    if (ConfigurableJoint* j = joint.Get()) j->gameObject().SendMessage("OnJointBreak", force);
}

void PhysicsWorld::Add(ConfigurableJoint& joint) {
  for (const auto& link : impl_->joints)
    if (link->joint == &joint) return;
  auto link = std::make_unique<JointLink>();
  link->joint = Ref<ConfigurableJoint>(joint);
  impl_->joints.push_back(std::move(link));
}

void PhysicsWorld::Remove(ConfigurableJoint& joint) {
  std::erase_if(impl_->joints, [&](std::unique_ptr<JointLink>& link) {
    if (link->joint && link->joint != &joint) return false;
    impl_->Drop(*link);
    return true;
  });
}

PhysicsWorld::QueryBatch::QueryBatch(PhysicsWorld& physics, const Collider* mover) : physics_(physics) {
  physics_.impl_->PrepareQuery(mover);
  ++physics_.impl_->batches;
}

PhysicsWorld::QueryBatch::~QueryBatch() { --physics_.impl_->batches; }

void PhysicsWorld::AddPreStep(const void* owner, std::function<void(float)> call) {
  RemovePreStep(owner);
  impl_->preSteps.emplace_back(owner, std::move(call));
}

void PhysicsWorld::RemovePreStep(const void* owner) {
  std::erase_if(impl_->preSteps, [&](const auto& entry) { return entry.first == owner; });
}

std::size_t PhysicsWorld::BodyCount() {
  impl_->Reconcile();
  return impl_->bodies.size();
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                           int layerMask, bool hitTriggers, const Collider* ignore,
                           const Rigidbody* ignoreBody) {
  const Vector3 dir = direction.Normalized();
  if (dir == Vector3() || !(maxDistance > 0)) return false;
  impl_->PrepareQuery();
  const float length = std::isfinite(maxDistance) ? maxDistance : 1e6f;
  const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  RayCallback cb(layerMask, hitTriggers, ignore, ignoreBody);
  impl_->world.rayTest(from, to, cb);
  RayCandidates candidates(from, to);
  impl_->broadphase.rayTest(from, to, candidates);
  cb.exactBoxes = true;
  for (const btCollisionObject* o : candidates.objects) {
    const btCollisionShape* s = o->getCollisionShape();
    const auto* compound = s && s->isCompound() ? static_cast<const btCompoundShape*>(s) : nullptr;
    const int children = compound ? compound->getNumChildShapes() : 1;
    for (int i = 0; i < children; ++i) {
      const btBoxShape* box = BoxChild(o, i);
      if (!box) continue;
      const btTransform frame = compound ? o->getWorldTransform() * compound->getChildTransform(i) : o->getWorldTransform();
      const btTransform local = frame.inverse();
      btScalar fraction = 0;
      btVector3 normal;
      if (!RayBox(local * from, local * to, box->getHalfExtentsWithMargin(), fraction, normal)) continue;
      btCollisionWorld::LocalShapeInfo info;
      info.m_shapePart = -1;
      info.m_triangleIndex = i;
      btCollisionWorld::LocalRayResult result(o, &info, frame.getBasis() * normal, fraction);
      cb.addSingleResult(result, true);
    }
  }
  if (!cb.collider) return false;
  hit.distance = static_cast<float>(cb.m_closestHitFraction) * length;
  hit.point = origin + dir * hit.distance;
  hit.normal = FromBt(cb.normal).Normalized();
  hit.collider = cb.collider;
  return true;
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                              RaycastHit& hit, int layerMask, bool hitTriggers) {
  const Vector3 dir = direction.Normalized();
  if (dir == Vector3() || !(maxDistance > 0) || !(radius > 0)) return false;
  impl_->PrepareQuery();
  const float length = std::isfinite(maxDistance) ? maxDistance : 1e6f;
  btSphereShape sphere(radius);
  SweepCallback cb(layerMask, hitTriggers, nullptr, ToBt(dir));
  impl_->world.convexSweepTest(&sphere, Frame(origin, {}), Frame(origin + dir * length, {}), cb, 0);
  return cb.Fill(length, hit);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                                   bool hitTriggers) {
  if (!(radius > 0)) return {};
  impl_->PrepareQuery();
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(Frame(center, {}));
  OverlapCallback cb(layerMask, hitTriggers);
  impl_->world.contactTest(&probe, cb);
  return cb.found;
}

bool PhysicsWorld::DepenetrateCapsule(const Collider* self, Vector3& center, float radius, float height,
                                      float skin) {
  if (!(radius > 0)) return false;
  impl_->PrepareQuery();
  btCapsuleShape capsule(radius, std::max(0.0f, height - 2 * radius));
  btCollisionObject probe;
  probe.setCollisionShape(&capsule);
  bool moved = false;
  // A few rounds: leaving one shape may lead into another (a ramp's foot on the ground).
  for (int round = 0; round < 4; ++round) {
    probe.setWorldTransform(Frame(center, {}));
    DeepestCallback cb(&probe, self);
    impl_->world.contactTest(&probe, cb);
    if (cb.depth > btScalar(-1e-3) || cb.out.length2() < btScalar(0.5)) break;
    center += FromBt(cb.out.normalized()) * (static_cast<float>(-cb.depth) + skin);
    moved = true;
  }
  return moved;
}

std::uint64_t PhysicsWorld::SolidRevision() {
  impl_->PrepareQuery();
  return impl_->solidRevision;
}

bool PhysicsWorld::SweepCapsule(const Collider* self, const Vector3& from, const Vector3& motion, float radius,
                                float height, RaycastHit& hit) {
  const float length = motion.Magnitude();
  if (length < 1e-6f || !(radius > 0)) return false;
  impl_->PrepareQuery();
  SweepCallback cb(~0, false, self, ToBt(motion));
  const float half = std::max(0.0f, height * 0.5f - radius);
  // Straight up or down, only the end cap in front can meet a surface the motion goes into (the
  // side's normals are level, and a sweep does not see what it starts inside): a sphere does.
  const bool straight = motion.x == 0 && motion.z == 0;
  const Vector3 start = straight ? from + Vector3(0, motion.y > 0 ? half : -half, 0) : from;
  const float reach = straight ? 0 : half;  // what is left of the capsule's core, along y
  // Among boxes alone the sweep is solved exactly, at a fraction of the cost of Bullet's general
  // sweep: the sphere against the box always, the whole capsule against a box standing upright
  // (one of its axes along y, so the capsule's core only stretches the box's). These are every
  // frame's moves over the ground and past walls.
  const btVector3 o = ToBt(start), d = ToBt(motion);
  btVector3 low = o, high = o;
  low.setMin(o + d);
  high.setMax(o + d);
  const btVector3 bounds(radius + 0.05f, reach + radius + 0.05f, radius + 0.05f);
  BoxCandidates candidates(cb, impl_->sweepFound);
  impl_->broadphase.aabbTest(low - bounds, high + bounds, candidates);
  // Which axis of each box stands along y (-1: none).
  std::vector<int>& upright = impl_->sweepUpright;
  upright.clear();
  for (const btCollisionObject* object : candidates.found) {
    if (!candidates.allBoxes) break;
    const auto* compound = static_cast<const btCompoundShape*>(object->getCollisionShape());
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
      const btMatrix3x3 turn = object->getWorldTransform().getBasis() * compound->getChildTransform(i).getBasis();
      int axis = -1;
      for (int k = 0; k < 3 && reach > 0; ++k)
        if (std::fabs(turn[1][k]) > btScalar(1 - 1e-6)) axis = k;
      if (reach > 0 && axis < 0) candidates.allBoxes = false;
      upright.push_back(axis);
    }
  }
  if (candidates.allBoxes) {
    std::size_t next = 0;
    for (const btCollisionObject* object : candidates.found) {
      const auto* compound = static_cast<const btCompoundShape*>(object->getCollisionShape());
      for (int i = 0; i < compound->getNumChildShapes(); ++i) {
        const int axis = upright[next++];
        const auto* box = static_cast<const btBoxShape*>(compound->getChildShape(i));
        const btTransform frame = object->getWorldTransform() * compound->getChildTransform(i);
        const btMatrix3x3& turn = frame.getBasis();
        const btVector3 core = box->getHalfExtentsWithoutMargin();
        btVector3 stretched = core;
        if (axis >= 0) stretched[axis] += reach;
        const btVector3 local = frame.invXform(o), along = d * turn;
        btScalar t;
        btVector3 n;
        if (!SphereMeetsBox(local, along, radius, stretched, box->getMargin(), t, n)) continue;
        // Where on the box: the point of its core nearest the capsule's core, out by the margin.
        const btVector3 c = local + along * t;
        btVector3 touch = c - n * (radius + box->getMargin());
        if (axis >= 0) touch[axis] = std::clamp(touch[axis], -core[axis], core[axis]);
        btCollisionWorld::LocalShapeInfo info{-1, i};
        btCollisionWorld::LocalConvexResult result(object, &info, turn * n, frame * (touch + n * box->getMargin()), t);
        cb.addSingleResult(result, true);
      }
    }
  } else if (straight) {
    btSphereShape cap(radius);
    impl_->world.convexSweepTest(&cap, Frame(start, {}), Frame(start + motion, {}), cb, 0);
  } else {
    btCapsuleShape capsule(radius, 2 * half);
    impl_->world.convexSweepTest(&capsule, Frame(from, {}), Frame(from + motion, {}), cb, 0);
  }
  return cb.Fill(length, hit);
}

}  // namespace engine
