// Zintra Bricks: a window when there is a display; the autopilot demo or a script replay
// without one.
#include <cstdio>
#include <string>

#include "app/Options.h"
#include "app/Runs.h"

int main(int argc, char** argv) {
    std::string error;
    std::optional<Options> options = ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "zintra: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (options->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    switch (options->mode) {
        case Options::Mode::Demo:
            return RunDemo(*options);
        case Options::Mode::Headless:
            return RunHeadless(*options);
        case Options::Mode::Window:
            break;
    }
    return RunWindow(*options);
}
