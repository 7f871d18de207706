/*
 * Ties a board's description to the life cycle of a scene and leaves play itself to SpinCycle.
 * willShow enters the scene as the current stage and willHide leaves it again, so the two must
 * stay paired. In between, calls that reach the board as a Stage go on to the cycle.
 */
#include "board/scene/scene_board.hpp"

#include "board/view/board_sounds.hpp"

namespace vellmoor {

SceneBoard::SceneBoard(Game& owner, const BoardDescription& board)
    : GameScene(owner), board_(board), cycle_({owner, *this, board}, view()),
      spinner_(owner.image.createSpinner(view())) {
    game.console.print("1: createScene event");
}

void SceneBoard::willShow() {
    game.stage.enter(*this);
    game.chrome.showStageObject();
    game.chrome.hideBonusObject();
    game.tempParameter.lastWin = 0;
    if (board_.setsMinBet) {
        // Boards that do not set a minimum bet leave the value that was there before.
        game.tempParameter.minBet = GlobalVariable::stage(board_.boardName).minBet;
    }
    game.sounds.play(boardSounds::openSound, boardSounds::soundChannel);
}

void SceneBoard::didShow() {
    cycle_.spinButton().glowSpinButton();
    game.ads.createStageInterstitial();
}

void SceneBoard::willHide() {
    game.stage.leave();
    cycle_.clearWinDisplay();
    // The timer that would have given the buttons back ends with the scene.
    if (!cycle_.isIdle()) {
        game.chrome.enableAllButton();
    }
    game.engine.audio.stopAll();
    spinner_.isVisible = true;
    spinner_.start();
    if (board_.logsHide) {
        game.console.print("will hide {}", board_.boardName);
    }
}

void SceneBoard::destroy() {
    game.console.print("4: destroyScene sceneBoard event");
}

void SceneBoard::pauseOrResumeTimers(bool isCovered) {
    if (isCovered) {
        cycle_.pauseTimers();
    } else {
        cycle_.resumeTimers();
    }
}

StageSnapshot SceneBoard::snapshot() const {
    const PlayState& state = cycle_.state();
    // The grid is copied into lists, so the snapshot does not follow later spins. Before the first
    // spin it has no reels.
    return {.grid = state.endingFrameIndex.toLists(),
            .isAutospin = state.isAutospin,
            .isFreespin = state.series.isFreespin()};
}

} // namespace vellmoor
