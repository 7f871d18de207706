#pragma once

#include "core/chrome/bars.hpp"
#include "core/chrome/count_up.hpp"
#include "core/record/player_record.hpp"

namespace vellmoor {

/// The chrome: the bars that stand above every scene and overlay for the whole run. Scenes never rebuild it;
/// they show, hide, enable and disable its parts, and credit coins through it so that the balance counts up.
class UtilityInterface {
public:
    UtilityInterface(Engine& engine, const UtilityImage& kit, PlayerRecord& record, TempParameter& temp,
                     const UtilityBonus& bonus, const Sounds& sounds);

    /// Puts the chrome on the screen, above the scenes. Called once, when the loading page hides.
    void createGlobalObjects();
    /// Rewrites every text, bar and badge from the record, and keeps `level` and `vipLevel`. Runs every
    /// frame.
    void updateTotalAmount();

    // Coins. The balance changes and is saved at once; only the number on screen counts.
    void updateScore(Coins amount);
    /// Counts up an amount that is in the balance already.
    void showCredit(Coins amount);
    /// Credits without a count-up or a sound.
    void addScore(Coins amount);
    /// Counts the last-win box to `amount`: silently from 0, or on from the last win with the win sound.
    void updateLastWin(Coins amount, bool fromZero);
    /// These end the balance's count-up, the last win's, or both, at once.
    void finalizeTotalAmount();
    void finalizeLastWin() { lastWinCountUp_.finish(); }
    void finalizeCountUps();
    void showPiggyEffect();

    // Buttons. They work only while nothing holds them: neither the board, through a spin, a series or the
    // wait after a win, nor any overlay that is open with them disabled. What enables them beneath an overlay
    // gives up only its own hold, so a series that ends under a coin shower leaves them dead until it closes.
    /// The board's hold, which does not nest.
    void disableAllButton();
    void enableAllButton();
    /// An overlay's hold, from its `willShow` to its `willHide`. Holds nest.
    void holdButtons();
    void releaseButtons();
    [[nodiscard]] bool isButtonEnabled() const { return isButtonEnabled_; }

    // The top bar
    void showGlobalObject() { topBar_.group.isVisible = true; }
    void hideGlobalObject() { topBar_.group.isVisible = false; }
    [[nodiscard]] bool isGlobalObjectVisible() const { return topBar_.group.isVisible; }

    // The bottom bar, the lobby button and the tournament panel
    void showStageObject() { stageBar_.group.isVisible = true; }
    void hideStageObject() { stageBar_.group.isVisible = false; }
    [[nodiscard]] bool isStageObjectVisible() const { return stageBar_.group.isVisible; }

    // The VIP bar, which shows the points still needed while the coin shop is open
    void showBonusObject();
    void hideBonusObject() { vipBar_.group.isVisible = false; }
    [[nodiscard]] bool isBonusObjectVisible() const { return vipBar_.group.isVisible; }
    void onOpenBuyPage() { setBuyPageOpen(true); }
    void onCloseBuyPage() { setBuyPageOpen(false); }
    [[nodiscard]] bool isBuyPageOpen() const { return isBuyPageOpen_; }

    // Pages
    void openBuyCoinsPage() { openPage("SceneBuyCoins"); }
    void openBuyOutOfCreditPage() { openPage("SceneBuyOutOfCredit"); }

    // For the chrome's other parts
    [[nodiscard]] Button& button(const std::string& id) const { return *buttons_.at(id); }
    [[nodiscard]] StageBar& stageBar() { return stageBar_; }

private:
    /// Enables the buttons once nothing holds them, and disables them otherwise.
    void updateButtons();
    void setBuyPageOpen(bool isOpen);
    void openPage(const std::string& name);

    Engine& engine_;
    const Design& design_;
    PlayerRecord& record_;
    TempParameter& temp_;
    const UtilityBonus& bonus_;
    Scope scope_;

    std::shared_ptr<Group> chromeGroup_ = std::make_shared<Group>();
    TopBar topBar_;
    StageBar stageBar_;
    VipBar vipBar_;
    std::map<std::string, Button*> buttons_;
    CountUp totalAmountCountUp_;
    CountUp lastWinCountUp_;
    bool isButtonEnabled_ = true;
    bool isHeldByBoard_ = false;
    int overlayHolds_ = 0;
    bool isBuyPageOpen_ = false;
};

} // namespace vellmoor
