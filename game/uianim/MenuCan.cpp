/*
 * Collects the screen's elements once, on creation, and then drives them together. Showing the
 * screen stops the exit effects, unlocks the buttons and starts each element's entry as a routine
 * of this component. Leaving goes the other way round in ExitRoutine, which hides the object last.
 */
#include "game/uianim/MenuCan.h"

#include "engine/ui/Button.h"

namespace {

// Depth first over the object and those of its descendants that are active themselves (the
// screen itself may still be hidden), handing each object to `visit`.
template <class Visit>
void EachActiveBelow(SceneObject& object, Visit& visit) {
    visit(object);
    for (engine::Handle h : object.transform().children()) {
        SceneObject* child = engine::Registry::objects().Get(h);
        if (child && child->activeSelf()) EachActiveBelow(*child, visit);
    }
}

// `list` is a pointer to member that picks the entry or the exit effects, so one loop serves both.
// Elements and effects that no longer exist are skipped.
void DisableAll(const std::vector<Ref<MenuItems>>& elements,
                std::vector<Ref<MenuEffects>> MenuItems::*list) {
    for (auto& element : elements) {
        MenuItems* item = element.get();
        if (!item) continue;
        for (auto& ref : item->*list)
            if (MenuEffects* effect = ref.get()) effect->isExecuting(false);
    }
}

}  // namespace

void MenuCan::OnCreate() {
    // Whatever the list held before is dropped. An element that is inactive at this moment, or
    // sits below an inactive object, is not collected and gets no entry or exit later.
    guiElements.clear();
    auto collect = [this](SceneObject& o) {
        for (auto& c : o.components())
            if (auto* item = dynamic_cast<MenuItems*>(c.get())) guiElements.push_back(item);
    };
    EachActiveBelow(object(), collect);
}

void MenuCan::OnEnable() {
    disableAllDisappearEffects();
    spawnCanvasElements();
}

void MenuCan::activateCanvas() {
    object().SetActive(true);
    disableAllDisappearEffects();
    spawnCanvasElements();
}

void MenuCan::deactivateCanvas() {
    StartRoutine(ExitRoutine());
}

void MenuCan::disableAllSpawnEffects() {
    DisableAll(guiElements, &MenuItems::spawnEffects);
}

void MenuCan::disableAllDisappearEffects() {
    DisableAll(guiElements, &MenuItems::disappearEffects);
}

void MenuCan::spawnCanvasElements() {
    activateCanvasButtons();
    for (size_t i = 0; i < guiElements.size(); ++i)
        if (MenuItems* item = guiElements[i].get()) StartRoutine(item->spawn());
}

// Searches the tree again on each call, unlike guiElements, so buttons activated since creation
// are found; those inactive now keep their old setting.
void MenuCan::SetButtonsPressable(bool pressable) {
    auto set = [pressable](SceneObject& o) {
        for (auto& c : o.components())
            if (auto* button = dynamic_cast<engine::Button*>(c.get()))
                button->pressable = pressable;
    };
    EachActiveBelow(object(), set);
}

Routine MenuCan::ExitRoutine() {
    deactivateCanvasButtons();
    disableAllSpawnEffects();
    for (size_t i = 0; i < guiElements.size(); ++i)
        if (MenuItems* item = guiElements[i].get()) item->disappear();
    // The wait does not look at the exit effects: if they need longer than this, the screen
    // disappears in the middle of them.
    co_await Wait::Seconds(secondsToWaitBeforeDeactivating);
    object().SetActive(false);
}
