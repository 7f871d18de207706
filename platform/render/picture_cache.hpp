#pragma once

#include "platform/render/picture.hpp"
#include "platform/render/pixel_source.hpp"

#include <functional>
#include <unordered_map>
#include <variant>

namespace vellmoor {

/// Keeps decoded images, drawn texts and their scaled copies, and forgets what was used longest ago once
/// they outgrow a budget.
///
/// A getter gives null for what would take long to make, and notes the wish. `makeWanted` then makes all
/// that a frame lacks at once, on every core. What a getter gives is good until `endFrame`.
class PictureCache {
public:
    /// A picture and the name under which it and its copies are kept.
    struct Original {
        std::string key;
        const Picture* picture = nullptr;
    };

    explicit PictureCache(PixelSource& source) : source_(source) {}

    [[nodiscard]] Original image(const ImageFile& file);
    [[nodiscard]] Original text(const std::string& string, Font font, int fontSize, Pixel color);
    /// The part `frame` of the original, in this size.
    [[nodiscard]] const Picture* scaled(const Original& original, const PixelBox& frame, int width,
                                        int height);
    [[nodiscard]] const Texture* texture(const Original& original, const PixelBox& frame, int shrink);

    /// False when nothing was wanted.
    bool makeWanted();
    /// Frees what this frame did not use, the oldest first, until the rest fits into `budget` bytes.
    void endFrame(std::size_t budget);

private:
    /// Empty until it is made.
    using Content = std::variant<std::monostate, Picture, Texture>;

    struct Entry {
        Content content;
        std::size_t bytes = 0;
        std::int64_t lastUse = 0;
    };

    struct Wish {
        std::string key;
        std::function<Content()> make;
        /// Who is to blame when nothing comes of it.
        ImageFile file;
    };

    template <typename Make>
    const Content& find(const std::string& key, bool isQuick, Make make, const ImageFile& file = {});
    void store(Entry& entry, Content content);

    PixelSource& source_;
    std::unordered_map<std::string, Entry> entries_;
    std::vector<Wish> wishes_;
    std::size_t bytes_ = 0;
    std::int64_t frame_ = 0;
};

} // namespace vellmoor
