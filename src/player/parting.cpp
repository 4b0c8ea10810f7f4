#include "player/parting.h"

#include "characters/marriage.h"
#include "characters/names.h"
#include "characters/titles.h"
#include "families/heads.h"
#include "player/encounter.h"
#include "state/screens.h"
#include "state/texts.h"

bool mayPartFrom(int id) {
    return dns::checklive(id) && who(id).par() == Cast::player && who(id).job() != Office::favourite &&
           !who(id).has(Flag::marriageActUsed);
}

bool mayDismissFavourite(int id) { return dns::checklive(id) && who(id).job() == Office::favourite; }

void dismissFavourite(int id) {
    person& favourite = who(id);
    favourite.setJob(Office::none);
    addRegard(favourite, -10, mild);
}

void root::showinfoact5(int id) {
    person& partner = who(id);
    const person& player = thePlayer();
    partner.addflag(Flag::marriageActUsed);
    if (player.waitm == 0 && player.marryyear < 1) return screens().showtip(textOf("act5t0"));

    const auto answer = [&](int event, std::string_view tip) {
        screens().showtip(typography::join(rejobints(partner), dns::rename(id), textOf(tip)));
        return record(event, Office::royalPrincess, Cast::player, titled(partner), player.waitm > 0);
    };
    const auto part = [&](int parting) {
        breakmarry(partner, parting, /*canregret=*/true);
        partner.addflag(Flag::refusedThisYear);
    };
    const person& head = who(dns::getboss(id));
    if (lovesPlayer(partner)) {
        const bool canRefuse = partner.eff > player.eff || head.eff > player.eff;
        partner.blacknum += 10;
        addRegard(partner, -10);
        if (canRefuse) {
            answer(Event::partingRefusedByPartner, "bm0");
        } else {
            part(answer(Event::partsFromLovingPartner, "bm1"));
        }
    } else if (head.id != id && head.eff > player.eff) {
        answer(Event::partingRefusedByFamily, "bm2");
    } else {
        part(answer(Event::partsByConsent, "bm3"));
    }
}
