// Standing: where a person stands at court, by which a line judges who may call on whom, send for whom, or take a
// lesson from whom. The bands and the sets of titles they rest on are named here once, for the rules, the chronicle's
// row notation (`standing(p5)<standing(H)`, `p4 in servants`) and the proofreader.
#pragma once

#include <span>
#include <string_view>

#include "state/vocabulary/offices.h"

/// The bands of standing, from the lowest up, so that a higher number stands higher.
enum class Standing {
    serving = 1, ///< Servants and the trades: maids, eunuchs, physicians, merchants, entertainers
    common = 2, ///< Commoners: no office and no title, a monk, a rebel
    official = 3, ///< Officials and their families: a ranked office, an honour, a title borrowed from an official
    noble = 4, ///< Nobility and high office: the titled houses and ladies, a minister, a foreign court
    imperial = 5, ///< The imperial house: the player, the ruler's consorts, children and kin
    sovereign = 6, ///< The reigning ruler
};

/// A band as the row notation names it.
struct StandingName {
    std::string_view name;
    Standing standing;
};
constexpr StandingName standingNames[] = {
    {"serving", Standing::serving},
    {"common", Standing::common},
    {"official", Standing::official},
    {"noble", Standing::noble},
    {"imperial", Standing::imperial},
    {"sovereign", Standing::sovereign},
};

/// The titles of those who serve in a household or the palace: whom one sends for or meets at work, never calls on.
constexpr int servantTitles[] = {Office::palaceDoctor, Office::courtAide, Office::palaceMaid,
                                 Office::doctor, Office::eunuch, Office::servant};
/// The titles of the academy's three schools.
constexpr int studentTitles[] = {Office::firstGradeStudent, Office::secondGradeStudent, Office::thirdGradeStudent};

/// A set of title codes as the row notation names it (`p4 in servants`, `p4 not in {servants,5003}`).
struct TitleSet {
    std::string_view name;
    std::span<const int> codes;
};
constexpr TitleSet titleSets[] = {{"servants", servantTitles}, {"students", studentTitles}};
