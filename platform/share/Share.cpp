/*
 * Picks the Share in use, the desktop's sheet unless another is set.
 */
#include "platform/share/Share.h"

#include "platform/InUse.h"
#include "platform/share/ShareSheet.h"

namespace platform::share {

Share& Share::Get() {
    return InUse<Share, ShareSheet>::Get();
}

void Share::Use(Share* share) {
    InUse<Share, ShareSheet>::Use(share);
}

// The strings are taken by value because the routine outlives the call that starts it.
engine::Routine ShareText(std::string message, std::string link) {
    co_await engine::Wait::EndOfFrame();
    Share::Get().Open(message, link);
}

}  // namespace platform::share
