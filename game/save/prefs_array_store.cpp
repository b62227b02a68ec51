#include "game/save/prefs_array_store.hpp"

#include <bit>
#include <string>

#include "engine/log/log.hpp"
#include "engine/core/world.hpp"
#include "game/save/base64.hpp"

namespace game {

bool PrefsArrayStore::SetBool(std::string_view key, bool value) {
  return engine::Prefs().SetInt(key, value ? 1 : 0);
}

bool PrefsArrayStore::GetBool(std::string_view key, bool defaultValue) {
  return engine::Prefs().GetInt(key, defaultValue ? 1 : 0) == 1;
}

bool PrefsArrayStore::SetColor(std::string_view key, const engine::Color& color) {
  const std::array<float, 4> values{color.r, color.g, color.b, color.a};
  return SetFloatArray(key, values);
}

engine::Color PrefsArrayStore::GetColor(std::string_view key, const engine::Color& defaultValue) {
  if (!engine::Prefs().HasKey(key)) return defaultValue;
  return GetColor(key);
}

engine::Color PrefsArrayStore::GetColor(std::string_view key) {
  const std::vector<float> floats = GetFloatArray(key);
  if (floats.size() < 4) return engine::Color(0, 0, 0, 0);
  return engine::Color(floats[0], floats[1], floats[2], floats[3]);
}

bool PrefsArrayStore::SetFloatArray(std::string_view key, std::span<const float> values) {
  std::vector<std::uint8_t> bytes(1 + 4 * values.size());
  bytes[0] = ArrayType::Float;
  Initialize();
  for (float value : values) ConvertFloatToBytes(value, bytes);
  return engine::Prefs().SetString(key, Base64Encode(bytes));
}

std::vector<float> PrefsArrayStore::GetFloatArray(std::string_view key) {
  engine::PrefsStore& prefs = engine::Prefs();
  if (!prefs.HasKey(key)) return {};
  // A text that is not Base64 at all is as unreadable as a record of the wrong length. A key that
  // holds a number reads as the empty text, and so also as corrupt.
  const std::optional<std::vector<std::uint8_t>> decoded = Base64Decode(prefs.GetString(key));
  // Signed on purpose: an empty record gives -1 and counts as corrupt.
  const long long payload = decoded ? static_cast<long long>(decoded->size()) - 1 : -1;
  if (payload % 4 != 0) {
    engine::Log::Error("Corrupt preference file for " + std::string(key));
    return {};
  }
  const std::vector<std::uint8_t>& bytes = *decoded;
  if (bytes[0] != ArrayType::Float) {
    engine::Log::Error(std::string(key) + " is not a " + "Float" + " array");
    return {};
  }
  std::vector<float> values(static_cast<std::size_t>(payload / 4));
  Initialize();
  for (float& value : values) value = ConvertBytesToFloat(bytes);
  return values;
}

void PrefsArrayStore::Initialize() {
  idx = 1;
  if constexpr (std::endian::native == std::endian::little) {
    endianDiff1 = 0;
    endianDiff2 = 0;
  } else {
    endianDiff1 = 3;
    endianDiff2 = 1;
  }
}

// The block holds the float's bytes in host order; the offsets pick them least significant first.
void PrefsArrayStore::ConvertFloatToBytes(float value, std::vector<std::uint8_t>& bytes) {
  byteBlock = std::bit_cast<std::array<std::uint8_t, 4>>(value);
  bytes[idx] = byteBlock[endianDiff1];
  bytes[idx + 1] = byteBlock[1 + endianDiff2];
  bytes[idx + 2] = byteBlock[2 - endianDiff2];
  bytes[idx + 3] = byteBlock[3 - endianDiff1];
  idx += 4;
}

float PrefsArrayStore::ConvertBytesToFloat(const std::vector<std::uint8_t>& bytes) {
  byteBlock[endianDiff1] = bytes[idx];
  byteBlock[1 + endianDiff2] = bytes[idx + 1];
  byteBlock[2 - endianDiff2] = bytes[idx + 2];
  byteBlock[3 - endianDiff1] = bytes[idx + 3];
  idx += 4;
  return std::bit_cast<float>(byteBlock);
}

}  // namespace game
