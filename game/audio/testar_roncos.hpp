#pragma once
// TestarRoncos: a marker on the garage's roar-test switch. It carries no behaviour; the switch's
// own binding runs the test.

#include "engine/core/component.hpp"

namespace game {

class TestarRoncos final : public engine::Component {
 public:
  ~TestarRoncos() override;
};

}  // namespace game
