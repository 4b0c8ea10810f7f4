/*
 * Exercises the editor's model on a small world that each test builds for itself: links between
 * people, names in two spellings, generators that are tried before they run, face and clothes, and
 * the clock. Text edits go through a PersonForm: formOf() reads a person into it, the test alters
 * some fields, and applyForm() writes them back. Links go through setLink(), which throws Refusal
 * for a link that the rules forbid. Custom names are entries in shared texts, so an edit to one
 * person can reach others who bear the same entry.
 */
#include "base/compression.h"
#include "base/resources.h"
#include "editor/model/clock.h"
#include "editor/model/links.h"
#include "editor/model/looks.h"
#include "editor/model/names.h"
#include "editor/model/opening.h"
#include "editor/model/person_form.h"
#include "editor/model/relations.h"
#include "editor/model/trials.h"
#include "editor/model/wording.h"
#include "editor/model/working_files.h"
#include "state/persons.h"
#include "state/reset.h"
#include "state/texts.h"
#include "state/vocabulary.h"
#include "support/scratch_folder.h"
#include "support/world_fixture.h"

using namespace addp;

namespace {

using Editing = WorldFixture;

TEST_F(Editing, ANewPartnerFreesOnlyOneWhoWasBoundInReturn) {
    person &husband = add(), &wife = add({.sex = Sex::female}), &widow = add({.sex = Sex::female}), &suitor = add();
    wed(husband, wife);
    // A one-sided link: the widow points at the husband, who points at his wife. Moving the widow
    // on must therefore leave him alone, whereas moving the wife, whom he does point at, sets his
    // par() to -1.
    widow.setPar(husband.id);
    setLink(widow, Link::partner, suitor.id);
    EXPECT_EQ(husband.par(), wife.id);
    EXPECT_EQ(suitor.par(), widow.id);
    setLink(wife, Link::partner, add().id);
    EXPECT_EQ(husband.par(), -1);
}

TEST_F(Editing, AConsortIsBoundOnHerSideOnlyAndNeverToAChild) {
    person &consort = add({.sex = Sex::female, .job = Office::consort}), &ruler = who(Cast::ruler);
    EXPECT_EQ(candidatesFor(consort, Link::partner), Ints{ruler.id});
    ruler.setAge(17);
    EXPECT_THROW(setLink(consort, Link::partner, ruler.id), Refusal);
    ruler.setAge(18);
    setLink(consort, Link::partner, ruler.id);
    EXPECT_EQ(consort.par(), ruler.id);
    // The consort points at the ruler, but the ruler's own par() stays free.
    EXPECT_EQ(ruler.par(), -1);
}

TEST_F(Editing, LoopsAndChildParentsAreRefused) {
    person &mentor = add({.age = 60}), &pupil = add(), &girl = add({.age = 47, .sex = Sex::female});
    setLink(pupil, Link::mentor, mentor.id);
    person& pupilsDaughter = add({.age = 18, .sex = Sex::female, .fa = pupil.id});
    // A copy of the whole record, so that the comparison after the refusals catches a change to
    // any saved field and not just to the links.
    const sp before = mentor.save();
    EXPECT_THROW(setLink(mentor, Link::mentor, mentor.id), Refusal);
    EXPECT_THROW(setLink(mentor, Link::mentor, pupil.id), Refusal);
    // This partner is the daughter of the mentor's own pupil, two steps below him on the same
    // chain. Her par() is checked as well, since a link is written on two people and a refusal
    // must not leave half of it.
    EXPECT_THROW(setLink(mentor, Link::partner, pupilsDaughter.id), Refusal);
    EXPECT_TRUE(mentor.save() == before);
    EXPECT_EQ(pupilsDaughter.par(), -1);

    EXPECT_THROW(setLink(pupil, Link::mother, girl.id), Refusal);
    // The pupil has the default age of 30, so 47 makes the woman 17 years older and 48 makes her
    // 18 years older, the smallest gap that is accepted for a parent.
    girl.setAge(48);
    setLink(pupil, Link::mother, girl.id);
    setLink(pupil, Link::mother, add({.age = 50, .sex = Sex::female}).id);
    // Replacing the mother must also take the child off the former mother's list, or the two sides
    // would disagree.
    EXPECT_TRUE(girl.cds.empty());
}

TEST_F(Editing, ALinkToSomeoneGoneNeitherBlocksNorLoopsANewLink) {
    person &child = add({.age = 20}), &father = add({.age = 50}), &wife = add({.age = 20, .sex = Sex::female});
    // Only the id is kept, because the person behind it is removed two lines below and a reference
    // would then dangle.
    const int gone = add({.age = 60, .sex = Sex::female}).id;
    child.mo = gone;
    dns::persons.remove(gone);
    setLink(child, Link::father, father.id);
    EXPECT_EQ(child.fa, father.id);
    EXPECT_TRUE(father.cds.contains(child.id));
    setLink(child, Link::mentor, father.id);
    EXPECT_EQ(child.ma, father.id);
    setLink(child, Link::partner, wife.id);
    EXPECT_EQ(wife.par(), child.id);
    // A true loop is still refused behind the dangling link.
    EXPECT_THROW(setLink(father, Link::mentor, child.id), Refusal);
}

TEST_F(Editing, NobodyIsOfferedAsTheirOwnRelation) {
    for (person* p : {&add({.age = 60}), &add({.age = 60, .sex = Sex::female})}) {
        for (const Link link : {Link::partner, Link::father, Link::mother, Link::mentor})
            EXPECT_THAT(candidatesFor(*p, link), testing::Not(testing::Contains(p->id)));
    }
}

TEST_F(Editing, TheRosterGoesByGenerationWithoutALimit) {
    const int youngest = add().id;
    int junior = youngest;
    // Each round gives the latest person a mentor, so the first one ends up with seven generations
    // above and is shown as "7". The right side of the assignment is evaluated first, so add() has
    // finished before who() looks the junior up.
    for (int generation = 0; generation < 7; ++generation) junior = who(junior).ma = add().id;
    // The youngest was added before the mentors, so an order by creation would not put them last.
    EXPECT_EQ(rosterOrder().back(), youngest);
    EXPECT_EQ(generationText(youngest), "7");
}

TEST_F(Editing, NamesComeFromTheListsOrAreSharedCustomTexts) {
    person &first = add(), &second = add();
    for (person* p : {&first, &second}) {
        PersonForm form = formOf(*p);
        form.familyName = "Unheard";
        form.givenName = dns::namef3[3];
        form.otherFamilyName = form.otherGivenName = ""; // typed in one spelling only
        applyForm(*p, form);
        // "Unheard" is in no list, so it becomes custom text 0, and the second person gets the
        // same entry instead of a new one. The given name is a list entry and leaves namefs false.
        EXPECT_TRUE(p->namels);
        EXPECT_EQ(p->namel, 0);
        EXPECT_FALSE(p->namefs);
        EXPECT_EQ(renamef1(p->id), dns::namef3[3]);
    }
    person& son = add({.fa = first.id});
    randomname(son);
    // The son takes over his father's custom family name, not just a list index.
    EXPECT_EQ(renamel1(son.id), "Unheard");
}

TEST_F(Editing, TheOtherLanguagesNamesAreThoseOfTheWorldAtHand) {
    person& p = add();
    p.namel = 1;
    // Asking for the name here makes the editor read the first world's list; if that list outlived
    // the reset, the last check would get its entry 1 instead of the new one.
    const std::string shipped = familyNameIn(p, 0);
    ASSERT_FALSE(shipped.empty());
    const int id = p.id; // the reset frees the person
    dns::resetAll();
    dns::sf.set("lan", "1");
    const ScratchFolder world;
    // Indexes count from 0, so namel 1 means "Qb" in this list.
    writeFile(world.path() + "/preperson/afs", packText(R"({"allnamel":"Qa,Qb","allnamef":"m","allnamef1":"f"})"));
    resources::setFolder(world.path());
    add({.id = Cast::player, .sex = Sex::female});
    person& again = add({.id = id});
    again.namel = 1;
    const std::string other = familyNameIn(again, 0);
    resources::setFolder("");
    EXPECT_EQ(other, "Qb");
}

TEST_F(Editing, OnlyOneKeepsACharacterAliveAndANameIsMatchedAfresh) {
    person& p = add();
    // The text must be exactly "1": a leading space, a letter or nothing at all each count as
    // dead.
    for (const auto& [typed, alive] : {std::pair{"1", true}, {"0", false}, {"x", false}, {" 1", false}, {"", false}}) {
        PersonForm form = formOf(p);
        form.alive = typed;
        applyForm(p, form);
        EXPECT_EQ(p.live, alive) << typed;
    }
    // A custom name with one spelling, which is also an entry of the list, becomes that entry when it is saved.
    loadf(testing::TempDir() + "no world here"); // forgets the other spellings of earlier tests
    dns::helps.set("hnamel0", dns::namel[2]);
    p.namels = true;
    p.namel = 0;
    // The form is handed back unaltered, so the match against the list happens on each save and
    // does not wait for the name to be retyped.
    applyForm(p, formOf(p));
    EXPECT_FALSE(p.namels);
    EXPECT_EQ(p.namel, 2);
}

TEST_F(Editing, ACustomNameKeepsBothSpellings) {
    loadf(testing::TempDir() + "no world here"); // forgets the other spellings of earlier tests
    // Languages are numbered 0 and 1, so this is the one not shown.
    const int other = 1 - shownLanguage();
    const auto rename = [](person& p, const char* shown, const char* otherSpelling) {
        PersonForm form = formOf(p);
        form.givenName = shown;
        form.otherGivenName = otherSpelling;
        applyForm(p, form);
    };
    person &first = add(), &second = add(), &third = add();
    rename(first, "Mingyuan", "明远");
    rename(second, "Mingyuan", "明远");
    rename(third, "Mingyuan", "铭远");
    EXPECT_EQ(givenNameIn(first, shownLanguage()), "Mingyuan");
    EXPECT_EQ(givenNameIn(first, other), "明远");
    // Two people share an entry only when both spellings agree. The third has the same shown name
    // but another second spelling, and so needs an entry of their own.
    EXPECT_TRUE(second.namefs && second.namef == first.namef);
    EXPECT_NE(third.namef, first.namef);
    EXPECT_EQ(givenNameIn(third, other), "铭远");

    // The other spelling follows the shown one only while it is empty or still the same: one that differs is kept
    // when only the shown one is typed anew, as 林 was lost to "Montgomery".
    PersonForm form = formOf(first);
    form.givenName = "Qiaoyun";
    applyForm(first, form);
    EXPECT_EQ(givenNameIn(first, shownLanguage()), "Qiaoyun");
    EXPECT_EQ(givenNameIn(first, other), "明远");
    // The second person shared the entry with the first, so renaming the first must not write into
    // the text that the second still uses.
    EXPECT_EQ(givenNameIn(second, other), "明远");
    person& single = add();
    rename(single, "Zhaoyang", "");
    form = formOf(single);
    // With nothing typed for the other language, the form gives the shown name there too; being
    // the same, it follows along when the shown name becomes "Zzyzx".
    ASSERT_EQ(form.otherGivenName, "Zhaoyang");
    form.givenName = "Zzyzx";
    applyForm(single, form);
    EXPECT_EQ(givenNameIn(single, other), "Zzyzx");
    form = formOf(single);
    form.givenName = "Mingyue";
    form.otherGivenName = "";
    applyForm(single, form);
    EXPECT_EQ(givenNameIn(single, other), "Mingyue");
}

TEST_F(Editing, ThePlayersNamesStayWhereTheCreationFormWritesThem) {
    loadf(testing::TempDir() + "no world here"); // forgets the other spellings of earlier tests
    const int other = 1 - shownLanguage();
    person& player = thePlayer();
    setCustomName("hnamel0", "Huangfu", "皇甫");
    setCustomName("hnamef2", "Mingzhao", "明昭");
    player.namels = player.namefs = true;
    player.namel = 0;
    player.namef = 2;
    person& father = add();
    // No family link is made here: he bears her name only because both point at custom text 0.
    father.namels = true;
    father.namel = 0;

    PersonForm form = formOf(player);
    form.givenName = "Mingyue";
    form.otherGivenName = "明玥";
    form.familyName = dns::namel[2];
    form.otherFamilyName = "";
    applyForm(player, form);
    // For anyone else a family name found in the list would become a list entry. The player keeps
    // her flags and her fixed entries 0 and 2, and the texts behind them are rewritten instead.
    EXPECT_TRUE(player.namefs && player.namef == 2 && player.namels && player.namel == 0);
    EXPECT_EQ(givenNameIn(player, other), "明玥");
    person& listed = add();
    listed.namels = false;
    listed.namel = 2;
    EXPECT_EQ(familyNameIn(player, other), familyNameIn(listed, other)) << "a listed name keeps the list's spelling";
    // Her family name is her house's, which bears it as the creation form writes it.
    EXPECT_EQ(familyNameIn(father, shownLanguage()), dns::namel[2]);
    EXPECT_EQ(familyNameIn(father, other), familyNameIn(player, other));
}

TEST_F(Editing, AGeneratorIsTriedWithoutAChangeAndThenRunAsTried) {
    for (int i = 0; i < 20; ++i) add({.age = 20 + i});
    const auto records = [] {
        std::vector<sp> all;
        for (const person& p : dns::persons) all.push_back(p.save());
        return all;
    };
    const std::vector<sp> before = records();
    // The trial runs the generator and puts the world back, which the comparison with the earlier
    // records proves for each person.
    const Trial trial = tryOut(setpre);
    EXPECT_TRUE(records() == before);
    ASSERT_EQ(trial.aspects.size(), 1);
    EXPECT_EQ(trial.aspects[0].key, "changedPrestige");
    EXPECT_THAT(trial.aspects[0].storyCast, testing::Contains(Cast::player));

    std::vector<float> prestige;
    for (const person& p : dns::persons) prestige.push_back(p.pre());
    // The generator draws by chance, so a second free run could come out differently from what was
    // announced. Passing the trial in makes the real run change as many characters as the trial
    // counted.
    runAsTried(trial, setpre);
    int changed = 0;
    // The index moves on with each person, so both loops over dns::persons must go in the same
    // order.
    for (int i = 0; const person& p : dns::persons) changed += p.pre() != prestige[i++] ? 1 : 0;
    EXPECT_EQ(changed, trial.aspects[0].characters);
    EXPECT_EQ(trial.characters, changed);
}

TEST_F(Editing, EveryPrestigeSurvivesItsField) {
    person& p = add();
    PersonForm form = formOf(p);
    // Counts in whole hundredths, from -100.00 to 100.00, because adding 0.01 again and again
    // would gather rounding errors. ASSERT ends the test at the first mismatch instead of
    // reporting thousands.
    for (int hundredths = -10000; hundredths <= 10000; ++hundredths) {
        form.prestige = decimalText(static_cast<float>(hundredths) / 100);
        applyForm(p, form);
        ASSERT_EQ(formOf(p).prestige, form.prestige);
    }
    // The whole part is 0 and cannot carry the sign, so a text put together from whole part and
    // decimals could lose it.
    EXPECT_EQ(decimalText(-0.05F), "-0.05");
}

TEST_F(Editing, TheClothesOnOfferFollowTheTitle) {
    const struct {
        int job, outfit, headwear, young;
    } cases[] = {{Office::none, 39, 0, 51},
                 {Office::ruler, 0, 0, 0},
                 {Office::housePrince, 0, 19, 0},
                 {Office::housePrinceHeir, 17, 19, 0},
                 {Office::consort, 21, 23, 49},
                 {Office::premier, 0, 23, 49},
                 {Office::firstArmyCommander, 0, 25, 49},
                 {Office::servant, 45, 0, 51}};
    // The outfit for the young follows a coarser division than the other two: consort and premier
    // share 49 although their outfits are 21 and 0.
    for (const auto& expected : cases) {
        const Clothes clothes = getclothnum(add({.job = expected.job}));
        EXPECT_EQ((Ints{clothes.outfit.style, clothes.headwear.style, clothes.youngOutfit.style}),
                  (Ints{expected.outfit, expected.headwear, expected.young}))
            << expected.job;
    }
}

TEST_F(Editing, StepsGoRoundAndSpareTheId) {
    person& p = add();
    // With 9 as the highest style, 9 steps up to 0 and 0 steps down to 9. A value of 12, beyond
    // the range, steps down by one to 11 but goes up to 0.
    for (const auto& [from, direction, to] : {std::array{9, +1, 0}, {0, -1, 9}, {12, -1, 11}, {12, +1, 0}}) {
        p.face[FaceCell::body] = from;
        stepFace(p, FaceCell::body, 9, direction);
        EXPECT_EQ(p.face[FaceCell::body], to);
    }
    // This cell holds the person's own id and must survive a step, whatever limit is passed.
    stepFace(p, FaceCell::id, 0, +1);
    EXPECT_EQ(p.face[FaceCell::id], p.id);
}

TEST_F(Editing, ARunKeepsNewYearAndForgetsTheOldChronicle) {
    person &husband = add(), &wife = add({.sex = Sex::female});
    wed(husband, wife);
    husband.mark(Tag::sick);
    husband.mourning = 1;
    husband.mourning0 = 2;
    husband.history = {1000};
    // Her waitm keeps her year of marriage at 0, while the husband's rises to 1 in the same run.
    wife.waitm = 500;
    dns::setTime(0);
    runSlot();
    runSlot();
    // The two slots cross a new year: the age goes from 30 to 31, the sick month and his year of
    // marriage count up by one, and mourning runs down from 1 to 0 while mourning0 keeps its 2.
    EXPECT_EQ(
        (Ints{husband.age(), husband.illmonth, husband.marryyear, wife.marryyear, husband.mourning, husband.mourning0}),
        (Ints{31, 1, 1, 0, 0, 2}));
    EXPECT_FALSE(husband.history.contains(1000));
}

TEST_F(Editing, TheClockDeliversAChildThatIsDue) {
    person &father = add(), &mother = add({.sex = Sex::female});
    wed(father, mother);
    mother.pregnum = dns::time() + 1 + 180;
    // With chance switched off, the birth has to come from the due date alone.
    neverByChance();
    runSlot();
    EXPECT_EQ(mother.cds.size(), 1);
    EXPECT_FALSE(ehistory.at(wholeWorld).empty());
}

} // namespace
