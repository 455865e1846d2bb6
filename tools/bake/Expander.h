// Turns the placements of a scene into nodes. docs/art.md describes every key that it reads.
#pragma once

#include <functional>

#include "tools/bake/Node.h"

namespace bake {

class Expander {
public:
    /// Gives a still picture of another module's view, named as "level02/img1", if there is one.
    using ViewFinder = std::function<std::optional<Node>(const std::string&)>;

    Expander(const Sources& sources, const Icons& icons, const Finishes& finishes, ViewFinder findView = {})
        : sources_(sources), icons_(icons), finishes_(finishes), findView_(std::move(findView)) {}

    const Sources& sources() const { return sources_; }
    /// Sets `$near` for all that is expanded from now on.
    void setNear(bool near) { near_ = near; }
    Value valueOf(const Document& document) const { return {document, sources_.globals(near_)}; }

    /// A list of placements inside something of that size.
    std::vector<Node> expandAll(const Value& placements, Point parentSize);
    /// A library or module symbol, standing at the origin in its own size.
    Node expandSymbol(const std::string& name, const std::map<std::string, Value>& arguments = {});
    /// What the item looks like, in a box of 100 by 100.
    Node expandItem(const Value& number);

private:
    using Arguments = std::map<std::string, Value>;

    void expandRepeats(const Value& placement, Point parentSize, std::vector<Node>& siblings);
    Node expand(const Value& placement, Point parentSize, const std::vector<Node>& siblings);
    Content contentOf(const Value& placement, Point parentSize, const Arguments& arguments);
    Content symbolContent(const Value& user, const std::string& name, const Arguments& arguments,
                          std::optional<Point> size);
    Content pictureContent(const Value& placement, Point parentSize, const Arguments& arguments);
    Content iconContent(const Value& placement, const Arguments& arguments);
    Content digitsContent(const Value& symbol, Arguments arguments);
    Content drawingContent(const DrawingRequest& request);
    void readLook(const Value& placement, Node& node) const;

    const Sources& sources_;
    const Icons& icons_;
    const Finishes& finishes_;
    ViewFinder findView_;
    std::map<std::string, std::shared_ptr<const Drawing>> drawings_;
    bool near_ = false;
    int depth_ = 0;
};

/// The one among the nodes that has this name or id.
const Node& nodeCalled(const Value& name, const std::vector<Node>& nodes);

}  // namespace bake
