/*
 * Picks the Store in use, the desktop's unless another has been put in its place.
 */
#include "platform/store/Store.h"

#include "platform/InUse.h"
#include "platform/store/DesktopStore.h"

namespace platform {

Store& Store::Get() {
    return InUse<Store, DesktopStore>::Get();
}

void Store::Use(Store* store) {
    InUse<Store, DesktopStore>::Use(store);
}

}  // namespace platform
