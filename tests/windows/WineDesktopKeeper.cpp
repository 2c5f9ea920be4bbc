// Keeps Wine's desktop up while the Windows tests run, started by scripts/windows before ctest.
//
// Under Wine, the first program that needs the desktop window starts explorer.exe /desktop and
// hands it its own standard error; explorer ends about a second after the last other program has
// left the desktop. Between two tests that started and ended together it does end, and the next
// test to make a window starts it again: explorer then holds that test's standard error, which is
// ctest's output pipe, so ctest waits for the pipe well after the test has ended, until its
// time-out. This program starts explorer with the standard error it was given (none of ctest's),
// says "ready" once the desktop window is there, and stays on the desktop until the Wine server
// ends it, so that one explorer serves the whole run.

#include <windows.h>

#include <cstdio>

int main() {
    if (GetDesktopWindow() == nullptr) return 1;
    std::puts("ready");
    std::fflush(stdout);
    Sleep(INFINITE);
}
