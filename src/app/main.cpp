#include "app/headless/HeadlessRun.h"
#include "app/headless/WindowProgram.h"

#include <iostream>

// The command line runs here, without the window's libraries: loading them took longer than a
// whole run of a student's flowchart. Everything else is the window program's.
int main(int argc, char** argv) {
    if (IsHeadlessInvocation(argc, argv)) {
        return RunHeadless(argc, argv, std::cin, std::cout, std::cerr);
    }
    return StartWindowProgram(argv, std::cerr);
}
