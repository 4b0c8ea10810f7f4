/*
 * Finds who leads the armies on either side, moves officers between capital and front, and hands
 * out what a victory brings. Posts are reached by arithmetic: each army has its own block of a
 * hundred office numbers, with the commander first and lower ranks after him. A triumph runs from
 * homecoming to family honours, admirers and feast; the admirers come in two rounds, foretold and
 * then by chance, which share Flag::partyChosen as a mark.
 */
#include "offices/armies.h"

#include "base/random.h"
#include "characters/love.h"
#include "families/most_influential.h"
#include "families/wealth.h"
#include "offices/holders.h"
#include "offices/office_changes.h"
#include "offices/office_table.h"
#include "parties/planning.h"
#include "state/calendar.h"
#include "state/matching.h"
#include "state/plans.h"
#include "state/recorder.h"

namespace {

// A result of 0 can mean an empty post as well as an indifferent holder; callers can't tell the
// two apart.
int loyaltyOfHolder(int office) {
    const int holder = dns::rejobp(office);
    return holder == -1 ? 0 : who(holder).getloyalty(dns::kingid());
}

/// Gives the living holders of an army post their share of the glory and the experience.
void reward(int post, float prestige, int practice) {
    for (const int id : dns::holdersOf(post)) {
        if (!dns::checklive(id)) continue;
        who(id).addPre(prestige);
        who(id).addskill(Skill::strategy, practice);
    }
}

/// The title that a victor of this rank earns for a woman of his family, or none.
int honourFor(int job) {
    // Posts below colonel earn nothing, and honourFamily stops there.
    switch (job) {
    case Office::firstArmyCommander:
    case Office::secondArmyCommander: return Office::stateLady;
    case Office::firstArmyGeneral:
    case Office::secondArmyGeneral: return Office::commanderyLady;
    case Office::firstArmyColonel:
    case Office::secondArmyColonel: return Office::countyMistress;
    default: return Office::none;
    }
}

/// The victor's mother is given a title or, when she has one as high, his wife.
void honourFamily(person& victor, int eventnum) {
    const int title = honourFor(victor.job());
    if (title == Office::none) return;
    // A smaller level number is a higher rank. If the title has level 3, a mother at level 7
    // rises, while one already at 3 does not and the wife is tried instead.
    const auto wouldRise = [title](int id) { return dns::getjobl(who(id).hjob) > dns::getjobl(title); };
    const bool toMother = dns::checklive(victor.mo) && wouldRise(victor.mo);
    if (!toMother && !(victor.waitm <= 0 && dns::checklive1(victor.par()) && wouldRise(victor.par()))) return;
    const int honoured = toMother ? victor.mo : victor.par();
    who(honoured).hjob = title;
    recordUnder(eventnum, Event::victorsKinHonoured, titled(victor), toMother ? 0 : 1, honoured, title);
}

bool watchesTriumph(int id) {
    return dns::checklive(id) && who(id).pos == Place::capital && who(id).job() != Office::monk;
}

/// Those who lost their hearts at this triumph in the past life do so again. Returns how many were there.
int winForetoldAdmirers(person& victor, int eventnum) {
    // A foretold admiration is laid out as it was recorded: the admirer first, then the victor, then the two values.
    constexpr int admirerCell = PendingCell::firstArgument + 1, loyaltyCell = admirerCell + 3;
    int foretold = 0;
    // Each titled person fills two cells. Counted from 0 at the first argument, the admirer's id
    // is cell 1, the victor's cell 3, the loyalty cell 4 and the love cell 5; hence three zeros
    // before the victor's id.
    for (const int key : dns::checkhistorys0(eventList(Event::smittenByVictor, 0, 0, 0, victor.id))) {
        // A copy, because its cells are still read after setprehiend has been called for this key.
        const Ints plan = dns::prehis[key];
        if (!watchesTriumph(plan[admirerCell])) continue;
        person& admirer = who(plan[admirerCell]);
        if (!checkcanlovewithage(admirer, victor.id, /*lowlo=*/false, 10)) continue;
        const int variant = dns::setprehiend(key);
        // Keeps the admirer out of the chance round. An awakened one is marked and counted as
        // well, but gets no record.
        admirer.addflag(Flag::partyChosen);
        ++foretold;
        if (admirer.has(Tag::awakened)) continue;
        recordUnder(eventnum, Event::smittenByVictor + variant, titled(admirer), titled(victor), plan[loyaltyCell],
                    plan[loyaltyCell + 1]);
    }
    return foretold;
}

void winChanceAdmirers(person& victor, int eventnum) {
    // Walks a copy, so a record made in the loop can't upset the iteration should its effects
    // change the list.
    for (const int id : Ints(dns::liveperson)) {
        if (id == Cast::player || !watchesTriumph(id)) continue;
        person& onlooker = who(id);
        if (onlooker.has(Flag::partyChosen) || !chance(0.05F)) continue;
        if (!checkfallin(onlooker, victor.id) || !checkcoverlove(onlooker, victor.id)) continue;
        const int loyalty = drawInt(10, 20);
        const int love = drawInt(60, 90);
        recordUnder(eventnum, Event::smittenByVictor, titled(onlooker), titled(victor), loyalty, love);
    }
}

void winAdmirers(person& victor, int eventnum) {
    if (victor.age() > 46) return;
    // Up to four foretold admirers leave room for the chance round; a fifth shuts it out.
    if (winForetoldAdmirers(victor, eventnum) <= 4) winChanceAdmirers(victor, eventnum);
    // The mark is only borrowed for these two rounds and must be gone before anything else reads
    // it.
    for (const int id : dns::liveperson) who(id).removeflag(Flag::partyChosen);
}

/// The commander's most influential rich friend gives a feast for him in ten days.
void planVictoryFeast(const person& commander) {
    MostInfluential host(0);
    for (const auto& [id, loyalty] : std::as_const(commander.reloyalty)) {
        if (loyalty < 50 || id == dns::kingid() || !dns::checklive(id)) continue;
        const person& p = who(id);
        if (p.pos == Place::capital && dns::checkrich(id, 0) && p.age() >= 15 && p.mourning <= 0) host.offer(p);
    }
    if (host.chosen() == -1) return;
    // A day has three slots, so 30 slots make the ten days: a triumph at slot 300 sets the feast
    // for slot 330.
    dns::addparty(Ints{dns::time() + 30, Place::capital, PartyKind::victory, host.chosen(), commander.id});
}

} // namespace

int dns::army0id() { return firstHolder(Office::firstArmyCommander); }
int dns::army1id() { return firstHolder(Office::secondArmyCommander); }
int dns::kingdom0id() { return firstHolder(Office::firstRealmKing); }
int dns::kingdom1id() { return firstHolder(Office::secondRealmKing); }

int dns::kingdom0armyid() {
    return jobcontain(Office::firstRealmGeneral) ? firstHolder(Office::firstRealmGeneral) : kingdom0id();
}

int dns::kingdom1armyid() {
    return jobcontain(Office::secondRealmGeneral) ? firstHolder(Office::secondRealmGeneral) : kingdom1id();
}

// Counts on the second army's offices lying exactly 100 above the first's, so `num` 1 reads the
// second commander.
int dns::getarmylo(int num) { return loyaltyOfHolder(Office::firstArmyCommander + 100 * num); }
int dns::getkingdomlo(int num) { return loyaltyOfHolder(Office::firstRealmKing + 100 * num); }

void dns::movearmy(int army, bool tofori) {
    if (army != Army::first && army != Army::second) return;
    const int front = army == Army::first ? Place::firstFront : Place::secondFront;
    const int command = Office::firstArmyCommander + 100 * army;
    // Covers six posts, the commander's and the five numbered after it.
    for (int post = command; post <= command + 5; ++post) {
        for (const int id : jobp(post)) {
            if (checklive(id)) who(id).pos = tofori ? front : Place::capital;
        }
    }
}

void dns::allarmyjobup(int army, int /*eventnum*/) {
    // Any value but Army::second is taken as the first army, unlike in movearmy, which ignores
    // unknown ones.
    const int command = army == Army::second ? Office::secondArmyCommander : Office::firstArmyCommander;
    const int general = command + 1, colonel = command + 2, captain = command + 3;
    reward(general, 20, 300);
    reward(colonel, 15, 200);
    reward(captain, 10, 100);
    // Gathered after the rewards and before any promotion, so officers are rewarded for the post
    // they fought in, and a captain who becomes colonel is not reached again as one.
    Ints juniors = holdersOf(colonel);
    juniors.append(jobp(captain));
    for (const int id : juniors) {
        if (checklive(id)) upjob(id, 0, Appointer::ruler, -1);
    }
}

// `pid` and `leaderid` may differ: the first gets the homecoming, the family title and the
// admirers, the second only the feast.
void dns::reportsuc(int pid, int leaderid, int army, int eventnum) {
    person& victor = who(pid);
    victor.pos = Place::capital;
    record(Event::armyReturnsVictorious, army, titled(victor));
    honourFamily(victor, eventnum);
    winAdmirers(victor, eventnum);
    planVictoryFeast(who(leaderid));
}
