/*
 * Answers questions about image files and turns them into bitmaps. Sizes are read from the header
 * and remembered in one table per directory, while `decode` reads the file afresh on each call and
 * keeps nothing. An entry without a size marks a file known to be bad. `decode` records no
 * failure, so a caller that gets nothing from it has to call `reject`. Texts are passed on to
 * `fonts_`.
 */
#include "platform/sdl/file_resources.hpp"

#include "platform/sdl/file_headers.hpp"
#include "platform/sdl/surface.hpp"

#include <SDL_image.h>

#include <fstream>
#include <sstream>

namespace vellmoor {

namespace fs = std::filesystem;

namespace {

// Goes back to the first byte, since the size has already been read from this stream, and takes
// the whole file into memory.
bool isCutOff(std::istream& image) {
    std::ostringstream bytes;
    bytes << image.seekg(0).rdbuf();
    return !hasImageEnd(bytes.view());
}

} // namespace

// `fonts_` reads the moved-to `folders_`, not the parameter, so `folders_` has to stay declared
// before it.
FileResources::FileResources(Folders folders, MissingFiles& missing)
    : folders_(std::move(folders)), missing_(missing), fonts_(folders_.fonts, missing) {
    // Now, since the first decoding would otherwise do it, on several threads at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

fs::path FileResources::path(const ImageFile& file) const {
    return (file.directory == Directory::Documents ? folders_.documents : folders_.resources) / file.name;
}

FileResources::Sizes& FileResources::sizesIn(Directory directory) {
    return directory == Directory::Documents ? documentSizes_ : resourceSizes_;
}

std::optional<Size> FileResources::imageSize(const ImageFile& file) {
    Sizes& sizes = sizesIn(file.directory);
    // A rejected file's empty entry counts as known too: it answers nothing without being opened.
    if (const auto known = sizes.find(file.name); known != sizes.end()) {
        return known->second;
    }
    std::ifstream stream(path(file), std::ios::binary);
    if (!stream && file.directory == Directory::Documents) {
        // Not remembered: a download may yet bring it.
        missing_.add(file.name);
        return std::nullopt;
    }
    const std::optional<Size> size = readImageSize(stream);
    // Now, since a downloaded picture that is seldom drawn could otherwise stay cut off for ever.
    if (!size || (file.directory == Directory::Documents && isCutOff(stream))) {
        reject(file);
        return std::nullopt;
    }
    sizes[file.name] = size;
    return size;
}

void FileResources::reject(const ImageFile& file) {
    missing_.add(file.name);
    Sizes& sizes = sizesIn(file.directory);
    // Written before the deletion is tried, so that a resource, or a file that cannot be deleted,
    // stays marked as bad.
    sizes[file.name].reset();
    std::error_code failure;
    // fs::remove would also delete an empty folder, so a name that leads to a folder is kept out.
    if (file.directory == Directory::Documents && !fs::is_directory(path(file), failure)) {
        fs::remove(path(file), failure);
        if (!failure) {
            // With the entry gone, the next `imageSize` looks at the disk again and can find a new
            // download.
            sizes.erase(file.name);
        }
    }
}

std::optional<Bitmap> FileResources::decode(const ImageFile& file) const {
    const Surface decoded(IMG_Load(path(file).c_str()));
    if (!decoded) {
        return std::nullopt;
    }
    Bitmap bitmap(decoded->w, decoded->h);
    // Copies colours and alpha as they are. Blending would already multiply the colours by alpha,
    // and `premultiply` would then do it a second time.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(bitmap, SDL_PIXELFORMAT_ARGB8888).get(), nullptr);
    bitmap.premultiply();
    return bitmap;
}

Size FileResources::textSize(std::string_view text, Font font, double fontSize) {
    // Scales the size at font size 1: a text of 2.5 by 1.2 is 50 by 24 at font size 20.
    const Size unit = fonts_.measure(text, font);
    return {unit.width * fontSize, unit.height * fontSize};
}

Bitmap FileResources::drawText(std::string_view text, Font font, int fontSize, Pixel color) {
    return fonts_.draw(text, font, fontSize, color);
}

bool isWholeImage(std::string_view bytes) {
    std::istringstream stream{std::string(bytes)};
    // The cheaper tests come first; only bytes that pass both are decoded.
    if (!readImageSize(stream) || !hasImageEnd(bytes)) {
        return false;
    }
    // SDL reads the caller's bytes in place, and SDL_TRUE makes IMG_Load_RW close the source even
    // when it fails.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return static_cast<bool>(Surface(IMG_Load_RW(source, SDL_TRUE)));
}

void savePng(Bitmap& bitmap, const fs::path& file) {
    // RGB888 ignores the top byte of each pixel, so the PNG gets no alpha channel, whatever that
    // byte holds.
    const Surface opaque(SDL_ConvertSurfaceFormat(surfaceOver(bitmap, SDL_PIXELFORMAT_RGB888).get(),
                                                  SDL_PIXELFORMAT_RGB24, 0));
    if (!opaque || IMG_SavePNG(opaque.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

} // namespace vellmoor
