/*
 * Sets a board's three paytable pages from its rules and its theme. `paytablePages` makes one
 * `PaytableSetter`, whose page methods gather entries, rules or lines, divide `contentBox` with
 * `cardGrid`, draw a card in each box and hand the result to `page` for the panel, heading and
 * note. Drawings are joined with `+`, and what comes later lies on top, so the order of the terms
 * matters.
 */
#include "tools/art/recipes/boards/paytable.hpp"

#include "core/chrome/layout.hpp"
#include "lobby/paytable/layout.hpp"
#include "tools/art/kit/kit.hpp"
#include "tools/art/recipes/boards/paylines.hpp"
#include "tools/art/recipes/boards/symbols.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <functional>

namespace vellmoor::art {
namespace {

/// Between the bars, the page's left arrow and the free-coins button.
constexpr Box pageBox =
    Box::between({paytableLayout::prev.x + 18, -139}, {chromeLayout::freeCoins.x - 21, 120});
// The 33 at the top clear the title, which is centred 18 below the edge and up to 23 high, so it
// ends at 29.5. The 21 at the foot clear the note.
constexpr Box contentBox =
    Box::between(pageBox.at({0, 0}) + Point{10, 33}, pageBox.at({1, 1}) - Point{10, 21});
constexpr double cardGap = 4;
constexpr Colour payColour = 0xffdf4a;

/// What a number of scattered symbols pays, in total bets.
struct Rung {
    int count;
    int pay;
};

/// One paragraph of the page of special symbols.
struct Rule {
    Faces faces;
    std::string heading;
    std::vector<std::string> lines;
    /// Takes a line of its own below the others.
    std::vector<Rung> ladder;
};

/// The boxes of `count` cards, row by row, with a short last row in the middle.
std::vector<Box> cardGrid(const Box& area, int count, int columns) {
    // Rounds up, so 7 cards in 3 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    // This is a pitch, a card and one gap. Adding a gap to the area makes up for the one that the
    // last card does not need, so the outer cards of a full row end flush with the area.
    const double width = (area.width + cardGap) / columns;
    const double height = (area.height + cardGap) / rows;
    std::vector<Box> boxes;
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        // The last row may be short. Of 7 cards in 3 columns, index 6 is in row 2, which holds
        // min(3, 7 - 6) = 1 card, and its sideways offset of 0 puts it in the middle.
        const int inRow = std::min(columns, count - row * columns);
        const Point offset{width * (index % columns - (inRow - 1) / 2.0), height * (row - (rows - 1) / 2.0)};
        boxes.emplace_back(area.centre + offset, width - cardGap, height - cardGap);
    }
    return boxes;
}

/// Plain text.
Svg text(std::string_view words, Point place, Type type, Colour colour = white) {
    type.face = Typeface::Condensed;
    return caption(words, type, colour).at(place);
}

/// Sets the three pages of one board.
class PaytableSetter {
public:
    PaytableSetter(const BoardDescription& board, const BoardTheme& theme)
        : board_(board), rules_(board.rules), theme_(theme) {}

    [[nodiscard]] Svg linePays() const {
        const std::vector<PaytableEntry> rows = entries(false);
        // Both tables are laid out over the whole of `contentBox`, so the page has room for one of
        // them. An empty table adds no cards.
        Svg cards = entryCards(rows, contentBox, rows.size() > 6 ? 3 : 2);
        const int runRows = static_cast<int>(rules_.payoffTable.size());
        for (int index = 0; const Box& box : cardGrid(contentBox, runRows, 5)) {
            cards += runCard(rules_.payoffTable[index++], box);
        }
        return page(
            1, "LINE PAYS", cards,
            fmt::format("Pays are in line bets. One line bet is the total bet ÷ {}.", rules_.totalLineBet));
    }

    [[nodiscard]] Svg specialSymbols() const {
        const std::vector<Rule> paragraphs = specialRules();
        const std::vector<PaytableEntry> rows = entries(true);
        const int count = static_cast<int>(paragraphs.size());
        const int columns = std::clamp(static_cast<int>(rows.size()), 2, 4);
        const int cardRows = (static_cast<int>(rows.size()) + columns - 1) / columns;
        // The wilds' own wins stand at the foot and the rules get what is left above. Five wins
        // make 4 columns and 2 card rows, which take 2 × 48 = 96. A single card row takes 62, or
        // 92 if there is just one rule. Without such wins `cardRows` is 0, and the rules reach
        // down to the bottom edge.
        const double split = contentBox.bottom() - cardRows * (cardRows > 1 ? 48 : (count > 1 ? 62 : 92));

        Svg cards = entryCards(
            rows, Box::between({contentBox.left(), split + cardGap}, contentBox.at({1, 1})), columns);
        const Box upper = Box::between(contentBox.at({0, 0}), {contentBox.right(), split});
        for (int index = 0; const Box& box : cardGrid(upper, count, 1)) {
            cards += ruleCard(paragraphs[index++], box);
        }
        return page(2, "SPECIAL SYMBOLS", cards,
                    rows.empty() ? "Each line pays its highest win only."
                                 : "Each line pays its highest win only. Wilds on their own pay as shown.");
    }

    [[nodiscard]] Svg paylines() const {
        const int count = rules_.paylineCount();
        Svg cards;
        // Up to nine lines fit a grid of 3 × 3; more than that go five to a row.
        for (int number = 1; const Box& box : cardGrid(contentBox, count, count > 9 ? 5 : 3)) {
            cards += lineCard(number++, box);
        }
        return page(3, fmt::format("{} PAYLINES", count), cards,
                    rules_.payoffTable.empty() ? "Every line is always played, and their wins add up."
                                               : "Runs start on the left reel. Every line is always played.");
    }

private:
    [[nodiscard]] Svg page(int number, std::string_view heading, const Svg& content,
                           std::string_view note) const {
        const Palette& palette = theme_.palette;
        const Shape body = rectangle(pageBox.grown(-2), 11);
        const double headY = pageBox.top() + 18;
        const double footY = pageBox.bottom() - 12;
        // Clipping comes after blurring, so that the panel keeps a sharp edge.
        const Svg ground =
            theme_.scenery.blurred(1.5).clipped(body) + fill(body, palette.body.dark.darker(0.3).faded(0.8));
        return fill(body, black).shadowed(3) + ground + moulding(body, 4, palette.trim) +
               theme_.title.fitted({{pageBox.left() + 86, headY}, 144, 23}) +
               headline(heading, 19, 170).at(pageBox.centre.x + 22, headY) + content +
               text(note, {pageBox.centre.x, footY}, {.size = 12}) +
               text(fmt::format("{} / {}", number, ServerImage::paytablePageCount),
                    {pageBox.right() - 14, headY}, {.size = 15, .align = Align::Right}, payColour);
    }

    [[nodiscard]] Svg card(const Box& box) const {
        const Palette& palette = theme_.palette;
        const Shape shape = rectangle(box, 6);
        return fill(shape, linear(palette.body.mid.mixed(palette.body.dark, 0.3), palette.body.dark)) +
               stroke(shape, palette.trim.mid.faded(0.55), 1);
    }

    /// Symbols side by side on a strip of reel, above `foot` of free room. `noFace` stands for any symbol.
    [[nodiscard]] Svg strip(const std::vector<Face>& faces, const Box& box, double foot = 0) const {
        Svg row = reelStrip(box, theme_.palette.paper) + stroke(rectangle(box, 4), white.faded(0.2), 0.6);
        const double pitch = (box.width - 2) / static_cast<double>(faces.size());
        for (double x = box.left() + 1 + pitch / 2; const Face face : faces) {
            // Moving the cell up by half the foot and shortening it by the whole foot leaves its
            // top in place, 2 below the strip's, and raises its bottom by `foot`.
            const Box cell{{x, box.centre.y - foot / 2}, pitch - 2, box.height - foot - 4};
            // `noFace` must be caught before `symbol`, which looks up a drawing by the number of
            // the face.
            row += face == noFace ? fill(pill({cell.centre, 10, 2}), ramps::grey.mid)
                                  : theme_.symbol(face, cell);
            x += pitch;
        }
        return row;
    }

    /// The rows of a three-reel paytable that hold nothing but wilds, or all the others.
    [[nodiscard]] std::vector<PaytableEntry> entries(bool ofWilds) const {
        // A copy, because rows are erased from it and the board's own table must stay whole.
        std::vector<PaytableEntry> rows = rules_.paytable;
        // A row that mixes wilds with other faces belongs to the others. An all-wild row of type
        // `All` is erased for either value of `ofWilds`, so it appears on neither page.
        std::erase_if(rows, [&](const PaytableEntry& row) {
            const bool allWild =
                std::ranges::all_of(row.index, [&](Face face) { return rules_.isWild(face); });
            // A counting row needs a face that is no wild, so such a row would promise what it cannot pay.
            return allWild != ofWilds || (allWild && row.checktype == CheckType::All);
        });
        return rows;
    }

    [[nodiscard]] Svg entryCards(const std::vector<PaytableEntry>& rows, const Box& area, int columns) const {
        Svg cards;
        for (int index = 0; const Box& box : cardGrid(area, static_cast<int>(rows.size()), columns)) {
            cards += entryCard(rows[index++], box);
        }
        return cards;
    }

    [[nodiscard]] Svg entryCard(const PaytableEntry& row, const Box& box) const {
        // The pay gets 27% of the card but at least 38: a card 120 wide would give 32.4 and so
        // gets 38, while one 200 wide gets 54.
        const double payWidth = std::max(38.0, 0.27 * box.width);
        const std::string_view note = noteOn(row);
        // With a note, the strip ends 13 above the card's foot instead of 3, which leaves room for
        // the words.
        const Box symbols = Box::between(box.at({0, 0}) + Point{3, 3},
                                         box.at({1, 1}) - Point{payWidth, note.empty() ? 3 : 13});
        const Type payType{.size = std::clamp(0.34 * box.height, 18.0, 28.0), .maxWidth = payWidth - 8};
        return card(box) + strip(facesShown(row), symbols) +
               (note.empty() ? Svg{} : text(note, {symbols.centre.x, box.bottom() - 6.5}, {.size = 10.5})) +
               text(std::to_string(row.pay), {box.right() - payWidth / 2, box.centre.y}, payType, payColour);
    }

    [[nodiscard]] static std::vector<Face> facesShown(const PaytableEntry& row) {
        const bool one = row.checktype == CheckType::One || row.checktype == CheckType::OneExact;
        const bool two = row.checktype == CheckType::Two || row.checktype == CheckType::TwoExact;
        const int needed = one ? 1 : (two ? 2 : threeReels.reels);
        // Places that are not filled below stay `noFace`, and `strip` draws a dash for them.
        std::vector<Face> faces(std::max(threeReels.reels, row.index.size()), noFace);
        // Repeats the named faces until enough places are filled: one face under `Two` gives A, A,
        // dash, and two faces under `All` give A, B, A. The remainder needs a row with at least
        // one face.
        for (int place = 0; place < std::max(needed, row.index.size()); ++place) {
            faces[place] = row.index[place % row.index.size()];
        }
        return faces;
    }

    [[nodiscard]] static std::string_view noteOn(const PaytableEntry& row) {
        // If no two neighbours differ, all the faces are equal, so comparing neighbours is enough.
        const bool mixed = std::ranges::adjacent_find(row.index, std::not_equal_to{}) != row.index.end();
        switch (row.checktype) {
        case CheckType::Exact:
            return mixed ? "IN THIS ORDER" : "";
        case CheckType::All:
        case CheckType::AllWild:
            return mixed ? "ANY 3 OF THESE" : "";
        default:
            return "ON ANY REELS";
        }
    }

    [[nodiscard]] Svg runCard(const PayoffEntry& row, const Box& box) const {
        const Box symbols = Box::between(box.at({0, 0}) + Point{3, 3}, box.at({1, 0.48}));
        const bool mixed = row.index.size() > 1;
        // Mixed faces are raised by a foot of 11, in which the words below are then set.
        Svg all = card(box) + strip({row.index.begin(), row.index.end()}, symbols, mixed ? 11 : 0);
        if (mixed) {
            all += text("ANY MIX", {symbols.centre.x, symbols.bottom() - 7}, {.size = 10.5});
        }
        double y = symbols.bottom() + 11;
        // `run` counts down beside the pays, so these must be listed from the longest run to the
        // shortest.
        for (int run = fiveReels.reels; const int pay : {row.five, row.four, row.three}) {
            all +=
                text(fmt::format("{} ×", run--), {box.left() + 12, y}, {.size = 13, .align = Align::Left}) +
                text(std::to_string(pay), {box.right() - 12, y}, {.size = 15, .align = Align::Right},
                     payColour);
            y += 15;
        }
        return all;
    }

    [[nodiscard]] Rule wildRule() const {
        Rule rule{.heading = "WILD", .lines = {"Stands in for every symbol that pays on a line."}};
        // Needs at least one wild in the rules, since `front` of an empty list is undefined.
        int least = rules_.wilds.front().factor;
        int most = least;
        for (const Wild& wild : rules_.wilds) {
            rule.faces.add(wild.face);
            least = std::min(least, wild.factor);
            most = std::max(most, wild.factor);
        }
        // Differing factors are left to the numbers on the symbols. A shared factor above 1 is
        // spelled out, and it multiplies: 3 gives 3× for one wild and 9× for two. The remark about
        // the first reel is for wilds without a factor on a board that pays by runs.
        if (least != most) {
            rule.lines.emplace_back("Each wild in a win multiplies it by its number.");
        } else if (most > 1) {
            rule.lines.push_back(
                fmt::format("One wild in a win pays {}×, two wilds pay {}×.", most, most * most));
        } else if (!rules_.payoffTable.empty()) {
            rule.lines.emplace_back("It does so on every reel but the first.");
        }
        // Asks for the rows without the all-wild ones, so an exact row of nothing but wilds does
        // not bring up this line.
        if (std::ranges::count(entries(false), CheckType::Exact, &PaytableEntry::checktype) > 0) {
            rule.lines.emplace_back("It does not count in the wins marked IN THIS ORDER.");
        }
        return rule;
    }

    [[nodiscard]] Rule featureRule() const {
        // A minimum above 0 means that the symbols count wherever they land. Otherwise the text
        // asks for as many on a payline as there are reels.
        const std::string trigger = rules_.bonusMinCount > 0
                                        ? fmt::format("{} or more anywhere", rules_.bonusMinCount)
                                        : fmt::format("{} on a payline", rules_.dimension.reels);
        // Free games take precedence over the wheel. Neither paragraph sets a ladder, so
        // `ruleCard` reserves no line for one.
        if (board_.freeGames) {
            return {{rules_.bonusIndex},
                    "FREE GAMES",
                    {fmt::format("{} start {} free games.", trigger, board_.freeGames->freeSpinNumber),
                     "They are played at the bet that won them."}};
        }
        return {{rules_.bonusIndex},
                "BONUS WHEEL",
                {trigger + " spin the wheel.", "It pays the number under its marker in line bets."}};
    }

    [[nodiscard]] static Rule scatterRule(const ScatterPrize& prize) {
        std::vector<Rung> ladder;
        // The place in the table is the number of symbols, from 1. `count` also moves past entries
        // that pay nothing, so a table of 0, 0, 2, 10 gives the rungs 3 for 2 and 4 for 10.
        for (int count = 1; const int pay : prize.table) {
            if (pay > 0) {
                ladder.push_back({count, pay});
            }
            ++count;
        }
        std::string heading = fmt::format("{} prize", prize.name);
        // The parameter is an `unsigned char` because `toupper` is undefined for most negative
        // values.
        std::ranges::transform(heading, heading.begin(), [](unsigned char c) { return std::toupper(c); });
        return {{prize.face}, heading, {"Anywhere on the reels, they multiply the total bet:"}, ladder};
    }

    [[nodiscard]] std::vector<Rule> specialRules() const {
        // The wild's paragraph is there for every board, so the page has at least one rule card.
        std::vector<Rule> paragraphs{wildRule()};
        if (rules_.bonusIndex != noFace) {
            paragraphs.push_back(featureRule());
        }
        std::ranges::transform(rules_.scatterPrizes, std::back_inserter(paragraphs), scatterRule);
        return paragraphs;
    }

    [[nodiscard]] Svg ruleCard(const Rule& rule, const Box& box) const {
        // A card with room to spare gets larger print.
        const double linePitch = std::clamp(box.height / 4, 14.0, 22.0);
        // One or two faces fit the least width of 110; three need 132.
        const double stripWidth = std::max(110.0, 44.0 * rule.faces.size());
        const Box symbols =
            Box::between(box.at({0, 0}) + Point{3, 3}, box.at({0, 1}) + Point{stripWidth, -3});
        const double x = symbols.right() + 10;
        const Type type{.size = 7 + 0.42 * linePitch, .maxWidth = box.right() - x - 6, .align = Align::Left};
        const auto lineCount = static_cast<double>(rule.lines.size() + (rule.ladder.empty() ? 0 : 1));
        // The heading is a row too but is not in `lineCount`. With two lines and a ladder the
        // count is 3, so the four rows run from 1.5 pitches above the centre to 1.5 below it.
        double y = box.centre.y - linePitch * lineCount / 2;
        Svg all = card(box) + strip({rule.faces.begin(), rule.faces.end()}, symbols) +
                  text(rule.heading, {x, y}, {.size = linePitch, .align = Align::Left, .tracking = 0.04},
                       payColour);
        for (const std::string& line : rule.lines) {
            y += linePitch;
            all += text(line, {x, y}, type);
        }
        // After the loop `y` is on the last line of text, so the ladder goes one pitch further
        // down. An empty ladder gives an empty drawing.
        return all + ladderLine(rule.ladder).at(x, y + linePitch);
    }

    /// Each count on a disc, followed by its pay; from the origin to the right.
    [[nodiscard]] static Svg ladderLine(const std::vector<Rung>& ladder) {
        constexpr double radius = 6;
        Svg line;
        for (double x = radius; const auto [count, pay] : ladder) {
            line += fill(circle(radius, {x, 0}), white) +
                    text(std::to_string(count), {x, 0}, {.size = 11}, ink) +
                    text(fmt::format("{}×", pay), {x + radius + 2, 0}, {.size = 12.5, .align = Align::Left},
                         payColour);
            // Pays differ in width, so the next disc is placed from the bounds of what is drawn so
            // far: a gap of 9, then a radius to reach its centre. This must come after the pay has
            // been added.
            x = line.bounds().right() + 9 + radius;
        }
        return line;
    }

    [[nodiscard]] Svg lineCard(int number, const Box& box) const {
        const Ramp ramp = lineRamp(number);
        const Payline& line = rules_.payline(number);
        const double inset = box.height / 10;
        const double numberWidth = 0.25 * box.width;
        const Box window =
            Box::between(box.at({0, 0}) + Point{numberWidth, inset}, box.at({1, 1}) - Point{inset, inset});
        Svg cells;
        std::vector<Point> course;
        // Going reel by reel puts the centres into `course` from left to right, the order in which
        // the white line joins them.
        for (int reel = 1; reel <= line.reels(); ++reel) {
            for (int row = 1; row <= windowRows; ++row) {
                // The halves give the middle of a cell: reel 1 of 5 lies at 0.5 / 5 = 0.1 of the
                // window's width.
                const Box cell{window.at({(reel - 0.5) / line.reels(), (row - 0.5) / windowRows}),
                               window.width / line.reels(), window.height / windowRows};
                const bool onLine = line.cell(reel).row() == row;
                cells += fill(rectangle(cell.grown(-inset / 5), inset / 2),
                              onLine ? candy(ramp) : Paint(white.faded(0.16)));
                if (onLine) {
                    course.push_back(cell.centre);
                }
            }
        }
        return card(box) + cells + stroke(polyline(course), white, 0.3 * inset) +
               text(std::to_string(number), {box.left() + numberWidth / 2, box.centre.y},
                    {.size = std::min(26.0, 0.42 * box.height)}, payColour);
    }

    // References, so the setter must not outlive the board and the theme it was made from.
    // `rules_` refers into the same board.
    const BoardDescription& board_;
    const BoardRules& rules_;
    const BoardTheme& theme_;
};

} // namespace

std::array<Svg, ServerImage::paytablePageCount> paytablePages(const BoardDescription& board,
                                                              const BoardTheme& theme) {
    const PaytableSetter setter(board, theme);
    // The order must agree with the numbers that the methods pass to `page`, which are printed on
    // the panels.
    return {setter.linePays(), setter.specialSymbols(), setter.paylines()};
}

} // namespace vellmoor::art
