/*
 * Parses the arguments that the game's programs share and turns the outcome into an exit status.
 * The constructor ties the options to the caller's LaunchOptions, which must therefore live
 * through `run`, where parsing fills it in before the program is called. Unusable arguments end
 * with status 2, a failure of the program itself with EXIT_FAILURE.
 */
#include "app/command_line.hpp"

#include "app/configured.hpp"
#include "platform/sdl/system.hpp"

namespace vellmoor {
namespace {

constexpr int usageStatus = 2;
constexpr Size smallestSize{320, 180};
constexpr int greatestWidth = 7680;

Size parseSize(const std::string& text) {
    std::istringstream stream(text);
    int width = 0;
    int height = 0;
    char cross = 0;
    // Reading the height must run into the end of the text, so "1280x720" passes while "1280x720p"
    // and "1280x720 " fail: the extra character stops the number before the end.
    const bool isWellFormed = stream >> width >> cross >> height && cross == 'x' && stream.eof();
    if (!isWellFormed || width < smallestSize.width || height < smallestSize.height || width < height ||
        width > greatestWidth) {
        throw CLI::ValidationError(
            "--size", fmt::format("{} is no landscape size such as 1280x720, from {}x{} to {} wide", text,
                                  smallestSize.width, smallestSize.height, greatestWidth));
    }
    return {static_cast<double>(width), static_cast<double>(height)};
}

// CLI11 takes an empty result as approval and any other text as the error.
std::string checkServerLink(const std::string& link) {
    const bool isKnown =
        link.starts_with("http://") || link.starts_with("https://") || link.starts_with("file://");
    return isKnown ? "" : link + " is no http, https or file address";
}

} // namespace

CommandLine::CommandLine(const std::string& program, const std::string& purpose, LaunchOptions& options)
    : CLI::App(purpose, program) {
    set_version_flag("--version", fmt::format("{} {}", program, configuredVersion()));
    add_option("--data-dir", options.dataDirectory,
               "Folder of the player's record and the downloaded stage art")
        ->type_name("DIR");
    add_option_function<std::string>(
        "--size", [&options](const std::string& text) { options.size = parseSize(text); },
        "Size of the screen (1280x720)")
        ->type_name("WxH");
    add_option("--server-link", options.serverLink, "Base address of the stage art")
        ->type_name("URL")
        ->check(checkServerLink);
}

int CommandLine::run(int argc, char** argv, const std::function<void()>& program) {
    try {
        parse(argc, argv);
        tuneHeap();
        program();
        return EXIT_SUCCESS;
    } catch (const CLI::Success& answered) {
        // CLI::Success, thrown for help and the version, derives from CLI::ParseError, so it must
        // be caught first.
        return exit(answered);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", get_name(), error.what());
        return usageStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", get_name(), error.what());
        return EXIT_FAILURE;
    }
}

} // namespace vellmoor
