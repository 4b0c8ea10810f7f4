// From a petition to a sentence.
#include "offices/trials.h"

#include <set>

#include "characters/loyalty.h"
#include "offices/holders.h"
#include "state/plans.h"
#include "state/tables.h"
#include "support/world_fixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Members are initialised in the order of their declaration, before the constructor's body, so the
// people below already exist when powerp is cleared. With that list empty, nobody counts as
// over-mighty until a test puts him there. The tests keep adding people while these references are
// in use.
class Justice : public WorldFixture {
protected:
    Justice() {
        neverByChance();
        dns::powerp.clear();
    }

    Ints petition(int offence = Offence::negligence) const {
        return {PetitionKind::official, -1, offence, accuser.id, accused.id, 1};
    }
    // Cells 1 to 5 are those of a petition. The kind is not in the first cell, since it is the
    // index into dns::cases. In an open case the first cell counts the calls of judgeDueCases
    // left, so 1 is judged at the next call; checkpunish reads it as the verdict, 2 for proved and
    // 0 for unproven.
    Ints lawsuit(int firstCell, int offence = Offence::negligence) const {
        return {firstCell, -1, offence, accuser.id, accused.id, 1, 0, LawCourt::ministry};
    }
    /// The type of the first record that `act` writes, on a day of its own; -1 for none.
    static int firstRecordOf(auto act) {
        // A petition repeated a slot later leaves no record, so the day moves on and the open
        // cases are dropped before act runs. If 3 records exist at that point, the first new one
        // is at index 3.
        dns::setTime(dns::time() + slotsPerDay);
        dns::cases[PetitionKind::official].clear();
        const int before = dns::allhistory.Count();
        act();
        return dns::allhistory.Count() == before ? -1 : recordedTypes()[before];
    }
    int file() const {
        return firstRecordOf([&] { dns::addapply(petition()); });
    }

    person& ruler = who(Cast::ruler);
    person& judge = add({.job = Office::justiceMinister});
    person& accuser = add({.job = Office::chiefCensor});
    person& accused = add({.job = Office::warMinister});
};

TEST_F(Justice, TheRulerHearsAChargeUnlessHePrefersTheAccused) {
    // Favour for the accused has to be more than a lesser dislike: 11 against 10 dismisses the
    // charge, and 70 does so even against 90, but -1 against -50 does not, although it is the
    // higher number.
    const struct {
        int forAccuser, forAccused, outcome;
    } rows[] = {{0, 0, Event::caseOpened},
                {10, 11, Event::accusationDismissed},
                {90, 70, Event::accusationDismissed},
                {-50, -1, Event::caseOpened}};
    for (const auto& row : rows) {
        setloyalty0(ruler, accuser.id, row.forAccuser);
        setloyalty0(ruler, accused.id, row.forAccused);
        EXPECT_EQ(file(), row.outcome) << row.forAccused;
    }
}

TEST_F(Justice, TheOverMightyNeedNoCourt) {
    accused.eff = 5000;
    dns::powerp = {accused.id};
    EXPECT_EQ(file(), Event::petitionIgnored);
    // The accused stays at 5000 but is no longer in powerp. One point more for the accuser, from
    // 5999 to 6000, turns a demand for punishment into punishment without trial.
    accuser.eff = 5999;
    dns::powerp = {accuser.id};
    EXPECT_EQ(file(), Event::punishmentDemanded);
    accuser.eff = 6000;
    EXPECT_EQ(file(), Event::punishedWithoutTrial);
    EXPECT_NE(accused.job(), Office::warMinister);
}

TEST_F(Justice, ThePlayerCanTakeUpAForetoldPetition) {
    setloyalty0(ruler, accused.id, 100);
    // A loyalty of 100 would get the charge dismissed, and that dismissal is foretold for this
    // very slot. Accepted, it opens the case instead, with the player as judge in the ruler's
    // place. The petition is added directly, because file() would first move time a day past the
    // slot written here.
    dns::prehis.set(7, eventList(Pending::accepted, dns::time(), 0, -1, Event::accusationDismissed, Offence::negligence,
                                 titled(accuser), titled(accused), 0, 0, Office::ruler, ruler.id, 0, 7, 1));
    dns::prehisnow = dns::prehis.all();
    dns::addapply(petition());
    EXPECT_THAT(argumentsOf(Event::caseOpened),
                ElementsAre(Offence::negligence, Office::chiefCensor, accuser.id, Office::warMinister, accused.id, 0, 0,
                            Office::royalPrincess, Cast::player, PetitionKind::official, LawCourt::ministry, 1));
}

TEST_F(Justice, APetitionOutOfReachOrRepeatedLeavesNoTrace) {
    accused.pos = 3;
    EXPECT_EQ(file(), -1);
    accused.pos = Place::capital;
    // Offence 33 and the accused 9999, an id that nobody here has, open no case. The next two
    // petitions name the same two persons and open one case between them, and the repeat a slot
    // later adds none.
    dns::addapply0(petition(33));
    dns::addapply0({PetitionKind::official, -1, 1, accuser.id, 9999, 1});
    dns::addapply0(petition());
    dns::addapply0(petition(Offence::bribery));
    dns::fileQueuedPetitions();
    dns::setTime(dns::time() + 1);
    dns::addapply(petition());
    EXPECT_THAT(recordedTypes(), ElementsAre(Event::caseOpened));
}

TEST_F(Justice, ACaseIsJudgedWhenItsTimeRunsOut) {
    dns::addapply(petition());
    // These 59 calls leave the case open; the sixtieth, after the loyalty is set, judges it.
    for (int tick = 1; tick < 60; ++tick) dns::judgeDueCases();
    EXPECT_TRUE(dns::checkonls(accused.id, false));
    EXPECT_FALSE(dns::checkonls(accused.id, true));
    setloyalty0(judge, accused.id, -1);
    dns::judgeDueCases();
    EXPECT_THAT(recordedTypes(), Contains(Event::sentenced));
    EXPECT_THAT(dns::getallbesu(), IsEmpty());
}

TEST_F(Justice, TheGravelyAccusedAreListedWithoutTheRuler) {
    Ints grave = lawsuit(5, Offence::bribery), againstTheRuler = lawsuit(5, Offence::treason);
    // Treason is grave as well, so what keeps this case off the list is the person accused.
    againstTheRuler[CaseCell::accused] = ruler.id;
    dns::cases[PetitionKind::official] = {lawsuit(5), grave, againstTheRuler};
    EXPECT_THAT(dns::getallbesul(), ElementsAre(accused.id));
    dns::cases[PetitionKind::official] = {lawsuit(5)};
    EXPECT_THAT(dns::getallbesul(), IsEmpty());
}

TEST_F(Justice, AMadeUpChargeIsOfTheAccusedsKindAndLightWhenAskedTo) {
    person& consort = add({.sex = Sex::female, .job = Office::consort});
    std::set<int> official, harem, light;
    for (int draw = 0; draw < 100; ++draw) {
        // With an empty script the same fraction answers whatever is drawn, from 0.00 to 0.99.
        // Steps of a hundredth are finer than one part in 21, so a draw scaled to the list reaches
        // all its entries; 0.99 of 21 is 20.79, still index 20.
        scriptDraws({}, draw / 100.0F);
        official.insert(dns::makels(accused.id, /*lite=*/false));
        harem.insert(dns::makels(consort.id, /*lite=*/false));
        light.insert(dns::makels(accused.id, /*lite=*/true));
    }
    EXPECT_EQ(official, (std::set{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(harem, (std::set{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_TRUE(std::ranges::none_of(light, [](int charge) { return contains(dns::hls, charge); }));
    EXPECT_TRUE(light.contains(Offence::negligence));
}

TEST_F(Justice, ADeadJudgeHasNoLeaningAndTheDeadAreNotTried) {
    judge.live = false;
    Ints againstTheDead = lawsuit(1);
    againstTheDead[CaseCell::accused] = judge.id;
    dns::cases[PetitionKind::official] = {againstTheDead, lawsuit(1)};
    // Both cases are due at this call, yet one record follows: the charge against the dead man is
    // dropped without a verdict.
    dns::judgeDueCases();
    EXPECT_THAT(recordedTypes(), ElementsAre(Event::acquitted)) << "an inept court gets a true charge wrong";
    EXPECT_THAT(dns::cases[PetitionKind::official], IsEmpty());
}

TEST_F(Justice, AJudgeLeansByHisLoyalties) {
    // A leaning of 1 is against the accused, 0 is for him and -1 is none. A judge who dislikes the
    // accuser, even by -1, sides with the accused although he dislikes him more. An accused at 50
    // is favoured over an accuser at 95. With the accused at 10, the accuser needs 50 to win the
    // judge, and 49 gives no leaning. For bribery even 100 against -100 yields 0.
    const struct {
        int offence, forAccuser, forAccused, leaning;
    } rows[] = {{Offence::negligence, 0, 0, -1},  {Offence::negligence, -1, -50, 0}, {Offence::negligence, 0, -1, 1},
                {Offence::negligence, 95, 50, 0}, {Offence::negligence, 50, 10, 1},  {Offence::negligence, 49, 10, -1},
                {Offence::bribery, 100, -100, 0}};
    for (const auto& row : rows) {
        setloyalty0(judge, accuser.id, row.forAccuser);
        setloyalty0(judge, accused.id, row.forAccused);
        EXPECT_EQ(dns::getnpcjudge(judge.id, PetitionKind::official, lawsuit(0, row.offence)), row.leaning)
            << row.forAccuser << ' ' << row.forAccused;
    }
}

TEST_F(Justice, TheSentenceDependsOnStationOffenceAndFavour) {
    // Station alone can change the outcome: bribery at favours of 10 and 0 means death for the
    // minister, loss of rank for the prince and confiscation for the royal princess.
    const struct {
        int job, peerage, offence, forAccuser, forAccused, punishment;
    } rows[] = {{Office::warMinister, 0, Offence::negligence, 0, 10, Punishment::pardon},
                {Office::warMinister, 0, Offence::negligence, 90, 60, Punishment::demotion},
                {Office::warMinister, 0, Offence::bribery, 10, 0, Punishment::death},
                {Office::none, 0, Offence::negligence, 10, 0, Punishment::longJail},
                {Office::none, Office::duke, Offence::bribery, 90, 60, Punishment::lossOfPeerage},
                {Office::none, Office::prince, Offence::bribery, 10, 0, Punishment::lossOfRoyalRank},
                {Office::none, Office::dukeWidow, Offence::bribery, 60, 90, Punishment::longConfinement},
                {Office::royalPrincess, 0, Offence::bribery, 10, 0, Punishment::confiscation}};
    for (const auto& row : rows) {
        accused.setJob(row.job);
        // The same person serves all rows, so the peerage is written even when it is 0, or the one
        // before would remain.
        accused.pjob = row.peerage;
        setloyalty0(ruler, accuser.id, row.forAccuser);
        setloyalty0(ruler, accused.id, row.forAccused);
        EXPECT_EQ(dns::checkpunish1(ruler.id, petition(row.offence), PetitionKind::official), row.punishment);
    }
}

TEST_F(Justice, AConvictMightierThanTheRulerGoesUnpunished) {
    const auto hear = [&](int verdict, int offence) {
        return firstRecordOf([&] { dns::checkpunish(lawsuit(verdict, offence), -1); });
    };
    accused.eff = ruler.eff + 1;
    EXPECT_EQ(hear(2, Offence::bribery), Event::chargeFoundProved);
    EXPECT_EQ(hear(0, Offence::assassination), Event::assassinUnproven);
    accused.setJob(Office::regent);
    // His power is gone now, so it is the regent's office that protects him.
    accused.eff = 0;
    EXPECT_EQ(hear(2, Offence::bribery), Event::chargeFoundProved);
    EXPECT_EQ(hear(2, Offence::assassination), Event::assassinTraced);
}

TEST_F(Justice, AWrongedFamilySuesTheGreatAndPunishesTheSmall) {
    person& ruffian = add();
    person& beggar = add();
    const auto wrong = [](const person& victim, const person& culprit) {
        return firstRecordOf([&] { dns::checkfamiapply0(Offence::brawling, victim.id, culprit.id, -1, true, false); });
    };
    EXPECT_EQ(wrong(judge, ruffian), Event::wrongAvengedPrivately);
    beggar.eff = 0;
    ruffian.eff = 1;
    EXPECT_EQ(wrong(beggar, ruffian), Event::wrongGoesUnavenged);

    // The kinship is written at both ends, on the son and on the father. The same wrong now leaves
    // no record but queues a petition against the minister, for a kinsman's brawling, with the
    // chief censor as accuser and the beggar's id in the last cell.
    ruffian.fa = accused.id;
    accused.cds.add(ruffian.id);
    EXPECT_EQ(wrong(beggar, ruffian), -1);
    EXPECT_THAT(dns::tempapply, ElementsAre(Ints{PetitionKind::official, -1, Offence::kinsmanBrawling, accuser.id,
                                                 accused.id, 1, beggar.id}));
}

} // namespace
