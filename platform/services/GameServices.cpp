/*
 * Get and Use name the same InUse pair, so the service Use sets is the one Get returns.
 */
#include "platform/services/GameServices.h"

#include "platform/InUse.h"
#include "platform/services/LocalGameServices.h"

namespace platform::services {

GameServices& GameServices::Get() {
    return InUse<GameServices, LocalGameServices>::Get();
}

void GameServices::Use(GameServices* services) {
    InUse<GameServices, LocalGameServices>::Use(services);
}

}  // namespace platform::services
