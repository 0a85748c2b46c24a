// The phone's share package: shares a message and a link as plain text through the system's share
// chooser, titled "Share Via", whose subject is the message and whose text is the link. The game
// reaches the one in use through Get(); the desktop opens its own share sheet.
#pragma once

#include <string>

#include "engine/routine/Routine.h"

namespace platform::share {

class Share {
public:
    virtual ~Share() = default;
    // Opens the chooser now.
    virtual void Open(const std::string& message, const std::string& link) = 0;

    static Share& Get();
    // Puts `share` in use; nullptr goes back to the desktop's sheet. The caller keeps it.
    static void Use(Share* share);
};

// The package's share routine: waits for the end of the frame, then opens the chooser. Run it as
// a routine of the component that shares.
engine::Routine ShareText(std::string message, std::string link);

}  // namespace platform::share
