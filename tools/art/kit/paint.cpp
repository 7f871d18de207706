/*
 * Makes the kit's gradients, mostly from the three colours of a `Ramp`. They all come down to a
 * list of stops, which `radial` extends with a centre and a radius.
 */
#include "tools/art/kit/paint.hpp"

#include <utility>

namespace vellmoor::art {

Paint Paint::along(Point start, Point end) const {
    Paint paint = *this;
    paint.from = start;
    paint.to = end;
    return paint;
}

Paint linear(std::vector<Stop> stops) {
    // Starts from a plain paint only to keep its other defaults; the stops are replaced.
    Paint paint = black;
    paint.stops = std::move(stops);
    return paint;
}

Paint linear(Colour top, Colour bottom) {
    return linear({{0, top}, {1, bottom}});
}

Paint radial(std::vector<Stop> stops, Point centre, double radius) {
    Paint paint = linear(std::move(stops));
    // A radial paint keeps its centre in `from`.
    paint.from = centre;
    paint.radius = radius;
    return paint;
}

Paint metal(const Ramp& ramp) {
    return linear({{0, ramp.light},
                   {0.28, ramp.mid.mixed(ramp.light, 0.2)},
                   {0.5, ramp.mid.mixed(ramp.dark, 0.55)},
                   {0.57, ramp.dark},
                   {0.8, ramp.mid},
                   {1, ramp.mid.mixed(ramp.light, 0.6)}});
}

Paint brightMetal(const Ramp& ramp) {
    return linear({{0, ramp.light.lighter(0.4)},
                   {0.44, ramp.mid.mixed(ramp.light, 0.22)},
                   {0.6, ramp.mid.mixed(ramp.dark, 0.26)},
                   {1, ramp.mid.mixed(ramp.light, 0.25)}});
}

Paint candy(const Ramp& ramp) {
    return linear({{0, ramp.light}, {0.45, ramp.mid}, {1, ramp.dark}});
}

Paint lacquer(const Ramp& ramp) {
    return linear({{0, ramp.light}, {0.16, ramp.mid}, {1, ramp.dark}});
}

Paint sphere(const Ramp& ramp) {
    // The light sits up and to the left. The far rim of a ball is 0.74 away from it, just short of
    // 0.78, so the shade there is almost fully dark.
    return radial({{0, ramp.light}, {0.38, ramp.mid}, {1, ramp.dark}}, {0.36, 0.3}, 0.78);
}

Paint gloss(double strength) {
    return linear(white.faded(strength), white.faded(strength * 0.1));
}

} // namespace vellmoor::art
