/*
 * Answers with whole seconds from the system clock, unless a replacement function is installed,
 * which then supplies the time.
 */
#include "engine/base/Clock.h"

#include <chrono>

namespace engine {
namespace {
std::function<int64_t()> source;
}

int64_t Clock::NowUtcSeconds() {
    if (source) return source();
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::SetSource(std::function<int64_t()> s) {
    source = std::move(s);
}

}  // namespace engine
