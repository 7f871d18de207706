/*
 * Runs the game in a window, from the command line to the closing save. `main` declares the
 * options, and `play` runs once they are parsed, setting things up in order: the folders, the
 * claim on the data, the window, the services, then the app. Locals go in reverse order, so the
 * renderer and the app end before what they refer to, and the data folder is released after both.
 */
#include "app/app.hpp"
#include "app/command_line.hpp"
#include "app/data_folder_lock.hpp"
#include "platform/sdl/sound_card.hpp"
#include "platform/sdl/system.hpp"
#include "platform/sdl/window.hpp"

#include <csignal>
#include <iostream>

namespace vellmoor {
namespace {

void play(LaunchOptions options, bool isFullscreen) {
    if (options.dataDirectory.empty()) {
        options.dataDirectory = userDataFolder();
    }
    const FileResources::Folders folders = options.folders();
    // Checked before the lock and the window, so that a misplaced program fails without opening
    // either.
    if (!std::filesystem::is_directory(folders.resources / "assets")) {
        throw std::runtime_error(fmt::format("there is no assets folder in {}", folders.resources.string()));
    }
    const DataFolderLock lock(options.dataDirectory);
    Window window("Vellmoor", options.size, isFullscreen);

    // Losing the reader of the log must not end a spin.
    std::signal(SIGPIPE, SIG_IGN);
    // endl flushes each line, so that a reader of the log gets it at once.
    const Console console([](const std::string& line) { std::cout << line << std::endl; });
    MissingFiles missing(console);
    FileResources resources(folders, missing);
    const std::unique_ptr<AudioOutput> soundCard = openSoundCard(folders.resources, missing);
    SeededRandom random(SeededRandom::systemSeed());
    const SystemClock clock;
    App app({.screen = Screen::filling(window.size()),
             .resources = resources,
             .audioOutput = *soundCard,
             .random = random,
             .clock = clock,
             .console = console,
             .openUrl = openInSystem,
             .dataDirectory = options.dataDirectory,
             .platformName = platformName(),
             .buildSettings = options.buildSettings()});
    Renderer renderer(resources);
    // The close button, SIGINT and SIGTERM all end the run here.
    window.run(app.engine, renderer);
    app.close();
}

} // namespace
} // namespace vellmoor

int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape): `run` catches what can be thrown
    vellmoor::LaunchOptions options;
    bool isFullscreen = false;
    vellmoor::CommandLine commandLine("vellmoor", "Vellmoor, a slot-machine game with virtual coins",
                                      options);
    commandLine.add_flag("--fullscreen", isFullscreen, "Fill the screen");
    // Captures by reference, since both variables get their values only while `run` parses.
    return commandLine.run(argc, argv, [&] { vellmoor::play(options, isFullscreen); });
}
