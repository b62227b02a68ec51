#pragma once
// rotObj: turns a preview object (the character on a menu) about its own up axis at a steady
// speed, and further, against the drag, in each frame the player drags across it.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/pointer_events.hpp"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class rotObj final : public engine::Component,
                     public engine::PointerDownHandler,
                     public engine::BeginDragHandler,
                     public engine::DragHandler,
                     public engine::EndDragHandler {
 public:
  // Degrees a "Mouse X" unit of drag turns, per unit of rotSpeed: against the drag.
  static constexpr float kFatorArrasto = -0.017453292f;

  float rotSpeed = 200.0f;  // degrees per second
  engine::Ref<engine::Transform> personagemtransform;

  void Update() override;
  // The drag is on the area over the preview (this object): the area takes the finger that lands
  // on it, and each frame of its drag reads "Mouse X", whatever the drag's own steps.
  void OnPointerDown(const engine::PointerEventData&) override {}
  void OnBeginDrag(const engine::PointerEventData&) override { arrastando_ = true; }
  void OnDrag(const engine::PointerEventData&) override {}
  void OnEndDrag(const engine::PointerEventData&) override { arrastando_ = false; }
  void OnDisable() override { arrastando_ = false; }

  bool Arrastando() const { return arrastando_; }

 private:
  bool arrastando_ = false;
};

}  // namespace game
