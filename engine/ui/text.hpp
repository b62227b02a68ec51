#pragma once
// A line or block of text drawn on a canvas.

#include <string>

#include "engine/ui/graphic.hpp"

namespace engine {

class Text final : public Graphic {
 public:
  std::string text;
  int fontSize = 14;  // canvas units
};

}  // namespace engine
