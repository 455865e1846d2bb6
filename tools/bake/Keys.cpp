/*
 * Works out how a leaf stands at a given frame. The constructor of Keys carries one running Stance
 * from key to key, so that each stored stance is complete, and insists on rising frames. Keys::at
 * relies on both when it blends the two keys around a frame. The resulting Stance then yields a
 * transform and a brightness.
 */
#include "tools/bake/Keys.h"

#include <algorithm>
#include <numbers>

namespace bake {
namespace {

using platform::Transform;
using Ease = float (*)(float);

constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;

// All eases lead from 0 to 1, except that `jump` stays at 0 until its key's frame is reached.
// `back` passes 1 on the way, so blended values can go beyond those of both keys.
Ease easeNamed(const Value& key) {
    static const std::map<std::string, Ease> eases{
        {"smooth", [](float t) { return t * t * (3 - 2 * t); }},
        {"linear", [](float t) { return t; }},
        {"in", [](float t) { return t * t; }},
        {"out", [](float t) { return t * (2 - t); }},
        {"jump", [](float) { return 0.F; }},
        {"back", [](float t) { return 1 + 2.7F * (t - 1) * (t - 1) * (t - 1) + 1.7F * (t - 1) * (t - 1); }},
        {"bounce", [](float t) { return t < 0.7F ? t * t / 0.49F : 1 - 5 * (t - 0.7F) * (1 - t); }},
    };
    const auto found = eases.find(key.text("ease", "smooth"));
    if (found == eases.end()) key.fail("an ease is one of: smooth, linear, in, out, jump, back, bounce");
    return found->second;
}

}  // namespace

Transform Stance::shape(Point reach) const {
    constexpr float eyeDistance = 5;  // in leaf widths
    const float eye = eyeDistance * std::max(reach.length(), 1.F);
    const auto foreshortened = [](float degrees) {
        const float cosine = std::cos(degrees * radiansPerDegree);
        return std::abs(cosine) < 0.01F ? 0.01F : cosine;  // an edge-on leaf must still have an inverse
    };
    // The last row makes the perspective. With a swing of 60 and a reach of (1, 0) the tip comes
    // to 0.5, divided by 1 - 0.87 / 5 = 0.83, so to 0.6. The copied sign gives leaves on either
    // side of the hinge the same effect.
    const Transform hinged{{foreshortened(swing), 0, 0, 0, foreshortened(tilt), 0,
                            -std::sin(swing * radiansPerDegree) / std::copysign(eye, reach.x),
                            -std::sin(tilt * radiansPerDegree) / std::copysign(eye, reach.y), 1}};
    const auto nonZero = [](float factor) { return std::abs(factor) < 0.001F ? 0.001F : factor; };
    // Applied from the right: hinge, zoom, turn. `move` is not part of it.
    return Transform::rotation(turn) * Transform::scaling(nonZero(zoom.x), nonZero(zoom.y)) * hinged;
}

float Stance::brightness() const {
    // Edge-on, a leaf keeps 0.6 of its shade; its back is lit like its front.
    return shade * (0.6F + 0.4F * std::abs(std::cos(swing * radiansPerDegree) * std::cos(tilt * radiansPerDegree)));
}

Keys::Keys(const Value& keys) {
    Stance stance;  // what a key does not mention stays as it was
    for (const auto& [frame, key] : keys.entries()) {
        key.allowOnly({"move", "zoom", "turn", "swing", "tilt", "alpha", "shade", "ease"});
        if (frame.integer() < 1 || (!keys_.empty() && frame.integer() <= keys_.back().frame)) {
            frame.fail("key frames count from 1 and must rise");
        }
        if (const auto move = key.find("move")) stance.move = move->point();
        if (const auto zoom = key.find("zoom"))
            stance.zoom = zoom->isList() ? zoom->point() : Point{1, 1} * zoom->number();
        stance.turn = key.number("turn", stance.turn);
        stance.swing = key.number("swing", stance.swing);
        stance.tilt = key.number("tilt", stance.tilt);
        stance.alpha = key.number("alpha", stance.alpha);
        stance.shade = key.number("shade", stance.shade);
        keys_.push_back({frame.integer(), stance, easeNamed(key)});
    }
}

Stance Keys::at(int frame) const {
    if (keys_.empty()) return {};
    const auto next = std::ranges::find_if(keys_, [&](const Key& key) { return key.frame > frame; });
    if (next == keys_.begin()) return next->stance;
    const Key& last = *(next - 1);
    if (next == keys_.end() || last.frame == frame) return last.stance;
    // The ease belongs to the key ahead. Between keys at 1 and 5, frame 2 is 0.25 of the way,
    // which `smooth` turns into 0.16.
    const float way = next->ease(static_cast<float>(frame - last.frame) / static_cast<float>(next->frame - last.frame));
    const auto between = [&](auto Stance::*field) {
        return last.stance.*field + (next->stance.*field - last.stance.*field) * way;
    };
    return {between(&Stance::move), between(&Stance::zoom),  between(&Stance::turn), between(&Stance::swing),
            between(&Stance::tilt), between(&Stance::alpha), between(&Stance::shade)};
}

}  // namespace bake
