#pragma once

// All that a recipe draws with and saves to.

#include "tools/art/kit/badges.hpp"
#include "tools/art/kit/canvas.hpp"
#include "tools/art/kit/decoration.hpp"
#include "tools/art/kit/dice.hpp"
#include "tools/art/kit/drawing.hpp"
#include "tools/art/kit/lettering.hpp"
#include "tools/art/kit/treasure.hpp"
#include "tools/art/kit/widgets.hpp"
#include "tools/art/output/output.hpp"
