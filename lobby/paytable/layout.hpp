#pragma once

#include "core/drawing/design.hpp"

/// Where the paytable's parts stand, in design units. The chrome stays above the page.
namespace vellmoor::paytableLayout {

inline constexpr DesignPoint page{0, -6};
inline constexpr double pageHeightScale = 0.96;
inline constexpr DesignPoint close{301, -119};
inline constexpr DesignPoint next{301, -14};
inline constexpr DesignPoint prev{-216, -14}; ///< clear of the tournament panel

} // namespace vellmoor::paytableLayout
