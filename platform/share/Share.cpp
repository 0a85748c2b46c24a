#include "platform/share/Share.h"

#include "platform/share/ShareSheet.h"

namespace platform::share {
namespace {
Share* inUse = nullptr;
}

Share& Share::Get() {
    static ShareSheet desktop;
    return inUse ? *inUse : desktop;
}

void Share::Use(Share* share) {
    inUse = share;
}

engine::Routine ShareText(std::string message, std::string link) {
    co_await engine::Wait::EndOfFrame();
    Share::Get().Open(message, link);
}

}  // namespace platform::share
