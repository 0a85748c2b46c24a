// The advertising package's own thread: work posted from any thread runs there in the order it
// falls due. Loads finish and events are raised here, never on the frame thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::ads {

class SdkThread {
public:
    SdkThread();
    // Work not yet run is dropped; work running is waited for.
    ~SdkThread();
    SdkThread(const SdkThread&) = delete;
    SdkThread& operator=(const SdkThread&) = delete;

    void Post(std::function<void()> work) { PostAfter(0, std::move(work)); }
    // Runs `work` once `seconds` of real time have passed.
    void PostAfter(double seconds, std::function<void()> work);
    // Returns once everything already due has run (from any thread but this one).
    void Flush();
    bool onThisThread() const { return std::this_thread::get_id() == thread_.get_id(); }

private:
    using Clock = std::chrono::steady_clock;
    struct Item {
        Clock::time_point due;
        uint64_t order;
        std::function<void()> work;
    };
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Item> items_;  // a heap on (due, order)
    uint64_t nextOrder_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform::ads
