/*
 * Puts together the pictures, values and light settings of three wheels. Two of them come from one
 * builder and differ only in a folder and one opacity; the third takes most of its art from a
 * server list. Each description is built at the first call and then kept, because an overlay holds
 * no more than a reference to it.
 */
#include "board/wheel/scene_prize_wheel.hpp"
#include "core/server_image.hpp"

namespace vellmoor {
namespace {

// The name may carry a folder of its own: `rwb/spin` gives `assets/wheel/rwb/spin.png`.
std::string packaged(const std::string& name) {
    return "assets/wheel/" + name + ".png";
}

/// The three-reel boards' wheels share all their art but the lights and the hub, which lie in `ownFolder`.
WheelDescription threeReelWheel(const std::string& ownFolder, double frameCoverAlpha) {
    // A phase without a number keeps the opacity from before. So the wheel cover starts at 1,
    // drops to 0 at the touch and stays there, while the win covers wait at 0 through the whole
    // turn and come up to 1 with the win effect.
    return {
        .logName = "sceneMiniWheel",
        .values = threeReelWheelValues,
        .backgroundImage = "assets/wheel/background.jpg",
        .wheelImage = packaged("wheel"),
        .layers =
            {
                {.file = packaged("wheelCover"), .turning = 0},
                {.file = packaged("winCover"), .waiting = 0, .won = 1},
                {.file = packaged("winCoverFrame"), .waiting = 0, .won = 1},
                {.file = packaged("winCoverLight"), .waiting = 0, .won = 1},
                {.file = packaged("wheelFrame")},
                {.file = packaged(ownFolder + "wheelFrameGlow"),
                 .waiting = 0.7,
                 .won = 1,
                 .pulse = WheelPulse::Turning},
                {.file = packaged("wheelFrameCover"), .waiting = frameCoverAlpha},
                {.file = packaged("wheelMarkBase")},
                {.file = packaged("wheelMarkGlow"), .waiting = 0.7, .pulse = WheelPulse::Turning},
                {.file = packaged("wheelMark"), .waiting = 0.7},
                {.file = packaged("spinBase")},
                {.file = packaged(ownFolder + "spinGlow"), .turning = 0.8, .pulse = WheelPulse::Waiting},
                {.file = packaged(ownFolder + "spin")},
                {.file = packaged("spinCover"), .waiting = 0},
            },
    };
}

WheelDescription quickFireWheel() {
    const ServerImageList& art = ServerImage::of("SceneBoardQuickFireWheel");
    // The frame glow waits at 0, swings between 1 and 0.3 while the wheel turns and is put out by
    // the win effect. The spin glow pulses until the touch and then goes to 0. The marker's
    // pictures are the packaged ones of the other wheels, but here its glow stays at 0.7 without a
    // pulse.
    return {
        .logName = "sceneMiniWheel",
        .values = quickFireWheelValues,
        .backgroundImage = art.at("wheelBackgroundImage"),
        .wheelImage = art.at("wheelImage"),
        .layers =
            {
                {.file = art.at("wheelCoverImage"), .turning = 0},
                {.file = art.at("wheelFrameShadowImage")},
                {.file = art.at("wheelFrameImage")},
                {.file = art.at("wheelFrameGlowImage"), .waiting = 0, .won = 0, .pulse = WheelPulse::Turning},
                {.file = art.at("wheelWinCoverImage"), .waiting = 0, .won = 1},
                {.file = art.at("wheelWinCoverFrameImage"), .waiting = 0, .won = 1},
                {.file = packaged("wheelMarkBase")},
                {.file = packaged("wheelMarkGlow"), .waiting = 0.7},
                {.file = packaged("wheelMark"), .waiting = 0.7},
                {.file = art.at("wheelSpinGlowImage"), .turning = 0, .pulse = WheelPulse::Waiting},
                {.file = art.at("wheelSpinImage")},
                {.file = art.at("wheelSpinCoverImage"), .waiting = 0, .won = 1},
            },
        .turningGlowDim = 0.3,
        .logsButtons = true,
    };
}

} // namespace

const WheelDescription& miniWheel() {
    static const WheelDescription description = threeReelWheel("", 0.7);
    return description;
}

const WheelDescription& miniRwbWheel() {
    // The frame cover waits at 0.3 here instead of 0.7. It has no opacity for the later phases, so
    // that value holds to the end.
    static const WheelDescription description = threeReelWheel("rwb/", 0.3);
    return description;
}

const WheelDescription& miniQuickFireWheel() {
    // The server list is read when this wheel is first asked for, and later calls return what was
    // built then.
    static const WheelDescription description = quickFireWheel();
    return description;
}

} // namespace vellmoor
