// The plain values that pass between the game and the advertising package: where a banner
// sits, its size, an ad request, and the arguments its events carry.
#pragma once

#include <string>

namespace platform::ads {

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// The standard banner: a slim strip across the bottom or top of the screen.
enum class AdSize { Banner };

// A plain request without options; one is built for every load.
struct AdRequest {
    class Builder {
    public:
        AdRequest Build() const { return {}; }
    };
};

// Every event says who raised it and with what; most carry nothing more.
struct EventArgs {};

struct AdFailedToLoadEventArgs : EventArgs {
    std::string Message;
};

struct Reward : EventArgs {
    std::string Type;
    double Amount = 0;
};

}  // namespace platform::ads
