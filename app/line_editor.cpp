#include "app/line_editor.hpp"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
// libedit's readline interface wants stdio declared first.
#include <editline/readline.h>

#include "app/interrupt.hpp"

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

// One byte of the terminal, or EOF once Ctrl-C has come. Waiting in short polls closes the gap
// between the flag's last look and a read that would block: a Ctrl-C typed as the prompt is being
// drawn still ends the session.
int ReadByte(int fd) {
  for (;;) {
    if (InterruptRequested()) return EOF;
    pollfd p{fd, POLLIN, 0};
    const int ready = poll(&p, 1, 100);
    if (ready < 0 && errno != EINTR) return EOF;
    if (ready <= 0) continue;
    unsigned char byte = 0;
    const ssize_t n = read(fd, &byte, 1);
    if (n == 1) return byte;
    if (n == 0 || errno != EINTR) return EOF;
  }
}

// libedit takes what this returns as one character: a UTF-8 sequence is read whole and given as
// its code point, so "type Nome João" reaches the game as typed.
int ReadCharacter(FILE* in) {
  const int fd = fileno(in);
  const int lead = ReadByte(fd);
  if (lead == EOF || lead < 0xC0) return lead;
  const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  int code = lead & (0x3F >> more);
  for (int i = 0; i < more; ++i) {
    const int next = ReadByte(fd);
    if (next == EOF) return EOF;
    code = (code << 6) | (next & 0x3F);
  }
  return code;
}

}  // namespace

LineEditor::LineEditor(std::string prompt, std::filesystem::path historyFile, Completer complete)
    : prompt_(std::move(prompt)), historyFile_(std::move(historyFile)), completer_(std::move(complete)) {
  completer = &completer_;
  // The terminal's character set, so that libedit shows and edits what is typed beyond ASCII. Only
  // the character type: numbers keep their dot.
  // With no locale set, UTF-8 is still the likely terminal.
  const char* ctype = std::setlocale(LC_CTYPE, "");
  if (!ctype || std::strcmp(ctype, "C") == 0 || std::strcmp(ctype, "POSIX") == 0) std::setlocale(LC_CTYPE, "C.UTF-8");
  rl_readline_name = "carro";
  rl_getc_function = ReadCharacter;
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
