#pragma once
// The engine's log: one line per message, with a level. Tests capture it with LogCapture.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string text;
};

std::string_view LogLevelName(LogLevel level);

namespace Log {
void Write(LogLevel level, std::string_view text);
inline void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
inline void Info(std::string_view text) { Write(LogLevel::Info, text); }
inline void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
inline void Error(std::string_view text) { Write(LogLevel::Error, text); }

// Lines at or above this level go to standard error (unless quiet). Default: Info.
void SetStderrLevel(LogLevel level);
void SetQuiet(bool quiet);
}  // namespace Log

// Records every line written while it lives (nested captures all record). Main thread only.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  bool Contains(std::string_view text) const;                  // some line equals text
  bool ContainsSubstring(std::string_view text) const;         // some line contains text
  int Count(LogLevel level) const;
  void Clear() { entries_.clear(); }

 private:
  friend void Log::Write(LogLevel, std::string_view);
  std::vector<LogEntry> entries_;
};

}  // namespace engine
