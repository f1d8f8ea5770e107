/*
 * Encodes an image as an RGBA PNG in memory through libpng's simplified API.
 */
#include "bake/png.hpp"

#include <png.h>

#include <stdexcept>

namespace palmora::bake {

std::string encodePng(const Image& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width;
    png.height = image.height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST; // Row filters only hurt flat colours.

    // An upper bound for the buffer; the write sets `size` to the bytes used, hence the final
    // `resize`.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr))
        throw std::runtime_error(std::string("cannot encode a PNG: ") + png.message);
    bytes.resize(size);
    return bytes;
}

} // namespace palmora::bake
