/*
 * Translates the player's record to and from JSON through one description of the stored format.
 * The `describe` overloads walk a record and hand its keys, members and ranges to a visitor:
 * `Reader` copies usable values in and lists the rest as repairs, `Writer` puts the members into
 * the document. A nested record gets a visitor of its own on the inner object. Reading starts from
 * first-run values, and the board entries must exist before the walk.
 */
#include "core/record/settings_json.hpp"

#include "core/utility_basic.hpp"

#include <nlohmann/json.hpp>

namespace vellmoor {
namespace {

using nlohmann::json;

/// The values a stored number may have. The limits are far beyond play, and far enough inside the field's
/// type that no arithmetic of the game overflows.
struct Range {
    // Both ends belong to the range.
    double low = 0;
    double high = 0;
};

constexpr Range amount{0, 1e18};
constexpr Range smallCount{0, 1e9};
constexpr Range moment{-1e15, 1e15};
constexpr Range statistic{-1e18, 1e18};

/// The stored format: calls `field(key, member[, range])` for every field of the record.
template <typename Field>
void describe(TrackingRecord& record, Field& field) {
    field("totalSpinTimes", record.totalSpinTimes, amount);
    field("totalBonusAmount", record.totalBonusAmount, amount);
    field("totalPurchaseAmount", record.totalPurchaseAmount, amount);
    // The means need a range that admits -1, their value before the first sample; `amount` would
    // refuse it.
    field("betAmount", record.betAmount, statistic);
    field("frequency", record.frequency, statistic);
    field("frequencyCount", record.frequencyCount, amount);
    field("recency", record.recency, statistic);
    field("recencyCount", record.recencyCount, amount);
    field("score", record.score, statistic);
    field("scoreValidity", record.scoreValidity, Range{0, 1});
    field("painPoint", record.painPoint, statistic);
    field("lastSpinTime", record.lastSpinTime, moment);
    field("totalZeroWinSpin", record.totalZeroWinSpin, amount);
    field("totalPPSpin", record.totalPPSpin, amount);
}

template <typename Field>
void describe(AdTrackingRecord& record, Field& field) {
    field("adShowTime", record.adShowTime, moment);
    field("saleNextShowTime", record.saleNextShowTime, moment);
    field("wheelNextShowTime", record.wheelNextShowTime, moment);
    field("vipNextShowTime", record.vipNextShowTime, moment);
    field("vipSmallNextShowTime", record.vipSmallNextShowTime, moment);
    field("piggyNextShowTime", record.piggyNextShowTime, moment);
    field("piggySmallNextShowTime", record.piggySmallNextShowTime, moment);
    field("thirdPartyNextShowTime", record.thirdPartyNextShowTime, moment);
    field("freeCoinsNextShowTime", record.freeCoinsNextShowTime, moment);
}

template <typename Field>
void describe(BoardRecord& record, Field& field) {
    field("totalSpinTimes", record.totalSpinTimes, amount);
    field("unlock", record.unlock);
    field("hasOpened", record.hasOpened);
    field("largeWinShowed", record.largeWinShowed);
}

template <typename Field>
void describe(GameSettings& record, Field& field) {
    field("totalAmount", record.totalAmount, amount);
    // At 100 for each level, this leaves room for a billion levels.
    field("totalScore", record.totalScore, Range{0, 1e11});
    field("totalVp", record.totalVp, amount);
    field("totalBet", record.totalBet, amount);
    field("soundOn", record.soundOn);
    field("startTime", record.startTime, moment);
    field("menuBonusStartTime", record.menuBonusStartTime, moment);
    field("menuBonusFastEndTime", record.menuBonusFastEndTime, moment);
    field("dailyBonusStartTime", record.dailyBonusStartTime, moment);
    field("dailyBonusIndex", record.dailyBonusIndex, Range{1, GlobalVariable::dailyBonusMaxIndex});
    field("showReview", record.showReview);
    field("lastReviewSpinNumber", record.lastReviewSpinNumber, amount);
    field("showBuyAd", record.showBuyAd);
    field("reviewFrequency", record.reviewFrequency, smallCount);
    field("buyAdFrequency", record.buyAdFrequency, smallCount);
    field("newGameBonus", record.newGameBonus);
    field("firstStartTime", record.firstStartTime, moment);
    field("totalJackpot", record.totalJackpot, amount);
    field("totalBonusCount", record.totalBonusCount, smallCount);
    field("totalPiggyCoins", record.totalPiggyCoins, amount);
    // An empty set is not stored, so a missing key is normal here and counts as no repair.
    field.optional("creditedTransactions", record.creditedTransactions);
    field.nested("tracking", record.tracking);
    field.nested("adTracking", record.adTracking);
    // Board records sit at the top level beside the other keys, under their scene names. The walk
    // adds none: a board that is not in the map is neither read nor written.
    for (auto& [name, board] : record.boards) {
        field.nested(name, board);
    }
}

/// Overwrites each field that the object holds in a usable form, and lists the others.
class Reader {
public:
    Reader(const json& object, std::string path, std::vector<std::string>& repairs)
        : object_(object), path_(std::move(path)), repairs_(repairs) {}

    void operator()(const std::string& key, bool& member) {
        if (const json* value = find(key, &json::is_boolean)) {
            member = value->get<bool>();
        }
    }

    template <typename Number>
    void operator()(const std::string& key, Number& member, Range range) {
        const json* value = find(key, &json::is_number);
        if (value == nullptr) {
            return;
        }
        const auto number = value->get<double>();
        // Negated so that NaN, which fails both comparisons, is refused as well.
        if (!(number >= range.low && number <= range.high)) {
            repairs_.push_back(path_ + key);
        } else if (std::is_integral_v<Number> && number != std::floor(number)) {
            // Nearer to the truth than the first-run value, above all for a balance.
            member = static_cast<Number>(roundHalfUp(number));
            // A mended fraction is still listed: 2000.25 as `totalAmount` is in range but differs
            // from its floor, 2000. A `double` member such as `betAmount` keeps its fraction and
            // never comes here.
            repairs_.push_back(path_ + key);
        } else {
            // Read again in the member's own type, because a double cannot hold every whole number
            // above 2^53: a `totalSpinTimes` of 9007199254740993 would come back one lower.
            member = value->get<Number>();
        }
    }

    void optional(const std::string& key, std::set<std::string>& member) {
        // `find` lists a missing key as a repair, so presence is tested first; a value of the
        // wrong type is still listed.
        const json* list = object_.contains(key) ? find(key, &json::is_array) : nullptr;
        if (list == nullptr) {
            return;
        }
        for (const json& entry : *list) {
            if (entry.is_string()) {
                member.insert(entry.get<std::string>());
            } else {
                repairs_.push_back(path_ + key);
            }
        }
    }

    template <typename Record>
    void nested(const std::string& key, Record& record) {
        // If the object is missing or mistyped, one repair stands for the whole record, whose
        // fields stay as they were. Otherwise the path grows by the key, as in
        // `tracking.betAmount`.
        if (const json* object = find(key, &json::is_object)) {
            Reader inner(*object, path_ + key + ".", repairs_);
            describe(record, inner);
        }
    }

private:
    // Null means that the key is absent or its value fails `hasType`. The repair is listed by
    // then, so callers just leave their member alone.
    const json* find(const std::string& key, bool (json::*hasType)() const) {
        const auto found = object_.find(key);
        if (found != object_.end() && ((*found).*hasType)()) {
            return &*found;
        }
        repairs_.push_back(path_ + key);
        return nullptr;
    }

    const json& object_;
    std::string path_;
    std::vector<std::string>& repairs_;
};

class Writer {
public:
    explicit Writer(json& object) : object_(object) {
        // A null, as `nested` creates for a missing key, or any other value that is no object
        // starts over as an empty object. An existing object keeps its other keys.
        if (!object_.is_object()) {
            object_ = json::object();
        }
    }

    void operator()(const std::string& key, bool member) { object_[key] = member; }

    /// A number that has grown past its range is stored at the limit, or the next launch would reset it.
    template <typename Number>
    void operator()(const std::string& key, Number member, Range range) {
        // `std::min` needs both arguments in one type. The limits survive the cast: 1e9 fits a
        // 32-bit `int`, and 1e18 a 64-bit integer.
        object_[key] = std::min(member, static_cast<Number>(range.high));
    }

    void optional(const std::string& key, const std::set<std::string>& member) {
        if (member.empty()) {
            // The document may still hold the list of an earlier save, so leaving the key alone
            // would bring old payments back.
            object_.erase(key);
        } else {
            object_[key] = member;
        }
    }

    template <typename Record>
    void nested(const std::string& key, Record& record) {
        Writer inner(object_[key]);
        describe(record, inner);
    }

private:
    json& object_;
};

} // namespace

ReadSettings readSettings(const json& document, Seconds now) {
    ReadSettings result{GameSettings::firstRun(now), {}};
    GameSettings& settings = result.settings;
    if (!document.is_object()) {
        result.repairs.emplace_back("every field");
        return result;
    }
    // Creates a record for each known board that the document names, since the walk reads into
    // existing entries. A board that is not stored yet is no damage and is not listed.
    for (const StageRecord& stage : GlobalVariable::stageOrder) {
        if (const std::string name(stage.name); document.contains(name)) {
            settings.boards[name] = {};
        }
    }
    Reader reader(document, "", result.repairs);
    describe(settings, reader);

    // Must follow the walk, as it checks the bet just read. A stored 0 passes the range check, so
    // `baseBet` serves as the floor.
    const Coins rung = std::max(UtilityBasic::calculateMaxBet(settings.totalBet), GlobalVariable::baseBet);
    if (rung != settings.totalBet) {
        settings.totalBet = rung;
        result.repairs.emplace_back("totalBet");
    }
    return result;
}

void writeSettings(const GameSettings& settings, json& document) {
    GameSettings fields = settings; // One description serves reading and writing, so it takes no const.
    // Limits apply to the stored numbers alone; the record in memory keeps its larger values.
    Writer writer(document);
    describe(fields, writer);
}

} // namespace vellmoor
