#include "platform/services/GameServices.h"

#include "platform/services/LocalGameServices.h"

namespace platform::services {
namespace {
GameServices* inUse = nullptr;
}

GameServices& GameServices::Get() {
    static LocalGameServices local;
    return inUse ? *inUse : local;
}

void GameServices::Use(GameServices* services) {
    inUse = services;
}

}  // namespace platform::services
