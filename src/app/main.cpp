#include <cstdio>

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  std::puts("vexa: not yet runnable");
  return 0;
}
