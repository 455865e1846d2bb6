/*
 * Gives flat shapes their materials by working on the pixels of a rendered layer. The constructor
 * stores the finishes as lists of fields, and parse merges those named in a class into one Finish.
 * With that, apply lets wear eat into the layer's cover, splits the cover into pieces, lays a
 * texture over them and has light recolour the pixels; outline, blur, glow and shadow follow, each
 * building on the result so far. Colours are premultiplied throughout, so toned divides by alpha
 * first and pack limits each channel to alpha.
 */
#include "tools/bake/Finish.h"

#include <algorithm>
#include <numeric>
#include <sstream>

#include "platform/Random.h"
#include "tools/bake/Rsvg.h"

namespace bake {
namespace {

using platform::blurred;

// Must be a power of two, because sampleTile wraps coordinates with the mask textureSide - 1. At
// two texture pixels per unit and a `coarse` of 1, a tile spans 256 units.
constexpr int textureSide = 512;
constexpr float texturePixelsPerUnit = 2;
constexpr const char* wearTexture = "stone";

void setField(Finish& finish, const std::string& field, const std::string& value) {
    static const std::map<std::string, float Finish::*> numbers{
        {"grain", &Finish::grain},       {"bump", &Finish::bump},       {"coarse", &Finish::coarse},
        {"angle", &Finish::angle},       {"varied", &Finish::varied},   {"worn", &Finish::worn},
        {"bevel", &Finish::bevel},       {"relief", &Finish::relief},   {"round", &Finish::round},
        {"fade", &Finish::fade},         {"metal", &Finish::metal},     {"gloss", &Finish::gloss},
        {"inset", &Finish::inset},       {"outline", &Finish::outline}, {"shadow", &Finish::shadow},
        {"darkness", &Finish::darkness}, {"glow", &Finish::glow},       {"blur", &Finish::blur}};
    if (field == "colour") {
        finish.colour = value;
    } else if (field == "texture") {
        finish.texture = value;
    } else if (const auto found = numbers.find(field); found != numbers.end()) {
        finish.*found->second = std::stof(value);
    } else {
        throw std::invalid_argument("a finish has no field '" + field + "'");
    }
}

/// A tiling texture between its pixels.
float sampleTile(const Plane& tile, Point at) {
    constexpr float farAway = textureSide * 64;  // keeps the coordinates positive
    constexpr int wrap = textureSide - 1;
    const Point p = at + Point{farAway, farAway};
    const auto x = static_cast<int>(p.x);
    const auto y = static_cast<int>(p.y);
    const auto across = [&](const float* row) {
        return row[x & wrap] + (row[(x + 1) & wrap] - row[x & wrap]) * (p.x - static_cast<float>(x));
    };
    const float upper = across(tile.row(y & wrap));
    return upper + (across(tile.row((y + 1) & wrap)) - upper) * (p.y - static_cast<float>(y));
}

/// Near its edges a tile gives way to its own middle, where it has no seam.
Plane seamless(Plane tile) {
    constexpr int half = textureSide / 2;
    for (const bool across : {true, false}) {
        const Plane before = tile;
        for (int y = 0; y < textureSide; ++y) {
            for (int x = 0; x < textureSide; ++x) {
                const int along = across ? x : y;
                // The weight is 0 up to 4 pixels from an edge and 1 from 52 on; at 28 it is (28 -
                // 4) / 48 = 0.5.
                const float own =
                    std::clamp(static_cast<float>(std::min(along, textureSide - 1 - along) - 4) / 48, 0.F, 1.F);
                // Column 0 borrows from column 256 and column 511 from 255, which are neighbours,
                // so the repeated tile joins up.
                const float other =
                    across ? before.row(y)[(x + half) % textureSide] : before.row((y + half) % textureSide)[x];
                // Mixing two unrelated values of mean 0 shrinks their spread, and dividing by
                // hypot restores it: weights of 0.5 each give a divisor of 0.71. The mean must
                // already be taken off, as heightsOf does.
                tile.row(y)[x] = (before.row(y)[x] * own + other * (1 - own)) / std::hypot(own, 1 - own);
            }
        }
    }
    return tile;
}

/// For each pixel a number from -1 to 1 that is the same all over one separate piece: a stone, a plank.
std::vector<float> lotsOfPieces(const Plane& cover) {
    constexpr float unset = 2;
    std::vector<float> lots(cover.values.size(), unset);
    platform::Random random(7);
    std::vector<int> open;
    for (int start = 0; start < static_cast<int>(lots.size()); ++start) {
        if (lots[start] != unset || cover.values[start] < 0.9F) continue;
        const auto lot = static_cast<float>(random.next() * 2 - 1);
        for (open = {start}; !open.empty();) {
            const int at = open.back();
            open.pop_back();
            // Steps up and down may leave the plane and are dropped here. Steps left and right are
            // checked before the push, since they would slip into the next row unnoticed.
            if (at < 0 || at >= static_cast<int>(lots.size()) || lots[at] != unset) continue;
            lots[at] = lot;
            if (cover.values[at] < 0.9F) continue;  // the rim takes the piece's lot, but leads no further
            open.insert(open.end(), {at - cover.width, at + cover.width});
            if (at % cover.width > 0) open.push_back(at - 1);
            if ((at + 1) % cover.width > 0) open.push_back(at + 1);
        }
    }
    std::ranges::replace(lots, unset, 0.F);
    return lots;
}

// Each lot moves its piece to another part of the tile, so that the grain does not run on from
// plank to plank: a lot of 0.5 shifts by 450 texture pixels across and 150 down. Pixels without
// cover stay 0.
Plane textureOver(const Plane& cover, const Plane& tile, const Transform& toTile, const std::vector<float>& lots) {
    Plane heights = cover;
    const auto& m = toTile.m;
    for (int y = 0, i = 0; y < cover.height; ++y) {
        for (int x = 0; x < cover.width; ++x, ++i) {
            if (cover.values[i] == 0) continue;
            const float shift = lots.empty() ? 0 : lots[i] * 900;
            heights.values[i] =
                sampleTile(tile, {m[0] * x + m[1] * y + m[2] + shift, m[3] * x + m[4] * y + m[5] + shift / 3});
        }
    }
    return heights;
}

// Spans two pixels, so a ramp of 0.1 per pixel gives 0.2. On the border the pixel itself stands in
// for the neighbour it lacks.
Point slopeAt(const Plane& heights, int x, int y) {
    const float* row = heights.row(y);
    return {row[std::min(x + 1, heights.width - 1)] - row[std::max(x - 1, 0)],
            heights.row(std::min(y + 1, heights.height - 1))[x] - heights.row(std::max(y - 1, 0))[x]};
}

std::uint32_t pack(float alpha, float red, float green, float blue) {
    const auto byte = [](float value) {
        return static_cast<std::uint32_t>(std::lrint(std::clamp(value, 0.F, 1.F) * 255));
    };
    return byte(alpha) << 24 | byte(std::min(red, alpha)) << 16 | byte(std::min(green, alpha)) << 8 |
           byte(std::min(blue, alpha));
}

/// Darkens towards a richer colour and lightens towards white, as paint does.
std::uint32_t toned(std::uint32_t pixel, float cover, float tone, float shine) {
    // The pixel's alpha must not be 0, which light ensures by skipping such pixels. `cover`
    // becomes the new alpha.
    const float perByte = 1.F / static_cast<float>(pixel >> 24);
    std::array<float, 3> c{static_cast<float>(pixel >> 16 & 255) * perByte,
                           static_cast<float>(pixel >> 8 & 255) * perByte, static_cast<float>(pixel & 255) * perByte};
    const float strongest = std::max({c[0], c[1], c[2], 0.01F});
    tone = std::clamp(tone, -0.88F, 1.2F);
    for (float& channel : c) {
        // Darkening takes more from the weaker channels: at tone -0.5 the strongest, 0.8, becomes
        // 0.4, but 0.4 becomes 0.17 instead of 0.2. Lightening adds one equal amount to all three,
        // which pales the colour.
        channel = tone < 0 ? channel * (1 + tone) * (1 + tone * 0.55F * (1 - channel / strongest))
                           : channel * (1 + tone * 0.8F) + tone * tone * 0.3F * strongest;
        channel = (channel + shine) * cover;
    }
    return pack(cover, c[0], c[1], c[2]);
}

/// Adds a hill of the shape's own outline, whose slope at the edge is `steepness`.
void addHill(Plane& heights, const Plane& cover, float deviation, float steepness) {
    deviation = std::max(deviation, 0.45F);
    const Plane hill = blurred(cover, deviation);
    // Under a Gaussian blur a straight edge climbs by about 0.4 / deviation per pixel, which
    // slopeAt reads as 0.8 / deviation. Times this gain, that comes to `steepness`, whatever the
    // width of the hill.
    const float gain = steepness * deviation * 1.25F;
    for (std::size_t i = 0; i < hill.values.size(); ++i) heights.values[i] += hill.values[i] * gain;
}

struct Surface {
    Plane cover;
    std::vector<float> lots;
    std::optional<Plane> texture;
};

void light(Bitmap& layer, const Finish& finish, const Surface& surface, float scale, const Rect& shape) {
    const Plane& cover = surface.cover;
    Plane heights = cover;
    std::ranges::fill(heights.values, 0.F);
    if (finish.bevel > 0) addHill(heights, cover, finish.bevel * scale / 2, finish.relief * 1.5F);
    // A blur this wide, a sixth of the shorter side, arches the whole shape; a negative `round`
    // makes a dent.
    if (finish.round != 0) addHill(heights, cover, std::min(shape.width, shape.height) * 0.17F, finish.round * 1.5F);
    const std::optional<Plane> hollow =
        finish.inset > 0 ? std::optional(blurred(cover, finish.inset * scale * 0.6F)) : std::nullopt;
    // The blurred cover is read from further up and left, so the inner shade gathers along the
    // upper left rim, as in a hole lit from there.
    const auto hollowShift = static_cast<int>(finish.inset * scale * 0.5F);

    for (int y = 0, i = 0; y < layer.height; ++y) {
        const float down = (static_cast<float>(y) - shape.y) / shape.height;
        for (int x = 0; x < layer.width; ++x, ++i) {
            if (layer.pixels[i] >> 24 == 0) continue;
            Point slope = slopeAt(heights, x, y);
            float tone = finish.fade * (0.5F - down);
            if (surface.texture) {
                // A higher scale or a coarser tile stretches the texture over more pixels and
                // flattens its slopes. These factors make up for it, so `bump` looks alike at
                // every resolution.
                slope = slope + slopeAt(*surface.texture, x, y) * (finish.bump * scale * finish.coarse);
                tone += finish.grain * surface.texture->values[i];
            }
            if (!surface.lots.empty()) tone += finish.varied * surface.lots[i];
            if (hollow)
                tone -= 1.1F * (1 - hollow->row(std::max(y - hollowShift, 0))[std::max(x - hollowShift / 2, 0)]);

            // The light comes from the upper left, in every picture of the game.
            const float flat = 1 / std::sqrt(slope.x * slope.x + slope.y * slope.y + 1);
            // Level ground scores 0.62, which is taken off so that its tone stays as it was. A
            // slope of (0, 1) faces the light and gives 1.28 * 0.71 - 0.62 = 0.29; (0, -1) gives
            // -0.65.
            const float facing = (0.42F * slope.x + 0.66F * slope.y + 0.62F) * flat - 0.62F;
            tone += facing * (facing > 0 ? 1.35F : 0.8F);
            if (finish.metal > 0) {
                const float mirrored =
                    down * 0.8F + (static_cast<float>(x) - shape.x) / shape.width * 0.2F - slope.y * flat * 0.3F;
                tone += finish.metal * (0.7F * (0.45F - mirrored) + 0.13F * std::sin(mirrored * 10 + 0.6F));
            }
            // Five squarings make the 32nd power, which would turn negative values bright, hence
            // the limit at 0. Level ground gives 0.9 to the 32nd, about 0.034, and the 0.035 taken
            // off below leaves it without shine.
            float glint = std::max(0.F, (0.233F * slope.x + 0.367F * slope.y + 0.9F) * flat);
            for (int squarings = 0; squarings < 5; ++squarings) glint *= glint;
            layer.pixels[i] =
                toned(layer.pixels[i], cover.values[i], tone, finish.gloss * std::max(0.F, glint - 0.035F));
        }
    }
}

Bitmap softened(const Bitmap& layer, float deviation) {
    const auto channel = [&](int shift) { return blurred(Plane(layer, shift), deviation).values; };
    const auto [alpha, red, green, blue] = std::array{channel(24), channel(16), channel(8), channel(0)};
    Bitmap result(layer.width, layer.height);
    for (std::size_t i = 0; i < alpha.size(); ++i) result.pixels[i] = pack(alpha[i], red[i], green[i], blue[i]);
    return result;
}

// The layer keeps its size, so it needs room around the shape for halos and shadows from the
// start; Finish::reach tells how much.
void putBeneath(Bitmap& layer, const Bitmap& beneath, Point offset, const platform::Paint& paint) {
    Bitmap result(layer.width, layer.height);
    draw(result, result.area(), beneath, Transform::translation(offset), paint);
    draw(result, result.area(), layer, {});
    layer = std::move(result);
}

}  // namespace

Finishes::Finishes(const Sources& sources) {
    for (const auto& [name, document] : sources.section("finishes")) {
        const Value definition(*document, sources.globals());
        fingerprint_ += name;
        for (const auto& [key, value] : definition.entries()) {
            // The list comes into being with its first field, so a finish without fields stays
            // unknown and parse can rely on front().
            const auto& [field, text] = definitions_[name].emplace_back(key.text(), value.text());
            fingerprint_.append(field).append(text);
            try {
                // A trial run finds unknown fields and unreadable numbers while the key is at hand
                // to report them. The errors of std::stof are logic errors too.
                Finish trial;
                setField(trial, field, text);
            } catch (const std::logic_error& error) {
                key.fail(error.what());
            }
            if (field == "texture")
                textures_[text].svg = platform::readText(sources.file(text + "-texture.svg", value));
        }
    }
    for (const auto& [name, texture] : textures_) fingerprint_ += texture.svg;
}

Finish Finishes::parse(const std::string& classes) const {
    Finish finish;
    std::istringstream words(classes);
    for (std::string word; words >> word;) {
        // Only the first dash splits the word, so "round--1" sets the first field of `round` to
        // -1. Later words override the fields of earlier ones.
        const std::size_t dash = word.find('-');
        const auto found = definitions_.find(word.substr(0, dash));
        if (found == definitions_.end()) throw std::invalid_argument("there is no finish '" + word + "'");
        for (const auto& [field, value] : found->second) setField(finish, field, value);
        if (dash != std::string::npos) setField(finish, found->second.front().first, word.substr(dash + 1));
    }
    return finish;
}

// Textures are evened out to one mean and spread, so that `grain` and `bump` mean the same for all of them.
const Plane& Finishes::heightsOf(const std::string& name) const {
    const Texture& texture = textures_.at(name);
    // The first caller renders while other threads wait; if that throws, the next call tries
    // again.
    std::call_once(texture.rendered, [&] {
        Bitmap tile(textureSide, textureSide);
        Rsvg(texture.svg, tile.area()).render(tile, {});
        auto& values = texture.heights.emplace(tile, 8).values;
        const auto count = static_cast<double>(values.size());
        const double mean = std::accumulate(values.begin(), values.end(), 0.0) / count;
        const double spread =
            std::sqrt(std::inner_product(values.begin(), values.end(), values.begin(), 0.0) / count - mean * mean);
        for (float& value : values) value = static_cast<float>((value - mean) / spread / 3);
        // The blur comes first, because seamless then replaces the outermost pixels, where the
        // blur lacked neighbours.
        texture.heights = seamless(blurred(*texture.heights, 0.5F));
    });
    return *texture.heights;
}

void Finishes::apply(const Finish& finish, Bitmap& layer, const Transform& toPixels, const Rect& shape) const {
    const float scale = std::sqrt(std::abs(toPixels.determinant()));
    const Transform toUnits = toPixels.inverse();
    // `grain`, `bump` and `gloss` are not asked for, as they do nothing alone: the first two need
    // a texture, and level ground has no glint.
    const bool lit = !finish.texture.empty() || finish.bevel > 0 || finish.round != 0 || finish.fade != 0 ||
                     finish.metal > 0 || finish.inset > 0 || finish.varied > 0 || finish.worn > 0;
    if (lit) {
        Surface surface{Plane(layer)};
        if (finish.worn > 0) {
            const Plane soft = blurred(surface.cover, finish.worn * scale);
            const Plane wear =
                textureOver(surface.cover, heightsOf(wearTexture), Transform::scaling(2.5F) * toUnits, {});
            for (std::size_t i = 0; i < soft.values.size(); ++i) {
                // With `wear` at 0 and the factor at 3, the middle of a shape, where `soft` is 1,
                // gives 0.3 * 3 + 0.5 = 1.4 and stays. A straight edge, at about 0.5, gives -0.1
                // and goes. The texture makes that border ragged.
                const float left =
                    (soft.values[i] - 0.7F + wear.values[i] * 0.16F) * std::max(3.F, finish.worn * scale * 2.5F);
                surface.cover.values[i] *= std::clamp(left + 0.5F, 0.F, 1.F);
            }
        }
        // Has to follow the wear, which can part pieces, and precede the texture, which is shifted
        // by lot.
        if (finish.varied > 0) surface.lots = lotsOfPieces(surface.cover);
        if (!finish.texture.empty()) {
            // Applied from the right: pixels to units, then the turn, then texture pixels. Going
            // through units keeps the grain's size independent of the resolution.
            const Transform toTile =
                Transform::scaling(texturePixelsPerUnit / finish.coarse) * Transform::rotation(-finish.angle) * toUnits;
            surface.texture = textureOver(surface.cover, heightsOf(finish.texture), toTile, surface.lots);
        }
        light(layer, finish, surface, scale, shape);
    }
    // The order counts from here on: glow and shadow are made from the layer with its outline, so
    // they surround that too.
    if (finish.outline > 0)
        putBeneath(layer, haloOf(layer, 0x120A08, finish.outline * scale * 0.62F, 7), {}, {.alpha = 0.92F});
    if (finish.blur > 0) layer = softened(layer, finish.blur * scale);
    if (finish.glow > 0) putBeneath(layer, softened(layer, finish.glow * scale), {}, {.shade = 1.5F});
    if (finish.shadow > 0) {
        // The shadow falls down and to the right, away from the light: a size of 10 moves it by
        // 4.5 and 8 pixels.
        const float size = finish.shadow * scale;
        putBeneath(layer, haloOf(layer, 0x05030A, size * 0.7F, 1.15F), {size * 0.45F, size * 0.8F},
                   {.alpha = finish.darkness});
    }
}

}  // namespace bake
