/*
 * Keeps the record as one JSON object in memory, read from the storage on construction. set
 * changes that object and marks it unsaved, and flush writes it out whole, unless a Batch is alive
 * or nothing has changed. Callers have to flush themselves, or let the last Batch do it.
 */
#include "platform/Record.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Json = nlohmann::json;

/// Gives something other than an object for a damaged text.
Json parse(const std::string& text) {
    constexpr int maxDepth = 32;  // writing is recursive, so depth is what a hostile file could use against us
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        // Stays true once set, so everything after the first value that is too deep is turned down
        // as well.
        tooDeep = tooDeep || depth > maxDepth;
        return !tooDeep;
    };
    Json parsed = Json::parse(text, watchDepth, /*allow_exceptions=*/false);
    return tooDeep ? Json() : parsed;
}

Json toJson(const Record::Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    if (const auto* number = std::get_if<double>(&value)) {
        // Below 2^53 a double holds whole numbers exactly, so 3.0 is written as 3, while 2.5 stays
        // a fraction.
        const bool whole = std::abs(*number) < 0x1p53 && std::trunc(*number) == *number;
        return whole ? Json(static_cast<std::int64_t>(*number)) : Json(*number);
    }
    return nullptr;
}

}  // namespace

Record::Batch::~Batch() {
    // Batches can nest, and the last one to end does the flush.
    if (--record_.batches_ == 0) record_.flush();
}

Record::Record(Storage& storage, const Log& log) : storage_(storage), log_(log) {
    const auto text = storage.read([](const std::string& candidate) { return parse(candidate).is_object(); });
    data_ = std::make_unique<Json>(text ? parse(*text) : Json::object());
}

// Defined here because the header only declares the JSON type, and unique_ptr needs it complete to
// delete it.
Record::~Record() = default;

std::optional<Record::Value> Record::get(const std::string& key) const {
    const auto found = data_->find(key);
    if (found == data_->end()) return std::nullopt;
    if (found->is_null()) return Unset{};
    if (found->is_boolean()) return found->get<bool>();
    if (found->is_number()) return found->get<double>();
    return std::nullopt;
}

void Record::set(const std::string& key, Value value) {
    // An absent key differs from Unset, so setting Unset on one does store a null.
    if (get(key) == value) return;
    (*data_)[key] = toJson(value);
    unsaved_ = true;
}

void Record::flush() {
    if (batches_ > 0 || !unsaved_) return;
    try {
        storage_.write(data_->dump(2) + '\n');
        // Reached only if the write did not throw, so a refused record stays marked as unsaved.
        unsaved_ = false;
    } catch (const std::exception& refusal) {
        log_.problem(std::string("cannot save the record: ") + refusal.what());
    }
}

}  // namespace platform
