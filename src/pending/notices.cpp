#include "pending/notices.h"

#include "characters/names.h"
#include "characters/titles.h"
#include "state/persons.h"
#include "state/texts.h"

std::string root::relotext(const ChangeNotice& notice) {
    const auto [kind, subject, delta] = notice;
    if (kind == ChangeNotice::skill) return keyOf(textOf("skill", subject), " +", delta);
    if (kind == ChangeNotice::loyalty && !dns::persons.contains(subject)) return "";
    const std::string feeling = typography::join(rejobints(who(subject)), dns::rename(subject),
                                                 textOf(kind == ChangeNotice::love ? "lotexta1" : "lotexta0"));
    return keyOf(feeling, delta < 0 ? " " : " +", delta);
}
