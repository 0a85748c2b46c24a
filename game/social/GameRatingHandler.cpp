/*
 * Opens the Android store page through the platform's store service.
 */
#include "game/social/GameRatingHandler.h"

#include "platform/store/Store.h"

void GameRatingHandler::rateGame() {
    platform::Store::Get().OpenUrl(androidAppStoreUrl);
}
