// A module as a file: a signature, a checksum, its tables deflated, and then its pictures and sounds as they are.
#pragma once

#include <span>
#include <stdexcept>

#include "platform/Module.h"

namespace platform {

class BadModule : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

Bytes writeModule(const Module& module);

/// Throws BadModule unless every size, index and number in the file is sound.
Module readModule(std::span<const std::uint8_t> file);

// The two halves of each of those: between a module and its sections, and between the sections and a file.
struct ModuleSections {
    Bytes tables;  ///< little-endian records
    Bytes blobs;
};
ModuleSections sectionsOf(const Module& module);
Module moduleFrom(std::span<const std::uint8_t> tables, std::span<const std::uint8_t> blobs);

}  // namespace platform
