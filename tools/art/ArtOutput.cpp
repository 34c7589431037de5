/*
 * Accepts exactly one argument besides the program name and keeps it as the output folder.
 */
#include "ArtOutput.h"

#include <cstdio>

namespace vex::art {

bool ArtOutput::Open(int argc, char** argv, const char* tool) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", tool);
        return false;
    }
    folder_ = argv[1];
    return true;
}

}  // namespace vex::art
