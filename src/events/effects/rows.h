// The table of effects. Each subject keeps its rows in a file of its own, every base event with its variants beside it;
// an event type without a row changes nothing.
#pragma once

#include <span>

namespace effects {

class Effect;

/// What one event type does.
struct Row {
    int type;
    void (*apply)(const Effect&);
};

using Rows = std::span<const Row>;

// The rows of each subject, from the file of its name.
Rows courtRows();
Rows haremRows();
Rows palaceLifeRows();
Rows justiceRows();
Rows playerRows();
Rows marriageRows();
Rows courtshipRows();
Rows parentageRows();
Rows healthRows();
Rows missingRows();
Rows newLivesRows();
Rows swappedChildrenRows();
Rows rescuesRows();
Rows householdRows();
Rows learningRows();
Rows everydayRows();
Rows partyCompanyRows();
Rows partyScandalRows();
Rows partyPerilsRows();
Rows storiesRows();

/// The rows of all subjects.
Rows allRows();

} // namespace effects
