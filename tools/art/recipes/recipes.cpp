#include "tools/art/recipes/recipes.hpp"

namespace vellmoor::art {

std::vector<Recipe> allRecipes() {
    return {
        {"loading", makeLoadingPage},
    };
}

} // namespace vellmoor::art
