#pragma once
// Base of everything a scene owns (objects and components), and the weak handle Ref<T>
// that game code keeps instead of a pointer: it reads empty once its target is destroyed.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Object;

// Shared between an object and the handles to it; `object` is cleared when it is destroyed.
struct ObjectLife {
  Object* object = nullptr;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::string name;

  std::uint64_t InstanceId() const { return id_; }
  // Destruction was asked for; the object still exists until the end of the frame.
  bool DestroyPending() const { return destroyPending_; }

  const std::shared_ptr<ObjectLife>& Life() const { return life_; }

 private:
  friend class World;
  friend class GameObject;
  std::shared_ptr<ObjectLife> life_;
  std::uint64_t id_;
  bool destroyPending_ = false;
};

// A weak handle. Empty when default-made, when made from null, or once the target is gone.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target) {
    if (target) life_ = static_cast<const Object*>(target)->Life();
  }
  Ref(T& target) : Ref(&target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : life_(other.life_), ptr_(other.ptr_) {}

  T* Get() const { return (life_ && life_->object) ? ptr_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  void Reset() {
    life_.reset();
    ptr_ = nullptr;
  }

  // Two handles are equal when they name the same live target (or are both empty).
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class U>
  friend class Ref;
  std::shared_ptr<ObjectLife> life_;
  T* ptr_ = nullptr;
};

// Casts a handle to a derived type; empty when the target is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
  return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

}  // namespace engine
