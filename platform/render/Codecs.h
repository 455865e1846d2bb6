// Pictures to and from their compressed forms. Damaged input is thrown, never trusted.
#pragma once

#include <span>

#include "platform/Bitmap.h"
#include "platform/Module.h"

namespace platform {

Bytes encodePng(const Bitmap& bitmap);
Bitmap decodePng(std::span<const std::uint8_t> file);

/// Fills in the size, colour and alpha of a module's picture. JPEG with the alpha beside it is several times
/// quicker to decode than any format that has both, and decodes to half size quicker still.
void encodePicture(const Bitmap& bitmap, int quality, Picture& picture);
/// Decodes to the given size, which is the picture's own or any other.
Bitmap decodePicture(const Picture& picture, int width, int height);

}  // namespace platform
