/*
 * Hands each message to the live captures and, if it passes the filter, to standard error. Write,
 * the setters and the captures share one LogState; a capture joins it on construction and leaves
 * on destruction. The state has no lock, so calls belong on one thread.
 */
#include "engine/log/log.hpp"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {
struct LogState {
  LogLevel stderrLevel = LogLevel::Info;
  bool quiet = false;
  std::vector<LogCapture*> captures;
};
// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
  static LogState state;
  return state;
}
}  // namespace

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  // Captures record before the level filter: at the default Info level a Debug line is kept here
  // though not printed.
  for (LogCapture* c : s.captures) c->entries_.push_back({level, std::string(text)});
  // While a test captures the log, keep standard error clean.
  if (s.quiet || !s.captures.empty() || level < s.stderrLevel) return;
  // A string_view need not end in a zero byte, so the lengths are passed too.
  std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()),
               LogLevelName(level).data(), static_cast<int>(text.size()), text.data());
}

void Log::SetStderrLevel(LogLevel level) { State().stderrLevel = level; }
void Log::SetQuiet(bool quiet) { State().quiet = quiet; }

LogCapture::LogCapture() { State().captures.push_back(this); }
LogCapture::~LogCapture() {
  auto& v = State().captures;
  // Removed by address, so captures may end in any order.
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

bool LogCapture::Contains(std::string_view text) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.text == text; });
}
bool LogCapture::ContainsSubstring(std::string_view text) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const LogEntry& e) { return e.text.find(text) != std::string::npos; });
}
int LogCapture::Count(LogLevel level) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace engine
