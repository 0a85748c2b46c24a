// The bridge from the advertising package's thread to the frame thread: any thread queues an
// action, and every frame each live dispatcher runs everything queued, in queue order, under
// the queue's own re-entrant lock. One queue serves the whole process and outlives every
// dispatcher; actions queued while none lives wait for the next one.
#pragma once

#include <cstddef>
#include <functional>

#include "game/core/Engine.h"

namespace Zintra::Assets::AllInOneAdnetworks {

class AllInOneMainThreadDispatcher : public Component {
public:
    ZINTRA_COMPONENT(AllInOneMainThreadDispatcher)

    // Any thread. When run, starts the routine with this dispatcher as its owner (if it still
    // lives then).
    void Enqueue(Routine routine);
    // Any thread. The action runs inside a frame's drain, on the frame thread.
    void Enqueue(std::function<void()> action);

    // A registered dispatcher lives.
    static bool Exists();
    // The registered dispatcher; throws std::runtime_error when there is none.
    static AllInOneMainThreadDispatcher& Instance();
    // Any thread, without a dispatcher at hand: the same queue as Enqueue.
    static void Post(std::function<void()> action);
    // Actions waiting for a drain.
    static size_t pendingActions();

    void OnCreate() override;
    // The drain. An action that throws leaves the rest queued for the next frame, and the
    // exception goes on to the frame loop, which logs it.
    void Update() override;
    void OnDestroy() override;

private:
    static inline Ref<AllInOneMainThreadDispatcher> _instance;
};

}  // namespace Zintra::Assets::AllInOneAdnetworks
