/*
 * Puts the player together with particular people at particular places and checks which scene is
 * recorded and what it changes. The first tests call single scene functions with scripted draws,
 * so the scene number can be worked out from the case. `ManyOutings` instead fills a cast with
 * many callings and sends the player out thousands of times at random, then searches the whole
 * history for records without text or scenes that must not occur. Both kinds read the scene from
 * the arguments of the event, mostly at index 2.
 */
#include <set>

#include "chronicle/history.h"
#include "events/adults_only.h"
#include "player/confidences.h"
#include "player/places.h"
#include "player/pursuits.h"
#include "player/scenes.h"
#include "player/treatment.h"
#include "player_fixture.h"

using Meetings = PlayerFixture;

TEST_F(Meetings, ThePhysicianTreatsAFavouriteAtTheCostOfHisGoodwill) {
    person& physician = known(69, 0, {.job = Office::courtPhysician});
    person& patient = known(0);
    patient.setOnstar(Star::close);
    patient.mark(Tag::sick);
    // With every chance failing, the treatment below has to follow from the physician's goodwill
    // and not from luck.
    neverByChance();
    EXPECT_FALSE(dns::checkheal(patient.id));

    // At 69 he refused, at 70 he comes. Treating the patient lowers his regard again, so the next
    // treatment cannot rely on him.
    setloyalty0(physician, Cast::player, 70);
    EXPECT_TRUE(dns::checkheal(patient.id));
    EXPECT_EQ(argumentsOf(Event::healsAcquaintance)[2], physician.id);
    EXPECT_FALSE(patient.has(Tag::sick));
    EXPECT_LT(regardOf(physician), 70);

    patient.mark(Tag::sick);
    thePlayer().sete(Skill::medicine, level5);
    EXPECT_TRUE(dns::checkheal(patient.id));
    // The player's own medicine is now enough, and -1 stands where the physician's id was.
    EXPECT_EQ(argumentsOf(Event::healsAcquaintance)[2], -1);
}

TEST_F(Meetings, ACommanderOffersHisTallyWhenHisThreeChiefSupportersAreWon) {
    person& commander = known(100, 0, {.job = Office::firstArmyCommander});
    std::vector<person*> supporters;
    // Pointers are kept while more people are added, so `add` must not move those who already
    // exist.
    for (const int loyalty : {100, 100, 99, 0}) supporters.push_back(&known(loyalty));
    double weight = 10;
    for (person* supporter : supporters) {
        setloyalty0(*supporter, commander.id, 50);
        // The weights come out as 10, 9, 8 and 7 in the order of the list. The three chief
        // supporters are therefore the first three, and the fourth, whose loyalty is 0, does not
        // count.
        supporter->_jobeff1 = weight--;
    }
    thePlayer().eff = 100000;
    root::setMoney(300000);
    neverByChance();
    EXPECT_FALSE(dns::checkhobby(commander.id, Outing::court));
    // Raising the third supporter from 99 to 100 is the one change between the refusal and the
    // offer.
    setloyalty0(*supporters[2], Cast::player, 100);
    EXPECT_TRUE(dns::checkhobby(commander.id, Outing::court));
    EXPECT_EQ(promptKind(), Prompt::armyTally);
}

TEST_F(Meetings, AComplaintToTheRulerBanishesANobody) {
    person& ruler = who(Cast::ruler);
    person& enemy = known(0, 0, {.job = Office::servant});
    person& master = add();
    // Service is kept on both sides, in the servant's `master` and in the master's `employee`. The
    // banishment must undo the master's side too, which the last check looks at.
    enemy.master = master.id;
    master.employee.add(enemy.id);
    enemy.setOnstar(Star::disliked);
    setloyalty0(ruler, Cast::player, 70);
    ruler.mark(Flag::metPlayer);
    alwaysByChance();
    // A lead of exactly 1000 in influence gets no further than the complaint; 1001 brings the
    // banishment.
    ruler.eff = enemy.eff + 1000;
    EXPECT_TRUE(dns::checksublo(ruler.id, Outing::court));
    EXPECT_THAT(recordedTypes(), ElementsAre(Event::complainsOfEnemy));

    ruler.eff = enemy.eff + 1001;
    EXPECT_TRUE(dns::checksublo(ruler.id, Outing::court));
    EXPECT_EQ(enemy.pos, Place::firstProvince);
    EXPECT_EQ(enemy.job(), Office::none);
    EXPECT_TRUE(enemy.has(Flag::castOut));
    EXPECT_TRUE(master.employee.empty());
}

TEST_F(Meetings, APaidSpiteGivesWayToAFreeOneWithoutMoney) {
    person& victim = known(0);
    struct Case {
        int place, money, scene, left;
    };
    // The scene at the tavern costs 50 but needs 100 in hand, so with 99 the same draw ends in a
    // free scene. The other two places give free scenes even with 100.
    for (const Case c : {Case{Outing::tavern, 100, 18, 50}, Case{Outing::tavern, 99, 2, 99},
                         Case{Outing::innerPalace, 100, 14, 100}, Case{Outing::market, 100, 1, 100}}) {
        root::setMoney(c.money);
        // The first draw picks 8 out of 0 to 8, as 8.5 / 9 is about 0.94. Every draw after it
        // fails its chance.
        scriptDraws({rolls(8, 9)}, no);
        spiteDisliked({victim, c.place, {}});
        EXPECT_EQ(argumentsOf(Event::spitesAcquaintance)[2], c.scene);
        EXPECT_EQ(root::money(), c.left);
    }
}

TEST_F(Meetings, TheBelovedGetsOneAmuletAndNoPresentWithoutMoney) {
    person& beloved = known(0);
    // The same draw is used on both days. The amulet, scene 21, has been shared after the first,
    // so the second falls back to scene 0.
    for (const int scene : {21, 0}) {
        scriptDraws({rolls(5, 7)}, no);
        EXPECT_TRUE(courtBeloved({beloved, Outing::temple, {}}));
        EXPECT_EQ(argumentsOf(Event::dayWithBeloved)[2], scene);
    }
    root::setMoney(99);
    scriptDraws({rolls(5, 7)}, no);
    EXPECT_FALSE(courtBeloved({beloved, Outing::treasureShop, {}}));
    // The visit to the shop still counts as custom, although no scene took place and the history
    // keeps its two records.
    EXPECT_EQ(dns::ints[treasureShopCustom], 1);
    EXPECT_EQ(recordedTypes().count(), 2);
}

TEST_F(Meetings, OnlyAMonkOfSixteenOrMoreIsMetAtPrayersByTheBeloved) {
    person& grown = known(0, 0, {.age = 18, .job = Office::monk});
    // This is the draw that led to the amulet in the previous test; for a grown monk it gives
    // scene 32 instead.
    scriptDraws({rolls(5, 7)}, no);
    EXPECT_TRUE(courtBeloved({grown, Outing::temple, {}}));
    EXPECT_EQ(argumentsOf(Event::dayWithBeloved)[2], 32);
    // A young novice is met as anyone else at the temple, where the amulet is shared.
    person& novice = known(0, 0, {.age = 15, .job = Office::monk});
    scriptDraws({rolls(5, 7)}, no);
    courtBeloved({novice, Outing::temple, {}});
    EXPECT_TRUE(novice.has(Flag::keepsakeShared));
}

TEST_F(Meetings, OnlyAnAdultPaysForAnAdultsPerformance) {
    struct Case {
        int playerAge, age, job, scene, left;
    };
    // Scene 710 costs 10 and needs both to be 18. If either is 17, the same draws lead to scene
    // 714, which is free.
    for (const Case c : {Case{18, 18, Office::singer, 710, 90}, Case{17, 18, Office::singer, 714, 100},
                         Case{18, 17, Office::singingPupil, 714, 100}}) {
        thePlayer().setAge(c.playerAge);
        person& performer = known(0, 0, {.age = c.age, .job = c.job});
        root::setMoney(100);
        scriptDraws({rolls(4, 7), yes}, no);
        EXPECT_TRUE(keepFavouriteCompany({performer, Outing::musicHouse, {}}));
        EXPECT_EQ(argumentsOf(Event::timeWithFavourite)[2], c.scene);
        EXPECT_EQ(root::money(), c.left);
    }
}

TEST_F(Meetings, TheLastMightyFriendPresentAnswersAnInsult) {
    person& enemy = known(-30);
    // The absent friend is added last and is as mighty as the other two, so choosing the last
    // friend of all, not the last one present, would name the wrong person.
    const Ints present{known(70).id, known(70).id};
    const int absent = known(70).id;
    enemy.eff = thePlayer().eff + 1;
    for (const int id : {present[0], present[1], absent}) who(id).eff = enemy.eff + 1;
    alwaysByChance();
    EXPECT_TRUE(meetAcquaintance({enemy, Outing::market, present}));
    EXPECT_EQ(argumentsOf(Event::defendedFromInsult)[3], present[1]);
}

/// Outings among people of every calling, mark and feeling.
class ManyOutings : public PlayerFixture {
protected:
    ManyOutings() {
        for (const int job : {Office::none, Office::palaceMaid, Office::eunuch, Office::musician, Office::singer,
                              Office::dancer, Office::monk, Office::palaceGuard, Office::warMinister, Office::steward,
                              Office::merchant, Office::servant, Office::captive, Office::tavernKeeper, Office::abbot,
                              Office::musicHouseMaster, Office::curioDealer, Office::favourite, Office::consort}) {
            // Each calling is given to both sexes, so pairings that are rare in play are covered
            // too.
            for (const int sex : {Sex::male, Sex::female}) cast.push_back(add({.sex = sex, .job = job}).id);
        }
        for (const int id : {Cast::dowager, Cast::attendant, Cast::avenger, Cast::protector}) {
            cast.push_back(add({.id = id}).id);
        }
        // These two are not added here, as they already belong to the world the fixture starts
        // with.
        cast.append(Ints{Cast::ruler, Cast::informant});
        thePlayer().employee = {Cast::attendant, Cast::avenger, Cast::informant};
        root::setMoney(1'000'000);
    }

    /// Someone takes on new feelings, and the player meets them or whoever else is about.
    void goOut() {
        person& p = who(pick(cast));
        // Earlier outings may have left people busy or sent them away. Without this reset fewer
        // and fewer could be met as the loop goes on.
        for (const int id : cast) {
            who(id).removeflag(Flag::busy);
            who(id).pos = Place::capital;
        }
        for (int skill = 0; skill < person::skillCount; ++skill) {
            p.sete(skill, drawInt(0, 2000));
            thePlayer().sete(skill, drawInt(0, 9000));
        }
        p.setCha(drawInt(0, 4));
        // The second argument is the new state of the mark, so a mark from an earlier outing may
        // be cleared here as well as set.
        p.mark(Flag::metPlayer, chance(0.9F));
        p.mark(Flag::playersLover, chance(0.5F));
        setloyalty0(p, Cast::player, pick(Ints{-50, -5, 10, 80, 100}));
        if (p.sex() == Sex::male) {
            // Written past the gate of `setlove`, as an old save might have it.
            p.love.set(Cast::player, pick(Ints{10, 100}));
            // The player's `relove` mirrors the other person's `love`, so both sides have to be
            // written when `setlove` is bypassed.
            thePlayer().relove.set(p.id, p.love.get(Cast::player));
        }
        dns::onstars1.clear();
        dns::onstars2.clear();
        // About 30 in 100 outings have this person as the beloved. Separately, half have him or
        // her on a list of marks, three times in five `onstars1`.
        dns::setOnlove(chance(0.3F) ? p.id : 0);
        if (chance(0.5F)) (chance(0.6F) ? dns::onstars1 : dns::onstars2).add(p.id);
        // The upper bound of `drawInt` is not included: the months run from 1 to 12 and the parts
        // of the day from 0 to 2.
        setDate(2, drawInt(1, 13), 6, drawInt(0, 3));
        const int place = drawInt(Outing::home, Outing::treasureShop + 1);
        goOnOuting(place);
        // The outing may meet anyone, so this call makes sure the person with the new feelings has
        // a scene as well. The ruler and the dowager are left out, and so is a pairing of person
        // and place that does not fit.
        if (!oneOf(p.id, {Cast::ruler, Cast::dowager}) && fits(p, place)) dns::checkonstar3(p.id, place, cast);
    }

    static bool fits(const person& p, int place) {
        return p.job() != Office::musicHouseMaster || place == Outing::musicHouse;
    }

    Ints cast;
};

TEST_F(ManyOutings, EverySceneHasItsText) {
    for (int outing = 0; outing < 20000; ++outing) goOut();
    std::set<int> types;
    for (int number = 0; number < dns::allhistory.Count(); ++number) {
        const Ints record = dns::allhistory[number];
        types.insert(record[RecordCell::type]);
        ASSERT_FALSE(history::re(record, false).empty()) << testing::PrintToString(record);
    }
    // Guards the loop above, which would also pass if the outings produced few kinds of event.
    EXPECT_GT(types.size(), 60U);
}

TEST_F(ManyOutings, AChildIsNeverInARomanticScene) {
    thePlayer().setAge(17);
    for (int outing = 0; outing < 5000; ++outing) goOut();
    // The recorder would refuse a romantic event in silence, so look for what such a scene leaves behind.
    EXPECT_FALSE(dns::ints.contains("lastpar"));
    EXPECT_EQ(promptKind(), -1);
    for (const int id : cast) {
        EXPECT_FALSE(who(id).has(Flag::confided) || who(id).has(Flag::keepsakeShared)) << id;
    }
}

TEST_F(ManyOutings, NoSceneWithTheYoungReadsAsCourting) {
    const auto courtingScenes = [&](int first) {
        int found = 0;
        for (int number = first; number < dns::allhistory.Count(); ++number) {
            // The record is handed over from its type cell onwards, without the cells before it.
            found += readsAsCourting(dns::allhistory.st(number).subspan(RecordCell::type));
        }
        return found;
    };
    for (const int age : {17, 18}) {
        thePlayer().setAge(age);
        // The history is not emptied between the two ages, so each run counts from where it began.
        const int first = dns::allhistory.Count();
        for (int outing = 0; outing < 5000; ++outing) goOut();
        if (age < 18) {
            EXPECT_EQ(courtingScenes(first), 0);
        } else {
            // Finding some at 18 also shows that the search works, and so that the zero at 17
            // means something.
            EXPECT_GT(courtingScenes(first), 0) << "the scenes are still there for adults";
        }
    }
}

TEST_F(Meetings, ThePlayerNeverFirstMeetsHerOwnFamily) {
    // She has known her grandparents, uncles, aunts and cousins all her life, whether or not they have met at court.
    person& grandfather = add({.age = 70});
    person& father = add({.age = 45, .fa = grandfather.id});
    person& uncle = add({.age = 42, .fa = grandfather.id});
    person& cousin = add({.age = 15, .fa = uncle.id});
    person& stranger = add({.age = 40});
    thePlayer().fa = father.id;
    // The child is listed with the father as well, because `fa` gives the link in one direction
    // only.
    father.cds.add(Cast::player);
    // `add` does not set the mark of having met the player, so kinship is what rules these three
    // out. The stranger, added in the same way, is met.
    for (const person* kin : {&grandfather, &uncle, &cousin}) EXPECT_FALSE(dns::checkfirstmeet(kin->id, 0)) << kin->id;
    EXPECT_TRUE(dns::checkfirstmeet(stranger.id, 0));
    EXPECT_EQ(argumentsOf(Event::firstMeeting)[2], stranger.id);
}
