/*
 * Starts the share package's text share as a routine of this component.
 */
#include "game/social/ShareManager.h"

#include "platform/share/Share.h"

void ShareManager::share() {
    StartRoutine(platform::share::ShareText(shareMessage, link));
}
