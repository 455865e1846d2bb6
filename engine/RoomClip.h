// A level being played: the code of the room's clip. It holds the flags, and runs the level's rules as views are
// entered and things are touched. The room's clip owns it, so nothing of it outlives the level.
#pragma once

#include <set>

#include "engine/Backdrop.h"
#include "engine/Inventory.h"
#include "engine/RoomSound.h"
#include "platform/Log.h"

namespace engine {

class RoomClip : public platform::Behaviour {
public:
    /// Initialises the room and shows its first view.
    RoomClip(platform::Clip& clip, const Level& level, platform::Audio& audio, const platform::Log& log);

    const Level& level() const { return level_; }
    platform::Clip& clip() const { return clip_; }
    /// A clip of the room or of the view shown. The art check makes sure that each one a rule names is there.
    platform::Clip& at(const Name& name) const { return clip_.at(name); }
    View view() const { return View(clip_.currentLabel()); }
    const Inventory& inventory() const { return inventory_; }
    const platform::Log& log() const { return log_; }
    bool soundStatus() const { return sound_.soundStatus(); }
    const std::set<Flag>& flags() const { return flags_; }
    bool isSet(Flag flag) const { return flags_.contains(flag); }
    bool holds(const Condition& condition) const;

    void run(const Steps& steps);
    void run(const Step& step);
    /// Lights the way back, for a lock's dials turn back to their first faces when their view is entered again. It
    /// stays lit until the view changes.
    void beckonBack();

private:
    const ViewRules& rules() const { return level_.views.at(view()); }
    bool showsMainView() const;
    /// Holds all the clips of the view shown, beneath the room-wide ones.
    platform::Clip& viewClip() const { return *clip_.children().front(); }
    void moveTo(const View& view);
    void wireNavigation();
    void closebtnfun();
    void enterView();
    void placeProp(const PropAnimation& prop);
    void showControls();
    void wireClicks();
    void showHandCursors();
    void hideTakenItems();
    void skipRestoredFlourishes();
    void armPickup(Item item);
    void itmfun(Item item, platform::Clip& pickup);
    void drop(InventorySlot slot, const platform::Clip& dropped);
    void setInput(step::SetInput::To to);

    platform::Clip& clip_;
    const Level& level_;
    const platform::Log& log_;
    RoomSound sound_;
    Inventory inventory_;
    Backdrop backdrop_;
    std::set<Flag> flags_;  ///< those that are 1
    InventorySlot dropped_{};
    bool inputOffForGood_ = false;
};

}  // namespace engine
