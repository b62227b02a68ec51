// The colour record as the store keeps it: Base64 text of a typed float array. The input is the text
// under a colour key; the record is read back as the game reads a colour, and what reads as a record
// must write back as the same text.
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "fuzz/fuzz_support.hpp"
#include "game/save/base64.hpp"
#include "game/save/prefs_array_store.hpp"

namespace fuzz::colour_record {

int Run(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = Text(data, size);

  // Only canonical text decodes, so what decodes encodes back to the very same text; and any bytes
  // encode to text that decodes to them.
  const std::optional<std::vector<std::uint8_t>> decoded = game::Base64Decode(text);
  if (decoded) Check(game::Base64Encode(*decoded) == text, "decoded text encodes back to itself");
  const std::string encoded = game::Base64Encode(std::span<const std::uint8_t>(data, size));
  const std::optional<std::vector<std::uint8_t>> again = game::Base64Decode(encoded);
  Check(again && again->size() == size && (size == 0 || std::memcmp(again->data(), data, size) == 0),
        "encoded bytes decode to themselves");

  engine::World world;
  engine::PrefsStore& prefs = world.Prefs();
  prefs.SetString("corCarro1_0", text);
  const std::vector<float> values = game::PrefsArrayStore::GetFloatArray("corCarro1_0");
  const engine::Color colour = game::PrefsArrayStore::GetColor("corCarro1_0", engine::Color(1, 1, 1, 1));
  const bool isRecord = decoded && !decoded->empty() && (*decoded)[0] == 0 && (decoded->size() - 1) % 4 == 0;
  Check(values.size() == (isRecord ? (decoded->size() - 1) / 4 : 0), "a record holds one float per four bytes");
  if (values.size() >= 4) {
    const engine::Color expected(values[0], values[1], values[2], values[3]);
    Check(std::memcmp(&colour, &expected, sizeof colour) == 0, "a colour is the record's first four floats");
  } else {
    Check(colour.r == 0 && colour.g == 0 && colour.b == 0 && colour.a == 0, "a short or unreadable record is no colour");
  }
  if (isRecord) {
    // Written again, the floats (NaN payloads included) give back the text they came from.
    game::PrefsArrayStore::SetFloatArray("copia", values);
    Check(prefs.GetString("copia") == text, "a record read and written again is the same text");
  }
  return 0;
}

}  // namespace fuzz::colour_record
