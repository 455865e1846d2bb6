/*
 * Turns named clips or points into touches on the session's stage, and tells what a touch can get
 * at. A name goes through find() to a clip, and reach() then looks for a point where goesTo()
 * finds that the touch ends at that clip. tap() and drag() announce their stroke first and let the
 * session settle afterwards; tapAt() and dragOnto() do neither, so a caller can touch again in
 * mid-animation.
 */
#include "tools/playtest/Finger.h"

#include <algorithm>
#include <sstream>

namespace playtest {
namespace {

using platform::stageArea;

// One clip with its input off shuts off everything below it, so the whole chain of parents is
// asked.
bool hasInputOn(const Clip* clip) {
    return clip == nullptr || (clip->isInputEnabled() && hasInputOn(clip->parent()));
}

/// Points all over the box, those nearest its middle first.
std::vector<Point> pointsIn(const Rect& box, float step) {
    std::vector<Point> points;
    // Counting whole steps outwards keeps the middle itself in the grid, even in a box narrower
    // than a step. A 60 by 36 box with step 3 gives 10 columns and 6 rows each way, so 21 x 13 =
    // 273 points.
    const int columns = static_cast<int>(box.width / 2 / step);
    const int rows = static_cast<int>(box.height / 2 / step);
    for (int row = -rows; row <= rows; ++row) {
        for (int column = -columns; column <= columns; ++column) {
            points.push_back(Point{static_cast<float>(column), static_cast<float>(row)} * step);
        }
    }
    // The points are still offsets from the middle here, so the squared length orders them; the
    // centre must be added after the sort.
    std::ranges::stable_sort(points, {}, [](Point p) { return p.x * p.x + p.y * p.y; });
    for (Point& point : points) point = point + box.centre();
    return points;
}

}  // namespace

Clip* Finger::find(const std::string& name) const {
    constexpr std::string_view any = "any:";
    if (name.starts_with(any)) {
        std::istringstream names(name.substr(any.size()));
        for (std::string each; std::getline(names, each, ',');) {
            Clip* candidate = find(each);
            if (candidate != nullptr && reach(*candidate)) return candidate;
        }
        return nullptr;
    }
    const std::vector<Clip*> matches = session_.stage().root().findAll(name);
    // Several clips may share a name. A shown one wins, but a hidden one is still returned, so
    // that pointOn() can tell hidden from absent.
    const auto shown = std::ranges::find_if(matches, &Clip::isShown);
    return shown != matches.end() ? *shown : matches.empty() ? nullptr : matches.front();
}

Clip& Finger::get(const std::string& name) const {
    if (Clip* clip = find(name)) return *clip;
    throw Failure("expected " + name + ", but there is none");
}

// A part with a handler of its own takes the touch for itself.
bool Finger::goesTo(const Clip& clip, Point at) const {
    // Climbs until a parent handles touches or is the clip itself. A plain label on a button thus
    // counts as the button, and the clip asked about needs no handler of its own.
    const Clip* taker = &session_.stage().pointer().targetAt(at);
    while (taker != nullptr && taker != &clip && !taker->handlesTouches()) taker = taker->parent();
    return taker == &clip && stageArea.contains(at);
}

std::optional<Point> Finger::reach(const Clip& clip) const {
    const Rect box = clip.bounds().intersection(stageArea);
    if (!clip.isShown() || box.empty()) return std::nullopt;
    if (goesTo(clip, box.centre())) return box.centre();
    // A smaller side of 36 gives step 3; below 24 the step stays at 2, and above 96 at 8.
    const float step = std::clamp(std::min(box.width, box.height) / 12, 2.F, 8.F);
    for (const Point point : pointsIn(box, step)) {
        if (goesTo(clip, point)) return point;
    }
    return std::nullopt;
}

Point Finger::pointOn(const std::string& name) const {
    const Clip& clip = get(name);
    if (!clip.isShown()) throw Failure("expected " + name + " to be shown, but it is hidden");
    if (const auto point = reach(clip)) return *point;
    const Rect box = clip.bounds().intersection(stageArea);
    if (box.empty()) throw Failure("expected " + name + " on the stage, but it lies outside");
    const Clip& taker = session_.stage().pointer().targetAt(box.centre());
    // Nothing else takes the touch if it only passes through to a parent, or goes to a part and travels up.
    if (taker.contains(&clip) || clip.contains(&taker)) return box.centre();
    throw Failure("expected to reach " + name + ", but " + taker.path() + " takes the touch");
}

bool Finger::hasRoomFor(const Clip& clip, float side) const {
    constexpr float step = 4;
    constexpr double enough = 0.75;  // what a disc has of the square around it
    const Rect box = clip.bounds().intersection(stageArea);
    // For side 40 the square is 9 x 9 = 81 offsets, of which 61 must hit, as 0.75 x 81 = 60.75.
    if (std::min(box.width, box.height) < side - 0.5F) return false;
    const std::vector<Point> square = pointsIn(Rect::around({}, {side - step, side - step}), step);
    return std::ranges::any_of(pointsIn(box.grown(0.5F - side / 2), 2 * step), [&](Point centre) {
        if (!goesTo(clip, centre)) return false;
        const auto hits = std::ranges::count_if(square, [&](Point offset) { return goesTo(clip, centre + offset); });
        return static_cast<double>(hits) >= enough * static_cast<double>(square.size());
    });
}

std::vector<Clip*> Finger::touchable() const {
    std::vector<Clip*> clips;
    session_.stage().root().visit([&](Clip& clip) {
        // reach() is asked last because it may try a whole grid of points.
        if (!clip.name().empty() && clip.handlesTouches() && hasInputOn(&clip) && reach(clip)) clips.push_back(&clip);
    });
    return clips;
}

Point Finger::aimAt(const Clip& target) const {
    const platform::Pointer& pointer = session_.stage().pointer();
    // Keeps the held clip, not the finger, on the target: held 10 right of its centre, a clip
    // bound for x = 300 needs the finger at 310.
    const Point grip =
        pointer.dragged() != nullptr ? pointer.position() - pointer.dragged()->bounds().centre() : Point{};
    return target.bounds().centre() + grip;
}

void Finger::move(Point to) {
    constexpr int steps = 4;
    const Point from = session_.stage().pointer().position();
    for (int step = 1; step < steps; ++step)
        session_.stage().move(from + (to - from) * (static_cast<float>(step) / steps));
    session_.stage().move(to);
}

void Finger::release() {
    session_.stage().release(session_.stage().pointer().position());
    session_.stage().move({-1, -1});  // a lifted finger hovers over nothing
}

void Finger::tapAt(Point at) {
    press(at);
    release();
}

void Finger::dragOnto(Point from, const Clip& target) {
    // The press may take the target away, so it is measured first.
    const Point middle = target.bounds().centre();
    press(from);
    // Read after the press, since only then is a clip held; its centre gives the grip to allow
    // for.
    const Clip* held = session_.stage().pointer().dragged();
    move(held != nullptr ? middle + from - held->bounds().centre() : middle);
    release();
}

void Finger::tap(const std::string& name, int count) {
    const Point first = pointOn(name);
    announce({first, first, count});
    for (int i = 0; i < count; ++i) {
        // The clip may have moved while the last tap settled, so its point is looked up afresh.
        tapAt(i == 0 ? first : pointOn(name));
        session_.settle();
    }
}

void Finger::tap(Point at, int count) {
    announce({at, at, count});
    for (int i = 0; i < count; ++i) {
        tapAt(at);
        session_.settle();
    }
}

void Finger::drag(const std::string& name, const std::string& target) {
    const Point from = pointOn(name);
    announce({from, get(target).bounds().centre()});
    dragOnto(from, get(target));
    session_.settle();
}

void Finger::drag(Point from, Point to) {
    announce({from, to});
    press(from);
    move(to);
    release();
    session_.settle();
}

void Finger::enterLevel(int level) {
    const std::string button = platform::numbered("S", level);
    // Stored before the start, so that the game comes up with the level already open.
    session_.store(platform::numbered("levelopen_", level), "true");
    session_.start();
    tap("play_btnm");
    while (!reach(get(button))) tap("nextlevel");
    tap(button);
    if (session_.game().room() == nullptr && !session_.problems.empty()) throw Failure(session_.problems.back());
}

void Finger::announce(const Stroke& stroke) const {
    // Touches made while there is no room, such as those in the menus, are not reported.
    if (beforeStroke && session_.game().room() != nullptr) beforeStroke(stroke);
}

}  // namespace playtest
