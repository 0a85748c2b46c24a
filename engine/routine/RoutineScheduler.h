// Runs every routine of a scene. Each phase resumes its routines in the order they started
// waiting, over a count taken at the start of the pass: a routine that starts waiting during
// a pass waits for the next one. A routine killed while it runs is destroyed when it next
// suspends; one that waits on a killed routine goes on.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Handle.h"

namespace engine {

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;

    // The scheduler of the scene being played (RoutineHandle's co_await asks it).
    static RoutineScheduler* current();

    RoutineHandle Start(Handle owner, Routine routine);
    void Stop(RoutineHandle routine);
    // Stops every routine of a component (its object was deactivated or destroyed).
    void StopOwnedBy(Handle owner);
    bool IsRunning(RoutineHandle routine) const;

    // Frame phases: waits for the next frame or for seconds; then waits for the frame's end.
    void RunFrameWaits();
    void RunEndOfFrameWaits();

    size_t count() const { return entries_.size(); }

private:
    struct Entry {
        Routine::Handle frame;
        Handle owner;
        uint64_t startFrame = 0;  // the frame in which the current wait began
        double wakeTime = 0;
        bool running = false;
        bool killed = false;
        std::vector<uint64_t> waiters;
        // Neighbours among the owner's routines, in the order they started (0: none), so a
        // routine leaves its owner's list in constant time however many it has.
        uint64_t prevOfOwner = 0, nextOfOwner = 0;
    };
    struct OwnedList {
        uint64_t first = 0, last = 0;
    };

    void Resume(uint64_t id);
    void Park(uint64_t id, Entry& e);
    void Finish(uint64_t id);
    bool Ready(const Entry& e) const;

    std::unordered_map<uint64_t, Entry> entries_;
    void LinkToOwner(uint64_t id, Entry& e);
    void UnlinkFromOwner(const Entry& e);

    std::unordered_map<Handle, OwnedList, HandleHash> byOwner_;
    std::vector<uint64_t> frameQueue_;
    std::vector<uint64_t> endQueue_;
    uint64_t nextId_ = 1;
};

}  // namespace engine
