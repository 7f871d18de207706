#pragma once

#include "tools/art/kit/shape.hpp"

#include <string_view>

namespace vellmoor::art {

enum class Typeface {
    Label,     ///< League Spartan ExtraBold
    Heavy,     ///< League Spartan Black
    Title,     ///< Lobster Two
    Condensed, ///< Roboto Condensed Bold, as the game's live text
    Digital,   ///< Bebas Neue Bold, as the game's live numbers
};

/// Which part of a line of text lies on x = 0.
enum class Align { Left, Centre, Right };

/// How a line of text is set.
struct Type {
    /// The font size; capitals are about 0.7 of it high.
    double size = 12;
    /// Above 0, a longer line is first narrowed a little and then made smaller, to this width.
    double maxWidth = 0;
    Typeface face = Typeface::Label;
    Align align = Align::Centre;
    /// Extra space between letters, as a fraction of the size.
    double tracking = 0;
    /// Bends the line over a circle of this radius; a negative one makes it sag.
    double arch = 0;
};

/// The outlines of one line of UTF-8 text, with the middle of its capitals on y = 0. Its bounds are its
/// measure.
[[nodiscard]] Shape glyphs(std::string_view text, const Type& type);

} // namespace vellmoor::art
