/*
 * Renders SVG markup to pixels and measures what it covers, both through librsvg. The markup is
 * wrapped in a document whose view box maps drawing units to the output, and loaded from memory.
 * Rendering lets cairo draw into a buffer of premultiplied 32-bit values, which are then converted
 * to plain Pixels. Errors of the library become exceptions.
 */
#include "tools/art/output/raster.hpp"

#include "tools/art/kit/canvas.hpp"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace vellmoor::art {
namespace {

using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

void throwIfSet(GError* error) {
    if (error != nullptr) {
        // Copied first, because the message is freed with the error.
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error(message);
    }
}

// The view is stretched to fill the viewport even if the proportions differ. The group's id is
// what measure asks for.
Document parse(const Box& view, const std::string& markup) {
    const std::string text =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                    R"(viewBox="{} {} {} {}" preserveAspectRatio="none"><g id="all">{}</g></svg>)",
                    view.left(), view.top(), view.width, view.height, markup);
    // The stream borrows the text without copying it. That holds because the synchronous load has
    // read it all before this function returns.
    const std::unique_ptr<GInputStream, decltype(&g_object_unref)> stream(
        g_memory_input_stream_new_from_data(text.data(), static_cast<gssize>(text.size()), nullptr),
        g_object_unref);
    GError* error = nullptr;
    Document document(
        rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error),
        g_object_unref);
    throwIfSet(error);
    return document;
}

Pixel unpremultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) {
        return {};
    }
    // Divides by alpha, rounding to nearest: a stored 64 at alpha 128 gives (64 * 255 + 64) / 128
    // = 128. The cap keeps a channel that exceeds its alpha from wrapping round in eight bits.
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(
            std::min(255U, (((argb >> shift) & 0xff) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

} // namespace

Raster render(const Picture& picture) {
    const auto& [view, width, height] = picture.canvas;
    const Document document = parse(view, picture.drawing.markup());
    // Starts as zeros, a clear ground. Cairo draws straight into this memory, so it must outlive
    // the surface.
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(width) * height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, width, height, 4 * width);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    rsvg_handle_render_document(document.get(), context, &viewport, &error);
    // Both are released before the error is checked, so a throw does not leak them; destroying the
    // surface also completes its drawing before the pixels are read.
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    throwIfSet(error);

    Raster raster{width, height, std::vector<Pixel>(argb.size())};
    std::ranges::transform(argb, raster.pixels.begin(), unpremultiplied);
    return raster;
}

Box measure(const std::string& markup) {
    // A viewport of 1 by 1 over a view box of 1 by 1 gives a scale of 1, so the result is in the
    // drawing's own units. It is not limited to that square.
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(parse(Box::between({0, 0}, {1, 1}), markup).get(), "#all", &viewport,
                                       &ink, nullptr, &error);
    throwIfSet(error);
    return Box::between({ink.x, ink.y}, {ink.x + ink.width, ink.y + ink.height});
}

} // namespace vellmoor::art
