/*
 * Turns a hand-drawn SVG file into an `Svg` that can share an image with others. `drawing` reads
 * the source, takes its view from the viewBox, and rewrites colours and ids as plain text before
 * fitting the result to size.
 */
#include "tools/art/kit/drawing.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vellmoor::art {
namespace {

struct Replacement {
    std::string from;
    std::string to;
};

/// Replaces in one pass, so that no replacement is itself replaced.
std::string replaced(const std::string& text, const std::vector<Replacement>& replacements) {
    // The first matching entry wins, and what it inserts is never looked at again, so two colours
    // can be swapped. No `from` may be empty, or the position would not advance.
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        const auto match = std::ranges::find_if(replacements, [&](const Replacement& replacement) {
            return text.compare(at, replacement.from.size(), replacement.from) == 0;
        });
        if (match == replacements.end()) {
            result += text[at++];
        } else {
            result += match->to;
            at += match->from.size();
        }
    }
    return result;
}

std::string readSource(const std::string& name) {
    const std::ifstream file(VELLMOOR_SOURCE_DIR "/tools/art/svg/" + name + ".svg");
    if (!file) {
        throw std::runtime_error("There is no drawing named " + name);
    }
    std::ostringstream text;
    // An empty file yields an empty string, which `drawing` then rejects for its lack of a
    // viewBox.
    text << file.rdbuf();
    return text.str();
}

} // namespace

Svg drawing(const std::string& name, double size, const std::vector<Recolour>& colours) {
    const std::string source = readSource(name);
    const std::string viewBox = "viewBox=\"";
    const std::size_t viewAt = source.find(viewBox);
    if (viewAt == std::string::npos) {
        throw std::runtime_error("The drawing " + name + " has no viewBox");
    }
    Point corner;
    Point extent;
    // The four numbers must be separated by blanks, as a comma would stop the reading. "0 0 64 32"
    // gives a box of 64 by 32 around 32, 16.
    std::istringstream(source.substr(viewAt + viewBox.size())) >> corner.x >> corner.y >> extent.x >>
        extent.y;
    const Box view = Box::between(corner, corner + extent);

    std::vector<Replacement> replacements;
    std::string variant = name;
    for (const auto& [from, to] : colours) {
        replacements.push_back({from.hex(), to.hex()});
        variant += from.hex() + to.hex();
    }
    // Every variant gets ids of its own, or its gradients would be those of the first one in the image.
    for (const std::string opening : {" id=\"", "url(#", "href=\"#"}) {
        // Definitions and both forms of reference get the same prefix, so they still find each
        // other. The blank before `id` spares attributes that merely end in those letters.
        replacements.push_back({opening, opening + idFor(variant)});
    }
    // Only what lies inside the root element is kept: from the end of its opening tag to the last
    // closing one.
    const std::size_t begin = source.find('>', viewAt) + 1;
    return Svg(replaced(source.substr(begin, source.rfind("</svg>") - begin), replacements), view)
        .fitted({size, size});
}

// A shade in the source that is none of these three stays as it is.
std::vector<Recolour> recolour(const Ramp& from, const Ramp& to) {
    return {{from.light, to.light}, {from.mid, to.mid}, {from.dark, to.dark}};
}

} // namespace vellmoor::art
