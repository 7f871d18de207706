/*
 * Turns a raster into the bytes of a PNG or JPEG file, wholly in memory. A PNG is first reduced to
 * a palette by libimagequant; if that cannot reach the least quality, the full RGBA pixels are
 * written instead. Both kinds of PNG go through one writer and differ only in format, pixel data
 * and colour map. JPEG has a path of its own through libjpeg, which ignores alpha.
 */
#include "tools/art/output/encoding.hpp"

#include "tools/art/output/owned.hpp"

#include <cstdio> // jpeglib.h uses FILE without including it.

#include <jpeglib.h>
#include <libimagequant.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>

// libimagequant's own threads would sum in an order that varies, and the palette with it.
extern "C" void omp_set_num_threads(int count);

namespace vellmoor::art {
namespace {

/// On libimagequant's scale of 0 to 100. Below it, the grain of the dither is noticeable.
constexpr int leastPaletteQuality = 72;
constexpr int jpegQuality = 90;

// One index per pixel, row by row, into a palette of at most 256 entries.
struct Indexed {
    std::vector<Pixel> palette;
    std::vector<std::uint8_t> indices;
};

/// Averaging leaves palette entries all but clear or all but opaque; the game draws true ones faster.
std::uint8_t snapped(std::uint8_t alpha) {
    if (alpha <= 1) {
        return 0;
    }
    return alpha >= 250 ? 255 : alpha;
}

std::optional<Indexed> quantise(const Raster& raster) {
    // OpenMP keeps this setting per calling thread, so it is made on every call: the encoder runs
    // on several workers.
    omp_set_num_threads(1);
    const Owned<liq_attr> options(liq_attr_create(), liq_attr_destroy);
    liq_set_quality(options.get(), leastPaletteQuality, 100);
    const Owned<liq_image> image(
        liq_image_create_rgba(options.get(), raster.pixels.data(), raster.width, raster.height, 0),
        liq_image_destroy);
    liq_result* found = nullptr;
    // Falling short of the least quality is reported as an error here, not as a poor result. It
    // gives nullopt, which encodePng takes as the sign to keep full colour.
    if (liq_image_quantize(image.get(), options.get(), &found) != LIQ_OK) {
        return std::nullopt;
    }
    const Owned<liq_result> result(found, liq_result_destroy);
    Indexed indexed{.indices = std::vector<std::uint8_t>(raster.pixels.size())};
    liq_set_dithering_level(result.get(), 1);
    liq_write_remapped_image(result.get(), image.get(), indexed.indices.data(), indexed.indices.size());
    // Read after remapping, which may still refine the palette. The pointer belongs to the result,
    // so the entries are copied out before that is freed.
    const liq_palette* palette = liq_get_palette(result.get());
    for (unsigned i = 0; i < palette->count; ++i) {
        const liq_color entry = palette->entries[i];
        indexed.palette.push_back({entry.r, entry.g, entry.b, snapped(entry.a)});
    }
    return indexed;
}

// The image is taken by value because libpng writes its message and state into it. A null palette
// goes with a format without a colour map.
std::string writePng(png_image image, const void* pixels, const void* palette) {
    // An upper bound for the buffer; the write replaces it with the true length, to which the
    // string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, 0, palette) == 0) {
        throw std::runtime_error(image.message);
    }
    bytes.resize(size);
    return bytes;
}

} // namespace

std::string encodePng(const Raster& raster) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(raster.width),
                    .height = static_cast<png_uint_32>(raster.height),
                    .format = PNG_FORMAT_RGBA};
    const std::optional<Indexed> indexed = quantise(raster);
    if (!indexed) {
        return writePng(image, raster.pixels.data(), nullptr);
    }
    image.format = PNG_FORMAT_RGBA_COLORMAP;
    image.colormap_entries = indexed->palette.size();
    return writePng(image, indexed->indices.data(), indexed->palette.data());
}

std::string encodeJpeg(const Raster& raster) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = raster.width;
    jpeg.image_height = raster.height;
    jpeg.input_components = 4;
    // Four bytes per pixel with the last one skipped, which matches Pixel. Transparency is
    // dropped, not blended: a clear pixel, all zero after render, comes out black.
    jpeg.in_color_space = JCS_EXT_RGBX;
    // The defaults depend on the colour space set above and would overwrite the settings below, so
    // the call has to stay between them.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, jpegQuality, TRUE);
    // Colour at full resolution, or gold lettering bleeds into its ground.
    jpeg.comp_info[0].h_samp_factor = 1;
    jpeg.comp_info[0].v_samp_factor = 1;
    jpeg.optimize_coding = TRUE;
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<Pixel> row(raster.width);
    while (jpeg.next_scanline < jpeg.image_height) {
        // libjpeg wants a pointer to mutable samples, and the raster is const, so each row goes
        // through a copy. Writing a row advances next_scanline, which ends the loop.
        std::copy_n(&raster.pixels[jpeg.next_scanline * row.size()], row.size(), row.begin());
        auto* samples = reinterpret_cast<JSAMPROW>(row.data());
        jpeg_write_scanlines(&jpeg, &samples, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string bytes(buffer, buffer + size);
    // jpeg_mem_dest allocated the buffer with malloc and leaves it to the caller, even after the
    // compressor is destroyed.
    std::free(buffer);
    return bytes;
}

} // namespace vellmoor::art
