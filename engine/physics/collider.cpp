/*
 * Joins colliders to the physics world on enable and takes them out on disable. Shape packs the
 * current fields afresh at each call, and the world compares them with what it built to decide on
 * a rebuild.
 */
#include "engine/physics/collider.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

Rigidbody* Collider::AttachedRigidbody() const {
  // A disabled Rigidbody is passed over and the climb goes on, so a live one further up can still
  // own the collider.
  for (const Transform* t = &transform(); t; t = t->Parent())
    if (Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>())
      if (rb->IsActiveAndEnabled()) return rb;
  return nullptr;
}

void Collider::OnEnable() { World::Current().GetSystem<PhysicsWorld>().Add(*this); }
void Collider::OnDisable() {
  if (World* w = World::CurrentOrNull()) w->GetSystem<PhysicsWorld>().Remove(*this);
}

ColliderShape BoxCollider::Shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.size = size;
  return s;
}

ColliderShape SphereCollider::Shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.radius = radius;
  return s;
}

ColliderShape CapsuleCollider::Shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.radius = radius;
  s.height = height;
  s.direction = direction;
  return s;
}

ColliderShape MeshCollider::Shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Mesh;
  // Points at the collider's own lists, so the shape must not outlive it.
  s.vertices = &vertices;
  s.indices = &indices;
  return s;
}

}  // namespace engine
