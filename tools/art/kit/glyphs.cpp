/*
 * Turns a line of text into one vector shape, so that an image needs no font to show it.
 * fontconfig finds the font file, and HarfBuzz chooses and places the glyphs and hands their
 * outlines to `record`, which collects them as segments. `glyphs` then measures these in font
 * units, scales, flips and perhaps bends them, and writes them out as path data.
 */
#include "tools/art/kit/glyphs.hpp"

#include "tools/art/output/owned.hpp"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace vellmoor::art {
namespace {

/// Fonts are scaled to this many units an em.
constexpr int em = 1000;
/// A line too long for its room is narrowed to no less than this before it shrinks.
constexpr double narrowest = 0.88;

using Font = std::shared_ptr<hb_font_t>;

/// One command of an outline, in font units with y upwards.
struct Segment {
    char command = 'Z';
    std::vector<Point> points;
};

/// A line's outline while HarfBuzz traces it.
struct Tracing {
    Point pen;
    std::vector<Segment> segments;
};

Font loadFont(const char* family, const char* style) {
    const Owned<FcPattern> wanted(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_STYLE, FcTypeString, style, nullptr),
        FcPatternDestroy);
    // Listing returns only fonts that match the request, whereas fontconfig's matching would
    // quietly offer the nearest substitute.
    const Owned<FcFontSet> found(FcFontList(nullptr, wanted.get(), nullptr), FcFontSetDestroy);
    FcChar8* file = nullptr;
    if (found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
        throw std::runtime_error(fmt::format("The font {} {} is not installed", family, style));
    }
    hb_blob_t* blob = hb_blob_create_from_file(reinterpret_cast<const char*>(file));
    hb_face_t* face = hb_face_create(blob, 0);
    Font font(hb_font_create(face), hb_font_destroy);
    // The font holds a reference to its face, and the face to its blob, so both can be released
    // here and live as long as the font.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    hb_font_set_scale(font.get(), em, em);
    return font;
}

hb_font_t* fontOf(Typeface face) {
    // The order must be that of `Typeface`, whose value is the index. All five load on the first
    // call, so one missing font stops text in any face; the next call tries again.
    static const std::array fonts{loadFont("League Spartan", "ExtraBold"),
                                  loadFont("League Spartan", "Black"), loadFont("Lobster Two", "Bold Italic"),
                                  loadFont("Roboto Condensed", "Bold"), loadFont("Bebas Neue", "Bold")};
    return fonts.at(static_cast<std::size_t>(face)).get();
}

/// A HarfBuzz drawing callback: `coordinates` are x, y pairs followed by an unused pointer.
template <char command, typename... Floats>
void record(hb_draw_funcs_t* /*functions*/, void* data, hb_draw_state_t* /*state*/, Floats... coordinates,
            void* /*user*/) {
    auto& tracing = *static_cast<Tracing*>(data);
    const std::vector<float> values{coordinates...};
    Segment& segment = tracing.segments.emplace_back(Segment{.command = command});
    for (std::size_t i = 0; i < values.size(); i += 2) {
        // HarfBuzz gives coordinates relative to each glyph's own origin, so the pen moves them to
        // their place in the line. A curve brings three points, the last being its end; closing a
        // path brings none.
        segment.points.push_back(tracing.pen + Point{values[i], values[i + 1]});
    }
}

std::vector<Segment> trace(std::string_view text, hb_font_t* font, double tracking) {
    const Owned<hb_draw_funcs_t> functions(hb_draw_funcs_create(), hb_draw_funcs_destroy);
    hb_draw_funcs_set_move_to_func(functions.get(), record<'M', float, float>, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(functions.get(), record<'L', float, float>, nullptr, nullptr);
    // No callback is set for quadratic curves, because HarfBuzz then passes them on as cubic ones.
    hb_draw_funcs_set_cubic_to_func(functions.get(), record<'C', float, float, float, float, float, float>,
                                    nullptr, nullptr);
    hb_draw_funcs_set_close_path_func(functions.get(), record<'Z'>, nullptr, nullptr);

    const Owned<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    // Shaping needs a script, direction and language, which are taken from the text itself.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(font, buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    Tracing tracing;
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds a glyph index, and 0 is the glyph for a missing
        // character.
        if (infos[i].codepoint == 0) {
            throw std::runtime_error(fmt::format("The font lacks a character of \"{}\"", text));
        }
        hb_font_get_glyph_shape(font, infos[i].codepoint, functions.get(), &tracing);
        // The space after the last letter moves only the pen and leaves the measured outline
        // alone.
        tracing.pen.x += positions[i].x_advance + tracking * em;
    }
    return tracing.segments;
}

Box boundsOf(const std::vector<Segment>& segments) {
    std::vector<Point> points;
    for (const Segment& segment : segments) {
        if (!segment.points.empty()) {
            // Only the end of each segment counts: control points can lie off the outline and
            // would make the box too large.
            points.push_back(segment.points.back());
        }
    }
    return Box::around(points);
}

} // namespace

Shape glyphs(std::string_view text, const Type& type) {
    hb_font_t* font = fontOf(type.face);
    std::vector<Segment> segments = trace(text, font, type.tracking);
    const Box extent = boundsOf(segments);
    // `align` becomes 0, 0.5 or 1 of the width. The height comes from an H rather than the text,
    // so lines with and without descenders sit on the same level.
    const Point origin{extent.at({0.5 * static_cast<int>(type.align), 0}).x,
                       boundsOf(trace("H", font, 0)).centre.y};

    const double natural = type.size / em;
    // A line of blanks has width 0, and the quotient is then infinite, so the natural scale wins.
    const double across = type.maxWidth > 0 ? std::min(natural, type.maxWidth / extent.width) : natural;
    const double up = std::min(natural, across / narrowest);

    std::string data;
    for (Segment& segment : segments) {
        data += segment.command;
        for (Point& point : segment.points) {
            // Points are changed in place, so that the bounds returned below are those of the
            // finished line. Subtracting from the origin's y turns the font's upward axis
            // downwards.
            point = {(point.x - origin.x) * across, (origin.y - point.y) * up};
            if (type.arch != 0) {
                // Bending comes after scaling, so the radius is in final units and `maxWidth`
                // limits the line as it was before bending.
                point = bent(point, type.arch);
            }
            data += fmt::format("{:.2f} {:.2f} ", point.x, point.y);
        }
    }
    return {data, boundsOf(segments)};
}

} // namespace vellmoor::art
