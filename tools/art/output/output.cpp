/*
 * Gathers pictures by file name and later renders, encodes and saves them in parallel. Adding only
 * stores the drawing in a map, where a second picture for the same name is refused. Writing picks
 * the matching names first, then workers share that list and read the map without changing it.
 */
#include "tools/art/output/output.hpp"

#include "tools/art/output/encoding.hpp"

#include <atomic>
#include <fstream>
#include <future>
#include <stdexcept>
#include <utility>

namespace vellmoor::art {
namespace {

void writeImage(const std::filesystem::path& file, const Picture& picture) {
    try {
        const Raster raster = render(picture);
        // Rendering and encoding finish before the file is opened, so a failure in either leaves
        // an existing file as it was.
        const std::string bytes = file.extension() == ".jpg" ? encodeJpeg(raster) : encodePng(raster);
        std::ofstream stream;
        stream.exceptions(std::ios::failbit | std::ios::badbit);
        stream.open(file, std::ios::binary);
        // Flushing here lets a late write error throw; the stream's destructor would swallow it.
        stream << bytes << std::flush;
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

} // namespace

Output::Output(std::filesystem::path root) : root_(std::move(root)) {}

void Output::image(const std::string& file, const Canvas& canvas, const Svg& drawing) {
    image(file, {canvas, drawing});
}

void Output::image(const std::string& file, Picture picture) {
    if (!pictures_.emplace(file, std::move(picture)).second) {
        throw std::runtime_error(file + " is made twice");
    }
}

void Output::button(const std::string& stem, const Canvas& canvas, const Svg& drawing) {
    image(stem + ".png", canvas, drawing);
    image(stem + "Click.png", canvas, drawing.pressed());
}

int Output::write(const std::string& only, int threads) const {
    std::vector<std::string> files;
    for (const auto& [file, picture] : pictures_) {
        if (file.find(only) != std::string::npos) {
            // Folders are made here, on one thread, before any worker needs them. An empty `only`
            // is found in every name.
            std::filesystem::create_directories((root_ / file).parent_path());
            files.push_back(file);
        }
    }
    std::atomic<std::size_t> next = 0;
    // Needs at least one thread, or nothing would be rendered. The futures are declared after the
    // list and the counter, so they are destroyed first and wait for workers that still refer to
    // both.
    std::vector<std::future<void>> workers(threads);
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // The atomic increment hands each index to one worker, so a slow image holds up only
            // its own.
            for (std::size_t i = next++; i < files.size(); i = next++) {
                writeImage(root_ / files[i], pictures_.at(files[i]));
            }
        });
    }
    for (std::future<void>& worker : workers) {
        // Rethrows what the worker threw. That worker stopped at its failed image, while the
        // others carry on with the list.
        worker.get();
    }
    return static_cast<int>(files.size());
}

} // namespace vellmoor::art
