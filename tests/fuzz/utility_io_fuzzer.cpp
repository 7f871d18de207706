#include "core/toolbox/utility_io.hpp"

#include <cstdlib>

/// Any text either loads or fails with the loader's own error and leaves the tree as it was.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace vellmoor;
    const nlohmann::json before{{"a", {{"b", 1}}}};
    nlohmann::json tree = before;
    try {
        UtilityIO::loadObject(UtilityIO::parse({data, size}), tree);
    } catch (const std::runtime_error&) {
        if (tree != before) {
            std::abort();
        }
    }
    return 0;
}
