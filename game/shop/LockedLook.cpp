/*
 * Shows the overlay exactly while the item is locked, calling SetActive only when the state must
 * change.
 */
#include "game/shop/LockedLook.h"

void LockedLook::OnCreate() {
    if (!item) item = GetComponent<BuyItem>();
}

void LockedLook::LateUpdate() {
    BuyItem* shown = item.get();
    SceneObject* veil = overlay.get();
    if (!shown || !veil) return;
    bool locked = !shown->unlocked;
    if (veil->activeSelf() != locked) veil->SetActive(locked);
}
