#pragma once
// The carro program run as a user runs it: as a child process with its output captured, or at a
// pseudo-terminal that the test types into.

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace app::testing {

struct ProgramRun {
  int status = -1;  // the exit status, or 128 + the signal that ended it
  std::string out;
  std::string err;
};

struct ProgramOptions {
  std::string stdinText;
  std::vector<std::string> env;  // "NAME=value", set in the child
  long fileSizeLimit = -1;       // bytes the child may write to one file (a full disk), -1 for none
};

// A temporary folder, gone with the test.
struct TempFolder {
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::filesystem::path path;
};

// Runs the built program with `args`; gives up after 60 s.
ProgramRun RunProgram(const std::vector<std::string>& args, const ProgramOptions& options = {});

// The program at a terminal of its own. Every read waits at most a few seconds, so a hang fails
// the test instead of holding the suite.
class TerminalSession {
 public:
  TerminalSession(const std::vector<std::string>& args, const std::vector<std::string>& env);
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Types once the line editor is reading (the terminal out of line mode), so keys typed ahead
  // are not lost to the switch between the editor's mode and the one that runs a command.
  void Type(std::string_view keys);
  // Types at once, for keys meant for a command under way (Ctrl-C during a wait).
  void TypeNow(std::string_view keys);
  // True once `text` shows after what earlier waits found; the search then goes on after it.
  bool WaitFor(std::string_view text, std::chrono::milliseconds limit = std::chrono::seconds(10));
  // Reads until the program ends; its status, or -1 when it did not end in time.
  int WaitForExit(std::chrono::milliseconds limit = std::chrono::seconds(10));
  const std::string& Output() const { return output_; }
  // Ends the program with `signal` at once, as the system kills an app; its status.
  int Kill(int signal);

 private:
  void ReadAvailable(std::chrono::milliseconds wait);

  int fd_ = -1;
  int pid_ = -1;
  std::string output_;
  std::size_t seen_ = 0;
};

}  // namespace app::testing
