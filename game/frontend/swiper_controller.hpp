#pragma once
// SwiperController: a scrollbar over a row of pages (the children of its object) as a paged
// swiper. While the pointer is held it follows the scrollbar; let go, the scrollbar eases onto
// the page it is nearest; Next and Prev step one page.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class Scrollbar;
}  // namespace engine

namespace game {

class SwiperController final : public engine::Component {
 public:
  // Share of the way to the page the scrollbar moves each frame the pointer is up.
  static constexpr float kSuavizar = 0.15f;

  engine::Ref<engine::Scrollbar> scrollBar;
  float scrollPos = 0.0f;

  void Start() override;
  // Pages are counted again every frame, so pages added or removed meanwhile take part at once.
  // With fewer than two pages there is no step between pages: the one page (if any) sits at 0
  // and the scrollbar eases onto it.
  void Update() override;
  void Next();
  void Prev();

  int PageIndex() const { return pageIndex_; }
  const std::vector<float>& PagePositions() const { return pagePositions_; }

 private:
  void CalcularPaginas();

  std::vector<float> pagePositions_;
  int pageIndex_ = 0;
};

}  // namespace game
