// What happens at each outing place. The player may pass the time alone; a few people have scenes of their own at
// their own places; everyone else goes through the general rules of a meeting.
#pragma once

#include "player/encounter.h"

/// The player goes to an `Outing`.
void goOnOuting(int place);

/// The player stays at home.
void spendTimeAtHome();
/// The player goes to the dowager's palace.
void callOnDowager();
/// The player goes to the ruler's study.
void attendCourt();

/// Whether the player is left to herself: nobody was drawn (`met` is -1), or she does not feel like company.
bool staysAlone(int met);
/// The general rules of a meeting: shared pursuits, a first meeting, then the scenes by the player's marks.
void meetAsUsual(const Meeting& meeting);
