/*
 * Both calls go through the same InUse holder, with NoAdsSdk named as its fallback.
 */
#include "platform/ads/AdsSdk.h"

#include "platform/InUse.h"
#include "platform/ads/NoAdsSdk.h"

namespace platform::ads {

AdsSdk& AdsSdk::Get() {
    return InUse<AdsSdk, NoAdsSdk>::Get();
}

void AdsSdk::Use(AdsSdk* sdk) {
    InUse<AdsSdk, NoAdsSdk>::Use(sdk);
}

}  // namespace platform::ads
