#include "player/letters.h"

#include "characters/names.h"
#include "player/encounter.h"
#include "state/screens.h"
#include "state/texts.h"

bool mayWriteTo(int id) { return dns::checklive(id) && regardOf(who(id)) >= 70 && !who(id).has(Flag::letterSent); }

void root::sendletter(int reader, int subject, LetterKind kind) {
    using typography::join;
    person& p = who(reader);
    p.addflag(Flag::letterSent);
    screens().refreshactbt();
    const int opinion = p.getloyalty(subject);
    if (regardOf(p) < 70 || regardOf(p) < opinion) return screens().showtip(textOf("sendletter0"));

    const std::string readerName = dns::addressedName(reader), subjectName = dns::addressedName(subject);
    const auto answer = [&](int event, const std::string& tip) {
        screens().showtip(tip);
        record(event, titled(Cast::player), titled(p), titled(subject));
    };
    const bool hatesSubject = opinion <= -30;
    if (kind == LetterKind::slander && hatesSubject) {
        addlo0(p, Cast::player, +2);
        answer(Event::letterSharesGrudge, join(readerName, textOf("sendletter3")));
    } else if (kind == LetterKind::slander) {
        addlo0(p, subject, -2);
        if (p.getlove(subject) >= 1) addlove(p, subject, -2);
        answer(Event::letterSlanders, join(readerName, textOf("sendletter2"), subjectName, textOf("sendletter4")));
    } else if (hatesSubject) {
        screens().showtip(
            join(textOf("sendletter1"), readerName, textOf("sendletter1_1"), subjectName, textOf("sendletter1_2")));
    } else {
        addlo0(p, subject, +2);
        answer(Event::letterPraises, join(readerName, textOf("sendletter2"), subjectName, textOf("sendletter2_1")));
    }
}
