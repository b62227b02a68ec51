#pragma once
// The colour picker's enumerations: the seven channels a control edits, and what the picker's header
// shows. Their numbers are the ones scenes hold.

namespace game {

enum class ColorChannel { R = 0, G = 1, B = 2, A = 3, Hue = 4, Saturation = 5, Value = 6 };

enum class HeaderMode { Hide = 0, ShowColor = 1, ShowColorCode = 2, ShowAll = 3 };

}  // namespace game
