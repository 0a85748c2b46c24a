#include "platform/ads/AdsSdk.h"

#include <atomic>

#include "platform/ads/NoAdsSdk.h"

namespace platform::ads {
namespace {
std::atomic<AdsSdk*> inUse{nullptr};
}

AdsSdk& AdsSdk::Get() {
    static NoAdsSdk none;
    AdsSdk* sdk = inUse.load();
    return sdk ? *sdk : none;
}

void AdsSdk::Use(AdsSdk* sdk) {
    inUse.store(sdk);
}

}  // namespace platform::ads
