#include "board/description/reel_property.hpp"

namespace vellmoor {
namespace {

// How far a stroke reaches past the centre of an outer cell, in half cell widths.
constexpr double strokeOverhang = 1.15;
constexpr double boxedOverhang = 1.03;
constexpr double adjustmentStepsPerCell = 8;

} // namespace

std::vector<DesignPoint> paylineStroke(const ReelProperty& reels, const Payline& line, int yAdjustment) {
    const double drop = yAdjustment * reels.heightAfterScale / adjustmentStepsPerCell;
    const double overhang = strokeOverhang * reels.widthAfterScale / 2;
    const auto point = [&](int reel, double shift) {
        const DesignPoint center = reels.location(line.cell(reel));
        return DesignPoint{center.x + shift, center.y + drop};
    };

    std::vector<DesignPoint> points{point(1, -overhang)};
    for (int reel = 1; reel <= line.reels(); ++reel) {
        points.push_back(point(reel, 0));
    }
    points.push_back(point(line.reels(), overhang));
    return points;
}

std::vector<DesignPoint> boxedRunStroke(const ReelProperty& reels, const Payline& line, int run) {
    // From the middle of the left edge, once round, and on to the middle of the right edge.
    constexpr std::array<DesignPoint, 8> box{
        {{-1, 0}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}, {1, 0}}};

    std::vector<DesignPoint> points;
    const auto add = [&](int reel, DesignPoint halfCells) {
        const DesignPoint center = reels.location(line.cell(reel));
        points.push_back({center.x + halfCells.x * reels.widthAfterScale / 2,
                          center.y + halfCells.y * reels.heightAfterScale / 2});
    };
    for (int reel = 1; reel <= run; ++reel) {
        for (const DesignPoint corner : box) {
            add(reel, corner);
        }
    }
    for (int reel = run + 1; reel <= line.reels(); ++reel) {
        add(reel, {0, 0});
    }
    if (run < line.reels()) {
        add(line.reels(), {boxedOverhang, 0});
    }
    return points;
}

} // namespace vellmoor
