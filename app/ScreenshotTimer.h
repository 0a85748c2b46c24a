// Saves a PNG every so many seconds of game time into a folder, named by its number and
// moment. A folder that cannot be made or written turns screenshots off with one line on
// stderr; the game goes on.
#pragma once

#include <string>

#include "engine/backend/Backend.h"

class ScreenshotTimer {
public:
    ScreenshotTimer(engine::Backend& backend, double every, std::string folder);
    bool active() const { return every_ > 0 && !folder_.empty(); }
    // Time has already moved on to this frame's when the frame is painted.
    bool due() const;
    void AfterDraw();
    int saved() const { return saved_; }
    const std::string& folder() const { return folder_; }

private:
    void TurnOff(const std::string& why);

    engine::Backend& backend_;
    double every_;
    std::string folder_;
    double next_ = 0;
    int count_ = 0;
    int saved_ = 0;
};
