#pragma once

#include "core/drawing/utility_image.hpp"

namespace vellmoor {

class UtilityBonus;

// The chrome's three bars: what each shows, in drawing order. `UtilityInterface` works them, and
// `ChromeControls` gives their buttons something to do.

/// The file of one of the chrome's pictures.
[[nodiscard]] std::string interfaceArt(const std::string& name);

/// The opacity of a button's coloured layer at rest.
inline constexpr double buttonLightMaxAlpha = 0.9;
/// Dims that layer and lights it again, in two seconds.
void pulseButtonLight(Scope& scope, DisplayObject& light, const std::string& tag = {}, Callback onEnd = {});

/// The global objects: balance, level, badges, and the shop, options, piggy and sale buttons.
class TopBar {
public:
    TopBar(Group& parent, const UtilityImage& kit);

    void refresh(const UtilityBonus& bonus, double score, int level);

    Group& group;
    Text* totalAmountStatus;
    Text* totalAmountEffect;
    std::map<std::string, Button*> buttons;

private:
    const Design& design_;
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
