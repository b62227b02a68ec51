#pragma once
// Booleans and colours on top of the preferences store, which only keeps integers, floats and
// texts. A boolean is the integer 1 or 0; a colour is a float-array record kept as Base64 text.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace game {

// Record layout: byte 0 is the array type (0 for floats), then four bytes per float, IEEE-754,
// least significant byte first whatever the host. A colour is the four floats r, g, b, a, so its
// record is 17 bytes and its text 24 characters.
class PrefsArrayStore {
 public:
  PrefsArrayStore() = delete;

  // False when the preferences store refuses the write; nothing is thrown.
  static bool SetBool(std::string_view key, bool value);
  // Only a stored 1 is true; any other number reads as false.
  static bool GetBool(std::string_view key, bool defaultValue);

  static bool SetColor(std::string_view key, const engine::Color& color);
  // The default is used only when the key is absent: a stored entry that is no colour record
  // reads as (0, 0, 0, 0), whatever the default.
  static engine::Color GetColor(std::string_view key, const engine::Color& defaultValue);
  // (0, 0, 0, 0) when the key is absent, unreadable, or holds fewer than four floats.
  static engine::Color GetColor(std::string_view key);

  static bool SetFloatArray(std::string_view key, std::span<const float> values);
  // Empty when the key is absent or its record is unreadable (logged as an error).
  static std::vector<float> GetFloatArray(std::string_view key);

 private:
  enum ArrayType : std::uint8_t { Float = 0 };

  static void Initialize();
  static void ConvertFloatToBytes(float value, std::vector<std::uint8_t>& bytes);
  static float ConvertBytesToFloat(const std::vector<std::uint8_t>& bytes);

  // The state of the one conversion under way. Everything runs on the main thread and a
  // conversion never calls out, so two never interleave.
  static inline int idx = 0;
  static inline std::array<std::uint8_t, 4> byteBlock{};
  // 0 and 0 on a little-endian host; 3 and 1 on a big-endian one, where they reverse the block.
  static inline int endianDiff1 = 0;
  static inline int endianDiff2 = 0;
};

}  // namespace game
