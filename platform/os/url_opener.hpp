#pragma once
// The operating system's URL opener as the game sees it: an address goes out and the call
// returns at once; the game neither waits for the opener nor learns what became of the address.
//
// A world starts recording: the addresses are kept in a list (tests, headless runs, the `carro`
// program unless it is told to open links). Told to use the system opener, it starts the opener
// program (`xdg-open` at a desktop) with the address as its one argument, never through a shell,
// so the address reaches it byte for byte whatever it holds. Refused, with a warning, are only the
// texts that would change what the opener does rather than what it opens: one starting with "-"
// (it would read as an option) and one holding a control character.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.hpp"

namespace platform::os {

class UrlOpener final : public engine::WorldSystem {
 public:
  enum class Mode { Record, System };

  explicit UrlOpener(engine::World&) {}
  static UrlOpener& Current() { return engine::World::Current().GetSystem<UrlOpener>(); }
  // The game's call, on the world running now.
  static bool Open(std::string_view address) { return Current().OpenAddress(address); }

  // From now on addresses start `program` (a name looked up on PATH when it holds no '/').
  void UseSystemOpener(std::string program = "xdg-open");
  void RecordOnly() { mode_ = Mode::Record; }
  Mode GetMode() const { return mode_; }
  const std::string& Program() const { return program_; }

  // True when the address was recorded or the opener started. False when it was refused, or the
  // opener could not be started (not found, not runnable); both log a line saying why.
  bool OpenAddress(std::string_view address);
  // Every address recorded or handed to the opener, in order.
  const std::vector<std::string>& Opened() const { return opened_; }

  // Why the address may not go to the opener, "" when it may.
  static std::string RefusalReason(std::string_view address);

 private:
  Mode mode_ = Mode::Record;
  std::string program_ = "xdg-open";
  std::vector<std::string> opened_;
};

// Starts `program` with the single argument `argument` and does not wait for it: an intermediate
// child starts it and ends at once, so the program belongs to init and never stays a zombie of
// ours. It runs in a session of its own (a Ctrl-C at our terminal does not reach it) with
// standard input and output on /dev/null and none of our other files open. False, with the reason
// in `error`, when the program is not found or cannot be run.
bool StartDetached(const std::string& program, const std::string& argument, std::string* error);

}  // namespace platform::os
