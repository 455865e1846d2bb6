/*
 * Turns the level's tables into behaviour on the clips. The constructor hooks enterView to the
 * frame of each view, so a move to a view is enough to set it up: props and puzzles first, then
 * clicks, entry steps and pickups. From then on clicks, drops, pickups and frames reached hand
 * their steps to run, which changes the clips, the inventory and flags_. Guards are read afresh
 * through holds at each event, so the steps of one rule can decide which rule answers next.
 */
#include "engine/RoomClip.h"

#include <algorithm>

namespace engine {
namespace {

using platform::Clip;
using platform::Event;

constexpr std::array arrowButtons{"leftbtn", "rightbtn", "downbtn"};

}  // namespace

RoomClip::RoomClip(Clip& clip, const Level& level, platform::Audio& audio, const platform::Log& log)
    : clip_(clip),
      level_(level),
      log_(log),
      sound_(clip, audio),
      inventory_(
          clip, level, [this](InventorySlot slot, const Clip& dropped) { drop(slot, dropped); },
          [this](const View& view) { moveTo(view); }) {
    if (level.setup.loopAtStart) sound_.startLoop();
    wireNavigation();
    for (const auto& [view, rules] : level.views) clip.onFrame(view, [this] { enterView(); });
    clip.gotoAndStop(level.setup.navigation.mainViews.front());
}

bool RoomClip::holds(const Condition& condition) const {
    const Match passes{
        [&](const FlagIs& test) { return isSet(test.flag) == test.value; },
        [&](const CountIs& test) { return inventory_.count(test.counter) == test.value; },
        [&](const FrameIn& test) {
            const Frame frame = at(test.clip).currentFrame();
            return frame >= test.first && frame <= test.last;
        },
    };
    // An empty condition holds, since all_of is true of an empty list, so a rule without a guard
    // is open at all times.
    return std::ranges::all_of(condition, [&](const Test& test) { return std::visit(passes, test); });
}

void RoomClip::run(const Steps& steps) {
    for (const Step& each : steps) run(each);
}

void RoomClip::run(const Step& step) {
    using namespace step;
    // Match has no catch-all case, so a new kind of step does not compile until it is handled
    // here.
    std::visit(Match{
                   [&](const MoveClip& s) {
                       s.plays ? at(s.clip).gotoAndPlay(s.frame.number) : at(s.clip).gotoAndStop(s.frame.number);
                   },
                   [&](const NextFrame& s) { at(s.clip).gotoAndStop(at(s.clip).currentFrame() + 1); },
                   [&](const Stop& s) { at(s.clip).stop(); },
                   [&](const SetVisible& s) { at(s.clip).setVisible(s.visible); },
                   [&](const SetSlot& s) { s.held ? inventory_.giveBack(s.slot) : inventory_.useUp(s.slot); },
                   [&](const UseUpDropped&) { inventory_.useUp(dropped_); },
                   [&](const SetFlag& s) { s.value ? void(flags_.insert(s.flag)) : void(flags_.erase(s.flag)); },
                   [&](const Arm& s) { armPickup(s.item); },
                   [&](const GoTo& s) { moveTo(s.view); },
                   [&](const SetInput& s) { setInput(s.to); },
                   [&](const EndLevel&) {
                       // Set directly, because setInput would keep input off once inputOffForGood_
                       // is set.
                       clip_.setInputEnabled(true);
                       clip_.parent()->gotoAndStop("gover");
                       sound_.stopAll();
                   },
                   [&](const Trace& s) { log_.trace(s.text); },
                   [&](const When& s) { run(holds(s.condition) ? s.then : s.otherwise); },
               },
               step.what);
}

bool RoomClip::showsMainView() const {
    return std::ranges::count(level_.setup.navigation.mainViews, view()) > 0;
}

void RoomClip::moveTo(const View& view) {
    // Must come before the move, while viewClip() is still the view being left.
    if (showsMainView()) backdrop_.remember(viewClip());
    clip_.gotoAndStop(view);
}

void RoomClip::wireNavigation() {
    const auto bind = [this](const Name& button, platform::Action move) {
        at(button).bindButton(Event::click, button + "fun", [this, move = std::move(move)] {
            if (level_.setup.clickSound) sound_.playClick();
            move();
        });
    };
    const std::vector<Arrow>& arrows = level_.setup.navigation.arrows;
    for (const Arrow& arrow : arrows) {
        // Several arrows may share a button, so the target is looked up from the view shown at the
        // click. The handler refers into level_, which must therefore stay unchanged and outlive
        // the clip.
        bind(arrow.button, [this, &arrows, &button = arrow.button] {
            const auto way = std::ranges::find_if(
                arrows, [&](const Arrow& each) { return each.button == button && each.from == view(); });
            if (way != arrows.end()) moveTo(way->to);
        });
    }
    bind("closebtn", [this] { closebtnfun(); });
}

void RoomClip::beckonBack() {
    Clip& back = at("closebtn");
    if (back.currentFrame() == 1 && back.totalFrames() > 1) back.gotoAndPlay(2);
}

void RoomClip::closebtnfun() {
    const std::vector<View>& mainViews = level_.setup.navigation.mainViews;
    // The flags from hit1 up record the main view last shown, as showControls leaves them. With
    // hit2 set the way back is mainViews[1]; with none set there is no move.
    for (int n = 1; n <= std::ssize(mainViews); ++n) {
        if (isSet(hit(n))) return moveTo(mainViews[n - 1]);
    }
}

void RoomClip::enterView() {
    const ViewRules& entered = rules();
    // All props are placed before any frame 1 steps run, as those steps may move another prop to a
    // frame whose actions must already be hooked.
    for (const PropAnimation& prop : entered.props) placeProp(prop);
    for (const PropAnimation& prop : entered.props) run(prop.frameActions()[1]);
    for (const auto& puzzle : entered.puzzles) puzzle->place(*this);

    backdrop_.dress(viewClip());
    showControls();
    wireClicks();
    // Run one at a time, so that a change of view is noticed at once. rules() returns a reference
    // into the level, so another address means another view.
    for (const Step& each : entered.entry) {
        run(each);
        if (&rules() != &entered) return;  // a restored prop has moved the room on
    }
    for (const Item pickup : entered.pickups) armPickup(pickup);
    hideTakenItems();
    skipRestoredFlourishes();
    showHandCursors();
}

void RoomClip::placeProp(const PropAnimation& prop) {
    Clip& clip = at(prop.name());
    if (prop.loopStart()) clip.setEndlessFrom(prop.loopStart()->number);
    // frameActions returns its map by value, so the steps can be moved into the handlers without
    // emptying the prop.
    for (auto& [frame, steps] : prop.frameActions()) {
        clip.onFrame(frame.number, [this, steps = std::move(steps)] { run(steps); });
    }
}

void RoomClip::showControls() {
    const auto& [mainViews, arrows] = level_.setup.navigation;
    const View shown = view();
    for (const char* button : arrowButtons) {
        at(button).setVisible(
            std::ranges::any_of(arrows, [&](const Arrow& way) { return way.from == shown && way.button == button; }));
    }
    const bool isMain = showsMainView();
    at("closebtn").setVisible(!isMain);
    at("closebtn").gotoAndStop(1);
    // On entering the second of three main views, hit1 and hit3 are cleared and hit2 is set. In
    // other views the flags are left alone, so closebtnfun can still find the main view last
    // shown.
    for (int n = 1; isMain && n <= std::ssize(mainViews); ++n)
        run(mainViews[n - 1] == shown ? set(hit(n)) : clear(hit(n)));
}

// A clip may have several rules; the first whose guard holds takes the click.
void RoomClip::wireClicks() {
    const std::vector<ClickRule>& clicks = rules().clicks;
    for (const ClickRule& rule : clicks) {
        at(rule.clip).bind(Event::click, "clickfun", [this, &clicks, &name = rule.clip] {
            const auto first = std::ranges::find_if(
                clicks, [&](const ClickRule& each) { return each.clip == name && holds(each.guard); });
            if (first != clicks.end()) run(first->steps);
            showHandCursors();
        });
    }
}

void RoomClip::showHandCursors() {
    // All hands go off before any come on. In a single pass, a clip with two rules would lose the
    // hand its first rule gave it if the second did not hold.
    for (const ClickRule& rule : rules().clicks) at(rule.clip).setHandCursor(false);
    for (const ClickRule& rule : rules().clicks) {
        if (holds(rule.guard)) at(rule.clip).setHandCursor();
    }
}

// This serves the mirrors too: whatever bears an item's name is a picture of it.
void RoomClip::hideTakenItems() {
    constexpr std::string_view prefix = "itm";
    clip_.visit([&](Clip& each) {
        if (!each.name().starts_with(prefix)) return;
        const Item pictured = item(std::atoi(each.name().c_str() + prefix.size()));
        // atoi reads 12 from both itm12 and itm12b; comparing the whole name keeps the second from
        // being hidden with the first.
        if (each.name() == pictured.name() && isSet(pictured.taken())) each.hide();
    });
}

// A frame may bring a little animation of its own, such as a dial's roll. Restoring the frame is not doing it again.
void RoomClip::skipRestoredFlourishes() {
    std::vector<Clip*> flourishes;
    viewClip().visit([&](Clip& each) {
        if (each.symbol().playback == platform::Playback::once && each.parent()->currentFrame() > 1)
            flourishes.push_back(&each);
    });
    for (Clip* each : flourishes) each->gotoAndStop(each->totalFrames());
}

void RoomClip::armPickup(Item item) {
    if (level_.items.at(item).view != view()) return;
    Clip& pickup = at(item.name());
    if (isSet(item.taken())) return pickup.hide();
    pickup.bindButton(Event::click, "itmfun", [this, item, &pickup] { itmfun(item, pickup); });
}

void RoomClip::itmfun(Item item, Clip& pickup) {
    const ItemRules& extras = level_.items.at(item);
    if (!holds(extras.needs)) return;
    pickup.unbind(Event::click, "itmfun");
    pickup.hide();
    inventory_.add(item);
    // Set before the item's own steps run, so that their conditions already see it as taken.
    flags_.insert(item.taken());
    sound_.playPickup();
    run(extras.then);
}

void RoomClip::drop(InventorySlot slot, const Clip& dropped) {
    for (const DropRule& rule : rules().drops) {
        if (std::ranges::count(rule.slots, slot) == 0 || !dropped.overlaps(at(rule.target)) || !holds(rule.guard))
            continue;
        // UseUpDropped reads this, so it must be set before the steps. Only the first rule that
        // fits runs; a drop that fits none changes nothing here.
        dropped_ = slot;
        run(rule.steps);
        return showHandCursors();
    }
}

void RoomClip::setInput(step::SetInput::To to) {
    using To = step::SetInput::To;
    // Once true it stays true, so a later request for on still gives off.
    inputOffForGood_ = inputOffForGood_ || to == To::offForGood;
    clip_.setInputEnabled(to == To::on && !inputOffForGood_);
    if (!clip_.isInputEnabled()) inventory_.cancelDrag();
}

}  // namespace engine
