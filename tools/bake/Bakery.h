// Bakes one module from its sources: all that the bake's command line can ask for.
#pragma once

#include "tools/bake/Cache.h"
#include "tools/bake/Expander.h"
#include "tools/bake/Painter.h"

namespace bake {

class Bakery {
public:
    Bakery(const Path& assets, const std::string& module, const Icons& icons);

    /// Pictures and sounds are made on all cores, and only if the cache lacks them.
    platform::Module bakeModule(const Cache& cache);
    /// One symbol on its first frame, that many pixels wide.
    Bitmap paintSymbol(const std::string& name, int width);
    /// The icons that have one of the words in their name, each with its name under it.
    Bitmap paintIcons(const std::vector<std::string>& words);

private:
    std::optional<Node> stillOfView(const std::string& moduleAndView);

    const Icons& icons_;
    Sources sources_;
    Finishes finishes_;
    Expander expander_;
    Painter painter_;
};

}  // namespace bake
