// The children of a transform in the order they were attached. Removing one leaves a hole that
// readers never see, so it costs the same whether the parent has three children or thousands
// (every sound copy is a child of one object); the holes are closed once they are half the list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "engine/scene/Handle.h"

namespace engine {

class ChildList {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Handle;
        using difference_type = std::ptrdiff_t;
        using pointer = const Handle*;
        using reference = Handle;
        Iterator(const Handle* at, const Handle* end) : at_(at), end_(end) { Skip(); }
        Handle operator*() const { return *at_; }
        Iterator& operator++() {
            ++at_;
            Skip();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }
        // How many children lie from `from` up to here, as with a vector's iterators.
        difference_type operator-(const Iterator& from) const {
            difference_type n = 0;
            for (const Handle* p = from.at_; p < at_; ++p) n += *p ? 1 : 0;
            return n;
        }

    private:
        void Skip() {
            while (at_ != end_ && !*at_) ++at_;
        }
        const Handle* at_;
        const Handle* end_;
    };

    Iterator begin() const { return {slots_.data(), slots_.data() + slots_.size()}; }
    Iterator end() const { return {slots_.data() + slots_.size(), slots_.data() + slots_.size()}; }
    size_t size() const { return slots_.size() - holes_; }
    bool empty() const { return size() == 0; }
    // The k-th child; walks the list when it has holes.
    Handle operator[](size_t k) const {
        if (holes_ == 0) return slots_[k];
        for (Handle h : *this)
            if (k-- == 0) return h;
        return {};
    }
    Handle front() const { return (*this)[0]; }
    Handle back() const {
        for (size_t i = slots_.size(); i-- > 0;)
            if (slots_[i]) return slots_[i];
        return {};
    }
    Handle at(size_t k) const {
        if (k >= size()) throw std::out_of_range("ChildList::at");
        return (*this)[k];
    }
    std::vector<Handle> ToVector() const {
        std::vector<Handle> out;
        out.reserve(size());
        for (Handle h : *this) out.push_back(h);
        return out;
    }

private:
    friend class Transform;
    friend class Scene;

    // Returns the slot the child sits in, for its removal.
    uint32_t Add(Handle child) {
        slots_.push_back(child);
        return static_cast<uint32_t>(slots_.size() - 1);
    }
    // True when the holes should now be closed (Transform re-numbers its children then).
    bool RemoveAt(uint32_t slot, Handle child) {
        if (slot >= slots_.size() || slots_[slot] != child) return false;
        slots_[slot] = {};
        ++holes_;
        if (slot + 1 == slots_.size()) TrimTail();
        return holes_ > 8 && holes_ * 2 > slots_.size();
    }
    void TrimTail() {
        while (!slots_.empty() && !slots_.back()) {
            slots_.pop_back();
            --holes_;
        }
    }
    // Closes the holes; `renumber(child, slot)` is told each child's new slot.
    template <class Renumber>
    void Compact(Renumber&& renumber) {
        size_t out = 0;
        for (Handle h : slots_)
            if (h) {
                renumber(h, static_cast<uint32_t>(out));
                slots_[out++] = h;
            }
        slots_.resize(out);
        holes_ = 0;
    }

    std::vector<Handle> slots_;
    size_t holes_ = 0;
};

}  // namespace engine
