#include "platform/os/url_opener.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/log/log.hpp"
#include "platform/os/settings_file.hpp"

extern char** environ;

namespace platform::os {
namespace {

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

bool IsRunnableFile(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The file `program` names: itself when it holds a '/', else the first runnable one on PATH (an
// empty entry is the current folder, as the shell reads it). "" when there is none.
std::string FindProgram(const std::string& program) {
  if (program.empty()) return "";
  if (program.find('/') != std::string::npos) return IsRunnableFile(program) ? program : "";
  const char* env = std::getenv("PATH");
  const std::string path = env ? env : "/usr/local/bin:/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    const std::string folder = path.substr(start, end - start);
    const std::string candidate = (folder.empty() ? "." : folder) + "/" + program;
    if (IsRunnableFile(candidate)) return candidate;
    start = end + 1;
  }
  return "";
}

// Between fork and exec only async-signal-safe calls: the parent may have other threads, whose
// locks the child would inherit held.
[[noreturn]] void RunOpener(const char* path, char* const argv[], int reportFd) {
  setsid();
  const int null = open("/dev/null", O_RDWR);
  if (null >= 0) {
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    if (null > STDERR_FILENO) close(null);
  }
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  // Our store's file and the rest close at exec (the report pipe already does).
#ifdef SYS_close_range
  syscall(SYS_close_range, 3U, ~0U, 4U /* CLOSE_RANGE_CLOEXEC */);
#endif
  execve(path, argv, environ);
  const int e = errno;
  [[maybe_unused]] const ssize_t n = write(reportFd, &e, sizeof e);
  _exit(127);
}

}  // namespace

bool StartDetached(const std::string& program, const std::string& argument, std::string* error) {
  const std::string path = FindProgram(program);
  if (path.empty()) return Fail(error, "no program '" + Escaped(program) + "' to run (looked on PATH)");
  // Built before the fork: the child must not allocate.
  std::string name = program;
  std::string arg = argument;
  char* argv[] = {name.data(), arg.data(), nullptr};

  // The grandchild writes its errno here when exec fails; a successful exec closes it unwritten.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return Fail(error, std::string("cannot make a pipe: ") + std::strerror(errno));
  const pid_t child = fork();
  if (child < 0) {
    const int e = errno;
    close(report[0]);
    close(report[1]);
    return Fail(error, std::string("cannot fork: ") + std::strerror(e));
  }
  if (child == 0) {
    close(report[0]);
    const pid_t grandchild = fork();
    if (grandchild == 0) RunOpener(path.c_str(), argv, report[1]);
    if (grandchild < 0) {
      const int e = errno;
      [[maybe_unused]] const ssize_t n = write(report[1], &e, sizeof e);
    }
    _exit(0);
  }
  close(report[1]);
  // The intermediate child ends as soon as it has forked: reaping it here waits for nothing.
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int childError = 0;
  ssize_t got = 0;
  do {
    got = read(report[0], &childError, sizeof childError);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  if (got == static_cast<ssize_t>(sizeof childError))
    return Fail(error, "cannot run '" + Escaped(path) + "': " + std::strerror(childError));
  return true;
}

void UrlOpener::UseSystemOpener(std::string program) {
  mode_ = Mode::System;
  program_ = std::move(program);
}

std::string UrlOpener::RefusalReason(std::string_view address) {
  if (!address.empty() && address.front() == '-') return "it starts with '-', which the opener would read as an option";
  if (HasControlCharacter(address)) return "it holds a control character";
  return "";
}

bool UrlOpener::OpenAddress(std::string_view address) {
  const std::string reason = RefusalReason(address);
  if (!reason.empty()) {
    engine::Log::Warning("links: refused to open '" + Escaped(address) + "': " + reason);
    return false;
  }
  std::string text(address);
  if (mode_ == Mode::Record) {
    engine::Log::Info("links: opened " + text + " (recorded)");
    opened_.push_back(std::move(text));
    return true;
  }
  std::string error;
  if (!StartDetached(program_, text, &error)) {
    engine::Log::Error("links: cannot open " + text + ": " + error);
    return false;
  }
  engine::Log::Info("links: opened " + text + " with " + Escaped(program_));
  opened_.push_back(std::move(text));
  return true;
}

}  // namespace platform::os
