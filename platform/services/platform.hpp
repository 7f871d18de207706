#pragma once

#include "platform/engine/engine.hpp"
#include "platform/services/random.hpp"
#include "platform/services/wall_clock.hpp"

namespace vellmoor {

class AdNetwork;
class Alerts;
class Analytics;
class JsonStore;
class Links;

struct AdNetworks {
    AdNetwork& video;
    AdNetwork& rewarded;
    AdNetwork& interstitial;
};

/// What the game's core takes from the device it runs on.
struct Platform {
    Engine& engine;
    Random& random;
    const WallClock& clock;
    const JsonStore& storage;
    Alerts& alerts;
    const Links& links;
    Analytics& analytics;
    AdNetworks adNetworks;
};

} // namespace vellmoor
