#include "editor/model/clock.h"
#include "editor/model/links.h"
#include "editor/model/looks.h"
#include "editor/model/opening.h"
#include "editor/model/person_form.h"
#include "editor/model/wording.h"
#include "state/persons.h"
#include "state/texts.h"
#include "state/vocabulary.h"
#include "support/world_fixture.h"

using namespace addp;

namespace {

using Editing = WorldFixture;

TEST_F(Editing, ANewPartnerFreesOnlyOneWhoWasBoundInReturn) {
    person &husband = add(), &wife = add({.sex = Sex::female}), &widow = add({.sex = Sex::female}), &suitor = add();
    wed(husband, wife);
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
    EXPECT_EQ(ruler.par(), -1);
}

TEST_F(Editing, LoopsAndChildParentsAreRefused) {
    person &mentor = add({.age = 60}), &pupil = add(), &girl = add({.age = 47, .sex = Sex::female});
    setLink(pupil, Link::mentor, mentor.id);
    person& pupilsDaughter = add({.age = 18, .sex = Sex::female, .fa = pupil.id});
    const sp before = mentor.save();
    EXPECT_THROW(setLink(mentor, Link::mentor, mentor.id), Refusal);
    EXPECT_THROW(setLink(mentor, Link::mentor, pupil.id), Refusal);
    EXPECT_THROW(setLink(mentor, Link::partner, pupilsDaughter.id), Refusal);
    EXPECT_TRUE(mentor.save() == before);
    EXPECT_EQ(pupilsDaughter.par(), -1);

    EXPECT_THROW(setLink(pupil, Link::mother, girl.id), Refusal);
    girl.setAge(48);
    setLink(pupil, Link::mother, girl.id);
    setLink(pupil, Link::mother, add({.age = 50, .sex = Sex::female}).id);
    EXPECT_TRUE(girl.cds.empty());
}

TEST_F(Editing, TheRosterGoesByGenerationWithoutALimit) {
    const int youngest = add().id;
    int junior = youngest;
    for (int generation = 0; generation < 7; ++generation) junior = who(junior).ma = add().id;
    EXPECT_EQ(rosterOrder().back(), youngest);
    EXPECT_EQ(generationText(youngest), "7");
}

TEST_F(Editing, NamesComeFromTheListsOrAreSharedCustomTexts) {
    person &first = add(), &second = add();
    for (person* p : {&first, &second}) {
        PersonForm form = formOf(*p);
        form.familyName = "Unheard";
        form.givenName = dns::namef3[3];
        applyForm(*p, form);
        EXPECT_TRUE(p->namels);
        EXPECT_EQ(p->namel, 0);
        EXPECT_FALSE(p->namefs);
        EXPECT_EQ(renamef1(p->id), dns::namef3[3]);
    }
    person& son = add({.fa = first.id});
    randomname(son);
    EXPECT_EQ(renamel1(son.id), "Unheard");
}

TEST_F(Editing, EveryPrestigeSurvivesItsField) {
    person& p = add();
    PersonForm form = formOf(p);
    for (int hundredths = -10000; hundredths <= 10000; ++hundredths) {
        form.prestige = decimalText(static_cast<float>(hundredths) / 100);
        applyForm(p, form);
        ASSERT_EQ(formOf(p).prestige, form.prestige);
    }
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
    for (const auto& expected : cases) {
        const Clothes clothes = getclothnum(add({.job = expected.job}));
        EXPECT_EQ((Ints{clothes.outfit.style, clothes.headwear.style, clothes.youngOutfit.style}),
                  (Ints{expected.outfit, expected.headwear, expected.young}))
            << expected.job;
    }
}

TEST_F(Editing, StepsGoRoundAndSpareTheId) {
    person& p = add();
    for (const auto& [from, direction, to] : {std::array{9, +1, 0}, {0, -1, 9}, {12, -1, 11}, {12, +1, 0}}) {
        p.face[FaceCell::body] = from;
        stepFace(p, FaceCell::body, 9, direction);
        EXPECT_EQ(p.face[FaceCell::body], to);
    }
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
    wife.waitm = 500;
    dns::setTime(0);
    runSlot();
    runSlot();
    EXPECT_EQ(
        (Ints{husband.age(), husband.illmonth, husband.marryyear, wife.marryyear, husband.mourning, husband.mourning0}),
        (Ints{31, 1, 1, 0, 0, 2}));
    EXPECT_FALSE(husband.history.contains(1000));
}

TEST_F(Editing, TheClockDeliversAChildThatIsDue) {
    person &father = add(), &mother = add({.sex = Sex::female});
    wed(father, mother);
    mother.pregnum = dns::time() + 1 + 180;
    neverByChance();
    runSlot();
    EXPECT_EQ(mother.cds.size(), 1);
    EXPECT_FALSE(ehistory.at(wholeWorld).empty());
}

} // namespace
