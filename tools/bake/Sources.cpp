/*
 * Gathers the YAML files of the library and of one module into named sections, and makes all other
 * files findable by their bare names. The library is added first, so that the module's entries
 * take the place of its own, while a name used twice within one folder is an error. The values of
 * both are then chained into scopes. Sections and scopes point into documents_, a deque, because
 * its elements stay where they are as more are added.
 */
#include "tools/bake/Sources.h"

#include <algorithm>

namespace bake {

Sources::Sources(Path assets, const std::string& module) : assets_(std::move(assets)) {
    // Creates the sections empty. addDocument() refuses any name that is not among them.
    for (const char* name : {"values", "symbols", "finishes", "sounds", "module", "items", "views"}) sections_[name];
    addFolder(assets_ / "library");
    addFolder(assets_ / module);
    // Both scopes need the values of both folders, so they are made last.
    globals_ = makeGlobals(false);
    nearGlobals_ = makeGlobals(true);
}

void Sources::addFolder(const Path& folder) {
    std::vector<Path> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) paths.push_back(entry.path());
    }
    // A directory is walked in no fixed order. Sorting settles it, which matters because a value
    // can refer only to those read before it.
    std::ranges::sort(paths);
    for (const Path& path : paths) {
        if (path.extension() == ".yaml") {
            addDocument(documents_.emplace_back(Document::read(path)), folder);
            continue;
        }
        Path& known = files_[path.filename()];
        // At this point `known` is empty for a new name. A path from the same folder is a clash;
        // one from the other folder gives way.
        if (known.string().starts_with(folder.string()))
            throw SourceError(path.string() + ":1", "its name is taken by " + known.string());
        known = path;
    }
}

void Sources::addDocument(const Document& document, const Path& folder) {
    if (document.kind != Document::Kind::map) throw SourceError(document.place, "a scene file is a map of sections");
    for (std::size_t s = 0; s < document.keys.size(); ++s) {
        const Document& title = document.keys[s];
        const Document& body = document.items[s];
        const auto section = sections_.find(title.scalar);
        if (section == sections_.end()) throw SourceError(title.place, "there is no section '" + title.scalar + "'");
        if (body.kind != Document::Kind::map) throw SourceError(title.place, "a section is a map of names");
        // Kept apart in the order of reading, which the section's own map loses by sorting its
        // names.
        if (title.scalar == "values") valueSections_.push_back(&body);
        for (std::size_t e = 0; e < body.keys.size(); ++e) {
            const Document*& entry = section->second[body.keys[e].scalar];
            if (entry != nullptr && entry->place.starts_with(folder.string())) {
                throw SourceError(body.keys[e].place,
                                  "'" + body.keys[e].scalar + "' is already defined at " + entry->place);
            }
            entry = &body.items[e];
        }
    }
}

// Each value sees those written before it, so none can be defined by itself.
ScopePtr Sources::makeGlobals(bool near) {
    auto scope = std::make_shared<const Scope>(Scope{{{"near", Value::of(near ? 1 : 0)}}, nullptr});
    for (const Document* values : valueSections_) {
        for (std::size_t i = 0; i < values->keys.size(); ++i) {
            // Each value gets a new scope inside the last one. With `a: 2` and then `b: $a + 1`, b
            // is read in the scope that holds a, and comes to 3. A later `a` hides the first from
            // the values after it, but b still sees 2.
            scope =
                std::make_shared<const Scope>(Scope{{{values->keys[i].scalar, Value(values->items[i], scope)}}, scope});
        }
    }
    return scope;
}

const std::map<std::string, const Document*>& Sources::section(const std::string& name) const {
    return sections_.at(name);
}

const Path& Sources::file(const std::string& name, const Value& user) const {
    const auto found = files_.find(name);
    if (found == files_.end()) user.fail("there is no file " + name);
    return found->second;
}

}  // namespace bake
