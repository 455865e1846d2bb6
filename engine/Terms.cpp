/*
 * Spells out flag names and builds runs of slots and flags.
 */
#include "engine/Terms.h"

namespace engine {

std::string Flag::name() const {
    const char* prefix = family == Family::hit ? "hit" : family == Family::hitt ? "hitt" : "itmtaken";
    return prefix + std::to_string(number);
}

Slots sides(int first, int last) {
    Slots group;
    for (int n = first; n <= last; ++n) group.push_back(side(n));
    return group;
}

// hits(2, 4) tests hit2, hit3 and hit4; with first above last the condition is empty, and so
// holds.
Condition hits(int first, int last) {
    Condition all;
    for (int n = first; n <= last; ++n) all.emplace_back(hit(n));
    return all;
}

}  // namespace engine
