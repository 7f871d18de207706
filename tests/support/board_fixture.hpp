#pragma once

#include "tests/support/board_maths.hpp"
#include "tests/support/game_fixture.hpp"

#include <variant>

namespace vellmoor {

/// The whole game on one board whose outcomes a test can rig:
///
///     BoardFixture player(dirizoDudiWheel());
///     player.rig({{{9, 9, 9}, {5, 5, 5}, {9, 9, 9}}});
///     player.spin();
///     EXPECT_EQ(player.saved().totalAmount, 2350);
class BoardFixture : public GameFixture {
public:
    /// `edit` changes the first-run record.
    explicit BoardFixture(BoardDescription board, std::function<void(GameSettings&)> edit = {});
    ~BoardFixture();

    // Each queues the outcome of the next spins; when none is queued the board draws its own.
    void rig(const WindowRows& rows, int spins = 1);
    void rig(OutcomeClass outcome, int spins = 1);

    // Playing
    /// Taps Spin and waits for the settlement.
    void spin();
    /// Holds Spin until auto spin is on, and lets go.
    void startAutoSpin();
    /// Steps until one more spin has been settled, and gives the steps that took. Throws after a minute.
    int waitForSettlement();
    /// The settlements in the log.
    [[nodiscard]] int settledSpins() const;

    // Looking
    [[nodiscard]] Stage& stage() const { return *game().stage.get(); }
    /// The alpha of a named layer; 0 when it is dark.
    [[nodiscard]] double lightAlpha(const std::string& name) const;
    /// The names of the layers that are not dark.
    [[nodiscard]] std::set<std::string> litLights() const;
    [[nodiscard]] Sprite& sprite(Cell cell) const;
    /// The faces that the sprites show, as [reel][sprite].
    [[nodiscard]] std::vector<std::vector<Face>> shownFaces() const;
    /// The window as three rows of "x" for a symbol that bounces within the next frames and "." for one that
    /// keeps still, such as "xx./.../...". Advances the game by ten frames.
    [[nodiscard]] std::string bouncingCells();
    /// The numbers of the payline images on show.
    [[nodiscard]] std::vector<int> shownLineImages() const;
    /// The drawn paylines on show, without their shadows, from the bottom up.
    [[nodiscard]] std::vector<const Line*> shownStrokes() const;

private:
    /// Every object of this kind in the board's scene, in drawing order.
    template <typename T>
    [[nodiscard]] std::vector<T*> objects() const;
    [[nodiscard]] Image& imageOf(const Layer& layer) const;

    BoardDescription board_;
    std::deque<std::variant<Grid, OutcomeClass>> rigged_;
};

} // namespace vellmoor
