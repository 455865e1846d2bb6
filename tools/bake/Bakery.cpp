/*
 * Turns one module's sources into a platform::Module, or into a single bitmap. The expander builds
 * a tree of nodes from the sources, assemble() makes symbols and sprite jobs of it, and the jobs
 * then run on all cores through the cache. The expander calls back into stillOfView(), which sets
 * up a second Bakery for another module and takes over its finishes.
 */
#include "tools/bake/Bakery.h"

#include <fmt/format.h>

#include <atomic>
#include <future>

#include "tools/bake/Assembler.h"
#include "tools/bake/LevelScene.h"
#include "tools/bake/Sounds.h"

namespace bake {
namespace {

// Workers claim indices from a shared counter, so a slow task holds up one thread alone. `next`
// must be declared before `workers`: if get() rethrows a task's exception, the remaining futures
// wait for their threads while being destroyed, and those threads still use the counter.
void runOnAllCores(const std::vector<std::function<void()>>& tasks) {
    std::atomic<std::size_t> next = 0;
    // The number of cores may be reported as 0, hence the max.
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t task = 0; (task = next++) < tasks.size();) tasks[task]();
        });
    }
    for (auto& worker : workers) worker.get();
}

}  // namespace

Bakery::Bakery(const Path& assets, const std::string& module, const Icons& icons)
    : icons_(icons),
      sources_(assets, module),
      finishes_(sources_),
      expander_(sources_, icons, finishes_, [this](const std::string& view) { return stillOfView(view); }),
      painter_(finishes_) {}

platform::Module Bakery::bakeModule(const Cache& cache) {
    const auto& settings = sources_.section("module");
    const Content top = settings.contains("top") ? expander_.expandSymbol(settings.at("top")->scalar).content
                                                 : LevelScene(expander_).levelRoot();
    Assembly assembly = assemble(top, painter_);
    platform::Module module{.symbols = std::move(assembly.symbols)};
    // Sized before the tasks take references to its elements; growing it later would leave them
    // dangling.
    module.pictures.resize(assembly.sprites.size());

    std::vector<std::function<void()>> tasks;
    for (const auto& [name, document] : sources_.section("sounds")) {
        // The captures are evaluated here, on one thread, so the workers fill entries that already
        // exist and do not insert into the map.
        tasks.emplace_back([&, &sound = module.sounds[name], definition = expander_.valueOf(*document)] {
            sound = makeSound(definition, sources_, cache);
        });
    }
    for (std::size_t i = 0; i < assembly.sprites.size(); ++i) {
        tasks.emplace_back([&, &job = assembly.sprites[i], &picture = module.pictures[i]] {
            picture =
                cache.picture(finishes_.fingerprint() + fingerprintOf(job), [&] { return makeSprite(job, painter_); });
        });
    }
    runOnAllCores(tasks);
    return module;
}

Bitmap Bakery::paintSymbol(const std::string& name, int width) {
    const Node node = expander_.expandSymbol(name);
    const float scale = static_cast<float>(width) / node.content.size.x;
    Bitmap canvas(width, static_cast<int>(node.content.size.y * scale));
    painter_.paint(canvas, node, Transform::scaling(scale));
    return canvas;
}

Bitmap Bakery::paintIcons(const std::vector<std::string>& words) {
    constexpr int columns = 12;
    constexpr int cell = 130;
    std::string svg;
    int count = 0;
    for (const std::string& word : words) {
        for (const std::string& name : icons_.namesWith(word)) {
            // With 12 columns the 13th icon has count 12 and lands at (0, 130). A <use> without a
            // width comes out 100 wide, so x=15 centres it in its cell.
            svg += fmt::format(
                R"svg(<g transform="translate({} {})"><use href="icon:{}" x="15" y="6" class="silver emblem"/>)svg"
                R"svg(<text x="65" y="122" font-size="13" text-anchor="middle" fill="white">{}</text></g>)svg",
                count % columns * cell, count / columns * cell, name, name);
            ++count;
        }
    }
    if (count == 0) throw std::runtime_error("no icon has such a word in its name");
    Bitmap sheet(columns * cell, (count + columns - 1) / columns * cell, 0xFF3A3640);
    const std::string whole = fmt::format(R"(<svg viewBox="0 0 {} {}">{}</svg>)", sheet.width, sheet.height, svg);
    paintDrawing(sheet, prepareDrawing({.text = whole}, icons_, finishes_), {}, finishes_);
    return sheet;
}

std::optional<Node> Bakery::stillOfView(const std::string& moduleAndView) {
    const Path path = moduleAndView;
    if (!std::filesystem::exists(sources_.assets() / path.parent_path())) return std::nullopt;
    Bakery other(sources_.assets(), path.parent_path(), icons_);
    Node still = LevelScene(other.expander_).stillOf(path.filename());
    // The still is painted with this bakery's finishes, so the other's are adopted before `other`
    // goes.
    finishes_.adopt(other.finishes_);
    return still;
}

}  // namespace bake
