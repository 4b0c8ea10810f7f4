// Everyday life in the inner palace: consorts, their servants and their secret affairs.
#include "characters/kin.h"
#include "characters/office_changes.h"
#include "characters/pregnancy.h"
#include "characters/status.h"
#include "events/effects/rows.h"
#include "events/effects/steps.h"
#include "offices/petitions.h"

namespace effects {
namespace {

/// A consort passes the time with her maid.
void consortChatsWithMaid(const Effect& e) {
    const int consort = e.arg(3), maid = e.arg(4);
    mutual(consort, maid, +5);
}

/// A physician or guard is taken with a woman of the palace.
void palaceManAdmires(const Effect& e) {
    const int admirer = e.arg(3), woman = e.arg(5), falls = e.arg(6);
    loyalty(admirer, woman, +10);
    if (falls == 1) fondness(admirer, woman, +10);
}

/// The player catches the admirer's eye instead.
void palaceManAdmiresWithPlayer(const Effect& e) {
    const int admirer = e.arg(3);
    gratitude(admirer, +12);
    mayGrowFond(admirer, player, +10);
    meet(admirer);
}

/// A woman of the palace meets her lover in secret.
void palaceTryst(const Effect& e) {
    const int woman = e.arg(3), lover = e.arg(5), conceives = e.arg(6);
    mutual(woman, lover, +10);
    love(woman, lover, +10);
    love(lover, woman, +10);
    if (conceives == 1) conceiveIllicitly(woman, lover);
}

/// The player exposes the affair: a consort's lover dies for it, and servants are turned out.
void palaceTrystWithPlayer(const Effect& e) {
    const int woman = e.arg(3), lover = e.arg(5), conceives = e.arg(6);
    prestige(woman, -30);
    prestige(lover, -30);
    e.revealAffair(woman, lover);
    loyalty(woman, player, -50);
    loyalty(lover, player, -50);
    if (conceives == 1) conceiveIllicitly(woman, lover);
    if (ishougong(who(woman))) {
        e.record(Event::putToDeath, titled(lover));
        return;
    }
    if (ishougong(who(lover))) {
        e.record(Event::putToDeath, titled(woman));
        return;
    }
    for (const int id : {woman, lover}) {
        if (!oneOf(who(id).job(), {Office::palaceMaid, Office::palaceGuard, Office::palaceDoctor})) continue;
        e.record(Event::dismissedForAffair, titled(id));
        who(id).setJob(Office::none);
        removemaster(who(id));
    }
}

/// A woman of the palace meets a physician or guard.
void palaceEncounter(const Effect& e) {
    const int woman = e.arg(3), man = e.arg(5), sheFalls = e.arg(7), heFalls = e.arg(8);
    mutual(woman, man, +3);
    if (sheFalls == 1) warm(woman, man, +5);
    if (heFalls == 1) warm(man, woman, +5);
}

/// The player joins them.
void palaceEncounterWithPlayer(const Effect& e) {
    const int man = e.arg(5);
    meet(man);
    loyalty(man, player, +3);
}

/// A woman of the palace ends a pregnancy she cannot own.
void palaceMiscarriage(const Effect& e) {
    const int woman = e.arg(3);
    dispreg(who(woman), e.number(), /*withlog=*/false, /*pasthappend=*/false, /*isdead=*/-1);
    e.sicken(woman);
}

/// A senior consort has a rival's maid beaten.
void consortPunishesRivalsMaid(const Effect& e) {
    const int bully = e.arg(3), rival = e.arg(5), maid = e.arg(6);
    loyalty(rival, bully, -10);
    loyalty(rival, maid, +5);
    infamy(rival, +5);
    loyalty(maid, bully, -20);
    infamy(maid, +10);
    e.sicken(maid);
    loyalty(bully, rival, -5);
}

/// The player stops the beating.
void consortPunishesRivalsMaidWithPlayer(const Effect& e) {
    const int bully = e.arg(3), rival = e.arg(5), maid = e.arg(6);
    meet(bully, rival, maid);
    loyalty(rival, bully, -10);
    gratitude(rival, +12);
    gratitude(maid, +20);
    loyalty(maid, bully, -20);
    loyalty(bully, player, -5);
}

/// The awakened rival shields her maid.
void consortPunishesRivalsMaidAwakened(const Effect& e) {
    const int bully = e.arg(3), rival = e.arg(5), maid = e.arg(6);
    loyalty(rival, bully, -10);
    loyalty(rival, maid, +5);
    loyalty(maid, bully, -20);
    prestige(bully, -3);
    loyalty(bully, rival, -10);
}

/// A humiliated consort complains to the throne.
void complain(const Effect& e, int victim, int bully) {
    dns::addapply0({PetitionKind::harem, e.number(), HaremOffence::framing, victim, bully, 1, victim});
}

/// A senior consort humiliates a rival.
void consortHumiliatesRival(const Effect& e) {
    const int bully = e.arg(3), victim = e.arg(5);
    loyalty(victim, bully, -20);
    infamy(victim, +10);
    loyalty(bully, victim, -5);
    complain(e, victim, bully);
}

/// The player stands up for the victim.
void consortHumiliatesRivalWithPlayer(const Effect& e) {
    const int bully = e.arg(3), victim = e.arg(5);
    loyalty(victim, bully, -10);
    loyalty(bully, victim, -5);
    meet(bully, victim);
    loyalty(bully, player, -5);
    gratitude(victim, +20);
}

/// The awakened victim turns the tables.
void consortHumiliatesRivalAwakened(const Effect& e) {
    const int bully = e.arg(3), victim = e.arg(5);
    mutual(victim, bully, -10);
    prestige(bully, -3);
    complain(e, victim, bully);
}

/// Two consorts keep each other company.
void consortsKeepCompany(const Effect& e) {
    const int one = e.arg(3), other = e.arg(5);
    mutual(one, other, +5);
}

/// The player joins them.
void consortsKeepCompanyWithPlayer(const Effect& e) {
    const int joined = e.arg(8);
    meet(joined);
    loyalty(joined, player, +3);
}

/// A palace servant is scolded by a mistress.
void maidScolded(const Effect& e) {
    const int servant = e.arg(3), mistress = e.arg(5);
    loyalty(servant, mistress, -5);
}

/// The player puts in a word for the servant.
void maidScoldedWithPlayer(const Effect& e) {
    const int servant = e.arg(3);
    meet(servant);
    gratitude(servant, +12);
}

/// A mistress rewards a palace servant.
void maidRewarded(const Effect& e) {
    const int mistress = e.arg(3), servant = e.arg(5);
    loyalty(servant, mistress, +5);
}

/// A consort receives a relative.
void consortReceivesKin(const Effect& e) {
    const int consort = e.arg(3), relative = e.arg(5);
    prestige(relative, +1);
    loyalty(relative, consort, +10);
    loyalty(consort, relative, +5);
}

/// The player joins the visit.
void consortReceivesKinWithPlayer(const Effect& e) {
    const int relative = e.arg(5);
    consortReceivesKin(e);
    meet(relative);
    gratitude(relative, +3);
}

/// A palace servant bullies the servant of a lesser consort.
void maidBulliesMaid(const Effect& e) {
    const int bully = e.arg(3), consort = e.arg(5), victim = e.arg(6);
    const int mistress = who(bully).master;
    loyalty(consort, mistress, -5);
    loyalty(consort, bully, -5);
    loyalty(victim, bully, -10);
    loyalty(victim, mistress, -5);
    loyalty(mistress, bully, +5);
}

/// The player rebukes the bully.
void maidBulliesMaidWithPlayer(const Effect& e) {
    const int bully = e.arg(3), consort = e.arg(5), victim = e.arg(6);
    meet(bully, victim);
    loyalty(bully, player, -5);
    loyalty(who(bully).master, player, -5);
    gratitude(victim, +12);
    gratitude(consort, +6);
}

/// Two palace servants talk, or at manner 2 quarrel.
void maidsGossip(const Effect& e) {
    const int one = e.arg(3), other = e.arg(5), manner = e.arg(6);
    mutual(one, other, manner == 2 ? -3 : +5);
}

/// The player joins the talk.
void maidsGossipWithPlayer(const Effect& e) {
    const int one = e.arg(3);
    meet(one);
    loyalty(one, player, +3);
}

/// A court artist paints or plays for a consort.
void artistServesConsort(const Effect& e) {
    const int artist = e.arg(3), consort = e.arg(5);
    loyalty(artist, consort, +3);
    loyalty(consort, artist, +15);
    prestige(consort, +1);
    mayGrowFond(consort, artist, +70);
}

/// The player engages the artist herself.
void artistServesConsortWithPlayer(const Effect& e) {
    const int artist = e.arg(3);
    loyalty(artist, player, +3);
    meet(artist);
}

/// A palace servant and a physician or guard she is fond of meet.
void palaceFlirtation(const Effect& e) {
    const int woman = e.arg(3), man = e.arg(5), sheFalls = e.arg(6), heFalls = e.arg(7);
    loyalty(man, woman, +5);
    if (sheFalls == 1) {
        fondness(woman, man, +10);
        loyalty(woman, man, +10);
    }
    if (heFalls == 1) {
        fondness(man, woman, +10);
        loyalty(man, woman, +10);
    }
}

/// The player comes between them.
void palaceFlirtationWithPlayer(const Effect& e) {
    const int man = e.arg(5);
    meet(man);
    loyalty(man, player, +3);
}

/// A maid tells a rival of her mistress's secret.
void maidBetraysMistress(const Effect& e) {
    const int maid = e.arg(3), rival = e.arg(5), mistress = e.arg(7);
    loyalty(rival, maid, +5);
    loyalty(maid, rival, +10);
    const int lover = findlove(who(mistress), /*notleave=*/false);
    dns::addapply0({PetitionKind::harem, e.number(), HaremOffence::adultery, rival, mistress, 0, lover});
}

/// The player warns the mistress, and the maid is turned out.
void maidBetraysMistressWithPlayer(const Effect& e) {
    const int maid = e.arg(3), rival = e.arg(5), mistress = e.arg(7);
    loyalty(mistress, rival, -50);
    meet(mistress, maid);
    loyalty(maid, player, -30);
    loyalty(mistress, player, +12);
    prestige(maid, -30);
    who(maid).setJob(Office::none);
}

/// A consort's partner learns of her affair; gives the partner, or -1 when there is none to learn of it.
int woundPartner(const Effect& e) {
    if (e.arg(4) != 0) return -1;
    const int consort = e.arg(3), lover = e.arg(5), partner = who(consort).par();
    if (!dns::checklive(partner)) return -1;
    resentAffair(partner, consort, lover);
    return partner;
}

/// A consort's affair is found out.
void consortsAffairExposed(const Effect& e) {
    woundPartner(e);
    e.punish(e.arg(3), Punishment::lossOfRoyalRank, Blame::nobody);
}

/// The player shields the consort from punishment.
void consortsAffairExposedWithPlayer(const Effect& e) {
    const int consort = e.arg(3);
    const int partner = woundPartner(e);
    if (partner != -1 && !inLove(partner, consort)) loyalty(partner, player, -30, mildPersonal);
    loyalty(consort, player, +60);
}

constexpr Row rows[] = {
    {Event::consortChatsWithMaid, consortChatsWithMaid},
    {Event::palaceManAdmires, palaceManAdmires},
    {withPlayer(Event::palaceManAdmires), palaceManAdmiresWithPlayer},
    {Event::palaceTryst, palaceTryst},
    {withPlayer(Event::palaceTryst), palaceTrystWithPlayer},
    {Event::palaceEncounter, palaceEncounter},
    {withPlayer(Event::palaceEncounter), palaceEncounterWithPlayer},
    {Event::palaceMiscarriage, palaceMiscarriage},
    {Event::consortPunishesRivalsMaid, consortPunishesRivalsMaid},
    {withPlayer(Event::consortPunishesRivalsMaid), consortPunishesRivalsMaidWithPlayer},
    {awakened(Event::consortPunishesRivalsMaid), consortPunishesRivalsMaidAwakened},
    {Event::consortHumiliatesRival, consortHumiliatesRival},
    {withPlayer(Event::consortHumiliatesRival), consortHumiliatesRivalWithPlayer},
    {awakened(Event::consortHumiliatesRival), consortHumiliatesRivalAwakened},
    {Event::consortsKeepCompany, consortsKeepCompany},
    {withPlayer(Event::consortsKeepCompany), consortsKeepCompanyWithPlayer},
    {Event::maidScolded, maidScolded},
    {withPlayer(Event::maidScolded), maidScoldedWithPlayer},
    {Event::maidRewarded, maidRewarded},
    {Event::consortReceivesKin, consortReceivesKin},
    {withPlayer(Event::consortReceivesKin), consortReceivesKinWithPlayer},
    {Event::maidBulliesMaid, maidBulliesMaid},
    {withPlayer(Event::maidBulliesMaid), maidBulliesMaidWithPlayer},
    {Event::maidsGossip, maidsGossip},
    {withPlayer(Event::maidsGossip), maidsGossipWithPlayer},
    {Event::artistServesConsort, artistServesConsort},
    {withPlayer(Event::artistServesConsort), artistServesConsortWithPlayer},
    {Event::palaceFlirtation, palaceFlirtation},
    {withPlayer(Event::palaceFlirtation), palaceFlirtationWithPlayer},
    {Event::maidBetraysMistress, maidBetraysMistress},
    {withPlayer(Event::maidBetraysMistress), maidBetraysMistressWithPlayer},
    {Event::consortsAffairExposed, consortsAffairExposed},
    {withPlayer(Event::consortsAffairExposed), consortsAffairExposedWithPlayer},
};

} // namespace

Rows palaceLifeRows() { return rows; }

} // namespace effects
