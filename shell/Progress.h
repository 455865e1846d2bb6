// The record `room1`: coins, opened levels and daily offers. The fields are the working copy, and two writers
// store them. Main owns it; the names are those of the stored keys, spelling and all.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/Record.h"

namespace shell {

using Coins = std::int64_t;
/// A day of the month, or unset.
using Day = std::optional<int>;

/// An option of the earn panel that can be used once a day.
struct DailyOffer {
    Day day;
    bool used = false;
};

class Progress {
public:
    /// Indexed by level number. The record has room for more levels than there are.
    using PerLevel = std::array<bool, 31>;

    /// A stored value of the wrong type counts as absent.
    explicit Progress(platform::Record& record);

    /// Frees each daily offer that was last used on another day.
    void checkshare(int today);
    /// Writes the balance keys.
    void storeobject();
    /// Writes all the others.
    void storeobject1();
    /// Until the result goes, the writes are held back, and then reach the disk together.
    [[nodiscard]] platform::Record::Batch together() { return platform::Record::Batch(record_); }

    double Index = 1;
    double mycoinvar = 0;
    Coins coinPoint = 1000;
    Day giftDay;
    DailyOffer videoOrFacebook{.used = true};
    DailyOffer facebookInvite;
    DailyOffer twitter;
    DailyOffer genericShare;
    PerLevel Walkthrough{};
    PerLevel levelCompletedPoints{};
    PerLevel levelopen{false, true};
    bool alllevelCompleted = false;

private:
    void forBalanceKeys(auto action);
    void forOtherKeys(auto action);

    platform::Record& record_;
};

}  // namespace shell
