// When the past life's events come again: lessons, schools, mentors and their pupils.
#include "pending/conditions/subjects.h"
#include "pending/conditions/terms.h"
#include "state/purse.h"
#include "state/recorder.h"

namespace planned {
namespace {

/// Who would have the player join a lesson.
enum Welcome { nobody, byPupil, byTeacher, byBoth };

Welcome welcomeAtLesson(int pupil, int teacher) {
    if (loyalty(pupil, player) > 69 && loyalty(teacher, player) > 69) return byBoth;
    if (loyalty(pupil, player) > 69 || inLove(pupil, player)) return byPupil;
    return loyalty(teacher, player) > 69 || inLove(teacher, player) ? byTeacher : nobody;
}

/// Whether a mentor is still at hand, willing, and has something to teach.
bool mentorCanTeach(int mentor, int pupil, int skill) {
    return together(pupil, mentor) && mentorOf(pupil) == mentor && loyalty(mentor, pupil) >= 0 &&
           sameSideOfPalaceWall(pupil, mentor) && betterAt(skill, mentor, pupil) && !awake(pupil, mentor);
}

/// Whether a person still has the post at which they trained in this manner.
bool postFitsTraining(int worker, int skill, int manner) {
    const int post = job(worker);
    switch (manner) {
    case 0:
        if (skill == Skill::music) return post == Office::hanlinZitherMaster;
        if (skill == Skill::dance) return post == Office::hanlinDanceMaster;
        if (oneOf(skill, {Skill::literature, Skill::intrigue})) return servesState(worker);
        return !oneOf(skill, {Skill::martialArts, Skill::riding, Skill::strategy}) || isgen(who(worker));
    case 1:
        if (skill <= Skill::painting) return oneOf(post, {Office::musician, Office::singer, Office::dancer});
        return skill != Skill::riding || oneOf(post, {Office::eunuch, Office::palaceGuard, Office::merchant});
    case 2: return post == Office::monk;
    case 3:
        return oneOf(
            post, {Office::graduate, Office::firstGradeStudent, Office::secondGradeStudent, Office::thirdGradeStudent});
    default: return true;
    }
}

/// Whether two study in the same class.
bool classmates(int one, int other) { return isstudent(who(one), /*with180=*/true) && job(one) == job(other); }

/// Whether two at one place have the same living mentor.
bool fellowPupils(int one, int other) {
    return together(one, other) && live(mentorOf(one)) && mentorOf(one) == mentorOf(other);
}

/// Whether `one` is ahead of a fellow pupil in their mentor's art.
bool aheadOfFellow(int one, int other) { return betterAt(who(mentorOf(one)).hobby0(), one, other); }

/// What `one` is to a fellow pupil.
int fellowPupilRelation(int one, int other) {
    if (isoldthan(who(one), other)) return male(one) ? Relation::elderFellowPupil : Relation::elderFemaleFellowPupil;
    return male(one) ? Relation::youngerFellowPupil : Relation::youngerFemaleFellowPupil;
}

/// Whether a pupil is still the most gifted of those a mentor likes and has at hand; of equals the first counts.
bool isBestApprentice(int pupil, int mentor) {
    if (!together(mentor, pupil) || mentorOf(pupil) != mentor) return false;
    const int art = who(mentor).hobby0();
    int best = -1;
    float highest = 0;
    for (const int id : who(mentor).apps) {
        if (!together(mentor, id) || loyalty(mentor, id) < 1 || age(id) > 29 || who(id).skill(art) <= highest) continue;
        best = id;
        highest = who(id).skill(art);
    }
    return best == pupil;
}

/// A lesson from a parent, or the informant's from his mentor.
void lessonFromElder(Plan& plan) {
    const int pupil = plan[6], teacher = plan[8], skill = plan[9];
    if (!together(pupil, teacher) || !betterAt(skill, teacher, pupil) || awake(pupil, teacher)) return plan.cancel();
    if (loyalty(teacher, pupil) <= 69 && !isParent(teacher, pupil) && teacher != mentorOf(pupil)) return plan.cancel();
    const Welcome welcome = welcomeAtLesson(pupil, teacher);
    if (welcome == nobody) plan.block();
    plan.carry(11, welcome);
    plan.end();
}

/// A lesson from one's mentor.
void lessonFromMentor(Plan& plan) {
    const int pupil = plan[6], mentor = plan[8], skill = plan[9];
    if (!mentorCanTeach(mentor, pupil, skill)) return plan.cancel();
    const Welcome welcome = welcomeAtLesson(pupil, mentor);
    if (welcome == nobody) plan.block();
    plan.carry(12, welcome == nobody ? byPupil : welcome);
    plan.end();
}

/// A young pupil slips away from a lesson.
void pupilPlaysTruant(Plan& plan) {
    const int pupil = plan[6], mentor = plan[8], skill = plan[9];
    if (!mentorCanTeach(mentor, pupil, skill)) return plan.cancel();
    if (loyalty(pupil, player) <= 99) plan.block();
    plan.end();
}

/// Gains a skill in the course of duty.
void trainsAtWork(Plan& plan) {
    const int worker = plan[6], skill = plan[7], manner = plan[9];
    if (!live(worker) || awake(worker)) return plan.cancel();
    if (loyalty(worker, player) <= 99) plan.block();
    if (!postFitsTraining(worker, skill, manner)) return plan.cancel();
    plan.end();
}

/// A tutor is appointed for a pupil.
void tutorAppointed(Plan& plan) {
    const int office = plan[7], tutor = plan[8], pupil = plan[10], skill = plan[11];
    if (pupil == ruler()) plan.block();
    if (!live(plan[6]) || (skill == Skill::music && story(StoryMark::musicOpenerPlayed)) ||
        (skill == Skill::dance && story(StoryMark::danceOpenerPlayed)) || (live(tutor) && !atHome(tutor)))
        return plan.cancel();
    if (!plan.due()) return;
    Ints others = dns::holdersOf(office);
    others.remove(tutor);
    const int other = others.empty() ? 0 : others[0];
    if (plan.accepted()) {
        record(withPlayer(Event::tutorAppointed), Office::empressDowager, Cast::dowager, job(tutor), tutor, plan[9],
               pupil, skill, plan[12], other);
    } else if (plan.state() == Pending::open) {
        if (!live(tutor) || job(tutor) != office) plan.carry(8, other);
        plan.write();
    }
}

/// A student of the academy picks a quarrel.
void studentsQuarrel(Plan& plan) {
    const int student = plan[6], hostage = plan[8];
    if (!together(student, hostage) || loyalty(student, hostage) > 0 || job(student) != Office::disciple ||
        !isHostage(hostage) || awake(student))
        return plan.cancel();
    plan.carry(9, disliked(hostage));
    plan.end();
}

/// Spends the day on a pastime.
void practisesHobby(Plan& plan) {
    const int learner = plan[6], skill = plan[7];
    if (!live(learner) || awake(learner)) return plan.cancel();
    if (lowborn(learner) && !oneOf(skill, {Skill::literature, Skill::painting, Skill::chess, Skill::divination}))
        return plan.cancel();
    if (eff(player) < eff(learner) && loyalty(learner, player) <= 69) plan.block();
    plan.end();
}

/// A student studies at the academy.
void studiesAtAcademy(Plan& plan) {
    const int student = plan[6];
    if (!live(student) || !isstudent(who(student), /*with180=*/false) || awake(student)) return plan.cancel();
    plan.end();
}

/// Envy sets two fellow students against each other.
void fellowStudentsFallOut(Plan& plan) {
    const int one = plan[5], other = plan[6], kind = plan[7];
    constexpr int underOneMentor = 2;
    if (!live(one, other) || loyalty(one, other) > 49 || awake(one, other)) return plan.cancel();
    if (kind < underOneMentor) {
        if (!classmates(one, other)) return plan.cancel();
        plan.carry(7, betterAt(Skill::literature, one, other));
    } else if (kind == underOneMentor) {
        if (!fellowPupils(one, other) || !aheadOfFellow(one, other)) return plan.cancel();
        plan.carry(8, fellowPupilRelation(one, other));
    }
    plan.end();
}

/// Two fellow students spend time together.
void fellowStudentsBond(Plan& plan) {
    const int one = plan[5], other = plan[6], pastime = plan[7];
    if (!live(one, other) || !classmates(one, other) || loyalty(one, other) < 1 || awake(one, other))
        return plan.cancel();
    if (plan.withoutPlayer() && pastime == 0 && betterAt(Skill::literature, other, one)) plan.carry(7, 1);
    plan.end();
}

/// Two pupils of one mentor spend time together.
void fellowPupilsBond(Plan& plan) {
    const int pupil = plan[6], fellow = plan[8], pastime = plan[9], fallInLove = plan[10];
    if (!fellowPupils(pupil, fellow) || loyalty(pupil, fellow) < 0 || awake(pupil)) return plan.cancel();
    if (plan.due() && plan.withoutPlayer()) {
        plan.carry(7, fellowPupilRelation(fellow, pupil));
        if (oneOf(pastime, {0, 1})) plan.carry(9, aheadOfFellow(pupil, fellow));
        if (fallInLove == 1 && !checkcanlove(who(pupil), fellow)) plan.carry(10, 0);
    }
    plan.end();
}

/// Is taken on as an apprentice.
void becomesApprentice(Plan& plan) {
    const int pupil = plan[6], mentor = plan[8];
    plan.block();
    if (!together(pupil, mentor) || live(mentorOf(pupil)) || !noble(pupil) || !male(mentor) || !servesState(mentor) ||
        age(mentor) <= 29 || loyalty(mentor, pupil) < 0)
        return plan.cancel();
    plan.end();
}

/// A mentor hands the secrets of the art to the best apprentice.
void passesOnMastery(Plan& plan) {
    const int mentor = plan[6], pupil = plan[7];
    plan.block();
    if (!isBestApprentice(pupil, mentor)) return plan.cancel();
    plan.end();
}

/// A mentor praises the best apprentice.
void praisesBestApprentice(Plan& plan) {
    // The praise is recorded with the apprentice first and the mentor second, so the plan names them in that order.
    const int pupil = plan[5], mentor = plan[6];
    plan.block();
    if (!isBestApprentice(pupil, mentor)) return plan.cancel();
    plan.end();
}

/// Gives the mentor a gift.
void giftForMentor(Plan& plan) {
    const int pupil = plan[6], item = plan[7], mentor = plan[8];
    if (root::money() < dns::getitemcost(item, Pricing::halfAgain)) plan.block();
    if (!live(pupil, mentor) || loyalty(pupil, mentor) <= 0 || mentorOf(pupil) != mentor) return plan.cancel();
    plan.end();
}

/// A mentor plans a gathering to present the best apprentice.
void plansFeastForApprentice(Plan& plan) {
    const int mentor = plan[6], pupil = plan[7];
    plan.block();
    if (!isBestApprentice(pupil, mentor) || awake(mentor)) return plan.cancel();
    plan.end();
}

/// A mentor casts off an apprentice.
void castsOffApprentice(Plan& plan) {
    const int mentor = plan[6], pupil = plan[8];
    plan.block();
    if (!live(mentor, pupil) || mentorOf(pupil) != mentor || loyalty(mentor, pupil) >= -29) return plan.cancel();
    plan.end();
}

constexpr Condition conditions[] = {
    {Event::lessonFromElder, lessonFromElder},
    {Event::lessonFromMentor, lessonFromMentor},
    {Event::pupilPlaysTruant, pupilPlaysTruant},
    {Event::trainsAtWork, trainsAtWork},
    {Event::tutorAppointed, tutorAppointed},
    {Event::studentsQuarrel, studentsQuarrel},
    {Event::practisesHobby, practisesHobby},
    {Event::studiesAtAcademy, studiesAtAcademy},
    {Event::fellowStudentsFallOut, fellowStudentsFallOut},
    {Event::fellowStudentsBond, fellowStudentsBond},
    {Event::fellowPupilsBond, fellowPupilsBond},
    {Event::becomesApprentice, becomesApprentice},
    {Event::passesOnMastery, passesOnMastery},
    {Event::praisesBestApprentice, praisesBestApprentice},
    {Event::giftForMentor, giftForMentor},
    {Event::plansFeastForApprentice, plansFeastForApprentice},
    {Event::castsOffApprentice, castsOffApprentice},
};

} // namespace

Conditions learningConditions() { return conditions; }

} // namespace planned
