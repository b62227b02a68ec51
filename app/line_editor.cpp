#include "app/line_editor.hpp"

// libedit's readline interface wants stdio declared first.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <editline/readline.h>

namespace app {
namespace {

// libedit calls back through plain functions: the one editor's completer and the candidates of
// the completion under way.
const LineEditor::Completer* completer = nullptr;
std::vector<std::string> candidates;
std::size_t nextCandidate = 0;

char* NextCandidate(const char*, int state) {
  if (state == 0) nextCandidate = 0;
  if (nextCandidate >= candidates.size()) return nullptr;
  // libedit frees each match itself.
  return strdup(candidates[nextCandidate++].c_str());
}

char** Complete(const char* text, int start, int) {
  // Never fall back to file names: no command takes one.
  rl_attempted_completion_over = 1;
  if (!completer || !*completer) return nullptr;
  const std::string before(rl_line_buffer, static_cast<std::size_t>(std::max(start, 0)));
  candidates = (*completer)(before, text);
  if (candidates.empty()) return nullptr;
  return rl_completion_matches(text, NextCandidate);
}

constexpr int kHistoryLines = 1000;

}  // namespace

LineEditor::LineEditor(std::string prompt, std::filesystem::path historyFile, Completer complete)
    : prompt_(std::move(prompt)), historyFile_(std::move(historyFile)), completer_(std::move(complete)) {
  completer = &completer_;
  rl_readline_name = "carro";
  rl_attempted_completion_function = Complete;
  // Words are split at spaces only: labels hold dots.
  rl_basic_word_break_characters = " \t";
  using_history();
  stifle_history(kHistoryLines);
  if (!historyFile_.empty()) read_history(historyFile_.c_str());
}

LineEditor::~LineEditor() {
  if (completer == &completer_) completer = nullptr;
}

bool LineEditor::Next(std::string& line) {
  char* text = readline(prompt_.c_str());
  if (!text) {
    // Ctrl-D or Ctrl-C: leave the shell's prompt on a line of its own.
    std::fputs("\n", stdout);
    std::fflush(stdout);
    return false;
  }
  line = text;
  std::free(text);
  if (line.find_first_not_of(" \t") != std::string::npos) {
    add_history(line.c_str());
    // Written at every line: a session that is killed keeps what it typed.
    if (!historyFile_.empty()) write_history(historyFile_.c_str());
  }
  return true;
}

}  // namespace app
