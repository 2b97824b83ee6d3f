// Prints the primary screen's size as WIDTHxHEIGHT, as a Windows program
// started now is told it.
#include <windows.h>

#include <cstdio>

int main() {
    SetProcessDPIAware();
    std::printf("%dx%d\n", GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    return 0;
}
