/*
 * Keeps a table of the distinct filters of moving bodies and marks those that could meet another
 * moving body. A mark is never taken back.
 */
#include "engine/physics/FilterClasses.h"

namespace engine::physics {

FilterClasses::Class* FilterClasses::Find(const FilterKey& key) {
    for (Class& c : classes_)
        if (c.key == key) return &c;
    return nullptr;
}

void FilterClasses::Add(const FilterKey& key, std::vector<FilterKey>& blocked) {
    Class* mine = Find(key);
    if (!mine) {
        classes_.push_back({key, 0, key.MeetsOwnKind()});
        mine = &classes_.back();
    }
    ++mine->count;
    for (Class& c : classes_) {
        if (&c == mine || c.count == 0 || !c.key.Meets(key)) continue;
        mine->blocked = true;
        if (!c.blocked) {
            c.blocked = true;
            blocked.push_back(c.key);
        }
    }
}

// The entry stays at count zero, so its blocked mark survives; Add passes over such entries when
// it looks for partners.
void FilterClasses::Remove(const FilterKey& key) {
    if (Class* c = Find(key)) --c->count;
}

bool FilterClasses::Spreadable(const FilterKey& key) const {
    for (const Class& c : classes_)
        if (c.key == key) return !c.blocked;
    return false;
}

}  // namespace engine::physics
