// Private to the physics bridge: which moving bodies may be spread over several Box2D worlds.
// Balls never meet each other (their category is not in their own mask), so they need not
// share a world: each world holds a copy of everything that does not move by itself and a
// share of the balls, and Box2D's broad phase, which pairs every overlapping ball before the
// filter turns the pair down, works on far fewer balls at a time. A kind of body is spread
// only while no other moving body could meet it; once one could, it gathers in world 0 for
// good.
#pragma once

#include <cstdint>
#include <vector>

namespace engine::physics {

// The filter of a moving body: its colliders' categories and masks, merged.
struct FilterKey {
    uint16_t category = 0;
    uint16_t mask = 0;
    bool uniform = true;  // every collider has this same filter

    bool operator==(const FilterKey&) const = default;
    bool Meets(const FilterKey& o) const {
        return (category & o.mask) != 0 && (o.category & mask) != 0;
    }
    bool MeetsOwnKind() const { return !uniform || Meets(*this); }
};

class FilterClasses {
public:
    // Counts one moving body in; the kinds it makes unspreadable are added to `blocked`.
    void Add(const FilterKey& key, std::vector<FilterKey>& blocked);
    void Remove(const FilterKey& key);
    bool Spreadable(const FilterKey& key) const;

private:
    struct Class {
        FilterKey key;
        int count;
        bool blocked;
    };
    Class* Find(const FilterKey& key);
    std::vector<Class> classes_;
};

}  // namespace engine::physics
