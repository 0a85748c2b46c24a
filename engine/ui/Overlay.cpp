/*
 * Keeps a list of overlay pointers it does not own and runs them by layer. Ticks go from the
 * highest layer down and draws from the lowest up, each over a sorted copy of the list.
 */
#include "engine/ui/Overlay.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

std::vector<Overlay*>& registered() {
    static std::vector<Overlay*> overlays;
    return overlays;
}

// Lowest layer first. A copy: a tick may add or remove overlays.
std::vector<Overlay*> ByLayer() {
    std::vector<Overlay*> list = registered();
    std::stable_sort(list.begin(), list.end(),
                     [](Overlay* a, Overlay* b) { return a->layer() < b->layer(); });
    return list;
}

}  // namespace

void Overlays::Add(Overlay& overlay) {
    auto& list = registered();
    // Adding an overlay twice has no effect, so one Remove is enough.
    if (std::find(list.begin(), list.end(), &overlay) == list.end()) list.push_back(&overlay);
}

void Overlays::Remove(Overlay& overlay) {
    std::erase(registered(), &overlay);
}

bool Overlays::AnyModal() {
    return std::any_of(registered().begin(), registered().end(),
                       [](Overlay* o) { return o->modal(); });
}

int Overlays::ReservedBottom() {
    int most = 0;
    // The strips share the same bottom edge, so the tallest one covers the rest: 50 and 90 reserve
    // 90, not 140.
    for (Overlay* o : registered()) most = std::max(most, o->reservedBottom());
    return most;
}

void Overlays::Tick(const InputState& input, float realSeconds) {
    std::vector<Overlay*> list = ByLayer();
    Overlay* top = nullptr;
    // The last modal one in layer order wins. With modal layers 1 and 3 and a plain layer 5, layer
    // 3 gets the input.
    for (Overlay* o : list)
        if (o->modal()) top = o;
    InputState idle;
    idle.screenWidth = input.screenWidth;
    idle.screenHeight = input.screenHeight;
    idle.pointerPosition = input.pointerPosition;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        auto& live = registered();
        // Compares addresses only, since an overlay removed by an earlier tick may already be
        // destroyed.
        if (std::find(live.begin(), live.end(), *it) == live.end()) continue;  // went meanwhile
        (*it)->Tick(*it == top ? input : idle, realSeconds);
    }
}

void Overlays::Draw(Painter& painter) {
    for (Overlay* o : ByLayer()) o->Draw(painter);
}

}  // namespace engine
