/*
 * Turns a Module into file bytes and back by way of two sections: tables of small records, and
 * blobs of data that is compressed already. The fields overloads list the parts of a record once,
 * and Writer and Reader walk the same lists, so reading follows the order of writing. writeModule
 * deflates the tables, puts the header before them and stamps the checksum last. readModule checks
 * signature, checksum and size before it inflates, then leaves the decoding to moduleFrom, which
 * validates the finished module. A failed check throws BadModule through require.
 */
#include "platform/ModuleFormat.h"

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstring>

namespace platform {
namespace {

using ByteSpan = std::span<const std::uint8_t>;

// Numbers are copied to and from the file as they lie in memory, so the little-endian layout of
// the file holds only on a machine of that byte order.
static_assert(std::endian::native == std::endian::little);

constexpr std::uint32_t signature = 0x32'51'58'54;  // "TXQ2"
// The signature and the checksum, four bytes each. The checksum covers what comes after them.
constexpr std::size_t headerSize = 8;
constexpr std::uint32_t maxTables = 64 << 20;
constexpr int maxPictureSide = 4096;
constexpr int maxFrames = 10'000;
constexpr int maxDepth = 64;
constexpr std::size_t maxClips = 200'000;
constexpr double maxMagnitude = 1e6;

void require(bool holds, const char* fault) {
    if (!holds) throw BadModule(fault);
}

// Lets one overload take a const record from Writer and a mutable one from Reader.
template <class T, class Plain>
concept MaybeConst = std::same_as<std::remove_const_t<T>, Plain>;

/// Bytes that are compressed already, and so are kept out of the tables.
template <class T>
struct Blob {
    // A reference, so that Reader fills the record's own bytes. Its constness follows the
    // record's, which is how Writer gets Blob<const Bytes> and Reader Blob<Bytes>.
    T& bytes;
};
template <class T>
Blob(T&) -> Blob<T>;

// One list of fields for each record serves both the writer and the reader.
void fields(auto& io, MaybeConst<Point> auto& v) {
    io(v.x, v.y);
}
void fields(auto& io, MaybeConst<Rect> auto& v) {
    io(v.x, v.y, v.width, v.height);
}
void fields(auto& io, MaybeConst<Transform> auto& v) {
    for (auto& value : v.m) io(value);
}
void fields(auto& io, MaybeConst<Picture> auto& v) {
    // The order here is the file layout, as in the other lists: moving or adding a field makes
    // files already written unreadable. The mask is not wrapped in a Blob, so it is deflated with
    // the tables.
    io(v.area, v.solid, v.width, v.height, Blob{v.colour}, Blob{v.alpha}, v.mask);
}
void fields(auto& io, MaybeConst<Sound> auto& v) {
    io(v.seconds, Blob{v.vorbis});
}
void fields(auto& io, MaybeConst<Pose> auto& v) {
    io(v.position, v.shape, v.alpha, v.shade, v.present);
}
void fields(auto& io, MaybeConst<Layer> auto& v) {
    io(v.name, v.symbol, v.first, v.last, v.poses);
}
void fields(auto& io, MaybeConst<Clue> auto& v) {
    io(v.puzzle, v.first, v.faces);
}
void fields(auto& io, MaybeConst<Symbol> auto& v) {
    io(v.frames, v.labels, v.layers, v.playback, v.picture, v.blend, v.touchArea, v.window, v.digits, v.digitWidth,
       v.passive, v.oneSided, v.button, v.clues);
}
void fields(auto& io, MaybeConst<Module> auto& v) {
    io(v.pictures, v.symbols, v.sounds);
}

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

template <class T>
concept ByteString = std::same_as<T, std::string> || std::same_as<T, Bytes>;

template <class T>
concept Table = requires {
    typename T::mapped_type;
};

class Writer {
public:
    // The comma fold runs from left to right, so values land in the order in which fields names
    // them.
    void operator()(const auto&... values) { (put(values), ...); }

    ModuleSections sections;

private:
    // The size goes to the tables and the contents to the blobs. Being no template, this overload
    // wins over the general put below.
    void put(Blob<const Bytes> blob) {
        put(static_cast<std::uint32_t>(blob.bytes.size()));
        sections.blobs.insert(sections.blobs.end(), blob.bytes.begin(), blob.bytes.end());
    }

    void append(const void* data, std::size_t size) {
        const auto* first = static_cast<const std::uint8_t*>(data);
        std::copy_n(first, size, std::back_inserter(sections.tables));
    }

    template <class T>
    void put(const T& value) {
        // The order of these tests matters. Strings, byte vectors and maps are ranges too, so they
        // share the 32-bit count and are told apart inside that branch. What is neither a scalar
        // nor a range must have a fields overload.
        if constexpr (Scalar<T>) {
            append(&value, sizeof value);
        } else if constexpr (std::ranges::range<T>) {
            put(static_cast<std::uint32_t>(value.size()));
            if constexpr (ByteString<T>) {
                append(value.data(), value.size());
            } else if constexpr (Table<T>) {
                for (const auto& [key, entry] : value) (*this)(key, entry);
            } else {
                for (const auto& element : value) put(element);
            }
        } else {
            fields(*this, value);
        }
    }
};

class Reader {
public:
    Reader(ByteSpan tables, ByteSpan blobs) : rest_(tables), blobs_(blobs) {}

    // Inside the call a temporary Blob has a name and so is an lvalue, which lets it bind to the
    // reference that get takes.
    void operator()(auto&&... values) { (get(values), ...); }
    bool atEnd() const { return rest_.empty() && blobs_.empty(); }
    ByteSpan rest() const { return rest_; }

private:
    ByteSpan take(std::size_t size) { return takeFrom(rest_, size); }

    static ByteSpan takeFrom(ByteSpan& source, std::size_t size) {
        // This has to come before the slicing, since asking a span for more than it holds is
        // undefined.
        require(size <= source.size(), "it ends too early");
        const ByteSpan taken = source.first(size);
        source = source.subspan(size);
        return taken;
    }

    void get(Blob<Bytes>& blob) {
        std::uint32_t size = 0;
        get(size);
        // Nothing in the tables says where a blob starts. Its place follows from the sizes read
        // before it, so blobs must be taken in the order in which they were written.
        const ByteSpan bytes = takeFrom(blobs_, size);
        blob.bytes.assign(bytes.begin(), bytes.end());
    }

    // Any byte but zero reads as true. Copying a byte such as 2 straight into a bool would be
    // undefined behaviour.
    void get(bool& value) { value = take(1)[0] != 0; }

    template <class T>
    void get(T& value) {
        if constexpr (Scalar<T>) {
            std::memcpy(&value, take(sizeof value).data(), sizeof value);
            // Written so that a value which is not a number fails as well, because its comparison
            // is false. Later checks can then compare floats without thinking of that case.
            if constexpr (std::floating_point<T>) require(std::abs(value) < maxMagnitude, "a number is out of range");
        } else if constexpr (std::ranges::range<T>) {
            std::uint32_t count = 0;
            get(count);
            getElements(value, count);
        } else {
            fields(*this, value);
        }
    }

    // Collections grow as they are read, so a false count cannot claim more memory than the file can fill.
    template <class T>
    void getElements(T& collection, std::uint32_t count) {
        if constexpr (ByteString<T>) {
            const auto bytes = take(count);
            collection.assign(bytes.begin(), bytes.end());
        } else if constexpr (Table<T>) {
            for (std::string key; count > 0; --count) {
                get(key);
                get(collection[key]);
            }
        } else {
            for (; count > 0; --count) get(collection.emplace_back());
        }
    }

    ByteSpan rest_;
    ByteSpan blobs_;
};

bool within(double value, double low, double high) {
    return value >= low && value <= high;
}

void validate(const Picture& picture) {
    for (const float side : {picture.area.width, picture.area.height}) {
        require(within(side, 1, maxPictureSide), "a picture has an impossible area");
    }
    for (const int side : {picture.width, picture.height}) {
        require(within(side, 1, maxPictureSide), "a picture has an impossible size");
    }
    // An area of 5 by 3 units has 3 columns and 2 rows, so 6 cells in 1 byte. Picture::covers
    // indexes the mask without a check of its own and relies on this size.
    const auto cells = static_cast<std::size_t>(picture.maskColumns()) * picture.maskRows();
    require(picture.mask.empty() || picture.mask.size() == (cells + 7) / 8, "a picture's mask has the wrong size");
}

void validate(const Symbol& symbol, int index, int pictures) {
    require(within(symbol.frames, 1, maxFrames), "a symbol has an impossible length");
    // Enums are read as raw bytes, so any value up to 255 can turn up. They are unsigned, and an
    // upper bound is enough.
    require(symbol.playback <= Playback::loop && symbol.blend <= Blend::light, "a symbol has an unknown mode");
    require(within(symbol.picture, noIndex, pictures - 1), "a symbol names a missing picture");
    require(symbol.digits.empty() || symbol.digits.size() == 10, "a text field lacks digits");
    for (const int digit : symbol.digits) require(within(digit, 0, pictures - 1), "a digit names a missing picture");
    for (const auto& [label, frame] : symbol.labels) require(within(frame, 1, symbol.frames), "a label has no frame");
    for (const Layer& layer : symbol.layers) {
        // A layer may refer only to symbols before its own, which rules out cycles. For the first
        // symbol the range is 0 to -1, so it can have no layers.
        require(within(layer.symbol, 0, index - 1), "a layer names a missing symbol");
        // Layer::poseAt clamps to the last pose, and so needs at least one.
        require(within(layer.first, 1, layer.last) && !layer.poses.empty(), "a layer has no frames");
    }
}

void validate(const Module& module) {
    require(!module.symbols.empty(), "it has no top clip");
    for (const Picture& picture : module.pictures) validate(picture);
    for (const auto& [name, sound] : module.sounds) require(sound.seconds > 0, "a sound has no length");

    // What one instance of a symbol unfolds into, itself included.
    struct Extent {
        std::size_t clips = 1;
        int depth = 1;
    };
    std::vector<Extent> extents;
    for (const Symbol& symbol : module.symbols) {
        validate(symbol, static_cast<int>(extents.size()), static_cast<int>(module.pictures.size()));
        Extent extent;
        for (const Layer& layer : symbol.layers) {
            // The layer's symbol was checked just above to be an earlier one, so its extent is
            // known. If symbol 0 has no layers and symbol 1 holds it twice, symbol 1 counts 1 + 1
            // + 1 = 3 clips at depth 2. Sharing can make such totals double with each level, so a
            // small file could ask for a huge tree.
            extent.clips += extents[layer.symbol].clips;
            extent.depth = std::max(extent.depth, extents[layer.symbol].depth + 1);
        }
        require(extent.clips <= maxClips && extent.depth <= maxDepth, "its symbols nest beyond reason");
        extents.push_back(extent);
    }
}

// The file must hold at least the header, or the subtraction wraps round. readModule makes sure of
// that by reading both header fields first.
std::uint32_t checksum(ByteSpan file) {
    return crc32_z(0, file.data() + headerSize, file.size() - headerSize);
}

}  // namespace

ModuleSections sectionsOf(const Module& module) {
    Writer writer;
    writer(module);
    // A member is not moved out of a local by itself, so without std::move both sections would be
    // copied.
    return std::move(writer.sections);
}

Module moduleFrom(ByteSpan tables, ByteSpan blobs) {
    Reader reader(tables, blobs);
    Module module;
    reader(module);
    // Both sections must be used up. Bytes left over mean that the records and the data do not
    // match.
    require(reader.atEnd(), "it goes on after its end");
    validate(module);
    return module;
}

Bytes writeModule(const Module& module) {
    const auto [tables, blobs] = sectionsOf(module);
    // The most that the deflated tables can take. compress then sets size to what it used, and the
    // buffer is cut to that.
    uLongf size = compressBound(tables.size());
    Bytes deflated(size);
    require(compress(deflated.data(), &size, tables.data(), tables.size()) == Z_OK, "its tables cannot be deflated");
    deflated.resize(size);

    Writer header;
    // The zero holds the place of the checksum, which can be worked out only once the blobs are
    // in. The size of the inflated tables comes next, then the deflated bytes behind their own
    // count.
    header(signature, std::uint32_t{}, static_cast<std::uint32_t>(tables.size()), deflated);
    Bytes file = std::move(header.sections.tables);
    file.insert(file.end(), blobs.begin(), blobs.end());
    const std::uint32_t sum = checksum(file);
    std::memcpy(file.data() + sizeof signature, &sum, sizeof sum);
    return file;
}

Module readModule(ByteSpan file) {
    Reader header(file, {});
    std::uint32_t mark = 0;
    std::uint32_t sum = 0;
    std::uint32_t tablesSize = 0;
    Bytes deflated;
    header(mark, sum);
    require(mark == signature, "it is not a module");
    require(sum == checksum(file), "its checksum is wrong");
    header(tablesSize, deflated);
    // Tested before the buffer is allocated, so a false size cannot claim more than 64 MiB.
    require(tablesSize <= maxTables, "its tables are beyond reason");

    Bytes tables(tablesSize);
    uLongf size = tables.size();
    require(uncompress(tables.data(), &size, deflated.data(), deflated.size()) == Z_OK && size == tables.size(),
            "its tables are damaged");
    // What the header reader has not taken is the blobs, which run to the end of the file.
    return moduleFrom(tables, header.rest());
}

}  // namespace platform
