#pragma once
// What a pointer (mouse or finger) does to a widget, and the interfaces of the components
// that answer it. UiEvents delivers these to every answering component on an object.

#include "engine/core/math.hpp"

namespace engine {

enum class PointerButton { Left, Right, Middle };

struct PointerEventData {
  Vector2 position;       // screen pixels, origin bottom-left
  Vector2 delta;          // pixels moved since the last event of this pointer
  Vector2 pressPosition;  // where the pointer went down
  int pointerId = -1;     // -1 the left mouse button, 0 and up a finger
  PointerButton button = PointerButton::Left;
  bool dragging = false;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

// Sent when the pointer goes down on an object that may be dragged, before any drag begins.
class InitializePotentialDragHandler {
 public:
  virtual ~InitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(const PointerEventData& data) = 0;
};

class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(const PointerEventData& data) = 0;
};

class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace engine
