// A piece of a scene together with the parameters in force where it was written. Reading it fills in `$name`,
// `$list.2` and `$map.key`, and works out arithmetic. Whatever does not fit is thrown as a SourceError.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/Geometry.h"
#include "tools/bake/Document.h"

namespace bake {

using platform::Point;
using platform::Rect;

struct Scope;
using ScopePtr = std::shared_ptr<const Scope>;

class Value {
public:
    /// The document must outlive the value.
    Value(const Document& document, ScopePtr scope);
    static Value of(double number);

    const std::string& place() const { return document_->place; }
    [[noreturn]] void fail(const std::string& reason) const { throw SourceError(place(), reason); }

    bool isNull() const { return document_->kind == Document::Kind::null; }
    bool isList() const { return document_->kind == Document::Kind::list; }
    bool isMap() const { return document_->kind == Document::Kind::map; }
    std::string text() const;
    float number() const;
    int integer() const { return static_cast<int>(std::lround(number())); }
    /// Null, false and 0 are false; so is arithmetic that comes to 0.
    bool truth() const;
    Point point() const;
    Rect rect() const;
    /// A list's items; nothing for null; and any other value by itself.
    std::vector<Value> items() const;
    std::vector<std::pair<Value, Value>> entries() const;
    /// The same piece, read under further parameters.
    Value with(std::map<std::string, Value> parameters) const;

    std::vector<std::string> keys() const;
    bool has(std::string_view key) const { return document_->find(key) != nullptr; }
    /// The value of a key that the map has, even a null one.
    Value entry(std::string_view key) const { return {*document_->find(key), scope_}; }
    /// Here and below, a key whose value is null counts as absent.
    std::optional<Value> find(std::string_view key) const;
    Value operator[](std::string_view key) const;
    float number(std::string_view key, float otherwise) const;
    std::string text(std::string_view key, const std::string& otherwise) const;
    bool flag(std::string_view key) const;
    void allowOnly(std::initializer_list<std::string_view> keys) const;

private:
    explicit Value(std::shared_ptr<const Document> document) : document_(std::move(document)) {}

    Value lookUp(std::string_view reference) const;
    std::string filledIn(bool asArithmetic) const;

    std::shared_ptr<const Document> document_;
    ScopePtr scope_;
};

struct Scope {
    std::map<std::string, Value> parameters;
    ScopePtr outer;
};

}  // namespace bake
