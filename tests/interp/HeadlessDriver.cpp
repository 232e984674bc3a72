// The command line of the trelindo program without its window, for the end-to-end tests.
#include "app/headless/HeadlessRun.h"

#include <iostream>

int main(int argc, char** argv) {
    if (!IsHeadlessInvocation(argc, argv)) {
        std::cerr << "only --run and --help\n";
        return 2;
    }
    return RunHeadless(argc, argv, std::cin, std::cout, std::cerr);
}
