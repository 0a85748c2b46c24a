#include "engine/routine/RoutineScheduler.h"

#include <cassert>

#include "engine/time/Time.h"

namespace engine {
namespace {
// Live schedulers, newest last: the newest is the one being played.
std::vector<RoutineScheduler*>& liveSchedulers() {
    static std::vector<RoutineScheduler*> live;
    return live;
}
// Frame time is summed in floats; a wait of 1.5 s must not slip a frame for a rounding error.
constexpr double kWakeTolerance = 1e-6;
}  // namespace

bool RoutineHandle::await_ready() const {
    RoutineScheduler* s = RoutineScheduler::current();
    return !s || !s->IsRunning(*this);
}

RoutineScheduler::RoutineScheduler() {
    liveSchedulers().push_back(this);
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& [id, e] : entries_) e.frame.destroy();
    std::erase(liveSchedulers(), this);
}

RoutineScheduler* RoutineScheduler::current() {
    return liveSchedulers().empty() ? nullptr : liveSchedulers().back();
}

RoutineHandle RoutineScheduler::Start(Handle owner, Routine routine) {
    Routine::Handle frame = routine.Release();
    // Only a routine that has not run yet can start: an empty (moved-from) one or one that has
    // already finished cannot be resumed. Release builds drop it.
    assert(frame && !frame.done() && "resuming a finished routine");
    if (!frame || frame.done()) {
        if (frame) frame.destroy();
        return {};
    }
    uint64_t id = nextId_++;
    Entry& e = entries_[id];
    e.frame = frame;
    e.owner = owner;
    LinkToOwner(id, e);
    Resume(id);
    return {id};
}

bool RoutineScheduler::IsRunning(RoutineHandle r) const {
    return entries_.count(r.id) > 0;
}

void RoutineScheduler::Stop(RoutineHandle r) {
    auto it = entries_.find(r.id);
    if (it == entries_.end()) return;
    if (it->second.running) {
        it->second.killed = true;  // destroyed when it next suspends
    } else {
        Finish(r.id);
    }
}

void RoutineScheduler::StopOwnedBy(Handle owner) {
    auto it = byOwner_.find(owner);
    if (it == byOwner_.end()) return;
    std::vector<uint64_t> ids;
    for (uint64_t id = it->second.first; id; id = entries_.at(id).nextOfOwner) ids.push_back(id);
    for (uint64_t id : ids) Stop({id});
}

void RoutineScheduler::LinkToOwner(uint64_t id, Entry& e) {
    OwnedList& list = byOwner_[e.owner];
    e.prevOfOwner = list.last;
    if (list.last)
        entries_.at(list.last).nextOfOwner = id;
    else
        list.first = id;
    list.last = id;
}

void RoutineScheduler::UnlinkFromOwner(const Entry& e) {
    auto owned = byOwner_.find(e.owner);
    if (owned == byOwner_.end()) return;
    OwnedList& list = owned->second;
    if (e.prevOfOwner)
        entries_.at(e.prevOfOwner).nextOfOwner = e.nextOfOwner;
    else
        list.first = e.nextOfOwner;
    if (e.nextOfOwner)
        entries_.at(e.nextOfOwner).prevOfOwner = e.prevOfOwner;
    else
        list.last = e.prevOfOwner;
    if (!list.first) byOwner_.erase(owned);
}

void RoutineScheduler::Resume(uint64_t id) {
    {
        Entry& e = entries_.at(id);
        assert(!e.frame.done() && "resuming a finished routine");
        e.frame.promise().wait = WaitKind::None;
        e.running = true;
        e.frame.resume();
    }
    // The map may have grown while the routine ran (it can start others): look it up again.
    Entry& e = entries_.at(id);
    e.running = false;
    if (e.killed || e.frame.done()) {
        Finish(id);
    } else {
        Park(id, e);
    }
}

void RoutineScheduler::Park(uint64_t id, Entry& e) {
    auto& p = e.frame.promise();
    e.startFrame = Time::frameCount;
    switch (p.wait) {
        case WaitKind::EndOfFrame:
            endQueue_.push_back(id);
            break;
        case WaitKind::Seconds:
            e.wakeTime = Time::time + static_cast<double>(p.seconds);
            frameQueue_.push_back(id);
            break;
        case WaitKind::Routine: {
            auto awaited = entries_.find(p.awaited);
            if (awaited != entries_.end() && awaited->first != id) {
                awaited->second.waiters.push_back(id);
                break;
            }
            [[fallthrough]];  // the awaited routine is gone: go on next frame
        }
        case WaitKind::NextFrame:
        case WaitKind::None:
            p.wait = WaitKind::NextFrame;
            frameQueue_.push_back(id);
            break;
    }
}

void RoutineScheduler::Finish(uint64_t id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    Routine::Handle frame = it->second.frame;
    std::vector<uint64_t> waiters = std::move(it->second.waiters);
    UnlinkFromOwner(it->second);
    entries_.erase(it);
    frame.destroy();
    // Routines that waited on this one go on at the next frame-wait pass.
    for (uint64_t w : waiters) {
        auto wi = entries_.find(w);
        if (wi == entries_.end()) continue;
        wi->second.frame.promise().wait = WaitKind::None;
        wi->second.startFrame = 0;
        frameQueue_.push_back(w);
    }
}

bool RoutineScheduler::Ready(const Entry& e) const {
    const auto& p = e.frame.promise();
    if (p.wait == WaitKind::None) return true;  // released by a finished routine
    if (Time::frameCount <= e.startFrame) return false;
    if (p.wait == WaitKind::Seconds) return Time::time + kWakeTolerance >= e.wakeTime;
    return true;
}

void RoutineScheduler::RunFrameWaits() {
    std::vector<uint64_t> pass;
    pass.swap(frameQueue_);
    std::vector<uint64_t> still;
    for (uint64_t id : pass) {
        auto it = entries_.find(id);
        if (it == entries_.end()) continue;
        if (Ready(it->second)) {
            Resume(id);
        } else {
            still.push_back(id);
        }
    }
    // Routines that kept waiting started waiting before those that parked during the pass.
    still.insert(still.end(), frameQueue_.begin(), frameQueue_.end());
    frameQueue_.swap(still);
}

void RoutineScheduler::RunEndOfFrameWaits() {
    std::vector<uint64_t> pass;
    pass.swap(endQueue_);
    for (uint64_t id : pass) {
        if (entries_.count(id)) Resume(id);
    }
}

}  // namespace engine
