#pragma once

#include <array>

/// The sounds of every board, and the three audio channels that boards keep to.
namespace vellmoor::boardSounds {

inline constexpr int backgroundChannel = 1;
inline constexpr int soundChannel = 2;
inline constexpr int popupChannel = 3;

/// Spins take these in turn.
inline constexpr std::array backgroundSound{"assets/sound/spinSound1.mp3", "assets/sound/spinSound2.mp3"};
inline constexpr const char* fastSpinSound = "assets/sound/fastSpinSound.mp3";
inline constexpr const char* bonusStartSound = "assets/sound/bonusStartSound.mp3";
inline constexpr const char* bonusBackgroundSound = "assets/sound/freeSpinSound.mp3";
inline constexpr const char* specialSymbolSound = "assets/sound/specialSymbolSound.mp3";
inline constexpr const char* spinButtonSound = "assets/sound/spinButtonSound.mp3";
inline constexpr const char* openSound = "assets/sound/maxBetSound.mp3";

} // namespace vellmoor::boardSounds
