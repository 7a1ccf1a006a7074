// Entry point of the game; the window and the loop come with the shell.
#include <cstdio>

int WinMain(int, char**) {
    std::printf("zorvanta: built; the window is not there yet\n");
    return 0;
}
