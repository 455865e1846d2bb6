/*
 * Registers both switches through one lambda, each with its own test for letting a click through.
 */
#include "InterlockSwitch.h"

#include "engine/ViewRows.h"

namespace levels {

using namespace engine;

void InterlockSwitch::addTo(Level& level) const {
    const auto addSwitch = [&](const Switch& each, const Test& isFree) {
        const Steps turnOn{set(each.wasEverOn), set(each.isOn), setFrame(each.clip, 2)};
        // wasEverOn is left set here, so a lock that needs it stays satisfied after the switch
        // goes off.
        const Steps turnOff{clear(each.isOn), setFrame(each.clip, 1)};
        level.place(view, mirror, TwoState{each.clip}, {each.isOn});
        level.add(OnClick{view, each.clip, {isFree}, {when({each.isOn}, turnOff, turnOn)}});
    };
    addSwitch(first, !second.isOn);
    addSwitch(second, first.isOn);
}

}  // namespace levels
