// A mechanism with workings of its own, beyond what steps can say: a lock, a board. A level holds each as a constant;
// whatever it must remember during a visit belongs to one of the view's clips, and ends with the view.
#pragma once

#include <optional>

#include "engine/Step.h"

namespace engine {

class RoomClip;

/// A tap on a clip, or a drag of it onto another.
struct Gesture {
    Name clip;
    Name onto{};
};

class Puzzle {
public:
    /// What the checks need to know of it.
    struct Facts {
        Name name;                ///< what its clues call it
        std::vector<int> answer;  ///< what its clues must say; empty if it needs none
        Flag solved;
        Condition needs;                            ///< it cannot be solved before this holds
        std::vector<std::pair<Name, Frame>> clips;  ///< each with a frame that it must have
        Steps onSolved;
        bool dials = false;  ///< its clips turn one way to their last face, which must show that they stop there
    };

    explicit Puzzle(Facts facts) : facts_(std::move(facts)) {}
    virtual ~Puzzle() = default;

    const Facts& facts() const { return facts_; }
    /// Wires its clips. Runs on every entry of its view, before the view's entry steps.
    virtual void place(RoomClip& room) const = 0;
    /// The gestures that solve it as it now stands; none if the view must be entered afresh.
    virtual std::optional<std::vector<Gesture>> solution(const RoomClip& room) const = 0;

private:
    Facts facts_;
};

}  // namespace engine
