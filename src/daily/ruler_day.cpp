// Each check answers whether it has ended the ruler's turn.
#include "daily/ruler_day.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/random.h"
#include "characters/influence.h"
#include "characters/kin.h"
#include "characters/loyalty.h"
#include "characters/names.h"
#include "characters/status.h"
#include "daily/checks/day.h"
#include "families/bonds.h"
#include "families/heads.h"
#include "families/households.h"
#include "offices/holders.h"
#include "offices/office_table.h"
#include "state/calendar.h"
#include "state/recorder.h"
#include "state/stores.h"

namespace {

using daily::isFree;

/// Why the ruler gives someone an office.
namespace Appointment {
constexpr int promotion = 0, newcomer = 1, banishment = 2;
}

/// Records the turn's event.
template <class... Arguments>
bool decree(int type, const Arguments&... arguments) {
    record(type, arguments...);
    return true;
}

bool isOfficial(const person& p) { return isworker(p, /*withgen=*/true, /*onlycenter=*/false); }
bool isFitForOffice(const person& p) { return canwork(p, /*withage=*/true, /*withjian=*/false); }
int rankLevel(person& p) { return dns::getjobl(tjob(p)); }

/// The official at this place among the mightiest, or -1 when there are fewer.
int mighty(int place) { return place < dns::powerp.count() ? dns::powerp[place] : -1; }

/// Whether an official comes close enough to the ruler's influence to be feared.
bool rivalsRuler(const person& ruler, int id) { return id != -1 && who(id).eff > ruler.eff - 1000; }

bool distrustTheMighty(person& ruler) {
    for (const int id : dns::powerp) {
        if (rivalsRuler(ruler, id)) setloyalty0(ruler, id, 0);
    }
    return false;
}

int trustedDoctor(const person& ruler) {
    int doctor = -1, best = 0;
    for (const int id : dns::holdersOf(Office::palaceDoctor)) {
        if (!isFree(id) || ruler.getloyalty(id) <= best) continue;
        doctor = id;
        best = ruler.getloyalty(id);
    }
    return doctor != -1 ? doctor : dns::randomjobp(Office::palaceDoctor);
}

/// A doctor who remembers the past life knows the cure.
bool seeDoctor(person& ruler) {
    if (!ruler.has(Tag::sick) || !chance(0.1f)) return false;
    const int doctor = trustedDoctor(ruler);
    if (!isFree(doctor)) return false;
    const bool cured = who(doctor).has(Tag::awakened) || chance(0.4f);
    return (cured || chance(0.4f)) && decree(Event::physicianTreats, titled(doctor), titled(ruler), !cured, -1);
}

/// Most mornings and many noons pass without anything of note.
bool rest(person&) {
    if (dns::etime == DayPart::morning) return draw() > 0.4f;
    return dns::etime == DayPart::noon && draw() > 0.6f;
}

bool attendDowager(person& ruler) {
    if (!isFree(Cast::dowager) || (!chance(0.3f) && ruler.age() > 9)) return false;
    person& dowager = who(Cast::dowager);
    if (dowager.has(Tag::sick)) return decree(Event::rulerNursesDowager, titled(ruler), titled(dowager));
    const int fondness = dowager.getloyalty(ruler.id);
    return fondness < 70 && decree(Event::rulerCallsOnDowager, titled(ruler), titled(dowager), fondness <= -30);
}

bool honourPlayer(person& ruler) {
    return ruler.getloyalty(dns::hid) > 99 && chance(0.1f) &&
           decree(Event::rulerHonoursPlayer, titled(ruler), titled(thePlayer()));
}

/// A ruler who is the player's lover posts her other lovers to the provinces, where he dares.
bool banishRival(const person& ruler) {
    for (const auto& [id, love] : thePlayer().relove) {
        if (love < 70 || id == Cast::protector || id == ruler.id || !dns::checklive(id)) continue;
        person& rival = who(id);
        if (rival.job() == Office::steward || !rival.has(Flag::playersLover) || rival.pos != Place::capital) continue;
        if (rival.has(Flag::sentAwayThisYear) || !chance(0.1f)) continue;
        if (!isFitForOffice(rival) || isgen(rival) || who(dns::getboss(id)).eff >= ruler.eff) continue;
        if (!isOfficial(rival)) {
            const int post = 100 * drawInt(Place::firstProvince, Place::lastProvince + 1) + Office::countyClerk;
            return decree(Event::rulerAppoints, rival.job(), rival.id, post, Appointment::banishment);
        }
        if (rankLevel(rival) >= 7) {
            const int province = drawInt(Place::firstProvince, Place::lastProvince);
            return decree(Event::sentToProvince, rival.job(), rival.id, province);
        }
    }
    return false;
}

bool hasMightyKinsman(const person& consort) {
    return std::ranges::any_of(getsfamisex3(consort), [](int id) { return dns::powerp.contains(id); });
}

/// A daughter sent to the palace becomes a wife or consort there, so she must be free and grown.
bool canBeSentFor(int daughter) {
    return isFree(daughter) && isAdult(daughter) && !dns::flags[keyOf("cantconc", daughter)];
}

/// Whether one of the wives bears the family name of `official`.
bool isAlliedByMarriage(const Ints& wives, int official) {
    const std::string family = dns::renamel(official);
    return std::ranges::any_of(wives, [&](int wife) { return dns::renamel(wife) == family; });
}

/// The empress's seat belongs to the mightiest family; a resentful empress without backing loses it.
bool settleEmpress(const person& ruler, const Ints& wives) {
    if (dns::checklive1(ruler.par())) {
        const person& empress = who(ruler.par());
        return empress.getloyalty(ruler.id) < 0 && !hasMightyKinsman(empress) &&
               decree(Event::consortDemoted, ruler.id, empress.id, 0);
    }
    if (mighty(0) == -1 || isAlliedByMarriage(wives, mighty(0))) return false;
    const int daughter = dns::getfamidaughter(mighty(0));
    return canBeSentFor(daughter) && decree(Event::becomesEmpress, Office::ruler, ruler.id, titled(daughter));
}

/// A daughter of the next mighty family that has none in the palace yet, or -1.
int daughterOfUnalliedFamily(const Ints& wives) {
    for (int place = 1; place < dns::powerp.count(); ++place) {
        if (isAlliedByMarriage(wives, mighty(place))) continue;
        if (const int daughter = dns::getfamidaughter(mighty(place)); daughter != -1) return daughter;
    }
    return -1;
}

bool marryForState(const person& ruler) {
    const Ints wives = dns::getallwife(/*checkleave=*/false);
    if (settleEmpress(ruler, wives)) return true;
    const int nobleConsort = dns::rejobp(Office::nobleConsort);
    if (dns::checklive(nobleConsort) && !hasMightyKinsman(who(nobleConsort)))
        return decree(Event::consortDemoted, ruler.id, nobleConsort, 1);
    if (chance(0.2f)) {
        const int daughter = daughterOfUnalliedFamily(wives);
        if (canBeSentFor(daughter)) return decree(Event::becomesConsort, Office::ruler, ruler.id, titled(daughter), 0);
    }
    if (wives.empty() || !chance(0.1f)) return false;
    for (const int wife : wives) {
        if (inRange(getpowerpfamiindex(who(wife)), 0, 4) && isFree(wife))
            return decree(Event::rulerFavoursConsort, Office::ruler, ruler.id, titled(wife));
    }
    return false;
}

/// A grown ruler's evenings belong to the player, if he loves her, and otherwise to his marriages of state.
bool spendEvening(person& ruler) {
    if (dns::etime != DayPart::evening || !isAdult(ruler)) return false;
    const bool isLover = ruler.has(Flag::playersLover);
    if (!ruler.has(Flag::devoted)) return !isLover && marryForState(ruler);
    if (!dns::flags[StoryMark::playerSavedRuler] || ruler.getloyalty(dns::hid) < 100) return false;
    // The ruler declares his love only to a grown player.
    if (chance(0.5f) && !isLover && isAdult(thePlayer())) return decree(Event::rulerDeclaresLove);
    return isLover && banishRival(ruler);
}

bool mayBeEnnobled(const person& lady) {
    return lady.hjob == Office::none && lady.job() == Office::none && lady.pjob == Office::none && cancefeng(lady);
}

/// The title due to the mother or wife of an official of this level; none for a minor one.
int ladysTitle(int level) {
    if (level <= 2) return Office::stateLady;
    if (level <= 6) return Office::commanderyLady;
    if (level <= 10) return Office::commanderyMistress;
    return level <= 14 ? Office::countyMistress : Office::none;
}

/// The mother comes first, and while she is at hand the wife must wait.
bool ennobleLady(const person& ruler, person& official) {
    const auto ennoble = [&ruler](int lady, int title) {
        return decree(Event::ladyEnnobled, Office::ruler, ruler.id, titled(lady), title);
    };
    const int title = ladysTitle(rankLevel(official));
    const int wife = official.sex() == Sex::male ? official.par() : -1;
    const int lady = dns::checklive(official.mo) ? official.mo : wife;
    if (title != Office::none && dns::checklive(lady) && official.getloyalty(lady) >= 1 && mayBeEnnobled(who(lady)))
        return ennoble(lady, title);

    const bool princely = official.pjob == Office::housePrince ||
                          (official.par() != -1 && who(official.par()).pjob == Office::grandPrincess);
    if (!princely) return false;
    for (const int child : official.cds) {
        if (dns::checklive(child) && who(child).sex() == Sex::female && mayBeEnnobled(who(child)))
            return ennoble(child, Office::countyPrincess);
    }
    return false;
}

/// Whether `p` is betrothed into a mighty family that the ruler is strong enough to cross.
bool isContestableMatch(const person& ruler, const person& p) {
    if (!awaitsWedding(p) || !dns::checklive1(p.par()) || p.has(Flag::betrothalContested)) return false;
    const int otherHead = getpowerpfami(who(p.par()));
    return otherHead != -1 && ruler.eff > who(otherHead).eff;
}

/// The ruler does not let two mighty families join.
bool breakAlliance(const person& ruler, person& official) {
    if (ruler.eff <= official.eff) return false;
    if (isContestableMatch(ruler, official) && official.getlove(official.par()) <= 69) {
        return decree(Event::rulerBreaksOfficialsMatch, ruler.id, titled(official), titled(official.par()));
    }
    const auto breakMatchOf = [&](const person& descendant) {
        if (!dns::checklive(descendant.id) || official.eff <= descendant.eff || !isContestableMatch(ruler, descendant))
            return false;
        const int betrothed = descendant.par();
        return decree(Event::rulerBreaksChildsMatch, ruler.id, titled(official), descendant.id, titled(betrothed),
                      descendant.getlove(betrothed) >= 70);
    };
    for (const int child : official.cds) {
        if (breakMatchOf(who(child))) return true;
        if (who(child).sex() != Sex::male) continue;
        for (const int grandchild : who(child).cds) {
            if (dns::checklive(who(grandchild).par()) && breakMatchOf(who(grandchild))) return true;
        }
    }
    return false;
}

/// What the ruler learns at an audience, or -1.
int topicOfAudience(const person& official, float roll) {
    if (roll < 0.4f && official.skill(Skill::literature) >= 5.0f) return Skill::literature;
    if (roll < 0.6f && official.skill(Skill::calligraphy) >= 5.0f) return Skill::calligraphy;
    if (roll < 0.8f && official.skill(Skill::intrigue) >= 5.0f) return Skill::intrigue;
    return -1;
}

bool grantAudience(const person& ruler, person& official, float roll) {
    if (official.pos != Place::capital) return false;
    const int loyalty = official.getloyalty(ruler.id);
    if (loyalty >= 70 && loyalty > official.getloyalty(mighty(0))) {
        if (roll < 0.2f && rivalsRuler(ruler, mighty(0)))
            return decree(Event::rulerPlotsWithLoyalist, ruler.id, titled(official), titled(mighty(0)));
        if (roll < 0.4f) return decree(Event::loyalistCounselsRuler, titled(official), ruler.id);
    }
    return decree(Event::audienceWithRuler, titled(official), ruler.id, topicOfAudience(official, roll));
}

/// The ruler flatters those he fears, and cultivates the families of those who are well disposed.
bool manageTheMighty(person& ruler) {
    if (chance(0.3f)) {
        const int grandee = mighty(drawInt(0, 3));
        if (isFree(grandee) && rivalsRuler(ruler, grandee)) {
            return decree(
                who(grandee).pos != Place::capital ? Event::rulerRewardsDistantGrandee : Event::rulerRewardsGrandee,
                Office::ruler, ruler.id, titled(grandee));
        }
    }
    if (!chance(0.5f) || dns::powerp.count() < 2) return false;
    const int id = mighty(drawInt(1, dns::powerp.count()));
    if (!isFree(id) || who(id).getloyalty(ruler.id) < 0) return false;

    person& official = who(id);
    const float roll = draw();
    if (roll < 0.2f && ennobleLady(ruler, official)) return true;
    if (roll >= 0.2f && roll < 0.4f && breakAlliance(ruler, official)) return true;
    return grantAudience(ruler, official, roll);
}

/// The civil offices of the court below the premier whose level lies within the bounds.
Ints courtOffices(int highestLevel, int lowestLevel) {
    Ints offices;
    for (int office = Office::leftVicePremier; office <= Office::lastDepartmentOffice; ++office) {
        if (!inRange(office, Office::leftGuardGeneral, Office::lastGuardOfficer) &&
            inRange(dns::getjobl(office), highestLevel, lowestLevel))
            offices.push_back(office);
    }
    return offices;
}

int firstVacancy(int highestLevel, int lowestLevel) {
    for (const int office : courtOffices(highestLevel, lowestLevel)) {
        if (dns::jobpcount(office) < dns::jobstate(office).capacity) return office;
    }
    return -1;
}

/// A high office goes to the official below it whom the ruler trusts most, and who trusts him.
bool promoteLoyalist(const person& ruler) {
    const int vacancy = firstVacancy(0, 5);
    if (vacancy == -1) return false;
    int chosen = -1, best = 0;
    for (const int office : courtOffices(dns::getjobl(vacancy) + 1, 13)) {
        for (const int id : dns::holdersOf(office)) {
            if (!dns::checklive(id) || who(id).has(Flag::calledToAudience)) continue;
            const int loyalty = who(id).getloyalty(ruler.id);
            const int trust = ruler.getloyalty(id) + loyalty;
            if (loyalty < -29 || trust <= best) continue;
            chosen = id;
            best = trust;
        }
    }
    return chosen != -1 && decree(Event::rulerAppoints, who(chosen).job(), chosen, vacancy, Appointment::promotion);
}

/// A middling office goes to the ablest man who has no mighty family behind him.
bool raiseNewcomer() {
    if (!chance(0.8f)) return false;
    const int vacancy = firstVacancy(6, 14);
    if (vacancy == -1) return false;
    int chosen = -1;
    float best = 5.0f;
    for (const int id : dns::liveperson) {
        if (!dns::checklive(id)) continue;
        const person& man = who(id);
        if (!isFitForOffice(man) || man.has(Flag::calledToAudience) || dns::getjobl(man.job()) < 15) continue;
        const float ability = man.skill(Skill::intrigue) + man.skill(Skill::literature);
        if (ability <= best || ispowerpfami(man)) continue;
        chosen = id;
        best = ability;
    }
    return chosen != -1 && decree(Event::rulerAppoints, who(chosen).job(), chosen, vacancy, Appointment::newcomer);
}

/// Only a ruler who outweighs every official makes his own appointments.
bool fillVacancy(person& ruler) {
    if (mighty(0) != -1 && ruler.eff <= who(mighty(0)).eff) return false;
    return promoteLoyalist(ruler) || raiseNewcomer();
}

bool receiveFavourite(person& ruler) {
    Ints favourites;
    for (const auto& [id, loyalty] : ruler.loyalty) {
        if (loyalty >= 50 && dns::checklive(id) && isOfficial(who(id)) && chance(0.1f)) favourites.push_back(id);
    }
    if (favourites.empty()) return false;
    const int favourite = pick(favourites);
    return decree(Event::rulerReceivesFavourite, who(favourite).job(), favourite);
}

bool retire(person& ruler) { return dns::etime == DayPart::evening && decree(Event::idleDay, ruler.id); }

constexpr std::array rulersChecks = {distrustTheMighty, seeDoctor,       rest,        attendDowager,    honourPlayer,
                                     spendEvening,      manageTheMighty, fillVacancy, receiveFavourite, retire};

} // namespace

void kingaddday(person& ruler) {
    if (ruler.blacknum < 80) return;
    for (const auto check : rulersChecks) {
        if (check(ruler)) return;
    }
}
