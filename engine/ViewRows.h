// Rows about looking and clicking: hotspots, clue views, click props, and the bare rules for what no family covers.
#pragma once

#include "engine/Level.h"

namespace engine {

/// `click<n>` leads to `img<n>`, for each of the numbers.
struct Hotspots {
    View view;
    std::vector<int> numbers;

    void addTo(Level& level) const;
};

/// A hotspot that departs from the rule.
struct Hotspot {
    View view;
    Name name;
    View leadsTo;
    Condition needs;
    Condition goneWhen;  ///< hidden on an entry at which this holds

    void addTo(Level& level) const;
};

/// A close-up that records that it has been seen.
struct ClueView {
    View view;
    Flag sets;

    void addTo(Level& level) const;
};

/// A prop that one click opens, turns or starts.
struct ClickProp {
    View view;
    Mirror mirror;
    Effect prop;
    Name clicked;  ///< if not the prop itself
    Condition needs;
    Flag sets;
    Steps then;
    bool repeats = false;  ///< its own flag does not refuse a second click

    void addTo(Level& level) const;
};

/// Props that something other than a row of their own starts, such as another prop's frame.
struct Prop {
    View view;
    Mirror mirror;
    Effect prop;
    Condition doneWhen;

    void addTo(Level& level) const { level.place(view, mirror, prop, doneWhen); }
};

/// Steps for every entry of a view. Rows take their turns in the order in which they were added.
struct OnEntry {
    View view;
    Steps steps;

    void addTo(Level& level) const;
};

struct OnClick {
    View view;
    Name clip;
    Condition needs;
    Steps steps;

    void addTo(Level& level) const { level.views[view].clicks.push_back({clip, needs, steps}); }
};

}  // namespace engine
