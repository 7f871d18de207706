#pragma once

namespace vellmoor {

class App;

/// Tells the scene manager how to build every scene and overlay of the game.
void registerScenes(App& app);

} // namespace vellmoor
