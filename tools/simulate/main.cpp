/*
 * Runs runSimulate on the standard streams and returns its status.
 */
#include "tools/simulate/simulate_command.hpp"

#include <iostream>

int main(int argc, char** argv) {
    return vellmoor::runSimulate(argc, argv, std::cout, std::cerr);
}
