/*
 * Lets characters die through dead() and checks what that changes for those left behind: who is
 * told and how long they mourn, what becomes of weddings and servants, and who takes over titles,
 * commands and wars. Each test builds the ties first, since dead() acts on the world as it stands
 * at the call. Results are read from the survivors' fields, the story flags and the records in
 * dns::allhistory. The last test leaves deaths aside and checks the rates of dying and healing.
 */
#include "daily/death.h"

#include "characters/kin.h"
#include "characters/loyalty.h"
#include "daily/health.h"
#include "daily/succession.h"
#include "offices/holders.h"
#include "support/world_fixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

class Death : public WorldFixture {
protected:
    // Turns chance off for every test here, so the records and changes come from the death itself.
    Death() { neverByChance(); }

    /// The relation codes with which `relative` was told of a death.
    static Ints noticesTo(const person& relative) {
        // Keeps the order of the records and any repeats, so a relative told twice shows up as two
        // entries.
        Ints relations;
        for (int number = 0; number < dns::allhistory.Count(); ++number) {
            const Ints cells = dns::allhistory[number];
            // In this event the first argument is the relation and the third is the one who
            // mourns.
            if (cells[RecordCell::type] == Event::kinMourns && cells[RecordCell::firstArgument + 2] == relative.id)
                relations.push_back(cells[RecordCell::firstArgument]);
        }
        return relations;
    }
};

// Builds four generations around the deceased so that near kin, who mourn for a time, stand beside
// distant kin, who are only told.
TEST_F(Death, EachRelativeIsToldOnceAndMournsAsLongAsTheTieDemands) {
    person& grandfather = add({.age = 85});
    person& father = add({.age = 65, .fa = grandfather.id});
    person& uncle = add({.age = 60, .fa = grandfather.id});
    person& cousin = add({.age = 20, .fa = uncle.id});
    person& aunt = add({.age = 58, .sex = Sex::female, .fa = grandfather.id});
    person& auntsSon = add({.age = 30, .mo = aunt.id});
    person& deceased = add({.age = 45, .fa = father.id});
    person& sister = add({.age = 48, .sex = Sex::female, .fa = father.id});
    person& nephew = add({.age = 20, .mo = sister.id});
    person& wife = add({.sex = Sex::female});
    person& daughter = add({.age = 25, .sex = Sex::female, .fa = deceased.id});
    person& grandchild = add({.age = 6, .mo = daughter.id});
    wed(deceased, wife);
    // Ties the daughter to him in a second way besides birth. She must still get a single notice,
    // and it must be the one for a father.
    daughter.ma = deceased.id;
    deceased.apps.add(daughter.id);

    dead(deceased, -1);

    // The relation is what the deceased was to the relative, so the wife's entry says husband.
    // Ages settle the seniority: he is 45, so his sister of 48 loses a younger brother and his
    // cousin of 20 an elder one. The slots are added to the present time; 0 means being told
    // without a time of mourning. A child mourns three times as long as a wife, 3240 against 1080.
    const struct {
        const person& relative;
        int relation, slots;
    } expected[] = {{wife, Relation::husband, 1080},
                    {daughter, Relation::father, 3240},
                    {grandchild, Relation::maternalGrandfather, 1080},
                    {father, Relation::son, 270},
                    {sister, Relation::youngerBrother, 540},
                    {nephew, Relation::maternalUncle, 540},
                    {grandfather, Relation::sonsSon, 0},
                    {uncle, Relation::brothersSon, 0},
                    {cousin, Relation::elderMaleClanCousin, 0},
                    {aunt, Relation::brothersSon, 0},
                    {auntsSon, Relation::elderMaleCousin, 0}};
    for (const auto& [relative, relation, slots] : expected) {
        EXPECT_THAT(noticesTo(relative), ElementsAre(relation));
        EXPECT_EQ(relative.mourning, dns::time() + slots) << relation;
    }
    // A widow stays tied to her husband, unlike the betrothed bride further down, whose tie is
    // cut.
    EXPECT_EQ(wife.par(), deceased.id);
}

// Two followers with the same loyalty of 80 differ only in age, 2 and 3, which puts the limit
// between them.
TEST_F(Death, AFriendOfThreeOrMoreMournsButABabyIsNotTold) {
    person& deceased = add({.age = 60});
    person& baby = add({.age = 2});
    person& child = add({.age = 3});
    for (person* follower : {&baby, &child}) {
        // The feeling is written on both sides, in the follower's own loyalty and in the
        // deceased's reloyalty, so that it can be found from either end.
        follower->loyalty.set(deceased.id, 80);
        deceased.reloyalty.set(follower->id, 80);
    }
    dead(deceased, -1);
    Ints mourners;
    for (int number = 0; number < dns::allhistory.Count(); ++number) {
        const Ints cells = dns::allhistory[number];
        // For friends the mourner is the second argument, not the third as for kin, so noticesTo()
        // cannot be used here.
        if (cells[RecordCell::type] == Event::friendMourns) mourners.push_back(cells[RecordCell::firstArgument + 1]);
    }
    EXPECT_THAT(mourners, ElementsAre(child.id));
}

// The loyalty is set before the follower leaves, so the bond already exists when they go. Mourning
// for a friend is kept in mourning0, apart from the mourning for kin, and 540 slots is the least
// it may last.
TEST_F(Death, AFollowerWhoHasLeftTheCapitalStillMourns) {
    person& deceased = add({.age = 60});
    person& follower = add({.pos = 3});
    setloyalty0(follower, deceased.id, 80);
    follower.setLeave(true);
    dead(deceased, -1);
    EXPECT_GE(follower.mourning0, dns::time() + 540);
}

// Two deaths follow at the same moment, the one with the longer mourning first, so the second
// could only shorten it.
TEST_F(Death, MourningPutsOffAWeddingButNeverShortens) {
    person& mother = add({.age = 60, .sex = Sex::female});
    person& son = add({.mo = mother.id});
    person& brother = add({.age = 3, .mo = mother.id});
    person& bride = add({.sex = Sex::female});
    wed(son, bride);
    // Leaves the wedding still to come for both, which is what the mourning can put off.
    son.waitm = bride.waitm = 100;

    dead(mother, -1);
    // The brother of 3 is too young to be told as kin, even of his own mother's death.
    EXPECT_THAT(noticesTo(brother), ElementsAre());
    dead(brother, -1);

    // Still the full 3240 for a mother after the brother's death, and the bride's wait has moved
    // to the same slot.
    EXPECT_EQ(son.mourning, dns::time() + 3240);
    EXPECT_EQ(bride.waitm, son.mourning);
    // The brother's death changes nothing about the date, so the delay is recorded once, not
    // twice.
    EXPECT_EQ(std::ranges::count(recordedTypes(), Event::weddingWaitsForMourning), 1);
}

TEST_F(Death, ABetrothalEndsAndTheThirdLossIsRemarkedOn) {
    person& groom = add();
    person& bride = add({.sex = Sex::female});
    wed(groom, bride);
    groom.waitm = bride.waitm = 100;
    // Two losses already lie behind her, so the groom's death makes the third.
    bride.dparn = 2;
    dead(groom, -1);
    EXPECT_EQ(bride.par(), -1);
    EXPECT_THAT(recordedTypes(), Contains(Event::thriceWidowed));
}

// The daughter is added before the son, so the servant's going to the son shows that sex decides,
// not order.
TEST_F(Death, ServantsGoToAChildOfTheSameSexOrAreSetFree) {
    person& master = add({.age = 60});
    add({.sex = Sex::female, .fa = master.id});
    person& son = add({.fa = master.id});
    person& servant = add({.job = Office::servant});
    // She serves the master but holds a palace post, so she is not handed on, although there is a
    // daughter of her sex.
    person& maid = add({.sex = Sex::female, .job = Office::palaceMaid});
    setmaster(servant, master.id);
    setmaster(maid, master.id);

    dead(master, -1);
    EXPECT_EQ(servant.master, son.id);
    EXPECT_EQ(maid.master, master.id);

    // The son has no children, so the servant he has just inherited goes free and loses the office
    // as well as the master.
    dead(son, -1);
    EXPECT_EQ(servant.master, -1);
    EXPECT_EQ(servant.job(), Office::none);
}

// The heir is 8 and the elder son 12, so the title of crown prince has to outweigh age.
TEST_F(Death, TheCrownPrinceSucceedsBeforeAnElderSon) {
    person& ruler = who(Cast::ruler);
    person& empress = add({.sex = Sex::female});
    wed(ruler, empress);
    empress.mjob = Office::empress;
    person& elder = add({.age = 12, .fa = ruler.id});
    person& heir = add({.age = 8, .fa = ruler.id});
    person& daughter = add({.age = 6, .sex = Sex::female, .fa = ruler.id});
    elder.pjob = Office::prince;
    elder.namel = thePlayer().namel;
    elder.namels = thePlayer().namels;
    heir.pjob = Office::crownPrince;
    daughter.pjob = Office::princess;
    // The posts above are written straight into their fields, so this runs after the last of them
    // and before the death.
    dns::cjobnum();

    dead(ruler, -1);

    EXPECT_EQ(heir.job(), Office::ruler);
    EXPECT_EQ(elder.pjob, Office::clansman);
    // The title follows the change of reign, not age: at 6 she is younger than the new ruler.
    EXPECT_EQ(daughter.job(), Office::elderPrincess);
    EXPECT_EQ(empress.job(), Office::empressDowager);
}

// The rebel has 900 influence against 50 and is passed over all the same. The other two are level,
// and the tie goes to the one added first.
TEST_F(Death, ACommandPassesToTheMostInfluentialRespectableSon) {
    person& commander = add({.age = 60, .job = Office::firstArmyCommander});
    person& rebel = add({.job = Office::firstRebel, .fa = commander.id});
    person& first = add({.fa = commander.id});
    person& second = add({.fa = commander.id});
    rebel.eff = 900;
    first.eff = second.eff = 50;
    dead(commander, -1);
    EXPECT_EQ(first.job(), Office::firstArmyCommander);
}

// The commander is added without kin, so there is no one to take the command and the war has to be
// closed. Its last campaign must count both as begun and as over, while the two side branches stay
// unset.
TEST_F(Death, AWarEndsWithACommanderWhoHasNoHeir) {
    for (const char* flag : {"onwar1", "eventwar1_0", "eventwar1_1", "eventwar1_2"}) dns::flags.set(flag, true);
    dead(add({.job = Office::secondArmyCommander}), -1);
    EXPECT_FALSE(dns::flags[StoryMark::westernWarRunning]);
    EXPECT_TRUE(dns::flags[StoryMark::thirdWesternCampaignUnderWay] && dns::flags[StoryMark::thirdWesternCampaignOver]);
    EXPECT_FALSE(dns::flags["eventwar1_1_1"] || dns::flags["eventwar1_3_1"]);
}

TEST_F(Death, RebelsScatterWhenOnlyABoyIsLeftToLead) {
    person& leader = add({.job = Office::secondRebelLeader});
    // At 15 the son is too young to lead although he is a rebel himself, so the army's flag falls
    // and he ends as a convict.
    person& boy = add({.age = 15, .job = Office::secondRebel, .fa = leader.id});
    dns::flags.set("rarmy1", true);
    dead(leader, -1);
    EXPECT_FALSE(dns::flags["rarmy1"]);
    EXPECT_EQ(boy.job(), Office::convict);
}

TEST_F(Death, AHouseGoesToItsHeirUnlessSuccessionIsWithheld) {
    // The third argument of dead() switches succession off; the other tests omit it and get
    // succession. When it is off, the heir stays an heir and the widow gets no title. Each round
    // has a house of its own.
    for (const bool succession : {true, false}) {
        person& duke = add({.age = 60});
        person& duchess = add({.age = 55, .sex = Sex::female});
        person& heir = add({.fa = duke.id});
        wed(duke, duchess);
        duke.pjob = Office::duke;
        heir.pjob = Office::dukeHeir;
        dead(duke, -1, succession);
        EXPECT_EQ(heir.pjob, succession ? Office::duke : Office::dukeHeir);
        EXPECT_EQ(duchess.job(), succession ? Office::dukeWidow : Office::none);
    }
}

TEST_F(Death, IllnessTurnsDangerousAtFortySeven) {
    person& p = add({.age = 46});
    EXPECT_FLOAT_EQ(deathrate(p), 0.003f);
    EXPECT_FLOAT_EQ(healrate(p), 0.022f);
    p.setAge(47);
    // Age and length of illness change together here, so the rise from 0.003 to 0.026 belongs to
    // both.
    p.illmonth = 2;
    EXPECT_FLOAT_EQ(deathrate(p), 0.026f);
    // Both tags are set at once, so the expected rate holds their combined effect.
    p.addtag(Tag::frail);
    p.addtag(Tag::robust);
    EXPECT_FLOAT_EQ(healrate(p), 0.0036f);
}

} // namespace
