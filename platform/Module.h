// A baked module in memory: the symbols, pictures and sounds of the shell or of one level.
// It never changes once read, and is shared by the clips made from it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

using Bytes = std::vector<std::uint8_t>;

constexpr int noIndex = -1;

/// A compressed picture. Touches are tested against its mask, so a game that is not drawn decodes nothing.
struct Picture {
    static constexpr float maskCell = 2;

    Rect area;   ///< all that it draws, shadows and glows included, in whole units
    Rect solid;  ///< the thing itself
    int width = 0;
    int height = 0;
    Bytes colour;  ///< JPEG
    Bytes alpha;   ///< deflated; empty when the picture is opaque
    Bytes mask;    ///< a bit for each cell of `area`, row by row; empty when touches pass through

    int maskColumns() const { return static_cast<int>(std::ceil(area.width / maskCell)); }
    int maskRows() const { return static_cast<int>(std::ceil(area.height / maskCell)); }
    bool covers(Point p) const;
};

struct Sound {
    double seconds = 0;
    Bytes vorbis;
};

/// Where and how a clip stands on one frame of its parent.
struct Pose {
    Point position;
    Transform shape;  ///< about the position
    float alpha = 1;
    float shade = 1;      ///< brightness; 1 leaves it as drawn
    bool present = true;  ///< an absent clip keeps its state and its box, but is neither drawn nor touched

    bool operator==(const Pose&) const = default;
};

/// One child of a symbol. It is created on reaching a frame from `first` to `last`, and discarded on leaving them.
struct Layer {
    std::string name;
    int symbol = 0;  ///< always an earlier symbol than the one that holds the layer
    int first = 1;
    int last = 1;
    std::vector<Pose> poses;  ///< from frame `first` on; the last one holds

    bool operator==(const Layer&) const = default;
    const Pose& poseAt(int frame) const;
};

enum class Blend : std::uint8_t {
    normal,
    add,
    light,  ///< multiplies what lies beneath; mid grey leaves it alone
};

enum class Playback : std::uint8_t {
    still,
    follow,  ///< always shows the frame that its parent shows
    once,
    loop,
};

/// What a drawing claims to tell the player: `faces` of the puzzle `puzzle`, from its place `first` on.
struct Clue {
    std::string puzzle;
    int first = 1;
    std::vector<int> faces;

    bool operator==(const Clue&) const = default;
};

struct Symbol {
    int frames = 1;
    std::map<std::string, int> labels;
    std::vector<Layer> layers;  ///< bottom first
    Playback playback = Playback::still;

    int picture = noIndex;
    Blend blend = Blend::normal;
    Rect touchArea;  ///< takes touches without drawing anything
    Rect window;     ///< unless empty, nothing outside it is drawn or touched

    std::vector<int> digits;  ///< a text field's ten pictures
    float digitWidth = 0;

    bool passive = false;   ///< lets touches through, as scenery and mirrors do
    bool oneSided = false;  ///< not drawn when seen from behind
    bool button = false;    ///< brightens under the pointer and dims while pressed
    std::vector<Clue> clues;

    bool operator==(const Symbol&) const = default;
};

struct Module {
    std::vector<Picture> pictures;
    std::vector<Symbol> symbols;  ///< the last is the module's top clip
    std::map<std::string, Sound> sounds;
};

}  // namespace platform
