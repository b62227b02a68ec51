#include "game/frontend/swiper_controller.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/scrollbar.hpp"

namespace game {

void SwiperController::Start() {
  const int n = transform().ChildCount();
  pagePositions_.assign(static_cast<std::size_t>(n), 0.0f);
  engine::Log::Info("FILHGOS " + std::to_string(n));
}

void SwiperController::CalcularPaginas() {
  const int n = transform().ChildCount();
  pagePositions_.assign(static_cast<std::size_t>(n), 0.0f);
  if (n < 2) return;
  const float step = 1.0f / static_cast<float>(n - 1);
  for (int i = 0; i < n; ++i) pagePositions_[static_cast<std::size_t>(i)] = step * static_cast<float>(i);
}

void SwiperController::Update() {
  CalcularPaginas();
  engine::Scrollbar* bar = scrollBar.Get();
  if (!bar) return;
  // The primary pointer: the left mouse button, or on a touch screen any finger on it.
  if (engine::Input::GetMouseButton(0) || engine::Input::TouchCount() > 0) {
    scrollPos = bar->Value();
    return;
  }
  const std::size_t n = pagePositions_.size();
  if (n == 0) return;
  if (n == 1) {
    bar->SetValue(engine::Mathf::Lerp(bar->Value(), pagePositions_[0], kSuavizar));
    pageIndex_ = 0;
    return;
  }
  const float step = 1.0f / static_cast<float>(n - 1);
  for (std::size_t i = 0; i < n; ++i) {
    const float pos = pagePositions_[i];
    if (scrollPos < pos + step / 2 && scrollPos > pos - step / 2) {
      bar->SetValue(engine::Mathf::Lerp(bar->Value(), pos, kSuavizar));
      pageIndex_ = static_cast<int>(i);
    }
  }
}

// A step counts the pages now: pressed in the frame the swiper is shown, before its first update
// (or its start), it still goes where the next page is.
void SwiperController::Next() {
  engine::Log::Info("CAIU AQUI");
  CalcularPaginas();
  const int n = static_cast<int>(pagePositions_.size());
  if (pageIndex_ < n - 1) {
    engine::Log::Debug("SwiperController: page " + std::to_string(pageIndex_ + 1) + " of " + std::to_string(n));
    ++pageIndex_;
    scrollPos = pagePositions_[static_cast<std::size_t>(pageIndex_)];
  }
}

void SwiperController::Prev() {
  CalcularPaginas();
  const int n = static_cast<int>(pagePositions_.size());
  if (pageIndex_ >= 1 && pageIndex_ - 1 < n) {
    --pageIndex_;
    scrollPos = pagePositions_[static_cast<std::size_t>(pageIndex_)];
  }
}

}  // namespace game
