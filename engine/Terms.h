// The nouns of a level's rules: flags, items, slots, counters and frames, and the conditions made of them.
#pragma once

#include <compare>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// An instance name, or a dotted path of them from the room down: "door3.ring1".
using Name = std::string;
/// A view's label: "img4".
using View = std::string;

struct Frame {
    constexpr Frame(int number) : number(number) {}  // implicit, so that rows can give plain numbers
    auto operator<=>(const Frame&) const = default;

    int number;
};

struct Flag {
    enum class Family { hit, hitt, itmtaken };

    auto operator<=>(const Flag&) const = default;
    std::string name() const;

    Family family;
    int number;
};

constexpr Flag hit(int n) {
    return {Flag::Family::hit, n};
}
constexpr Flag hitt(int n) {
    return {Flag::Family::hitt, n};
}
constexpr Flag itmtaken(int n) {
    return {Flag::Family::itmtaken, n};
}

/// The inventory slot `side<number>`.
struct InventorySlot {
    auto operator<=>(const InventorySlot&) const = default;
    Name name() const { return "side" + std::to_string(number); }

    int number;
};

constexpr InventorySlot side(int n) {
    return {n};
}

/// One slot, or a group of interchangeable ones.
struct Slots : std::vector<InventorySlot> {
    Slots() = default;
    Slots(InventorySlot only) : vector{only} {}
    Slots(std::initializer_list<InventorySlot> group) : vector(group) {}
};

/// The slots from `side<first>` to `side<last>`.
Slots sides(int first, int last);

/// The pickup `itm<number>`.
struct Item {
    auto operator<=>(const Item&) const = default;
    Name name() const { return "itm" + std::to_string(number); }
    constexpr Flag taken() const { return itmtaken(number); }

    int number;
};

constexpr Item item(int n) {
    return {n};
}

/// An item count and its text field.
struct Counter {
    auto operator<=>(const Counter&) const = default;
    std::string name() const { return "countNum" + suffix(); }
    Name field() const { return "txt" + suffix(); }
    std::string suffix() const { return number == 0 ? "" : std::to_string(number); }

    int number;
};

constexpr Counter countNum{0};
constexpr Counter countNum1{1};
constexpr Counter countNum2{2};

struct FlagIs {
    Flag flag;
    bool value;
};

struct CountIs {
    Counter counter;
    int value;
};

/// The clip shows a frame from `first` to `last`.
struct FrameIn {
    Name clip;
    Frame first;
    Frame last;
};

/// A bare flag tests that it is 1, and `!flag` that it is 0.
struct Test : std::variant<FlagIs, CountIs, FrameIn> {
    using variant::variant;
    Test(Flag flag) : variant(FlagIs{flag, true}) {}
};

inline Test operator!(Flag flag) {
    return FlagIs{flag, false};
}

/// Holds when all its tests do.
using Condition = std::vector<Test>;

/// The flags from `hit<first>` to `hit<last>` are all 1.
Condition hits(int first, int last);

/// One list after another, for conditions and for steps.
template <class T>
std::vector<T> operator+(std::vector<T> first, const std::vector<T>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace engine
