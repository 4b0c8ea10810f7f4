// The form of the participant tables: for each event type, which arguments of the record and which fixed persons make
// up its audience and its busy list. The first of the busy list gives the record its place, so order matters.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "events/reacthistory.h"

namespace participants {

/// The arguments of a history record. Reading past its end gives nobody and is remembered.
class Arguments {
public:
    explicit Arguments(std::span<const int> record) : record_(record) {}

    /// Argument ak.
    int operator[](int k) {
        const auto index = static_cast<std::size_t>(k + 2);
        if (index < record_.size()) return record_[index];
        tooShort_ = true;
        return -1;
    }
    /// Whether an argument was read that the record lacks.
    bool tooShort() const { return tooShort_; }

private:
    std::span<const int> record_;
    bool tooShort_ = false;
};

/// A test on a record's arguments.
using Condition = bool (*)(Arguments&);

/// Where one or more entries of a list come from: an argument, or a rule that adds them.
struct Source {
    int argument = 0;
    void (*addTo)(Participants&, Arguments&) = nullptr;
    Condition condition = nullptr;

    /// This source, left out unless `test` holds.
    constexpr Source when(Condition test) const { return {argument, addTo, test}; }
};

constexpr Source a2{2}, a3{3}, a4{4}, a5{5}, a6{6}, a7{7}, a8{8}, a9{9}, a10{10}, a11{11}, a12{12}, a13{13}, a14{14},
    a15{15}, a17{17};

extern const Source player; ///< The player
extern const Source ruler; ///< The ruler, while there is one
extern const Source realRuler; ///< Whoever truly governs
extern const Source playersAttendant; ///< The attendant who stands in when the player cannot act herself
extern const Source secondArmyCommander; ///< The commander of army 1
extern const Source firstRealmKing; ///< The ruler of the first foreign realm
extern const Source marquisClanHead; ///< The head of the marquis's clan
extern const Source chancellorClanHead; ///< The head of the chancellor's clan
extern const Source rulerAndMaids; ///< The ruler and the dowager's living maids
extern const Source officersAndRuler; ///< The three highest ranks of the army whose command is a2, then the ruler
extern const Source leadersOfBothSides; ///< The living leaders of the sides a2 and a3 of a war
extern const Source warLeaders; ///< King, general and commander of the front a2, then the ruler

/// Argument ak is one of `values`.
template <int k, int... values>
bool is(Arguments& a) {
    return ((a[k] == values) || ...);
}
/// Argument ak is not `value`.
template <int k, int value>
bool isNot(Arguments& a) {
    return a[k] != value;
}
/// Argument ak is 1 or more.
template <int k>
bool isSet(Arguments& a) {
    return a[k] >= 1;
}
/// Argument ak is below 1.
template <int k>
bool isUnset(Arguments& a) {
    return a[k] < 1;
}

using Sources = std::vector<Source>;

/// The empty list.
inline const Sources nobody;
/// A busy list that is the audience itself.
constexpr std::nullopt_t same = std::nullopt;

/// The participants of some event types.
struct Row {
    std::vector<int> types;
    Sources audience;
    std::optional<Sources> busy = same;
    std::optional<Sources> fallback = std::nullopt; ///< Serves for both lists when the record is too short for them
};

/// The rows of the base events.
std::vector<Row> eventRows();
/// The rows of the outcomes with the player and of the awakened variants; none is derived from its base type's.
std::vector<Row> variantRows();
/// The rows of the notices: whose chronicles each notice reaches.
std::vector<Row> noticeRows();

/// The row of a type without the party offset; null for a type that concerns nobody.
const Row* rowOf(int type);

} // namespace participants
