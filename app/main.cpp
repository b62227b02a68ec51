// carro: runs the game headless.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::puts("carro 0.1.0");
      return 0;
    }
    if (std::strcmp(argv[i], "--help") == 0) {
      std::puts("usage: carro [--help] [--version]");
      return 0;
    }
  }
  std::fputs("carro: the play scene is not built yet\n", stderr);
  return 1;
}
