/*
 * Parses the command line, lets the chosen recipes fill one Output, then has it write the images.
 * Recipes run one after another and only register pictures with it; rendering starts once the last
 * has finished. An exception from any of these steps ends in main as a message on stderr and exit
 * status 1.
 */
#include "tools/art/output/output.hpp"
#include "tools/art/recipes/recipes.hpp"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace {

using vellmoor::art::Recipe;

/// The recipes whose areas begin with one of the names; all of them if there is no name.
std::vector<Recipe> chooseRecipes(const std::vector<std::string>& names) {
    std::vector<Recipe> recipes = vellmoor::art::allRecipes();
    // Each name is checked before anything is dropped, so one mistyped name stops the run even if
    // the others match.
    for (const std::string& name : names) {
        if (std::ranges::none_of(recipes,
                                 [&](const Recipe& recipe) { return recipe.area.starts_with(name); })) {
            throw std::runtime_error("There is no area named " + name);
        }
    }
    // Erasing from the full list keeps its order, and a recipe that two names match still runs
    // once.
    std::erase_if(recipes, [&](const Recipe& recipe) {
        return !names.empty() && std::ranges::none_of(names, [&](const std::string& name) {
            return recipe.area.starts_with(name);
        });
    });
    return recipes;
}

int run(int argc, char** argv) {
    std::vector<std::string> areas;
    std::string root = VELLMOOR_SOURCE_DIR;
    std::string only;
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
    int threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));

    CLI::App app("Makes the images and sounds of Vellmoor.");
    app.add_option("areas", areas, "Areas to make, by the start of their names (default: all)");
    app.add_option("--root", root, "The folder that holds assets/ and stage-art/")->capture_default_str();
    app.add_option("--only", only, "Write only the images whose paths contain this");
    app.add_option("-j,--threads", threads, "How many images to render at once")->check(CLI::PositiveNumber);
    // This macro returns from run by itself, for --help as well as for bad arguments.
    CLI11_PARSE(app, argc, argv);

    vellmoor::art::Output output(root);
    for (const Recipe& recipe : chooseRecipes(areas)) {
        recipe.make(output);
    }
    fmt::print("Wrote {} images below {}\n", output.write(only, threads), root);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make-art: %s\n", error.what());
        return 1;
    }
}
