// Lessons, practice, mentors and fellow pupils.
#include "characters/kin.h"
#include "events/effects/rows.h"
#include "events/effects/steps.h"
#include "families/wealth.h"
#include "offices/holders.h"
#include "offices/office_table.h"
#include "player/lessons.h"
#include "state/purse.h"

namespace effects {
namespace {

/// Two people practise a skill together.
void practiseTogether(const Effect& e) {
    const int learner = e.arg(3), companion = e.arg(5), skill = e.arg(6), gain = e.arg(7);
    mutual(learner, companion, +3, personal);
    practise(learner, skill, gain);
}

/// The player joins in.
void practiseTogetherWithPlayer(const Effect& e) {
    const int joined = e.arg(8);
    meet(joined);
    gratitude(joined, +3);
}

/// Someone gains a skill without a teacher.
void trainsAlone(const Effect& e) {
    const int learner = e.arg(3), skill = e.arg(4), gain = e.arg(5);
    practise(learner, skill, gain);
}

/// A pupil learns from a parent or mentor.
void lesson(const Effect& e) {
    const int pupil = e.arg(3), teacher = e.arg(5), skill = e.arg(6), gain = e.arg(7);
    practise(pupil, skill, gain);
    loyalty(pupil, teacher, +2);
    loyalty(teacher, pupil, +1);
}

/// The player calls one of the two away from a lesson, to the other's annoyance.
void interruptLesson(int calledAway, int annoyed) {
    loyalty(annoyed, player, -2, mild);
    meet(calledAway);
}

/// The player interrupts the lesson, or shares it.
void lessonFromElderWithPlayer(const Effect& e) {
    const int pupil = e.arg(3), teacher = e.arg(5), skill = e.arg(6), outcome = e.arg(8);
    if (outcome == 1) {
        interruptLesson(pupil, teacher);
        return;
    }
    if (outcome == 2) {
        interruptLesson(teacher, pupil);
        return;
    }
    lesson(e);
    dns::addhidskill(skill, 1);
    meet(pupil, teacher);
    loyalty(pupil, player, +3);
    loyalty(teacher, player, +3);
    mayGrowFond(pupil, player, +3);
    mayGrowFond(teacher, player, +3);
}

/// The player interrupts the lesson.
void lessonFromMentorWithPlayer(const Effect& e) {
    const int pupil = e.arg(3), mentor = e.arg(5);
    if (e.arg(9) == 1)
        interruptLesson(pupil, mentor);
    else
        interruptLesson(mentor, pupil);
}

/// A pupil slips away from a lesson, and learns nothing.
void pupilPlaysTruant(const Effect& e) { lookUp(e.arg(5)); }

/// The player fetches the truant back to the lesson.
void pupilPlaysTruantWithPlayer(const Effect& e) {
    const int pupil = e.arg(3), mentor = e.arg(5);
    lesson(e);
    meet(pupil);
    loyalty(pupil, player, +1);
    loyalty(mentor, player, +1);
}

/// The player takes up lessons every ten days.
void scheduleLessons(int skill, int tutor, int day) { dns::addsubject({skill, tutor, 0, day, 1}); }

/// A tutor takes a pupil; the tutor in literature also becomes the pupil's mentor.
void engageTutor(const Effect& e, int tutor) {
    const int pupil = e.arg(7), skill = e.arg(8);
    if (pupil == player) {
        scheduleLessons(skill, tutor, e.arg(9));
        meet(e.arg(5));
        if (skill == Skill::music) storyFlag(StoryMark::musicOpenerPlayed);
        if (skill == Skill::dance) storyFlag(StoryMark::danceOpenerPlayed);
    }
    if (skill == Skill::literature) setma(who(pupil), tutor, /*isaddlo0=*/false);
}

/// A tutor is appointed; the ruler also gets two wealthy children as fellow pupils.
void tutorAppointed(const Effect& e) {
    const int tutor = e.arg(5), pupil = e.arg(7);
    engageTutor(e, tutor);
    if (pupil != dns::kingid()) return;
    for (const int playmate : {Cast::firstPlaymate, Cast::secondPlaymate}) {
        if (dns::checklive(playmate) && dns::checkrich(playmate, 0))
            e.match(Event::takenAsFellowPupil, Office::empressDowager, Cast::dowager, Office::ruler, dns::kingid(),
                    titled(playmate));
    }
}

/// The player asks for a tutor of her own choosing.
void tutorAppointedWithPlayer(const Effect& e) { engageTutor(e, e.arg(10)); }

/// The player is given a tutor.
void firstTutorEngaged(const Effect& e) {
    const int tutor = e.arg(5), skill = e.arg(8), day = e.arg(9);
    meet(tutor);
    storyFlag(StoryMark::literatureOpenerPlayed);
    scheduleLessons(skill, tutor, day);
    meet(tutor);
    setma(who(player), tutor, /*isaddlo0=*/false);
}

/// Becomes a fellow pupil under another's mentor.
void takenAsFellowPupil(const Effect& e) {
    const int companion = e.arg(5), pupil = e.arg(7);
    const int mentor = who(companion).ma;
    mark(pupil, Flag::openerDone);
    if (dns::checklive(mentor)) setma(who(pupil), mentor, /*isaddlo0=*/true);
    e.move(pupil, Place::capital);
    who(pupil).setJob(Office::disciple);
    if (companion == player) {
        meet(pupil);
        storyFlag(StoryMark::danceOpenerPlayed);
    }
    meetQuietly(pupil);
    loyalty(pupil, companion, +10);
    if (dns::persons.contains(mentor) && loyaltyOf(mentor, pupil) < 0) setloyalty0(who(mentor), pupil, 10);
}

/// The player turns the fellow pupil down.
void takenAsFellowPupilWithPlayer(const Effect& e) {
    const int companion = e.arg(5), pupil = e.arg(7);
    mark(pupil, Flag::openerDone);
    if (companion == player) storyFlag(StoryMark::danceOpenerPlayed);
}

/// A student of the academy picks a quarrel.
void studentsQuarrel(const Effect& e) {
    const int student = e.arg(3), other = e.arg(5);
    mutual(student, other, -10);
}

/// The player takes a side.
void studentsQuarrelWithPlayer(const Effect& e) {
    const int student = e.arg(3), other = e.arg(5), side = e.arg(6);
    studentsQuarrel(e);
    meet(student, other);
    if (side != 0) {
        loyalty(other, player, -5, mildPersonal);
        gratitude(student, +3);
    } else {
        loyalty(student, player, -3, mildPersonal);
        gratitude(other, +12);
    }
}

/// Spends the day on a pastime.
void practisesHobby(const Effect& e) {
    const int learner = e.arg(3), skill = e.arg(4);
    practise(learner, skill, 2);
}

/// The player spoils the pastime.
void practisesHobbyWithPlayer(const Effect& e) {
    const int learner = e.arg(3);
    loyalty(learner, player, -1, mild);
    meet(learner);
}

/// A student studies at the academy.
void studiesAtAcademy(const Effect& e) {
    const int student = e.arg(3);
    practise(student, Skill::literature, 17 - dns::getjobt(who(student).job()));
}

/// Envy sets two fellow students against each other.
void fellowStudentsFallOut(const Effect& e) {
    const int one = e.arg(2), other = e.arg(3);
    mutual(one, other, -5, mild);
}

/// Two fellow students spend time together.
void fellowStudentsBond(const Effect& e) {
    const int one = e.arg(2), other = e.arg(3);
    mutual(one, other, +5);
}

/// Two pupils of one mentor spend time together.
void fellowPupilsBond(const Effect& e) {
    const int pupil = e.arg(3), fellow = e.arg(5), fall = e.arg(7);
    mutual(pupil, fellow, +5);
    if (fall == 1) {
        fondness(pupil, fellow, +10);
        fondness(fellow, pupil, +10);
    }
}

/// The player spends the time with a student, who may grow fond of her.
void studyWithPlayer(int student) {
    meet(student);
    loyalty(student, player, +3);
    if (loyaltyOf(student, player) > 0) mayGrowFond(student, player, +3);
}

/// The player joins a student at the books, and the two study together.
void playerJoinsStudent(const Effect& e) {
    const int student = e.arg(3);
    studyWithPlayer(student);
}

/// The player joins the first of two fellow students.
void playerJoinsFellowStudents(const Effect& e) {
    const int student = e.arg(2);
    studyWithPlayer(student);
}

/// Is taken on as an apprentice.
void becomesApprentice(const Effect& e) {
    const int apprentice = e.arg(3), mentor = e.arg(5);
    who(apprentice).ma = mentor;
    who(mentor).apps.add(apprentice);
    mutual(apprentice, mentor, +30);
}

/// A mentor hands the secrets of the art to the best apprentice.
void passesOnMastery(const Effect& e) {
    const int mentor = e.arg(3), apprentice = e.arg(4);
    loyalty(mentor, apprentice, +30);
    loyalty(apprentice, mentor, +50);
    const int skill = who(mentor).hobby0();
    practise(apprentice, skill, static_cast<int>(static_cast<float>(who(mentor).e(skill)) * 0.1f));
}

/// A mentor praises the best apprentice.
void praisesBestApprentice(const Effect& e) {
    const int mentor = e.arg(2), apprentice = e.arg(3);
    mutual(apprentice, mentor, +5);
    prestige(mentor, +1);
}

/// Gives the mentor a gift.
void giftForMentor(const Effect& e) {
    const int apprentice = e.arg(3), mentor = e.arg(5);
    mutual(apprentice, mentor, +20);
}

/// The player buys the gift first.
void giftForMentorWithPlayer(const Effect& e) {
    const int apprentice = e.arg(3), item = e.arg(4);
    dns::ints.add(keyOf("item", item), 1);
    pay(dns::getitemcost(item, Pricing::high));
    meet(apprentice);
}

/// A mentor casts off an apprentice.
void castsOffApprentice(const Effect& e) {
    const int mentor = e.arg(3), apprentice = e.arg(5);
    who(apprentice).ma = -1;
    who(mentor).apps.remove(apprentice);
    prestige(apprentice, -10);
    loyalty(apprentice, mentor, -30);
    if (mentor == Cast::tutor && who(apprentice).job() == Office::disciple) who(apprentice).setJob(Office::none);
}

constexpr Row rows[] = {
    {Event::practiseTogether, practiseTogether},
    {withPlayer(Event::practiseTogether), practiseTogetherWithPlayer},
    {Event::informantStudiesAlone, trainsAlone},
    {Event::trainsAtWork, trainsAlone},
    {Event::lessonFromElder, lesson},
    {Event::lessonFromMentor, lesson},
    {withPlayer(Event::lessonFromElder), lessonFromElderWithPlayer},
    {withPlayer(Event::lessonFromMentor), lessonFromMentorWithPlayer},
    {Event::pupilPlaysTruant, pupilPlaysTruant},
    {withPlayer(Event::pupilPlaysTruant), pupilPlaysTruantWithPlayer},
    {Event::tutorAppointed, tutorAppointed},
    {withPlayer(Event::tutorAppointed), tutorAppointedWithPlayer},
    {Event::firstTutorEngaged, firstTutorEngaged},
    {Event::takenAsFellowPupil, takenAsFellowPupil},
    {withPlayer(Event::takenAsFellowPupil), takenAsFellowPupilWithPlayer},
    {Event::studentsQuarrel, studentsQuarrel},
    {withPlayer(Event::studentsQuarrel), studentsQuarrelWithPlayer},
    {Event::practisesHobby, practisesHobby},
    {withPlayer(Event::practisesHobby), practisesHobbyWithPlayer},
    {Event::studiesAtAcademy, studiesAtAcademy},
    {Event::fellowStudentsFallOut, fellowStudentsFallOut},
    {Event::fellowStudentsBond, fellowStudentsBond},
    {Event::fellowPupilsBond, fellowPupilsBond},
    {withPlayer(Event::studiesAtAcademy), playerJoinsStudent},
    {withPlayer(Event::fellowPupilsBond), playerJoinsStudent},
    {withPlayer(Event::fellowStudentsFallOut), playerJoinsFellowStudents},
    {withPlayer(Event::fellowStudentsBond), playerJoinsFellowStudents},
    {Event::becomesApprentice, becomesApprentice},
    {Event::passesOnMastery, passesOnMastery},
    {Event::praisesBestApprentice, praisesBestApprentice},
    {Event::giftForMentor, giftForMentor},
    {withPlayer(Event::giftForMentor), giftForMentorWithPlayer},
    {Event::castsOffApprentice, castsOffApprentice},
};

} // namespace

Rows learningRows() { return rows; }

} // namespace effects
