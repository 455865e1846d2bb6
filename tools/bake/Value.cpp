/*
 * Reads pieces of a document as words, numbers, points and boxes, replacing references with what a
 * chain of scopes holds for them. A scalar that is nothing but one reference becomes the value it
 * names as soon as it is built; references within a longer text are filled in by filledIn()
 * whenever text() or number() is called. Items and entries inherit the scope of the value they
 * come from, and with() adds a scope inside it, so lookup runs from the innermost parameters
 * outwards.
 */
#include "tools/bake/Value.h"

#include <fmt/format.h>
#include <muParser.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

bool isNamePart(char c) {
    // The cast is needed because a char can be negative, which isalnum does not accept.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

/// The length of the reference, such as `$faces.$i`, with which the text begins.
std::size_t referenceLength(std::string_view text) {
    // Starts after the `$`, so a `$` that no name follows has a length of 1.
    std::size_t end = 1;
    while (true) {
        while (end < text.size() && isNamePart(text[end])) ++end;
        const std::string_view rest = text.substr(end);
        // A dot belongs to the reference only if a name or another `$` comes after it. `$faces.$i`
        // is taken whole, with a length of 9, but in `$a.` the dot is ordinary text and the length
        // is 2.
        if (rest.size() < 2 || rest[0] != '.' || !(isNamePart(rest[1]) || rest[1] == '$')) return end;
        end += 2;
    }
}

// The whole text has to be the number: `12` is one, but `12px`, `+12` and an empty text are not.
std::optional<double> plainNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// The direction of a step of dx, dy, in degrees clockwise from the right, as `rotate` takes it.
double angle(double dx, double dy) {
    // angle(0, 1) is 90 and angle(-1, 0) is 180; a dx of 0 needs no special care.
    return std::atan2(dy, dx) * 180 / std::numbers::pi;
}

double evaluate(const std::string& expression) {
    // Built at the first call in each thread and then kept with its definitions. Only the
    // expression changes from call to call.
    thread_local mu::Parser parser = [] {
        mu::Parser made;
        made.DefineFun("floor", static_cast<double (*)(double)>(std::floor));
        made.DefineFun("angle", angle);
        // Binds as tightly as * and /. The result takes the sign of the left side, so (-1) % 4 is
        // -1 and not 3.
        made.DefineOprt("%", static_cast<double (*)(double, double)>(std::fmod), mu::prMUL_DIV);
        made.DefineConst("true", 1);
        made.DefineConst("false", 0);
        return made;
    }();
    parser.SetExpr(expression);
    return parser.Eval();
}

}  // namespace

// The pointer is made from an empty owner, so it refers to the document without keeping it alive
// or deleting it. Values made by of() do own theirs.
Value::Value(const Document& document, ScopePtr scope)
    : document_(std::shared_ptr<const Document>(), &document), scope_(std::move(scope)) {
    const std::string& text = document.scalar;
    // Replaces the whole value, its place and scope included. A reference can thus stand for a
    // list or a map, and later errors name the place where that was written. An unknown name
    // already fails here.
    if (text.starts_with('$') && referenceLength(text) == text.size()) *this = lookUp(text);
}

// A value holds text, so the number is written out, with six significant digits: 1234567 becomes
// 1.23457e+06.
Value Value::of(double number) {
    return Value(std::make_shared<const Document>(
        Document{.kind = Document::Kind::scalar, .scalar = fmt::format("{:g}", number), .place = "a computed number"}));
}

// Splits at the last dot and looks up what comes before it first. `$map.list.2` finds `$map`, then
// its `list`, then the second item of that.
Value Value::lookUp(std::string_view reference) const {
    const std::size_t dot = reference.rfind('.');
    if (dot == std::string_view::npos) {
        // The first match ends the search, so an inner parameter hides an outer one of the same
        // name.
        for (const Scope* scope = scope_.get(); scope != nullptr; scope = scope->outer.get()) {
            const auto found = scope->parameters.find(std::string(reference.substr(1)));
            if (found != scope->parameters.end()) return found->second;
        }
        fail(fmt::format("there is no {} here", reference));
    }
    const Value whole = lookUp(reference.substr(0, dot));
    const std::string_view written = reference.substr(dot + 1);
    // A part can be a reference itself: while i is 2, `$faces.$i` means `$faces.2`.
    const std::string part = written.starts_with('$') ? lookUp(written).text() : std::string(written);
    if (whole.isMap()) {
        if (auto entry = whole.find(part)) return *entry;
    } else {
        // A lone scalar is treated as a list of one, so its count is 1 and its part 1 is the
        // scalar itself.
        const auto items = whole.items();
        if (part == "count") return of(static_cast<double>(items.size()));
        // Items are counted from 1. A part that is no number becomes 0, which lies outside the
        // list and so ends in the same error.
        const double index = plainNumber(part).value_or(0);
        if (index >= 1 && index <= static_cast<double>(items.size())) return items[static_cast<std::size_t>(index) - 1];
    }
    fail(fmt::format("{} has no part '{}'", reference.substr(0, dot), part));
}

std::string Value::filledIn(bool asArithmetic) const {
    if (document_->kind != Document::Kind::scalar)
        fail(asArithmetic ? "a number is needed here" : "a word is needed here");
    std::string result;
    for (std::string_view rest = document_->scalar; !rest.empty();) {
        const std::size_t length = rest[0] == '$' ? referenceLength(rest) : 1;
        if (rest[0] != '$') {
            result += rest[0];
        } else {
            const Value value = lookUp(rest.substr(0, length));
            // Arithmetic gets the finished number in brackets, so that it stays one operand. With
            // `a: 1 + 2`, `$a * 2` becomes `(3) * 2` and not `1 + 2 * 2`.
            result += asArithmetic ? fmt::format("({})", value.number()) : value.text();
        }
        rest.remove_prefix(length);
    }
    return result;
}

std::string Value::text() const {
    std::string result = filledIn(false);
    // Only a text in which something was filled in is worked out. While i is 2, `$i+1` gives 3 and
    // `part$i` gives `part2`, but a plain `2+1` stays as written.
    const bool arithmetic =
        result != document_->scalar && result.find_first_not_of("0123456789+-*/%<>=(). ") == std::string::npos;
    return arithmetic ? fmt::format("{:g}", number()) : result;
}

float Value::number() const {
    // Spares plain numbers the parser.
    if (const auto plain = plainNumber(document_->scalar)) return static_cast<float>(*plain);
    try {
        const double result = evaluate(filledIn(true));
        // A result that is not finite, such as that of 1/0, goes on to the failure below. Errors
        // from filledIn() are SourceErrors, so they pass the catch and keep their own message.
        if (std::isfinite(result)) return static_cast<float>(result);
    } catch (const mu::ParserError&) {
        // Said below, in the source's own terms.
    }
    fail("'" + document_->scalar + "' is not a number");
}

bool Value::truth() const {
    if (document_->kind != Document::Kind::scalar) return !document_->items.empty();
    const std::string& written = document_->scalar;
    const bool word = written.find('$') == std::string::npos && !plainNumber(written);
    // A word is true unless it is `false` or empty, and is not given to the parser. `$i-1` has a
    // reference, so it is worked out, and is false while i is 1.
    return word ? written != "false" && !written.empty() : number() != 0;
}

Point Value::point() const {
    const auto parts = items();
    if (parts.size() != 2) fail("two numbers are needed here, as [x, y]");
    return {parts[0].number(), parts[1].number()};
}

Rect Value::rect() const {
    const auto parts = items();
    if (parts.size() != 4) fail("four numbers are needed here, as [x, y, width, height]");
    const Rect box{parts[0].number(), parts[1].number(), parts[2].number(), parts[3].number()};
    if (box.empty()) fail("a box needs a width and a height");
    return box;
}

std::vector<Value> Value::items() const {
    if (!isList() && !isNull()) return {*this};
    std::vector<Value> result;
    // The items keep this value's scope, and one that is a lone reference is replaced as it is
    // built.
    for (const Document& item : document_->items) result.emplace_back(item, scope_);
    return result;
}

std::vector<std::pair<Value, Value>> Value::entries() const {
    if (!isMap() && !isNull()) fail("a map is needed here, as {key: value}");
    std::vector<std::pair<Value, Value>> result;
    for (std::size_t i = 0; i < document_->keys.size(); ++i) {
        // Keys become values too, so a key written as `$i` is looked up here, whereas keys()
        // returns it as written.
        result.emplace_back(Value(document_->keys[i], scope_), Value(document_->items[i], scope_));
    }
    return result;
}

std::vector<std::string> Value::keys() const {
    if (!isMap() && !isNull()) fail("a map is needed here, as {key: value}");
    std::vector<std::string> result;
    for (const Document& key : document_->keys) result.push_back(key.scalar);
    return result;
}

// Works on a copy that shares the document. The new parameters hide outer ones of the same name. A
// lone reference was settled when the value was built and is not looked up again.
Value Value::with(std::map<std::string, Value> parameters) const {
    Value result = *this;
    result.scope_ = std::make_shared<const Scope>(Scope{std::move(parameters), scope_});
    return result;
}

std::optional<Value> Value::find(std::string_view key) const {
    if (!isMap() && !isNull()) fail("a map is needed here, as {key: value}");
    const Document* entry = document_->find(key);
    if (entry == nullptr) return std::nullopt;
    // Built before the test for null, so a reference to a null value counts as absent too.
    Value value(*entry, scope_);
    return value.isNull() ? std::nullopt : std::optional(std::move(value));
}

Value Value::operator[](std::string_view key) const {
    if (auto value = find(key)) return *value;
    fail(fmt::format("'{}' is missing", key));
}

// Only a missing or null key gives `otherwise`; one that is there but is no number still fails.
float Value::number(std::string_view key, float otherwise) const {
    const auto value = find(key);
    return value ? value->number() : otherwise;
}

std::string Value::text(std::string_view key, const std::string& otherwise) const {
    const auto value = find(key);
    return value ? value->text() : otherwise;
}

bool Value::flag(std::string_view key) const {
    const auto value = find(key);
    return value && value->truth();
}

void Value::allowOnly(std::initializer_list<std::string_view> keys) const {
    // Looks at this map's own keys, not at those of maps inside it. The error takes the place of
    // the unknown key, which fail() would replace with that of the map.
    for (const Document& key : document_->keys) {
        if (std::ranges::find(keys, key.scalar) == keys.end()) {
            throw SourceError(key.place, fmt::format("'{}' is none of: {}", key.scalar, fmt::join(keys, ", ")));
        }
    }
}

}  // namespace bake
