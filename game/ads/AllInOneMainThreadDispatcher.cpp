#include "game/ads/AllInOneMainThreadDispatcher.h"

#include <deque>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace Zintra::Assets::AllInOneAdnetworks {
namespace {

// Made once, on first use, and never replaced; the lock guards every touch of the queue.
struct ExecutionQueue {
    std::recursive_mutex lock;
    std::deque<std::function<void()>> actions;
};

ExecutionQueue& _executionQueue() {
    static ExecutionQueue queue;
    return queue;
}

}  // namespace

void AllInOneMainThreadDispatcher::Post(std::function<void()> action) {
    ExecutionQueue& queue = _executionQueue();
    std::lock_guard hold(queue.lock);
    queue.actions.push_back(std::move(action));
}

// The action is run straight from the drain rather than through a wrapper routine: a routine
// that throws cannot hand its exception on, and the order callers see is the same.
void AllInOneMainThreadDispatcher::Enqueue(std::function<void()> action) {
    Post(std::move(action));
}

void AllInOneMainThreadDispatcher::Enqueue(Routine routine) {
    auto pending = std::make_shared<Routine>(std::move(routine));
    Ref<AllInOneMainThreadDispatcher> owner =
        Ref<AllInOneMainThreadDispatcher>::FromHandle(handle());
    Post([owner, pending] {
        if (auto* dispatcher = owner.get()) dispatcher->StartRoutine(std::move(*pending));
    });
}

bool AllInOneMainThreadDispatcher::Exists() {
    return static_cast<bool>(_instance);
}

AllInOneMainThreadDispatcher& AllInOneMainThreadDispatcher::Instance() {
    if (!Exists())
        throw std::runtime_error(
            "AllInOneMainThreadDispatcher could not find the AllInOneMainThreadDispatcher "
            "object. Please make sure you have added the MainThreadExecutor object template to "
            "your scene.");
    return *_instance;
}

size_t AllInOneMainThreadDispatcher::pendingActions() {
    ExecutionQueue& queue = _executionQueue();
    std::lock_guard hold(queue.lock);
    return queue.actions.size();
}

// A later copy stays unregistered and is left alive: it drains the same queue while it lives.
void AllInOneMainThreadDispatcher::OnCreate() {
    if (_instance) return;
    _instance = this;
    scene().KeepAcrossReload(object());
}

void AllInOneMainThreadDispatcher::Update() {
    ExecutionQueue& queue = _executionQueue();
    std::lock_guard hold(queue.lock);
    while (!queue.actions.empty()) {
        std::function<void()> action = std::move(queue.actions.front());
        queue.actions.pop_front();
        action();
    }
}

// Only the registered one unregisters: the copy that comes with a reloaded scene is destroyed
// while the first one goes on running.
void AllInOneMainThreadDispatcher::OnDestroy() {
    if (_instance.handle() == handle()) _instance.Reset();
}

}  // namespace Zintra::Assets::AllInOneAdnetworks
