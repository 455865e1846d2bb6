// A named set of keys and values that outlives the application, kept as JSON in a Storage.
// Keys that this version does not know are written back as they were read.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <variant>

#include "platform/Log.h"
#include "platform/Storage.h"

namespace platform {

class Record {
public:
    using Unset = std::monostate;
    using Value = std::variant<Unset, bool, double>;

    /// While one lives, flushes are held back, so that the writes of one action reach the disk together.
    class Batch {
    public:
        explicit Batch(Record& record) : record_(record) { ++record_.batches_; }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();

    private:
        Record& record_;
    };

    Record(Storage& storage, const Log& log);
    ~Record();

    /// Nothing if the key is absent, or holds something other than a Value.
    std::optional<Value> get(const std::string& key) const;
    void set(const std::string& key, Value value);
    /// A refused write is logged; the next flush tries again.
    void flush();

private:
    Storage& storage_;
    const Log& log_;
    std::unique_ptr<nlohmann::json> data_;
    int batches_ = 0;
    bool unsaved_ = false;
};

}  // namespace platform
