#pragma once

#include <iosfwd>

namespace vellmoor {

/// The whole of `simulate`: reads the command line, plays, prints and gives the exit status.
int runSimulate(int argc, const char* const* argv, std::ostream& out, std::ostream& errors);

} // namespace vellmoor
