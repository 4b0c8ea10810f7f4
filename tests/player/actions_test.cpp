/*
 * Sets up a visit, letter, gift or parting, calls the player's action and checks the record it
 * leaves in `dns::allhistory`. The helpers turn that record into one number, so a case table can
 * pair a situation with an event type or a visit's outcome. Threshold tests place two cases on
 * either side of a limit, such as 70 and 71. People are created anew for each case, but the
 * history, tips and player are shared by all the cases of one test, so their order can matter.
 */
#include "characters/names.h"
#include "chronicle/history.h"
#include "player/encounter.h"
#include "player/gifts.h"
#include "player/letters.h"
#include "player/parting.h"
#include "player/visits.h"
#include "player_fixture.h"
#include "state/plans.h"

class Actions : public PlayerFixture {
protected:
    // Nothing is scripted, so draws take the fallback fraction 0.6 and the outcomes below do not
    // vary from run to run.
    Actions() { scriptDraws({}, 0.6F); }

    /// The type of the first record that `action` writes; -1 for none.
    template <class Action>
    static int firstRecordOf(Action action) {
        // The count before the action is also the index of the first record it adds. Records that
        // follow are ignored.
        const int before = dns::allhistory.Count();
        action();
        return dns::allhistory.Count() > before ? dns::allhistory[before][RecordCell::type] : -1;
    }

    static int visit(const person& host) {
        return firstRecordOf([&] { root::act1(host.id); });
    }

    // Gives -1 when the visit's first record is of another type, so a case can expect -1 for a
    // visit that is not answered in the usual way.
    static int outcomeOfVisit(const person& host) {
        return visit(host) == Event::visitRequestAnswered ? argumentsOf(Event::visitRequestAnswered)[2] : -1;
    }
};

TEST_F(Actions, OneVisitIsBookedAtATime) {
    const int first = known(0).id, second = known(0).id;
    EXPECT_TRUE(mayVisit(first));
    root::showinfoact1(first);
    EXPECT_EQ(dns::ints["actcha"], first);
    EXPECT_THAT(shown.tips.back(), testing::EndsWith(dns::rename(first) + ".")) << "the booking is a whole sentence";
    EXPECT_FALSE(mayVisit(second));
    // Setting `actnum` to 0 frees the player for another host, but the first one stays barred.
    dns::ints.set("actnum", 0);
    EXPECT_TRUE(mayVisit(second));
    EXPECT_FALSE(mayVisit(first));
}

TEST_F(Actions, AVisitCanEndAtTheDoor) {
    person &dead = known(0), &sick = known(-50), &partygoer = known(0);
    dead.live = false;
    sick.mark(Tag::sick);
    EXPECT_EQ(visit(dead), Event::visitFindsDead);
    EXPECT_EQ(visit(sick), Event::visitTurnedAway);
    EXPECT_EQ(visit(known(69, 0, {.job = Office::regent})), Event::visitFindsSecluded);
    // The same sick host, whose loyalty is still -50, now lets the player in: her medicine counts
    // before the grudge.
    thePlayer().sete(Skill::medicine, level5);
    EXPECT_EQ(visit(sick), Event::curesOnVisit);
    dns::preparties.set(4, {dns::time(), 0, PartyKind::hunt, partygoer.id});
    EXPECT_EQ(visit(partygoer), Event::visitFindsBusy);
    // Standing alone in the hunt's row made this person busy. Named last in a wedding's row, the
    // same person takes the player along, and the record ends with 5, the key of that row.
    dns::preparties.set(5, {dns::time(), 0, PartyKind::wedding, dead.id, partygoer.id});
    EXPECT_EQ(outcomeOfVisit(partygoer), VisitOutcome::takenToParty);
    EXPECT_EQ(argumentsOf(Event::visitRequestAnswered).back(), 5);
}

TEST_F(Actions, AnEveningVisitToALover) {
    setDate(2, 6, 6, DayPart::evening);
    struct Case {
        int loyalty, temper, star, infamy, playerAge, outcome;
        bool stays;
    };
    // The infamy of 50 and 51 lies on either side of the limit between a bitter lover and a
    // vengeful one. The last two cases repeat earlier feelings with a player of 17, and nobody
    // stays.
    for (const Case c :
         {Case{10, 1, Star::followed, 0, 18, VisitOutcome::boldLoverPutOff, false},
          Case{10, 0, Star::close, 0, 18, VisitOutcome::shyLoverStays, true},
          Case{-30, 0, Star::none, 50, 18, VisitOutcome::bitterLover, true},
          Case{-30, 0, Star::none, 51, 18, VisitOutcome::vengefulLover, true},
          Case{10, 0, Star::close, 0, 17, VisitOutcome::tooLate, false}, Case{-30, 0, Star::none, 0, 17, -1, false}}) {
        // The player has to be 18 while `known` sets the love, because `setlove` has a gate. The
        // case's own age is put in place just before the visit.
        thePlayer().setAge(18);
        person& lover = known(c.loyalty, 80);
        lover.mark(Flag::playersLover);
        lover.setCha(c.temper);
        lover.setOnstar(c.star);
        lover.blacknum = c.infamy;
        thePlayer().setAge(c.playerAge);
        EXPECT_EQ(outcomeOfVisit(lover), c.outcome);
        // Each case has a new lover, so a `lastpar` left by an earlier case cannot match this id.
        EXPECT_EQ(dns::ints["lastpar"] == lover.id, c.stays) << "outcome " << c.outcome;
    }
    // It is still evening and the player is still 17, yet a woman without the lover's mark
    // receives her as usual.
    EXPECT_EQ(outcomeOfVisit(known(0, 0, {.sex = Sex::female})), VisitOutcome::pleasant);
}

TEST_F(Actions, TheTipOfAVisitTellsWhatTheChronicleTells) {
    useLanguage(0);
    const int host = known(0).id;
    for (int outcome = 0; outcome <= VisitOutcome::expected; ++outcome) {
        std::string line;
        for (const Segment& segment : history::re(Ints{1, 0, -1, 0, Office::monk, host, outcome, 0, 3}, false)) {
            line += segment.isName() ? dns::rename(*segment.person) : segment.text;
        }
        // The tip gets the same cells as the record above except the -1 in third place. The
        // chronicle's line must then be the date followed by exactly this tip.
        const std::string tip = visitOutcomeTip(Ints{1, 0, 0, Office::monk, host, outcome, 0, 3});
        EXPECT_EQ(dns::gettimes(1, true, true, false) + tip, line);
    }
}

TEST_F(Actions, ALetterMovesOnlyAReaderWhoPutsThePlayerFirst) {
    struct Case {
        int opinion;
        LetterKind kind;
        int event;
    };
    const int subject = add().id;
    // The reader's loyalty to the player is 70. Praise of a subject he rates 70 works and at 71 it
    // does not, so a tie goes to the player. Slander lowers an opinion of -29, while at -30 the
    // reader already shares the grudge and his opinion stays as it is.
    for (const Case c : {Case{70, LetterKind::praise, Event::letterPraises}, Case{71, LetterKind::praise, -1},
                         Case{-29, LetterKind::slander, Event::letterSlanders}, Case{-30, LetterKind::praise, -1},
                         Case{-30, LetterKind::slander, Event::letterSharesGrudge}}) {
        person& reader = known(70);
        setloyalty0(reader, subject, c.opinion);
        EXPECT_TRUE(mayWriteTo(reader.id));
        EXPECT_EQ(firstRecordOf([&] { root::sendletter(reader.id, subject, c.kind); }), c.event);
        EXPECT_EQ(reader.getloyalty(subject) > c.opinion, c.event == Event::letterPraises);
        EXPECT_EQ(reader.getloyalty(subject) < c.opinion, c.event == Event::letterSlanders);
        // The letter uses up the reader's turn even when it wrote no record.
        EXPECT_FALSE(mayWriteTo(reader.id));
    }
    // Five letters give five tips, including the two that left nothing in the history.
    EXPECT_EQ(shown.tips.size(), 5U);
}

TEST_F(Actions, AGiftIsWeighedByTasteOccasionAndGrudge) {
    constexpr int flute = 1, scroll = 4; // Both of the middle grade; everyone's first hobby is music here.
    struct Case {
        int item, loyalty, desire;
        bool birthday, atParty;
        int event, gain;
    };
    // The scroll gains 15, the flute 30 for matching the hobby, and a birthday or a party on that
    // day doubles the flute to 60. At a loyalty of -30 the flute is sent back, but the scroll is
    // kept without any gain.
    for (const Case c : {Case{scroll, 0, 5, false, false, Event::giftAccepted, 15},
                         Case{flute, 0, 5, false, false, Event::giftDelights, 30},
                         Case{flute, 0, 5, true, false, Event::birthdayGiftDelights, 60},
                         Case{flute, -30, 5, true, false, Event::giftSentBack, 0},
                         Case{scroll, -30, 0, true, false, Event::birthdayGiftAccepted, 0},
                         Case{flute, 0, 5, true, true, Event::partyGiftDelights, 60},
                         Case{scroll, -60, 5, false, true, Event::partyGiftScorned, 15}}) {
        person& receiver = known(c.loyalty, 0, {.sex = Sex::female});
        receiver.desire = c.desire;
        receiver.birthm = dns::emon;
        // The fixture's date is the 6th, so day 1 of the same month is no birthday.
        receiver.birthd = c.birthday ? dns::eday : 1;
        receiver.eff = thePlayer().eff = 100;
        dns::ints.set(keyOf("item", c.item), 1);
        EXPECT_EQ(firstRecordOf([&] { root::sendgift0(receiver.id, c.item, !c.atParty); }), c.event);
        EXPECT_EQ(regardOf(receiver) - c.loyalty, c.gain) << "event " << c.event;
        EXPECT_EQ(itemCount(c.item), c.event == Event::giftSentBack ? 1 : 0);
        // A gift that gained nothing leaves the way open for another, whether it was kept or sent
        // back.
        EXPECT_EQ(mayGiveTo(receiver.id), c.gain == 0);
    }
    // The party case used up the last flute, so there is nothing to give and nothing to record.
    EXPECT_EQ(firstRecordOf([&] { giveItem(Cast::ruler, flute); }), -1);
}

TEST_F(Actions, AnItemPromisedToAPartyIsNotSpare) {
    dns::additem(7);
    // The invitation's last cell, 4, is the key of the party added below. Until that row exists no
    // gift can be chosen.
    dns::prehis.set(-2, {Pending::open, dns::time() + 9, 0, -1, Event::partyInvitation, 4});
    EXPECT_FALSE(mayChoosePartyGift(-2));
    dns::preparties.set(4, {dns::time() + 9, 0, PartyKind::jubilee, Cast::ruler, Cast::ruler});
    EXPECT_TRUE(hasSpareItem(7));
    // The choice is passed as the item's number plus one, so item 7 goes in as 8.
    root::choosegift(-2, 7 + 1);
    EXPECT_FALSE(hasSpareItem(7));
}

TEST_F(Actions, OnlyAMightierLovingPartnerOrFamilyCanRefuseToPart) {
    struct Case {
        int love, partnerInfluence, fatherInfluence, event;
        bool parted;
    };
    // The player's influence is 100, and a refusal takes more than that: 101 refuses and 100 does
    // not. The partner must also love her at 70 or above, so at 69 an influence of 101 ends in
    // consent.
    for (const Case c :
         {Case{70, 101, 0, Event::partingRefusedByPartner, false},
          Case{70, 100, 0, Event::partsFromLovingPartner, true}, Case{69, 0, 101, Event::partingRefusedByFamily, false},
          Case{69, 101, 0, Event::partsByConsent, true}}) {
        person& father = add({.age = 60});
        person& partner = known(0, c.love, {.fa = father.id});
        wed(partner, thePlayer());
        thePlayer().marryyear = 1;
        thePlayer().eff = 100;
        partner.eff = c.partnerInfluence;
        father.eff = c.fatherInfluence;
        EXPECT_TRUE(mayPartFrom(partner.id));
        EXPECT_EQ(firstRecordOf([&] { root::showinfoact5(partner.id); }), c.event);
        EXPECT_EQ(thePlayer().par() == -1, c.parted) << "event " << c.event;
        // Asking once settles it: a partner who refused cannot be asked again at once.
        EXPECT_FALSE(mayPartFrom(partner.id));
    }
}
