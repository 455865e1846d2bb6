// The sources of one module: its own folder laid over the shared library. Owns every document read from them.
#pragma once

#include <deque>

#include "tools/bake/Value.h"

namespace bake {

class Sources {
public:
    Sources(Path assets, const std::string& module);

    const Path& assets() const { return assets_; }
    /// A section such as `symbols`, gathered from all files. The module's entries replace the library's.
    const std::map<std::string, const Document*>& section(const std::string& name) const;
    /// A picture or a score by its file name, in whichever folder it lies. `user` is blamed if there is none.
    const Path& file(const std::string& name, const Value& user) const;
    /// The `values` section, and `$near`, which says whether a close-up is being made.
    ScopePtr globals(bool near = false) const { return near ? nearGlobals_ : globals_; }

private:
    void addFolder(const Path& folder);
    void addDocument(const Document& document, const Path& folder);
    ScopePtr makeGlobals(bool near);

    Path assets_;
    std::deque<Document> documents_;
    std::vector<const Document*> valueSections_;
    std::map<std::string, std::map<std::string, const Document*>> sections_;
    std::map<std::string, Path> files_;
    ScopePtr globals_;
    ScopePtr nearGlobals_;
};

}  // namespace bake
