#pragma once
// Ctrl-C as the program sees it: the signal only raises a flag, and the command loop looks at it
// between frames and between lines, so a store write under way always finishes first.

namespace app {

// Catches SIGINT from now on. A blocking read is not restarted after it, so a prompt or a script
// read from a pipe gives up at once.
void CatchInterrupts();
bool InterruptRequested();
void ClearInterrupt();

}  // namespace app
