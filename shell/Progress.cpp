/*
 * Moves the player's progress between the stored record and the fields of Progress. Two lists pair
 * stored keys with fields: the constructor walks both to load, and each writer walks one to store,
 * so a key is spelled once for both directions. Overloads of read and valueOf convert between a
 * record value and a field's type. A value that is absent or does not fit leaves the field at its
 * default.
 */
#include "shell/Progress.h"

#include <cmath>

namespace shell {
namespace {

using Value = platform::Record::Value;

// A NaN fails the comparisons and a fraction fails the truncation test, so callers can cast the
// result without loss. With limits 1 and 31, 31 passes while 31.5 and 32 give nothing.
std::optional<double> wholeNumber(const Value& value, double lowest, double highest) {
    const auto* number = std::get_if<double>(&value);
    const bool fits = number != nullptr && *number >= lowest && *number <= highest && std::trunc(*number) == *number;
    return fits ? std::optional(*number) : std::nullopt;
}

// Serves bool and double. Coins and Day go to the overloads below, which win over a template.
template <class Plain>
void read(const Value& value, Plain& field) {
    if (const auto* stored = std::get_if<Plain>(&value)) field = *stored;
}

void read(const Value& value, Coins& field) {
    // Up to 2 to the power of 52 a double holds whole numbers exactly, so a loaded balance is the
    // one that was stored.
    if (const auto balance = wholeNumber(value, 0, 0x1p52)) field = static_cast<Coins>(*balance);
}

void read(const Value& value, Day& field) {
    if (const auto day = wholeNumber(value, 1, 31)) field = static_cast<int>(*day);
}

Value valueOf(bool field) {
    return field;
}

Value valueOf(double field) {
    return field;
}

Value valueOf(Coins field) {
    return static_cast<double>(field);
}

Value valueOf(Day field) {
    // An unset day is written too, so that it replaces a day stored earlier.
    return field ? Value(static_cast<double>(*field)) : Value();
}

}  // namespace

void Progress::forBalanceKeys(auto action) {
    action("Index", Index);
    action("mycoinvar", mycoinvar);
    action("coinPoint", coinPoint);
}

void Progress::forOtherKeys(auto action) {
    action("giftDay", giftDay);
    action("lastFbShare", videoOrFacebook.day);
    action("lastFbInvite", facebookInvite.day);
    action("lastTwShare", twitter.day);
    action("lastcommanShare", genericShare.day);
    // Levels count from 1, so entry 0 is neither loaded nor stored: the keys run from levelopen_1
    // to levelopen_30.
    for (std::size_t n = 1; n < levelopen.size(); ++n) {
        action("Walkthrough_" + std::to_string(n), Walkthrough[n]);
        action("levelCompletedPoints_" + std::to_string(n), levelCompletedPoints[n]);
        action("levelopen_" + std::to_string(n), levelopen[n]);
    }
    action("isFacebookAvaiable", videoOrFacebook.used);
    action("isFacebookAvaiable1", facebookInvite.used);
    action("isTwitterAvaiable", twitter.used);
    action("commanShare", genericShare.used);
    action("alllevelCompleted", alllevelCompleted);
}

Progress::Progress(platform::Record& record) : record_(record) {
    const auto load = [&](const std::string& key, auto& field) {
        if (const auto value = record.get(key)) read(*value, field);
    };
    forBalanceKeys(load);
    forOtherKeys(load);
}

void Progress::checkshare(int today) {
    for (DailyOffer* offer : {&videoOrFacebook, &facebookInvite, &twitter, &genericShare}) {
        // An unset day differs from any number, so an offer without a day is freed as well. This
        // is how videoOrFacebook, which starts out used, first becomes free.
        if (offer->day != today) offer->used = false;
    }
    storeobject1();
}

void Progress::storeobject() {
    forBalanceKeys([&](const std::string& key, auto field) { record_.set(key, valueOf(field)); });
    record_.flush();
}

void Progress::storeobject1() {
    forOtherKeys([&](const std::string& key, auto field) { record_.set(key, valueOf(field)); });
    record_.flush();
}

}  // namespace shell
