// Makes a level's walkthrough page from its playthrough: a picture of every step, with the touch marked.
// Steps differ in little, so the pictures are cut into tiles and each different tile is kept once.
#include <webp/encode.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "tools/playtest/Script.h"

namespace {

using platform::Bitmap;
using platform::Path;
using Json = nlohmann::json;

class Atlas {
public:
    static constexpr int tile = 80;  // a whole number of the format's blocks, so that neighbours do not bleed
    static constexpr int columns = 40;

    /// The numbers of the picture's tiles, row by row.
    std::vector<int> add(const Bitmap& picture) {
        std::vector<int> numbers;
        for (int y = 0; y < picture.height; y += tile) {
            for (int x = 0; x < picture.width; x += tile) {
                Bitmap cut = cropped(picture, {static_cast<float>(x), static_cast<float>(y), tile, tile});
                numbers.push_back(tiles_.emplace(std::move(cut.pixels), tiles_.size()).first->second);
            }
        }
        return numbers;
    }

    Bitmap bitmap() const {
        Bitmap all(columns * tile, (static_cast<int>(tiles_.size()) + columns - 1) / columns * tile, 0xFF000000);
        Bitmap one(tile, tile);
        for (const auto& [pixels, number] : tiles_) {
            one.pixels = pixels;
            const auto [row, column] = std::div(number, columns);
            copy(all, all.area(), one, {static_cast<float>(column * tile), static_cast<float>(row * tile)});
        }
        return all;
    }

private:
    std::map<decltype(Bitmap::pixels), int> tiles_;
};

/// A browser can take its time over decoding, so the pages use the format that packs tightest. Neighbouring tiles are
/// unrelated pictures, so the filter that smooths the edges between blocks is off: it would draw each tile's edge into
/// the next as a faint line.
platform::Bytes encodeWebp(const Bitmap& bitmap) {
    WebPConfig config;
    WebPPicture picture;
    if (WebPConfigInit(&config) == 0 || WebPPictureInit(&picture) == 0)
        throw std::runtime_error("cannot start encoding the page's pictures");
    config.quality = 40;
    config.filter_strength = 0;
    picture.width = bitmap.width;
    picture.height = bitmap.height;
    const std::unique_ptr<WebPPicture, void (*)(WebPPicture*)> owner(&picture, WebPPictureFree);
    WebPMemoryWriter written;
    WebPMemoryWriterInit(&written);
    const std::unique_ptr<WebPMemoryWriter, void (*)(WebPMemoryWriter*)> writer(&written, WebPMemoryWriterClear);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &written;
    if (WebPPictureImportBGRA(&picture, reinterpret_cast<const std::uint8_t*>(bitmap.pixels.data()),
                              bitmap.width * 4) == 0 ||
        WebPEncode(&config, &picture) == 0)
        throw std::runtime_error("cannot encode the page's pictures");
    return {written.mem, written.mem + written.size};
}

void writePage(const Path& playthrough, const Path& pattern, const Path& page) {
    playtest::Session session;
    playtest::Script script(session, std::cout);
    Atlas atlas;
    Json steps = Json::array();
    const auto rounded = [](platform::Point p) { return Json{std::lround(p.x), std::lround(p.y)}; };
    script.finger().beforeStroke = [&](const playtest::Finger::Stroke& stroke) {
        steps.push_back({{"tiles", atlas.add(session.picture(1))},
                         {"from", rounded(stroke.from)},
                         {"to", rounded(stroke.to)},
                         {"taps", stroke.taps},
                         {"says", script.caption()}});
    };
    std::ifstream lines(playthrough);
    script.run(lines, playthrough);
    if (!session.game().hasEscaped()) throw playtest::Failure(playthrough.string() + ": it does not escape");

    const Path pictures = Path(page).replace_extension(".webp");
    const Json data{{"level", page.stem().string().substr(std::string_view("level").size())},
                    {"atlas", pictures.filename()},
                    {"tile", Atlas::tile},
                    {"columns", Atlas::columns},
                    {"steps", steps}};
    constexpr std::string_view gap = "WALKTHROUGH";
    std::string html = platform::readText(pattern);
    html.replace(html.find(gap), gap.size(), data.dump());
    platform::replaceFile(pictures, encodeWebp(atlas.bitmap()));
    platform::replaceFile(page, html);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        CLI::App program("Makes a walkthrough page from a playthrough.");
        std::string playthrough;
        std::string pattern;
        std::string page;
        program.add_option("playthrough", playthrough)->required()->check(CLI::ExistingFile);
        program.add_option("pattern", pattern, "page.html")->required()->check(CLI::ExistingFile);
        program.add_option("page", page, "levelN.html")->required();
        CLI11_PARSE(program, argc, argv);
        writePage(playthrough, pattern, page);
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
