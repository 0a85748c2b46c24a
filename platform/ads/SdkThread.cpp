/*
 * Runs posted work on one thread from a heap that PostAfter fills and Run empties, both under
 * mutex_. After each wake-up Run looks again at stopping_ and the heap's top, so a stop or an
 * earlier item posted during a wait takes effect at once.
 */
#include "platform/ads/SdkThread.h"

#include <algorithm>
#include <future>

namespace platform::ads {
namespace {
// Heap order: the earliest due, and among equals the first posted, on top.
template <class Item>
bool Later(const Item& a, const Item& b) {
    // Standard heaps keep the greatest on top, so the comparison is reversed.
    return a.due != b.due ? a.due > b.due : a.order > b.order;
}
}  // namespace

// thread_ is the last member, so the lock and heap exist before Run uses them.
SdkThread::SdkThread() : thread_([this] { Run(); }) {}

SdkThread::~SdkThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void SdkThread::PostAfter(double seconds, std::function<void()> work) {
    auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                  std::chrono::duration<double>(std::max(0.0, seconds)));
    {
        std::lock_guard lock(mutex_);
        items_.push_back({due, nextOrder_++, std::move(work)});
        std::push_heap(items_.begin(), items_.end(), Later<Item>);
    }
    wake_.notify_all();
}

void SdkThread::Flush() {
    std::promise<void> done;
    std::future<void> ran = done.get_future();
    Post([&done] { done.set_value(); });
    ran.wait();
}

void SdkThread::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (items_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto due = items_.front().due;
        if (Clock::now() < due) {
            wake_.wait_until(lock, due);
            continue;
        }
        std::pop_heap(items_.begin(), items_.end(), Later<Item>);
        std::function<void()> work = std::move(items_.back().work);
        items_.pop_back();
        // Unlocked while it runs, so work may itself post without deadlock.
        lock.unlock();
        work();
        lock.lock();
    }
}

}  // namespace platform::ads
