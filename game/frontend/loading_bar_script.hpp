#pragma once
// LoadingBarScript: leaves the scene for LoadingSceneName behind a loading panel. The banner goes,
// an interstitial is shown if one is ready, and the bar and the percentage follow the load.

#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"

namespace engine {
class AsyncOperation;
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace game {

class LoadingBarScript final : public engine::Component {
 public:
  // "50%" for 0.5: the nearest whole percent, a half going to the even neighbour.
  static std::string TextoProgresso(float progresso);

  void Start() override;

  // Bound to the play button. A second call while a load is under way changes nothing; after a
  // failed load it may be tried again.
  void MudarCena();

  // The bar's value while loading (0..1); negative when no load is under way.
  float Progresso() const;

  // Fields in declaration order.
  std::string LoadingSceneName;
  engine::Ref<engine::Text> loadingText;
  engine::Ref<engine::Slider> sliderBar;
  engine::Ref<engine::GameObject> panelLoading;

 private:
  engine::Routine CarregarCenaAsync(std::string cena);

  std::shared_ptr<engine::AsyncOperation> operacao_;
};

}  // namespace game
