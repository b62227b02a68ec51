#pragma once
// ColorPresets: the preset buttons of a picker panel. They show the colours of the picker's preset
// list (shared by id with every panel using it); the add button stores the current colour in the
// list and shows only while a button is still free.

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class ColorPicker;
class PresetList;

class ColorPresets final : public engine::Component {
 public:
  // The add button follows the picker's colour.
  void Awake() override;
  // Take up the picker's list, fill it from the picker's defaults when it holds fewer, and show it:
  // at the first enable that finds the picker, else at the start.
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  // Bound to the add button.
  void CreatePresetButton();
  // Bound to each preset button, with that button's image.
  void PresetSelect(const engine::Image& sender);

  engine::Ref<ColorPicker> picker;
  std::vector<engine::Ref<engine::GameObject>> presets;  // each carries an image
  engine::Ref<engine::Image> createPresetImage;

  // The list this control shows; null before its start.
  PresetList* Lista() const;

 private:
  void Conectar();
  void Preparar();
  void OnColorsChanged(const std::vector<engine::Color>& colors);

  std::string presetListId;  // the list is found again by id at each use, never held across frames
  bool iniciado = false;
  engine::Ref<ColorPicker> ouvido;
  engine::ListenerId idCor = 0, idLista = 0;
};

}  // namespace game
