/*
 * Gives the player tutors, runs the lesson step and checks what is recorded, what she learns and
 * which lessons stay on the list. A lesson is a row in `dns::sch`, while `lessonList` holds the
 * numbers of the rows still in use, in the order they are tried. The fixture's date is the 6th, so
 * lessons made by `engage` are due at once.
 */
#include "player/lessons.h"

#include "player_fixture.h"
#include "state/plans.h"

class Lessons : public PlayerFixture {
protected:
    /// A tutor whose lesson falls in the morning of days 6, 16 and 26.
    static person& engage(int skill, int experience, int love = 0) {
        person& tutor = known(50, love);
        tutor.sete(skill, experience);
        dns::addsubject({skill, tutor.id, 0, 6, DayPart::morning});
        return tutor;
    }
};

TEST_F(Lessons, OnlyADevotedAndClearlyBetterFriendOffersThem) {
    struct Case {
        int loyalty, skill, own, playerAge;
        bool offered;
    };
    // Loyalty must reach 100, level 5 against the player's level 4 is too small a lead, and wine
    // waits until she is 18. Intrigue is not offered even by a devoted tutor.
    for (const Case c : {Case{100, Skill::chess, 0, 20, true}, Case{99, Skill::music, 0, 20, false},
                         Case{100, Skill::dance, level4, 20, false}, Case{100, Skill::intrigue, 0, 20, false},
                         Case{100, Skill::wine, 0, 17, false}, Case{100, Skill::wine, 0, 18, true}}) {
        person& tutor = known(c.loyalty);
        tutor.sete(c.skill, level5);
        thePlayer().sete(c.skill, c.own);
        thePlayer().setAge(c.playerAge);
        // With every chance passing, a missing offer can come only from the case's own values.
        alwaysByChance();
        EXPECT_EQ(dns::checkaddsubject(tutor.id), c.offered) << "skill " << c.skill;
        EXPECT_EQ(dns::checkonsubjectid(tutor.id), c.offered);
    }
}

TEST_F(Lessons, TheFirstThatIsDueAndSwitchedOnIsHeld) {
    engage(Skill::music, level10);
    engage(Skill::chess, level10);
    engage(Skill::dance, level10);
    // Music is switched off and dance moves up before chess, so dance is the first lesson that can
    // be held.
    toggleLesson(lessonList()[0]);
    moveLesson(2, -1);
    setDate(2, 6, 16, DayPart::noon);
    dns::dosubject();
    EXPECT_THAT(recordedTypes(), IsEmpty());
    setDate(2, 6, 16);
    dns::dosubject();
    EXPECT_THAT(recordedTypes(), ElementsAre(Event::lessonHeld));
    EXPECT_EQ(thePlayer().e(Skill::dance), 7);
}

TEST_F(Lessons, TutorsWhoCannotGoOnLeaveTheListButNotTheirRows) {
    person& abroad = engage(Skill::music, level5);
    person& hostile = engage(Skill::chess, level5);
    engage(Skill::dance, level5);
    abroad.pos = Place::firstRealm;
    setloyalty0(hostile, Cast::player, -30);
    dns::clearsubject();
    // The dance lesson keeps its row number 3 after the two before it have left the list.
    EXPECT_THAT(lessonList(), ElementsAre(3));
    EXPECT_EQ(dns::sch.size(), 4U);
}

TEST_F(Lessons, ATutorWhoIsCaughtUpStaysOnlyForLove) {
    thePlayer().sete(Skill::chess, level5);
    engage(Skill::chess, level5);
    dns::dosubject();
    EXPECT_THAT(recordedTypes(), ElementsAre(Event::lessonHeld, Event::tutorEqualled));
    EXPECT_THAT(lessonList(), IsEmpty());

    person& admirer = engage(Skill::chess, 10, /*love=*/80);
    for (int lesson = 0; lesson < 2; ++lesson) {
        // The lesson leaves the tutor busy, so the second one on the same morning needs the mark
        // cleared.
        admirer.removeflag(Flag::busy);
        dns::dosubject();
    }
    // Being surpassed is told once, while the distraction is recorded at both lessons.
    EXPECT_EQ(std::ranges::count(recordedTypes(), Event::tutorSurpassed), 1);
    EXPECT_EQ(std::ranges::count(recordedTypes(), Event::tutorDistractedByLove), 2);
}
