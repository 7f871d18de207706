#pragma once

#include "core/drawing/utility_image.hpp"

namespace vellmoor {

class UtilityBonus;

// The chrome's three bars: what each shows, in drawing order. `UtilityInterface` works them, and
// `ChromeControls` gives their buttons something to do.

/// The lit and dim opacity of a pulsing button layer, and the length of one pulse.
inline constexpr double buttonLightMaxAlpha = 0.9;
inline constexpr double buttonLightMinAlpha = 0.5;
inline constexpr Millis buttonLightEffectTime{2000};

/// The global objects: balance, level, badges, and the shop, options, piggy and sale buttons.
class TopBar {
    const Design& design_;

public:
    TopBar(Group& parent, const UtilityImage& kit);

    void refresh(const UtilityBonus& bonus, double score, int level);

    Group& group;
    Text* totalAmountStatus;
    Text* totalAmountEffect;
    std::map<std::string, Button*> buttons;

private:
    Image* levelBarFill_;
    Text* levelText_;
    Text* levelRatioShadow_;
    Text* levelRatio_;
    Image* sale_;
    Text* saleText_;
    Image* maxout_;
};

/// The stage objects: bet, last win and the buttons that belong to a board.
class StageBar {
public:
    StageBar(Group& parent, const UtilityImage& kit);

    void setGreyed(bool isGreyed);
    void setBuyBottomPressed(bool isPressed);
    /// Dims and relights the large Buy button every six seconds, for as long as `scope` lives.
    void pulseBuyBottom(Scope& scope);

    Group& group;
    Text* totalBetStatus;
    Text* lastWinStatus;
    Text* lastWinEffect;
    std::map<std::string, Button*> buttons;

private:
    UtilityImage::Images greyCovers_;
    UtilityImage::ImagesByName buyBottomLayers_;
};

/// The bonus objects: the tier's badge and the way to the next tier.
class VipBar {
public:
    VipBar(Group& parent, const UtilityImage& kit);

    void refresh(const UtilityBonus& bonus);
    void setPointsToNextShown(bool isShown);

    Group& group;

private:
    double fullScale_;
    UtilityImage::Images badges_;
    Image* fill_;
    Text* statusText_;
    Text* nextLevelText_;
    Text* pointsToNextFirstText_;
    Text* pointsToNextSecondText_;
};

} // namespace vellmoor
