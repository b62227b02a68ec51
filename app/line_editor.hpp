#pragma once
// The prompt at a terminal: line editing, history and completion, from the system's libedit.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_runner.hpp"

namespace app {

class LineEditor final : public LineSource {
 public:
  // Candidates for the word being typed, given the line before it.
  using Completer = std::function<std::vector<std::string>(std::string_view before, std::string_view word)>;

  // History is read from `historyFile` and each line is added to it as it is entered; an empty
  // path keeps the history for the session only. One editor at a time: libedit's state is global.
  LineEditor(std::string prompt, std::filesystem::path historyFile, Completer completer);
  ~LineEditor() override;
  LineEditor(const LineEditor&) = delete;
  LineEditor& operator=(const LineEditor&) = delete;

  bool Next(std::string& line) override;

 private:
  std::string prompt_;
  std::filesystem::path historyFile_;
  Completer completer_;
};

}  // namespace app
