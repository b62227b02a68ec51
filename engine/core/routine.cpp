#include "engine/core/routine.hpp"

namespace engine::detail {

RoutineWait MakeWait(WaitKind kind, double seconds) {
  RoutineWait w;
  w.kind = kind;
  w.until = seconds;  // made absolute by the scheduler when the routine suspends
  return w;
}

RoutineWait MakeConditionWait(std::function<bool()> condition) {
  RoutineWait w;
  w.kind = WaitKind::Condition;
  w.condition = std::move(condition);
  return w;
}

}  // namespace engine::detail
