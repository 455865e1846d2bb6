// A module as a file: a signature, a checksum, and its tables in little-endian order.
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

}  // namespace platform
