/*
 * Turns a finger's travel into the content's x and, on release, into a page to rest on. begin
 * notes where content and finger start, follow moves the content and collects samples, and fling
 * projects their speed onto a page.
 */
#include "platform/Scroller.h"

#include <algorithm>

#include "platform/Stage.h"

namespace platform {
namespace {

constexpr Time memory{100};  // how much of the finger's past makes its speed
constexpr Time coasting{350};

}  // namespace

void Scroller::begin(Clip& content, Point finger) {
    content.stopMoving();
    contentStart_ = content.position().x;
    fingerStart_ = finger.x;
    following_ = false;
    recent_ = {{content.stage().now(), finger.x}};
}

void Scroller::follow(Clip& content, Point finger) {
    const Time now = content.stage().now();
    std::erase_if(recent_, [&](const Sample& sample) { return now - sample.time > memory; });
    recent_.push_back({now, finger.x});
    // Once the finger has left the hold area, following lasts until the release, even if the
    // finger comes back.
    following_ = following_ || std::abs(finger.x - fingerStart_) >= settings_.holdArea;
    if (!following_) return;
    const float wanted = contentStart_ + finger.x - fingerStart_;
    const float allowed = std::clamp(wanted, -settings_.pageWidth * static_cast<float>(settings_.pages - 1), 0.F);
    // With 3 pages of 100, x may run from -200 to 0. A wanted 40 is allowed 0, so the content goes
    // to 20.
    content.setPosition({(wanted + allowed) / 2, content.position().y});
}

int Scroller::fling(Clip& content) {
    const float farthest = settings_.pageWidth * 0.7F;  // however quick the flick, it turns one page
    const float coast = velocity(content.stage().now()) * static_cast<float>(coasting.count());
    // With pages 400 wide, a speed of -2 per millisecond coasts -700, cut to -280. From -100 that
    // reaches -380, which rounds to page 1.
    const float reach = content.position().x + std::clamp(coast, -farthest, farthest);
    const int page = std::clamp(static_cast<int>(std::lround(-reach / settings_.pageWidth)), 0, settings_.pages - 1);
    const Point rest{-settings_.pageWidth * static_cast<float>(page), content.position().y};
    if (rest != content.position()) content.tweenTo(rest, {}, settings_.motion);
    following_ = false;
    return page;
}

float Scroller::velocity(Time now) const {
    // A finger that rested longer than the memory before letting go gives no speed.
    if (!following_ || now - recent_.back().time > memory) return 0;
    const Time span = recent_.back().time - recent_.front().time;
    return span > Time{} ? (recent_.back().x - recent_.front().x) / static_cast<float>(span.count()) : 0;
}

}  // namespace platform
