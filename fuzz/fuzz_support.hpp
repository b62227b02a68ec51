#pragma once
// What the fuzz targets share: the game's scenes to play an input on, a way to read the input, and
// the check that stops the run when a property does not hold. Each target is a function
// fuzz::<name>::Run(data, size); fuzz/CMakeLists.txt gives it its libFuzzer entry, and the suite
// replays the seeds and the kept crashes through the same function.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class PrefsStore;
class World;
}  // namespace engine

namespace fuzz {

// The scenes an input may be played on, picked by one byte of it.
std::string_view SceneFor(std::uint8_t pick);

// A world with the game's content, on `prefs` (a memory store when null), with `scene` loaded
// and started by a first frame of no length.
std::unique_ptr<engine::World> GameWorld(std::string_view scene, std::unique_ptr<engine::PrefsStore> prefs = nullptr);

// A `wait` or `frames` line that advances more than `mostFrames` at `fps`: it plays the same frames
// for longer and only slows the search.
bool AdvancesLong(std::string_view line, float fps, double mostFrames);

// Checks what the command runner wrote to its error stream: whole lines "carro: line N: ...", with
// every control byte of the input escaped. Returns how many are errors (the others are warnings).
int ErrorLines(const std::string& err);

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return size == 0 ? std::string_view() : std::string_view(reinterpret_cast<const char*>(data), size);
}

// Takes bytes off the front of the input; reads zeros once it is used up.
class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return at_ >= size_; }
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::uint32_t Word();
  // Up to `most` bytes, fewer when the input ends.
  std::string Bytes(std::size_t most);
  std::string Rest();

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// The input written into a file of the temporary folder, for the parsers that read a file: one file
// per `tag` for the whole run (rewritten at each call), removed at exit. Returns its path.
const std::string& InputFile(const char* tag, const std::uint8_t* data, std::size_t size);

// A property every input must keep: when it fails, says which and stops, so that libFuzzer keeps the
// input as a crash (and the suite's replay fails on it).
void Check(bool holds, const char* property);

}  // namespace fuzz
