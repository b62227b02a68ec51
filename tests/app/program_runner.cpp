/*
 * Runs the carro program as a child process, on three pipes or on a pseudo-terminal, and gives
 * back its output and exit status. Either way the child goes through Exec and its end through
 * StatusOf. RunProgram does everything in one call, while TerminalSession keeps the process and
 * the terminal open between calls. A session gathers output only while one of its methods reads,
 * and WaitFor moves a mark through that text. Once the child has been waited for, pid_ is -1, so
 * it is not signalled again.
 */
#include "program_runner.hpp"

#include <termios.h>

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace app::testing {
namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Exec(const std::vector<std::string>& args, const std::vector<std::string>& env) {
  // putenv keeps the pointer it is given, so each string is copied and deliberately not freed.
  for (const std::string& e : env) putenv(strdup(e.c_str()));
  std::vector<char*> argv;
  std::string program = CARRO_PROGRAM;
  argv.push_back(program.data());
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
  // Reached only if execv fails. _exit skips the exit handlers and stream buffers inherited from
  // the test process.
  _exit(127);
}

// Follows the shell's convention: exit code 2 gives 2, death by SIGKILL (9) gives 137.
int StatusOf(int raw) { return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw); }

}  // namespace

ProgramRun RunProgram(const std::vector<std::string>& args, const ProgramOptions& options) {
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    // If the child kept its copy of in[1], its standard input would never end.
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    if (options.fileSizeLimit >= 0) {
      // Past the limit a write fails as on a full disk instead of killing the program.
      signal(SIGXFSZ, SIG_IGN);
      // The limit and the ignored signal both outlast execv.
      const rlimit limit{static_cast<rlim_t>(options.fileSizeLimit), static_cast<rlim_t>(options.fileSizeLimit)};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    Exec(args, options.env);
  }
  close(in[0]);
  // With the write ends still open here, the reads below would never report the end of the output.
  close(out[1]);
  close(err[1]);
  // Small inputs only: the whole text fits the pipe.
  if (!options.stdinText.empty() && write(in[1], options.stdinText.data(), options.stdinText.size()) < 0) {
  }
  close(in[1]);

  ProgramRun run;
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* into[2] = {&run.out, &run.err};
  int open = 2;
  const Clock::time_point end = Clock::now() + std::chrono::seconds(60);
  while (open > 0 && Clock::now() < end) {
    if (poll(fds, 2, 1000) < 0 && errno != EINTR) break;
    for (int i = 0; i < 2; ++i) {
      // A hang-up counts as readable, so the remaining bytes and then the final 0 are read.
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
      char buffer[4096];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        into[i]->append(buffer, static_cast<std::size_t>(n));
      } else {
        close(fds[i].fd);
        // poll skips negative descriptors.
        fds[i].fd = -1;
        --open;
      }
    }
  }
  // Still open after 60 seconds or a poll error: the child is killed, so the wait below ends.
  if (open > 0) kill(pid, SIGKILL);
  for (const pollfd& f : fds)
    if (f.fd >= 0) close(f.fd);
  int raw = 0;
  waitpid(pid, &raw, 0);
  run.status = StatusOf(raw);
  return run;
}

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "carro-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's, so it needs a writable string.
  path = mkdtemp(pattern.data());
}

TempFolder::~TempFolder() { std::filesystem::remove_all(path); }

TerminalSession::TerminalSession(const std::vector<std::string>& args, const std::vector<std::string>& env) {
  winsize size{};
  size.ws_row = 40;
  size.ws_col = 160;
  pid_ = forkpty(&fd_, nullptr, nullptr, &size);
  if (pid_ == 0) {
    // TERM comes first so that an entry in env can replace it.
    std::vector<std::string> all = {"TERM=xterm"};
    all.insert(all.end(), env.begin(), env.end());
    Exec(args, all);
  }
}

TerminalSession::~TerminalSession() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (fd_ >= 0) close(fd_);
}

// Waits up to 10 seconds for line mode to go off, reading output meanwhile so the child does not
// block on a full terminal.
void TerminalSession::Type(std::string_view keys) {
  // The terminal's settings are shared by both ends, so the master sees the editor's raw mode.
  const Clock::time_point end = Clock::now() + std::chrono::seconds(10);
  termios mode{};
  while (Clock::now() < end && tcgetattr(fd_, &mode) == 0 && (mode.c_lflag & ICANON))
    ReadAvailable(std::chrono::milliseconds(10));
  TypeNow(keys);
}

void TerminalSession::TypeNow(std::string_view keys) {
  if (write(fd_, keys.data(), keys.size()) < 0) {
  }
}

void TerminalSession::ReadAvailable(std::chrono::milliseconds wait) {
  pollfd p{fd_, POLLIN, 0};
  if (poll(&p, 1, static_cast<int>(wait.count())) <= 0) return;
  char buffer[4096];
  const ssize_t n = read(fd_, buffer, sizeof buffer);
  if (n > 0) output_.append(buffer, static_cast<std::size_t>(n));
}

// Searches from seen_, so the same text must appear again to satisfy a second call.
bool TerminalSession::WaitFor(std::string_view text, std::chrono::milliseconds limit) {
  const Clock::time_point end = Clock::now() + limit;
  for (;;) {
    const std::size_t at = output_.find(text, seen_);
    if (at != std::string::npos) {
      seen_ = at + text.size();
      return true;
    }
    if (Clock::now() >= end) return false;
    ReadAvailable(std::chrono::milliseconds(50));
  }
}

int TerminalSession::Kill(int signal) {
  if (pid_ <= 0) return -1;
  kill(pid_, signal);
  int raw = 0;
  waitpid(pid_, &raw, 0);
  pid_ = -1;
  return StatusOf(raw);
}

// On timeout gives -1 and leaves the child running; the destructor ends it.
int TerminalSession::WaitForExit(std::chrono::milliseconds limit) {
  const Clock::time_point end = Clock::now() + limit;
  while (Clock::now() < end) {
    ReadAvailable(std::chrono::milliseconds(50));
    int raw = 0;
    if (waitpid(pid_, &raw, WNOHANG) == pid_) {
      pid_ = -1;
      return StatusOf(raw);
    }
  }
  return -1;
}

}  // namespace app::testing
