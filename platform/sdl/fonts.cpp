#include "platform/sdl/fonts.hpp"

#include "platform/render/pixel_ops.hpp"
#include "platform/sdl/surface.hpp"

#include <SDL_ttf.h>

#include <cmath>

namespace vellmoor {
namespace {

/// In font sizes.
constexpr double lineHeight = 1.2;
/// Large enough for whole pixels to be a fine measure.
constexpr int measuringSize = 256;
/// A counting balance makes new strings without end.
constexpr std::size_t maxMeasured = 2000;

const char* fileName(Font font) {
    return font == Font::Digital ? "BebasNeue-Bold.otf" : "RobotoCondensed-Bold.ttf";
}

// Starts with one line, so an empty text still has one, and a text that ends in a newline has an
// empty last line.
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

} // namespace

/// One font in one size.
class Fonts::Face {
public:
    // A file that does not open leaves `font_` null, and the other methods then fall back to a
    // guessed width and a bar.
    Face(const std::filesystem::path& file, int size) : font_(TTF_OpenFont(file.c_str(), size)), size_(size) {
        if (font_) {
            TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
            // The top of the H above the baseline, by which `draw` centres a line.
            TTF_GlyphMetrics(font_.get(), 'H', nullptr, nullptr, nullptr, &capHeight_, nullptr);
        }
    }

    [[nodiscard]] bool isLoaded() const { return static_cast<bool>(font_); }

    [[nodiscard]] int width(const std::string& line) const {
        // The guess without a font is half the size for each byte: 4 bytes at size 20 give 40.
        int width = static_cast<int>(line.size()) * size_ / 2;
        if (font_) {
            TTF_SizeUTF8(font_.get(), line.c_str(), &width, nullptr);
        }
        return width;
    }

    [[nodiscard]] int widest(const std::vector<std::string>& lines) const {
        int widest = 0;
        for (const std::string& line : lines) {
            widest = std::max(widest, width(line));
        }
        return widest;
    }

    /// Draws the line across the middle of the bitmap, its capitals centred on row `middle`.
    void draw(Bitmap& bitmap, const std::string& line, int middle, Pixel color) const {
        if (!font_) {
            const int length = width(line);
            // At size 20 and `middle` 12, the bar fills rows 7 to 16.
            for (int y = middle - size_ / 4; y < middle + size_ / 4; ++y) {
                fillRow(bitmap.row(y) + (bitmap.width() - length) / 2, color, length);
            }
            return;
        }
        // With these two colours, a pixel's palette index is its coverage.
        const Surface glyphs(
            TTF_RenderUTF8_Shaded(font_.get(), line.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
        // SDL_ttf may make no surface for an empty line, which then simply stays blank.
        if (!glyphs) {
            return;
        }
        const int left = (bitmap.width() - glyphs->w) / 2;
        // Puts the baseline half a capital's height below `middle`. With `middle` 12, a capital
        // height of 14 and an ascent of 18, `top` is 1 and the baseline 19, so capitals reach from
        // 5 to 19.
        const int top = middle + capHeight_ / 2 - TTF_FontAscent(font_.get());
        // A font's own height can exceed the line height, so the glyphs are clipped to the bitmap.
        const PixelBox box = PixelBox{0, 0, glyphs->w, glyphs->h}.movedBy(left, top) &
                             PixelBox{0, 0, bitmap.width(), bitmap.height()};
        for (int y = box.top; y < box.bottom; ++y) {
            const auto* coverages =
                static_cast<const std::uint8_t*>(glyphs->pixels) + (y - top) * glyphs->pitch;
            for (int x = box.left; x < box.right; ++x) {
                if (const Weight coverage = coverages[x - left]; coverage > 0) {
                    bitmap.row(y)[x] = weighted(color, coverage + 1);
                }
            }
        }
    }

private:
    SdlHandle<TTF_Font, TTF_CloseFont> font_;
    int size_;
    int capHeight_ = 0;
};

Fonts::Fonts(std::filesystem::path folder, MissingFiles& missing)
    : folder_(std::move(folder)), missing_(missing) {
    TTF_Init();
}

Fonts::~Fonts() {
    // TTF_CloseFont has to run before TTF_Quit; left to the member's own destruction, the faces
    // would close after it.
    faces_.clear();
    TTF_Quit();
}

Fonts::Face& Fonts::face(Font font, int fontSize) {
    // A face that failed to load is kept as well, so its file is not tried again at this size.
    std::unique_ptr<Face>& face = faces_[{font, fontSize}];
    if (!face) {
        face = std::make_unique<Face>(folder_ / fileName(font), fontSize);
        if (!face->isLoaded()) {
            missing_.add(fileName(font));
        }
    }
    return *face;
}

Size Fonts::measure(std::string_view text, Font font) {
    if (measured_.size() > maxMeasured) {
        measured_.clear();
    }
    const auto [entry, isNew] = measured_.try_emplace({font, std::string(text)});
    if (isNew) {
        const std::vector<std::string> lines = splitLines(text);
        // Two lines, the wider one 640 pixels at size 256, give 2.5 by 2.4.
        entry->second = {static_cast<double>(face(font, measuringSize).widest(lines)) / measuringSize,
                         lineHeight * static_cast<double>(lines.size())};
    }
    return entry->second;
}

Bitmap Fonts::draw(std::string_view text, Font font, int fontSize, Pixel color) {
    const Face& sized = face(font, fontSize);
    const std::vector<std::string> lines = splitLines(text);
    // Rounds each position from the exact product, so errors do not add up: at size 21, three
    // lines take 76 rows (75.6), not three times 25.
    const auto rowAt = [&](double line) {
        return static_cast<int>(std::lround(line * lineHeight * fontSize));
    };
    Bitmap bitmap(sized.widest(lines), rowAt(static_cast<double>(lines.size())));
    for (int i = 0; i < std::ssize(lines); ++i) {
        sized.draw(bitmap, lines[i], rowAt(i + 0.5), color);
    }
    return bitmap;
}

} // namespace vellmoor
