#include "platform/store/Store.h"

#include "platform/store/DesktopStore.h"

namespace platform {
namespace {
Store* inUse = nullptr;
}

Store& Store::Get() {
    static DesktopStore desktop;
    return inUse ? *inUse : desktop;
}

void Store::Use(Store* store) {
    inUse = store;
}

}  // namespace platform
