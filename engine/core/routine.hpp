#pragma once
// Routines: C++20 coroutines run by the world's scheduler and tied to a component.
// A routine dies with its object's deactivation or destruction. Bodies capture handles
// and values, never references to other objects.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

enum class WaitKind {
  None,             // runs on at once (only at start)
  Seconds,          // scaled game time
  RealSeconds,      // unscaled time
  NextFrame,        // the routine phase of a later frame
  FixedStep,        // after the physics of the next fixed step
  EndOfFrame,       // the end of this (or, from there, the next) frame
  Condition,        // checked in the routine phase of each frame
};

struct RoutineWait {
  WaitKind kind = WaitKind::None;
  double until = 0.0;                 // Seconds / RealSeconds
  std::uint64_t mark = 0;             // frame or phase counter at the wait
  std::function<bool()> condition;    // Condition: resume when true
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }  // no exception crosses the frame loop
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // The scheduler takes the frame over.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

// Identifies a started routine, for StopRoutine. Zero means none.
struct RoutineId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const RoutineId&) const = default;
};

// Awaitables. Each fills the promise's wait record; the scheduler resumes when it is met.
namespace detail {
RoutineWait MakeWait(WaitKind kind, double seconds);
RoutineWait MakeConditionWait(std::function<bool()> condition);
}  // namespace detail

struct RoutineAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};

inline RoutineAwaiter WaitForSeconds(double seconds) { return {detail::MakeWait(WaitKind::Seconds, seconds)}; }
inline RoutineAwaiter WaitForSecondsRealtime(double seconds) {
  return {detail::MakeWait(WaitKind::RealSeconds, seconds)};
}
inline RoutineAwaiter NextFrame() { return {detail::MakeWait(WaitKind::NextFrame, 0)}; }
inline RoutineAwaiter WaitForFixedUpdate() { return {detail::MakeWait(WaitKind::FixedStep, 0)}; }
inline RoutineAwaiter WaitForEndOfFrame() { return {detail::MakeWait(WaitKind::EndOfFrame, 0)}; }
inline RoutineAwaiter WaitUntil(std::function<bool()> condition) {
  return {detail::MakeConditionWait(std::move(condition))};
}
inline RoutineAwaiter WaitWhile(std::function<bool()> condition) {
  return {detail::MakeConditionWait([c = std::move(condition)] { return !c(); })};
}

}  // namespace engine
