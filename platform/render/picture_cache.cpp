/*
 * Keeps decoded images, drawn texts and copies of both under string keys, and makes the expensive
 * ones in bulk. A first request either makes its content on the spot or leaves an empty entry and
 * a wish; the caller then gets null until `makeWanted` has worked through the wishes on several
 * threads. Requests mark their entry with the current frame, and `endFrame` uses that to drop the
 * longest unused ones when the budget is exceeded.
 */
#include "platform/render/picture_cache.hpp"

#include <fmt/compile.h>

#include <atomic>
#include <future>
#include <thread>

namespace vellmoor {
namespace {

/// A copy of fewer pixels is made in less time than it takes to share the work out.
constexpr int quickPixelCount = 256 * 256;
/// Each worker holds a few full-size bitmaps at a time, so their number bounds the peak of memory.
constexpr unsigned maxWorkers = 6;

void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            work(i);
        }
    };
    // The calling thread is a worker too, so the loop below starts at 1, and the work gets done
    // even where `hardware_concurrency` returns 0.
    const std::size_t workers =
        std::min<std::size_t>({count, std::thread::hardware_concurrency(), maxWorkers});
    // Declared after `next` and `drain`: should `drain` throw on this thread, the futures wait for
    // theirs before those two go away.
    std::vector<std::future<void>> others;
    for (std::size_t i = 1; i < workers; ++i) {
        others.push_back(std::async(std::launch::async, drain));
    }
    drain();
    for (auto& other : others) {
        other.get();
    }
}

// The original's key comes last because names and texts may hold spaces or commas. Copies begin
// with a number and originals with a word, so the two cannot clash.
std::string copyKey(const std::string& original, const PixelBox& frame, int width, int height) {
    return fmt::format(FMT_COMPILE("{},{},{},{} {}x{} {}"), frame.left, frame.top, frame.right, frame.bottom,
                       width, height, original);
}

} // namespace

// An entry that is still empty is no longer new, so asking again before `makeWanted` adds no
// second wish.
template <typename Make>
const PictureCache::Content& PictureCache::find(const std::string& key, bool isQuick, Make make,
                                                const ImageFile& file) {
    const auto [found, isNew] = entries_.try_emplace(key);
    Entry& entry = found->second;
    entry.lastUse = frame_;
    if (isNew && isQuick) {
        store(entry, make());
    } else if (isNew) {
        wishes_.push_back({key, make, file});
    }
    return entry.content;
}

void PictureCache::store(Entry& entry, Content content) {
    entry.content = std::move(content);
    entry.bytes = sizeof(Entry);
    if (const auto* picture = std::get_if<Picture>(&entry.content)) {
        entry.bytes += picture->bytes();
    } else if (const auto* texture = std::get_if<Texture>(&entry.content)) {
        entry.bytes += texture->bytes();
    }
    bytes_ += entry.bytes;
}

PictureCache::Original PictureCache::image(const ImageFile& file) {
    std::string key = (file.directory == Directory::Documents ? "document " : "resource ") + file.name;
    // Runs later on one of several threads, so it holds its own `file`, and `source_.decode` has
    // to cope with calls at the same time.
    const auto decode = [this, file]() -> Content {
        const std::optional<Bitmap> bitmap = source_.decode(file);
        return bitmap ? Content{Picture(*bitmap)} : Content{};
    };
    const Picture* picture = std::get_if<Picture>(&find(key, false, decode, file));
    return {std::move(key), picture};
}

PictureCache::Original PictureCache::text(const std::string& string, Font font, int fontSize, Pixel color) {
    std::string key =
        fmt::format(FMT_COMPILE("text {} {} {} {}"), static_cast<int>(font), fontSize, color, string);
    // Capturing by reference works because `true` makes `find` call this before it returns; a wish
    // would outlive the arguments.
    const auto draw = [&]() -> Content { return Picture(source_.drawText(string, font, fontSize, color)); };
    const Picture* picture = std::get_if<Picture>(&find(key, true, draw));
    return {std::move(key), picture};
}

const Picture* PictureCache::scaled(const Original& original, const PixelBox& frame, int width, int height) {
    const Picture* picture = original.picture;
    const bool keepsSize = width == frame.width() && height == frame.height();
    if (keepsSize && frame == picture->box()) {
        return picture;
    }
    // Holds a bare pointer to the original's picture. `endFrame` spares what the current frame has
    // used, so the wish must be fulfilled before a later frame ends.
    const auto make = [=]() -> Content {
        const Bitmap part = picture->cut(frame);
        return keepsSize ? Picture(part) : Picture(part.resized(width, height));
    };
    // Both sizes count, since shrinking 1000x1000 to 10x10 still reads a million pixels.
    const bool isQuick = std::max(width * height, frame.width() * frame.height()) < quickPixelCount;
    return std::get_if<Picture>(&find(copyKey(original.key, frame, width, height), isQuick, make));
}

const Texture* PictureCache::texture(const Original& original, const PixelBox& frame, int shrink) {
    const auto make = [picture = original.picture, frame, shrink]() -> Content {
        return Texture(*picture, frame, shrink);
    };
    const bool isQuick = frame.width() * frame.height() < quickPixelCount;
    // No scaled copy is 0 pixels high, so the keys cannot clash.
    return std::get_if<Texture>(&find(copyKey(original.key, frame, shrink, 0), isQuick, make));
}

bool PictureCache::makeWanted() {
    if (wishes_.empty()) {
        return false;
    }
    std::vector<Content> made(wishes_.size());
    // The threads write to separate elements that already exist; the entries and the byte count
    // are changed afterwards, on this thread alone.
    forEachInParallel(wishes_.size(), [&](std::size_t i) { made[i] = wishes_[i].make(); });
    for (std::size_t i = 0; i < wishes_.size(); ++i) {
        if (std::holds_alternative<std::monostate>(made[i])) {
            // Forgotten, since a proper file may yet take its place.
            entries_.erase(wishes_[i].key);
            source_.reject(wishes_[i].file);
        } else {
            store(entries_.at(wishes_[i].key), std::move(made[i]));
        }
    }
    wishes_.clear();
    return true;
}

void PictureCache::endFrame(std::size_t budget) {
    // Trimming well below the budget keeps the sorting rare.
    const std::size_t goal = bytes_ > budget ? budget / 4 * 3 : bytes_;
    std::vector<decltype(entries_)::iterator> unused;
    for (auto entry = entries_.begin(); goal < bytes_ && entry != entries_.end(); ++entry) {
        // Whatever this frame has used stays, even over budget, so pointers handed out during the
        // frame outlast this call.
        if (entry->second.lastUse < frame_) {
            unused.push_back(entry);
        }
    }
    std::sort(unused.begin(), unused.end(),
              [](auto a, auto b) { return a->second.lastUse < b->second.lastUse; });
    // The longest unused go first. With a budget of 400 bytes, exceeding it drops entries until
    // 300 or fewer are left, or until no unused ones remain.
    for (auto entry = unused.begin(); entry != unused.end() && bytes_ > goal; ++entry) {
        bytes_ -= (*entry)->second.bytes;
        entries_.erase(*entry);
    }
    ++frame_;
}

} // namespace vellmoor
