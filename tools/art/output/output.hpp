#pragma once

#include "tools/art/kit/canvas.hpp"

#include <filesystem>
#include <map>
#include <string>

namespace vellmoor::art {

/// Collects the images that recipes make and writes them all in the end. Files are named from the root of
/// the project ("assets/interface/spin.png"); ".jpg" makes a JPEG, anything else a PNG.
class Output {
public:
    explicit Output(std::filesystem::path root);

    [[nodiscard]] const std::filesystem::path& root() const { return root_; }

    // Adding. Making one file twice is an error.
    void image(const std::string& file, const Canvas& canvas, const Svg& drawing);
    void image(const std::string& file, Picture picture);
    /// STEM.png and, pressed, STEMClick.png. Other states are `image(file, canvas, drawing.greyed())` and the
    /// like.
    void button(const std::string& stem, const Canvas& canvas, const Svg& drawing);

    /// Renders the files whose names contain `only`, on several threads, and returns how many they were.
    [[nodiscard]] int write(const std::string& only, int threads) const;

private:
    std::filesystem::path root_;
    std::map<std::string, Picture> pictures_;
};

} // namespace vellmoor::art
