// Lost children, amnesia, impostors, homecomings and elopement.
#include "characters/love.h"
#include "characters/loyalty.h"
#include "characters/titles.h"
#include "families/homecoming.h"
#include "families/impostors.h"
#include "families/memory.h"
#include "families/missing.h"
#include "families/recognition.h"
#include "support/world_fixture.h"

namespace {

using testing::Contains;

// The tests keep references to people while adding more, so they rely on a person staying at the
// same address when others are added.
class Identity : public WorldFixture {
protected:
    Identity() { neverByChance(); }

    /// An amnesiac who had been happily married to `wife`, and has forgotten it.
    static person& forgetfulHusbandOf(person& wife) {
        person& husband = add();
        wed(husband, wife);
        // The feelings must be in place before `lostmemory`, which sets them aside; set
        // afterwards, they would belong to the new life and there would be nothing to remember.
        setlove(husband, wife.id, 80);
        setloyalty0(husband, wife.id, 80);
        lostmemory(husband);
        husband.addflag(Flag::forgotOtherLife);
        return husband;
    }

    /// An heir of `age` who went missing and whose place `impostor` took; gives the heir's id, and the id under which
    /// the true heir lives on in `trueSelf`.
    static int usurpedHeir(int age, const person& impostor, int& trueSelf) {
        person& father = add({.age = 60});
        const int heirId = add({.age = age, .fa = father.id}).id;
        // Going missing gives the heir a second identity, whose id is read from `nid`. Only then
        // does the impostor move in under `heirId`, so that id means the impostor until the true
        // heir returns.
        lost(who(heirId), Missing::newLife, -1);
        trueSelf = who(heirId).nid;
        setfake(who(heirId), impostor.id, -1);
        return heirId;
    }
};

TEST_F(Identity, EachAwakeningItemLeavesItsOwnRecordAndAnAwakenedCharacter) {
    const struct {
        void (*act)(int);
        int type;
    } items[] = {{dns::checktt0, Event::awakenedByItem},
                 {dns::checktt5, Event::memoryRestoredByItem},
                 {dns::checktt6, Event::awakenedByDream},
                 {dns::checktt7, Event::awakenedByOmen}};
    for (const auto& item : items) {
        person& p = add({.job = Office::warMinister});
        // The count before the act is the index of the first record it adds. Each item gets a new
        // person, so marks left by one item cannot satisfy the checks of the next.
        const int records = dns::allhistory.Count();
        item.act(p.id);
        EXPECT_EQ(recordedTypes()[records], item.type);
        EXPECT_THAT(argumentsOf(item.type), testing::ElementsAre(rejobint(p), p.id)) << item.type;
        EXPECT_TRUE(p.has(Flag::metPlayer) && p.has(Tag::awakened)) << item.type;
    }
}

// In the rows, 80 against 30 gives 80 and -50 against -10 gives -50, because the older feeling is
// stronger with the same sign. -50 against 20 gives 20, since the signs differ, and 10 against 60
// stays 60. A present feeling of 0 leaves room for the old 40.
TEST_F(Identity, RememberedFeelingsWinOnlyWhereTheyAreStrongerAndOfTheSameSign) {
    person& p = add();
    const struct {
        int other, before, since, merged;
    } cases[] = {{add().id, 80, 30, 80},
                 {add().id, -50, 20, 20},
                 {add().id, -50, -10, -50},
                 {add().id, 40, 0, 40},
                 {add().id, 10, 60, 60}};
    for (const auto& row : cases) setloyalty0(p, row.other, row.before);
    p.blacknum = 40;

    lostmemory(p);
    // Forgetting must empty the live values, or the feelings set next would mix with the old ones
    // before the merge is tested.
    EXPECT_TRUE(p.loyalty.empty());
    EXPECT_EQ(p.blacknum, 0);
    for (const auto& row : cases) setloyalty0(p, row.other, row.since);
    recovermemory(p, -1);

    for (const auto& row : cases) EXPECT_EQ(p.getloyalty(row.other), row.merged);
    EXPECT_EQ(p.blacknum, 40);
    EXPECT_FALSE(p.has(Tag::amnesiac));
}

TEST_F(Identity, ARememberedLoveGivesWayToThePlayer) {
    person& wife = add({.sex = Sex::female});
    person& husband = forgetfulHusbandOf(wife);
    setlove(husband, dns::hid, 75);
    recovermemory(husband, -1);
    // The old love was 80, but with a love of 75 for `dns::hid` formed meanwhile it returns as 69.
    EXPECT_EQ(husband.getlove(wife.id), 69);
}

TEST_F(Identity, ARestoredMemoryKeepsASpouseWhoWasNeverLeft) {
    person& wife = add({.sex = Sex::female});
    person& husband = forgetfulHusbandOf(wife);
    dns::checktt1(husband.id);
    EXPECT_EQ(wife.par(), husband.id);
    EXPECT_THAT(recordedTypes(), Contains(Event::returnsToOldPartner));
}

TEST_F(Identity, ARestoredMemoryDoesNotUndoANewMarriage) {
    person& first = add({.sex = Sex::female});
    person& second = add({.sex = Sex::female});
    person& husband = forgetfulHusbandOf(first);
    // The second wedding falls between the loss of memory and the cure, so two marriages compete.
    // The later one stands, and the first wife must end with no partner rather than still point at
    // him.
    wed(husband, second);
    dns::checktt1(husband.id);
    EXPECT_EQ(husband.par(), second.id);
    EXPECT_EQ(first.par(), -1);
}

TEST_F(Identity, TheItemCuresAnAmnesiacWhoLivesUnderANewName) {
    person& home = add();
    person& interim = add();
    // The two identities are linked by hand: `home` is away, and `interim` carries both the
    // amnesia and the id to return to. The item is used on `interim`, but its effect is checked on
    // `home`.
    home.setLeave(true);
    interim.beforlostmemoryid = home.id;
    interim.addtag(Tag::amnesiac);
    dns::checktt1(interim.id);
    EXPECT_TRUE(dns::checklive(home.id));
    EXPECT_FALSE(home.has(Tag::amnesiac));
}

TEST_F(Identity, ALostChildGrowsUpElsewhereAndBringsThatLifeHome) {
    person& father = add({.pos = 3});
    person& child = add({.age = 5, .sex = Sex::female, .pos = 3, .fa = father.id});
    child.addtag(Tag::maimedHand);
    lost(child, Missing::newLife, -1, father.id);

    person& foundling = who(child.nid);
    EXPECT_NE(foundling.id, father.id);
    EXPECT_FALSE(dns::checklive(child.id));
    // The new life keeps the birth father in `fa0`, so the link to the family survives the change
    // of identity.
    EXPECT_EQ(foundling.fa0, father.id);
    EXPECT_EQ(foundling.job(), Office::singingPupil);

    // Only the foundling is aged, from 5 to 20, and the child must take that age over on return.
    // The baby names the foundling as mother, so its `mo` has to be moved to the child's id.
    foundling.setAge(20);
    person& baby = add({.age = 1, .mo = foundling.id});
    dns::setlostchildreturnhome(foundling.id, -1);
    EXPECT_TRUE(dns::checklive(child.id));
    EXPECT_FALSE(foundling.live);
    EXPECT_EQ(child.age(), 20);
    EXPECT_EQ(child.pos, 3);
    EXPECT_EQ(baby.mo, child.id);
}

TEST_F(Identity, AnExposedImpostorKeepsTheChildAndALovingSpouse) {
    person& impostor = add({.age = 27});
    int trueSelf = -1;
    const int heirId = usurpedHeir(25, impostor, trueSelf);
    // While the deception lasts the impostor's own record is not alive; that person lives under
    // `heirId`.
    EXPECT_FALSE(impostor.live);

    person& wife = add({.sex = Sex::female});
    person& baby = add({.age = 1, .fa = heirId});
    // These ties are made with `heirId` while the impostor holds it. Exposure has to divide them
    // between the two: the baby and the marriage go to the impostor, and the heir comes back
    // unmarried at 25, not at the impostor's 27.
    wed(who(heirId), wife);
    setlove(wife, heirId, 90);
    setloyalty0(wife, heirId, 100);
    setlove(who(heirId), wife.id, 80);
    dns::setlostchildreturnhome(trueSelf, -1);

    const person& heir = who(heirId);
    EXPECT_TRUE(dns::checklive(heirId) && dns::checklive(impostor.id));
    EXPECT_TRUE(heir.has(Flag::cameHome));
    EXPECT_EQ(heir.age(), 25);
    EXPECT_EQ(heir.par(), -1);
    EXPECT_EQ(baby.fa, impostor.id);
    EXPECT_EQ(wife.par(), impostor.id);
    EXPECT_FALSE(heir.has(Flag::archived));
    // `relove` is the reverse side of `love`, keyed by the one who loves. The wife's 90 for
    // `heirId` therefore still shows on the heir, while the 80 felt for her under that id is gone
    // from her side.
    EXPECT_EQ(heir.relove.get(wife.id), 90);
    EXPECT_FALSE(wife.relove.contains(heirId));
}

TEST_F(Identity, EveryLivingChildHearsOfTheNewFamilyNameWhereverTheyLive) {
    person& impostor = add({.age = 47});
    impostor.namel = 2;
    int trueSelf = -1;
    const int heirId = usurpedHeir(45, impostor, trueSelf);
    person& atHome = add({.age = 20, .fa = heirId});
    person& faraway = add({.age = 18, .fa = heirId});
    person& dead = add({.age = 16, .fa = heirId});
    // All three start with the name then held under `heirId`, so a later difference comes from the
    // exposure.
    for (person* child : {&atHome, &faraway, &dead}) child->namel = who(heirId).namel;
    faraway.setLeave(true);
    dead.live = false;
    dns::setlostchildreturnhome(trueSelf, -1);
    Ints renamed;
    // `argumentsOf` gives the arguments of a single record, and here there are several, so the
    // history is walked by hand. The child is the second argument.
    for (int number = 0; number < dns::allhistory.Count(); ++number) {
        const IntSpan cells = dns::allhistory.st(number);
        if (cells[RecordCell::type] == Event::impostorsChildRenamed)
            renamed.push_back(cells[RecordCell::firstArgument + 1]);
    }
    EXPECT_THAT(renamed, testing::UnorderedElementsAre(atHome.id, faraway.id));
    // The dead child takes the impostor's name as well, but without a record, since only the
    // living are told.
    EXPECT_EQ(dead.namel, impostor.namel);
}

// A `waitm` of 0 stands for a marriage and 100 for a betrothal still to be fulfilled. A marriage
// beats a betrothal whatever the love: 90 does not save the recent betrothal, and 0 does not harm
// the recent marriage. Between two marriages the recent one needs love, so 60 keeps it and 0 ends
// it.
TEST_F(Identity, APartnerInEachLifeIsSettledByBondThenLove) {
    const struct {
        int oldWedding, recentWedding, recentLove, event;
        bool keepsRecent;
    } cases[] = {{0, 100, 90, Event::interludeBetrothalEnds, false},
                 {100, 0, 0, Event::interludeMarriageVoidsBetrothal, true},
                 {0, 0, 0, Event::interludeMarriageEnds, false},
                 {0, 0, 60, Event::keepsInterludeSpouseForLove, true}};
    for (const auto& row : cases) {
        person &home = add(), &interim = add();
        person &old = add({.sex = Sex::female}), &recent = add({.sex = Sex::female});
        wed(home, old);
        wed(interim, recent);
        // Set after `wed` and on both partners, so that the two sides agree on what their bond is.
        home.waitm = old.waitm = row.oldWedding;
        interim.waitm = recent.waitm = row.recentWedding;
        setlove(interim, recent.id, row.recentLove);
        setreturn(home, interim.id, -1, Memory::interimWhole);
        // The record names the person by the interim id, although the outcome is checked on
        // `home`.
        EXPECT_EQ(argumentsOf(row.event)[0], interim.id);
        EXPECT_EQ(home.par(), row.keepsRecent ? recent.id : old.id) << row.event;
        EXPECT_EQ((row.keepsRecent ? old : recent).par(), -1) << row.event;
    }
}

TEST_F(Identity, AMentorWhoHasLeftTheCapitalIsStillWeighedAtAHomecoming) {
    // The bond has two sides, `ma` and the mentor's `apps`, and a homecoming must move both. The
    // checks on `apps` catch an interim id left behind.
    const auto apprentice = [](person& p, person& mentor) {
        p.ma = mentor.id;
        mentor.apps.add(p.id);
    };
    {
        person &home = add(), &interim = add(), &recent = add({.age = 60});
        apprentice(interim, recent);
        recent.setLeave(true);
        setreturn(home, interim.id, -1, Memory::interimWhole);
        EXPECT_EQ(home.ma, recent.id);
        EXPECT_THAT(recent.apps.items(), testing::ElementsAre(home.id));
    }
    person &home = add(), &interim = add(), &old = add({.age = 60}), &recent = add({.age = 60});
    apprentice(home, old);
    apprentice(interim, recent);
    old.setLeave(true);
    // The absent old mentor is ahead by 100 in `eff`, so he wins only if absence does not exclude
    // him from the comparison.
    old.eff = recent.eff + 100;
    setreturn(home, interim.id, -1, Memory::interimWhole);
    EXPECT_EQ(argumentsOf(Event::leavesInterludeMentor)[0], interim.id);
    EXPECT_EQ(home.ma, old.id);
    EXPECT_THAT(old.apps.items(), testing::ElementsAre(home.id));
    EXPECT_TRUE(recent.apps.empty());
}

TEST_F(Identity, AHomecomingEndsAMarriageToWhatProvesToBeASibling) {
    person& father = add({.age = 60});
    person& home = add({.fa = father.id});
    person& sister = add({.sex = Sex::female, .fa = father.id});
    // The interim identity has no father, so the wedding breaks no rule until the return shows
    // that both share one. The marriage then ends and love falls from 90 to 69 on both sides.
    person& interim = add();
    wed(interim, sister);
    setlove(interim, sister.id, 90);
    setlove(sister, interim.id, 90);
    setreturn(home, interim.id, -1, Memory::bothLives);
    EXPECT_EQ(sister.par(), -1);
    EXPECT_EQ(home.getlove(sister.id), 69);
    EXPECT_EQ(sister.getlove(home.id), 69);
}

TEST_F(Identity, SomeoneAtOddsWithTheOldParentsComesHomeOnlyForThePlayer) {
    for (const bool byPlayer : {false, true}) {
        person& father = add({.age = 60});
        person& home = add({.fa = father.id});
        person& interim = add();
        home.setLeave(true);
        // The grudge sits on the interim life, the one now being lived, and its -10 is enough to
        // refuse the father. `home` starts away, so whether it is alive afterwards shows whether
        // the return took place.
        setloyalty0(interim, father.id, -10);
        dns::findlostperson(byPlayer ? thePlayer() : father, interim, home, Memory::bothLives, -1, Found::inSecondLife,
                            -1);
        EXPECT_EQ(dns::checklive(home.id), byPlayer);
    }
}

TEST_F(Identity, ElopersReuseTheirPastIdentitiesUnlessTheyAreTaken) {
    person& man = add({.pos = 9});
    person& woman = add({.sex = Sex::female});
    person& bystander = add({.age = 70});
    // The man's past id belongs to a living bystander and must not be overwritten, while 2500 lies
    // well beyond the ids given out here and is free for the woman. His love of 95 has to follow
    // both of them to their new ids.
    dns::persons_past.create(man.id).nid = bystander.id;
    dns::persons_past.create(woman.id).nid = 2500;
    setlove(man, woman.id, 95);
    dns::elop(man.id, woman.id, -1);
    EXPECT_EQ(bystander.age(), 70);
    EXPECT_EQ(woman.nid, 2500);
    EXPECT_EQ(who(man.nid).getlove(2500), 95);
    EXPECT_EQ(who(2500).pos, Place::capital);
}

TEST_F(Identity, AnAwakenedSiblingStepsInOnlyFromNearbyAParentFromAnywhere) {
    person& father = add({.age = 60, .pos = 5});
    person& p = add({.fa = father.id});
    person& brother = add({.pos = 2, .fa = father.id});
    brother.mark(Tag::awakened);
    EXPECT_EQ(dns::gettag22fami(p.id, 0), -1);
    // Only the brother's place changes between the two calls, so distance alone decides. The
    // father, still at 5, is preferred as soon as he is awakened, even with the brother at hand.
    brother.pos = p.pos;
    EXPECT_EQ(dns::gettag22fami(p.id, 0), brother.id);
    father.mark(Tag::awakened);
    EXPECT_EQ(dns::gettag22fami(p.id, 0), father.id);
}

} // namespace
