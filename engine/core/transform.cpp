/*
 * Derives world poses by walking parent links and edits the hierarchy those links form. Going to
 * world space climbs from this transform to the root; going back collects that chain and undoes it
 * from the root down. Just the local values are stored, so the world setters convert through
 * whatever parent is set at that moment. parent_ and the parent's children_ are two sides of one
 * link and must change together. SetParent then lets World update scene ownership and active
 * state.
 */
#include "engine/core/transform.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {
// An axis scaled to zero can't be inverted; it yields 0 instead of infinity or NaN.
float SafeDiv(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
Vector3 DivScale(const Vector3& a, const Vector3& b) { return {SafeDiv(a.x, b.x), SafeDiv(a.y, b.y), SafeDiv(a.z, b.z)}; }
}  // namespace

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

// Takes one path segment per pass: "Rodas/FL" matches "Rodas", leaves "FL", then ends with an
// empty path. The first live child of that name wins, with no backtracking to a later sibling of
// the same name. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->gameObject().name == part && !c->gameObject().DestroyPending()) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& v = parent_->children_;
  v.erase(std::find(v.begin(), v.end(), this));
  // Clamped after the erase, so the size no longer counts this child: among 3 children, index 5
  // becomes 2, the last place.
  index = std::clamp(index, 0, static_cast<int>(v.size()));
  v.insert(v.begin() + index, this);
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf is true for the transform itself too, so this also refuses self-parenting. A cycle
  // would make the upward walks endless.
  if (parent && parent->IsChildOf(*this)) {
    Log::Error("Cannot parent '" + gameObject().name + "' under its own child '" + parent->gameObject().name + "'");
    return;
  }
  // The world pose has to be read before the links change, as it is computed through the old
  // parent.
  const Vector3 worldPos = Position();
  const Quaternion worldRot = Rotation();
  const Vector3 worldScale = LossyScale();
  if (parent_) {
    auto& v = parent_->children_;
    v.erase(std::find(v.begin(), v.end(), this));
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    // World scale 2 under a parent of scale 4 gives a local scale of 0.5.
    localScale = parent_ ? DivScale(worldScale, parent_->LossyScale()) : worldScale;
  }
  World& world = World::Current();
  // Scenes own their objects, so a child joining a parent from another scene moves there with its
  // subtree. Detaching to no parent keeps the current scene.
  if (parent_ && parent_->gameObject().GetScene() != gameObject().GetScene())
    world.MoveToScene(gameObject(), parent_->gameObject().GetScene());
  // The new chain of parents may differ in active state, which can wake or disable this subtree.
  world.OnActiveChanged(gameObject());
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  Vector3 p = local;
  // Scale, then rotation, then offset takes p from t's space into its parent's.
  for (const Transform* t = this; t; t = t->parent_)
    p = t->localPosition + t->localRotation * Vector3::Scale(t->localScale, p);
  return p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  std::vector<const Transform*> chain;
  for (const Transform* t = this; t; t = t->parent_) chain.push_back(t);
  Vector3 p = world;
  // Root first, with offset, rotation and scale undone in the reverse order of TransformPoint.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Transform* t = *it;
    p = DivScale(Quaternion::Inverse(t->localRotation) * (p - t->localPosition), t->localScale);
  }
  return p;
}

// Like TransformPoint without the offsets, so it suits differences between points.
Vector3 Transform::TransformVector(const Vector3& local) const {
  Vector3 v = local;
  for (const Transform* t = this; t; t = t->parent_) v = t->localRotation * Vector3::Scale(t->localScale, v);
  return v;
}

Vector3 Transform::InverseTransformVector(const Vector3& world) const {
  std::vector<const Transform*> chain;
  for (const Transform* t = this; t; t = t->parent_) chain.push_back(t);
  Vector3 v = world;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    v = DivScale(Quaternion::Inverse((*it)->localRotation) * v, (*it)->localScale);
  return v;
}

Vector3 Transform::Position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void Transform::SetPosition(const Vector3& world) {
  localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::Rotation() const {
  // Normalizing keeps rounding errors from building up along the chain.
  return parent_ ? (parent_->Rotation() * localRotation).Normalized() : localRotation.Normalized();
}

void Transform::SetRotation(const Quaternion& world) {
  localRotation = parent_ ? (Quaternion::Inverse(parent_->Rotation()) * world).Normalized() : world.Normalized();
}

Vector3 Transform::LossyScale() const {
  Vector3 s = localScale;
  // A plain per-axis product that ignores rotations, so it is inexact under a rotated parent with
  // uneven scale.
  for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale);
  return s;
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
  SetPosition(Position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
  const Quaternion r = Quaternion::Euler(eulerDegrees);
  // Multiplying on the left turns about the world axes, on the right about the object's own.
  if (worldSpace) SetRotation(r * Rotation());
  else localRotation = (localRotation * r).Normalized();
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& up) {
  const Vector3 dir = worldPoint - Position();
  // A point at our own position gives no direction, so the rotation is kept.
  if (dir.SqrMagnitude() == 0.0f) return;
  SetRotation(Quaternion::LookRotation(dir, up));
}

}  // namespace engine
