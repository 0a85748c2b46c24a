/*
 * Saves a picture after a drawn frame once game time has reached next_, which starts at 0. An
 * empty folder_ is the off switch: TurnOff clears it, and due() is false from then on.
 */
#include "app/ScreenshotTimer.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/time/Time.h"

using engine::Time;

ScreenshotTimer::ScreenshotTimer(engine::Backend& backend, double every, std::string folder)
    : backend_(backend), every_(every), folder_(std::move(folder)) {
    if (!active()) return;
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) TurnOff("cannot make the folder " + folder_ + ": " + error.message());
}

bool ScreenshotTimer::due() const {
    // The small margin accepts a time that rounding left just short of next_.
    return active() && Time::time + 1e-9 >= next_;
}

void ScreenshotTimer::AfterDraw() {
    if (!due()) return;
    // Steps from the planned moment, so delays do not add up: with every_ 5, a shot at 5.02 still
    // sets 10.
    next_ += every_;
    char name[64];
    std::snprintf(name, sizeof name, "/shot-%03d-t%07.1f.png", ++count_, Time::time);
    std::string path = folder_ + name;
    if (backend_.SaveScreenshot(path))
        ++saved_;
    else if (saved_ == 0)
        // A folder that takes no file takes none later either: say so once and stop trying.
        TurnOff("cannot write " + path);
}

void ScreenshotTimer::TurnOff(const std::string& why) {
    std::fprintf(stderr, "zintra: screenshots are off: %s\n", why.c_str());
    std::fflush(stderr);
    folder_.clear();
}
