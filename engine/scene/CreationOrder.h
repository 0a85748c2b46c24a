// A number that orders things by when they were made: every new one, a copy included, takes
// the next number. Drawables and canvases break ties in their drawing order with it.
#pragma once

#include <cstdint>

namespace engine {

class CreationOrder {
public:
    CreationOrder() : value_(Next()) {}
    CreationOrder(const CreationOrder&) : value_(Next()) {}
    CreationOrder& operator=(const CreationOrder&) { return *this; }
    uint64_t value() const { return value_; }

private:
    static uint64_t Next() {
        static uint64_t next = 0;
        return ++next;
    }
    uint64_t value_;
};

}  // namespace engine
