#include "benchmarks/player.hpp"
#include "platform/render/renderer.hpp"

namespace vellmoor {
namespace {

constexpr int measuredFrames = 150;

/// A screen that shows one translucent full-screen image. Drawing it is the unit of cost, `blends`, which
/// makes the figures hold on any machine.
class OneBlend final : private PixelSource {
public:
    OneBlend() {
        root_->add<Image>(static_cast<Resources&>(*this), ImageFile{}).anchor = {};
        draw();
    }

    void draw() { renderer_.draw(*root_, {0, 0, width, height}, canvas_); }

private:
    static constexpr int width = 1280;
    static constexpr int height = 720;

    std::optional<Size> imageSize(const ImageFile& /*file*/) override { return Size{width, height}; }
    [[nodiscard]] std::optional<Bitmap> decode(const ImageFile& /*file*/) const override {
        Bitmap veil(width, height);
        std::fill(veil.row(0), veil.row(height), toPixel({1, 0.5, 0, 0.5}));
        return veil;
    }
    void reject(const ImageFile& /*file*/) override {}
    Size textSize(std::string_view /*text*/, Font /*font*/, double /*fontSize*/) override { return {}; }
    Bitmap drawText(std::string_view /*text*/, Font /*font*/, int /*fontSize*/, Pixel /*color*/) override {
        return {};
    }

    std::shared_ptr<Group> root_ = std::make_shared<Group>();
    Renderer renderer_{*this};
    Bitmap canvas_{width, height};
};

template <typename Action>
Millis costOf(Action action) {
    const Millis start = processorTime();
    action();
    return processorTime() - start;
}

/// Reports the mean cost of a frame while `isRunning`, each drawn beside the unit under the same load.
void measureFrames(benchmark::State& state, Player& player, const std::function<bool()>& isRunning) {
    OneBlend unit;
    for ([[maybe_unused]] auto iteration : state) {
        Millis cost{};
        Millis unitCost{};
        int frames = 0;
        for (; frames < measuredFrames && isRunning(); ++frames, player.step()) {
            cost += costOf([&] { player.draw(); });
            unitCost += costOf([&] { unit.draw(); });
        }
        state.SetIterationTime(std::chrono::duration<double>(cost / frames).count());
        state.counters["blends"] = cost / unitCost;
        state.counters["blendMs"] = unitCost.count() / frames;
    }
}

/// Plays the same frames twice, since the first time also loads their images.
void drawScene(benchmark::State& state, const std::string& name) {
    Player player;
    const auto start = [&] {
        player.gotoScene(GlobalVariable::firstBoard);
        player.open(name);
        player.wait(200ms);
        player.startSpinning();
    };
    const auto isRunning = [&] {
        return isBoard(name) ? !player.game().stage.get()->isIdle() && player.overlay().empty()
                             : player.overlay() == name || player.scene() == name;
    };
    start();
    for (int frame = 0; frame < measuredFrames && isRunning(); ++frame, player.step()) {
        player.draw();
    }
    start();
    measureFrames(state, player, isRunning);
}

/// From the call to the first whole frame, with none of the scene's own images loaded.
void openScene(benchmark::State& state, const std::string& name) {
    Player player;
    if (!isOverlay(name)) {
        player.gotoScene(Player::emptyScene);
    }
    player.draw();
    for ([[maybe_unused]] auto iteration : state) {
        player.open(name);
        player.draw();
    }
}

} // namespace

void addDrawingBenchmarks() {
    const std::vector<std::string> names = sceneNames();
    for (const std::string& name : names) {
        addOnce("Draw/" + name, [name](benchmark::State& state) { drawScene(state, name); })->UseManualTime();
    }
    for (const std::string& name : names) {
        addOnce("Open/" + name, [name](benchmark::State& state) { openScene(state, name); });
    }
}

} // namespace vellmoor
