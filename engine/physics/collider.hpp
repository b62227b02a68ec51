#pragma once
// Collision shapes on scene objects. A collider joins the physics world while it is enabled on an
// active object: on the nearest Rigidbody above it (itself included) it is part of that body,
// otherwise it is a static body that follows its object. Triggers report overlaps, never push.

#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

class Rigidbody;

// A shape in the collider's own frame (before its object's scale).
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::Box;
  Vector3 size{1, 1, 1};  // box
  float radius = 0.5f;    // sphere, capsule
  float height = 2.0f;    // capsule, end to end
  int direction = 1;      // capsule axis: 0 x, 1 y, 2 z
  const std::vector<Vector3>* vertices = nullptr;  // mesh
  const std::vector<int>* indices = nullptr;       // mesh, three a triangle
};

class Collider : public Component {
 public:
  // Read at every fixed step: changing these (or the shape) rebuilds the body before the next one.
  bool isTrigger = false;
  Vector3 center;  // in the object's local space

  virtual ColliderShape Shape() const = 0;
  // The Rigidbody this collider moves with, or null when it is static.
  Rigidbody* AttachedRigidbody() const;
  // Join order in the physics world; orders the callbacks of a step. 0 before the first join.
  std::uint64_t PhysicsId() const { return physicsId_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  std::uint64_t physicsId_ = 0;
};

class BoxCollider final : public Collider {
 public:
  Vector3 size{1, 1, 1};
  ColliderShape Shape() const override;
};

class SphereCollider final : public Collider {
 public:
  float radius = 0.5f;
  ColliderShape Shape() const override;
};

class CapsuleCollider final : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;  // end to end; never shorter than the diameter
  int direction = 1;    // 0 x, 1 y, 2 z
  ColliderShape Shape() const override;
};

// A triangle mesh. Static objects use it as it is; on a Rigidbody it collides as its convex hull.
// Changes to the lists are noticed by their lengths: after editing vertices in place, disable and
// enable the collider.
class MeshCollider final : public Collider {
 public:
  std::vector<Vector3> vertices;
  std::vector<int> indices;
  ColliderShape Shape() const override;
};

}  // namespace engine
