/*
 * Keeps the player's lessons and holds them when they fall due. Rows of `dns::sch` say what is
 * taught, by whom and when, while the stored list `lessons` holds the numbers of the rows still in
 * force, in order of precedence. Dropping a lesson takes its number off the list and leaves the
 * row, so the other numbers stay valid. `checkaddsubject` adds lessons, `dosubject` holds at most
 * one per call, and both adding and holding first clear out those that cannot go on.
 */
#include "player/lessons.h"

#include "characters/status.h"
#include "offices/holders.h"
#include "pending/notices.h"
#include "player/encounter.h"
#include "player/stored_list.h"
#include "state/calendar.h"
#include "state/plans.h"
#include "state/stores.h"

namespace {

constexpr StoredList lessons("subject");

const Ints& lessonRow(int row) { return at(dns::sch, row); }

/// Takes the rows that pass `test` off the list.
template <class Test>
void dropLessons(Test test) {
    int position = 0;
    // Walks a copy, so removals do not disturb the loop. `position` follows the stored list and
    // stays put after a removal: taking 7 out of 4, 7, 9 at position 1 brings 9 to position 1.
    for (const int row : lessonList()) {
        if (test(row)) {
            lessons.removeAt(position);
        } else {
            ++position;
        }
    }
}

bool canGoOn(int row) {
    // Comes first because the cells read below exist only in a row that is in the table and long
    // enough.
    if (row >= std::ssize(dns::sch) || lessonRow(row).count() <= 2) return false;
    const Ints& lesson = lessonRow(row);
    if (!dns::checklive(lesson[LessonCell::tutor]) || lesson[LessonCell::skill] == Skill::intrigue) return false;
    const person& tutor = who(lesson[LessonCell::tutor]);
    return tutor.job() >= 0 && !isrebel(tutor) && inCapital(tutor) && regardOf(tutor) >= -29 && !isDisliked(tutor);
}

bool isDue(const Ints& lesson) {
    // Maps the day onto 1 to 10, so the 3rd, 13th and 23rd all give 3. Recurrence 0 compares
    // against this and thus comes three times a month; recurrence 1 compares against the day of
    // the month itself. Any other value is never due.
    const int dayOfThird = (dns::eday - 1) % 10 + 1;
    const int recurrence = lesson[LessonCell::recurrence];
    return inRange(recurrence, 0, 1) && lesson[LessonCell::day] == (recurrence == 1 ? dns::eday : dayOfThird) &&
           lesson[LessonCell::partOfDay] == dns::etime;
}

/// Whether `tutor` is clearly better than the player, and no worse than whoever teaches her the skill now.
bool canTeach(const person& tutor, int skill) {
    // A player at 5 needs a tutor at 7 or more. At 9 a tutor at 10 will do, although the lead is
    // only 1. From 10 on nobody can teach her.
    const float level = tutor.skill(skill), own = thePlayer().skill(skill);
    return canBeTaught(skill) && own < 10 && level >= 4 && (level >= own + 2 || level >= 10) &&
           !dns::checkonsubjectskill(skill, level);
}

/// What `tutor` offers: a hobby or, while the player has had few teachers, anything else. -1 for nothing.
int drawSubject(const person& tutor) {
    for (const int hobby : {tutor.hobby0(), tutor.hobby1}) {
        if (canTeach(tutor, hobby)) return hobby;
    }
    // Counts rows, not current lessons: the empty row 0 and rows of dropped lessons are included.
    if (dns::sch.size() >= 10) return -1;
    // Skills are tried in order and the first lucky draw wins, so lower numbers come up more
    // often.
    for (int skill = 0; skill < person::skillCount; ++skill) {
        if (canTeach(tutor, skill) && chance(0.3)) return skill;
    }
    return -1;
}

/// Whether this is a lesson at the mentor's school, which the player attends until she is 24.
bool isSchoolDay(const person& tutor) { return tutor.id == thePlayer().ma && thePlayer().age() <= 24; }

bool meetMentorsGuest() {
    if (!dns::checklive(Cast::stranger) || who(Cast::stranger).has(Flag::metPlayer) ||
        dns::flags[StoryMark::mentorsGuestMet] || !chance(0.3)) {
        return false;
    }
    record(Event::mentorsGuestMeetsPlayer, Office::royalPrincess, Cast::player, titled(Cast::stranger));
    return true;
}

/// A tutor whom the player has caught up says so once, and stays on only as her mentor or for love.
void learn(person& tutor, int skill) {
    const float level = tutor.skill(skill), own = thePlayer().skill(skill);
    if (level > own) return dns::addhidskill(skill, lessonGain(tutor, skill));
    // One flag for each tutor and skill, so the same tutor can be caught up with again in another
    // skill.
    const std::string told = keyOf("subevent_", tutor.id, "_", skill);
    if (!dns::flags[told]) {
        dns::flags.set(told, true);
        // Against a tutor at 5, a player at 7 has equalled them and one at 7.5 has surpassed them.
        record(level < own - 2 ? Event::tutorSurpassed : Event::tutorEqualled, titled(tutor), skill);
        if (tutor.eff > 1000) thePlayer().addPre(+1);
    }
    // Drops everything this tutor teaches, not just the skill in question.
    if (tutor.id != thePlayer().ma && !lovesPlayer(tutor)) dns::subsubject(tutor.id);
}

void lingerWithTutor(person& tutor, int skill) {
    addAffection(tutor, +3);
    if (!isPlayersLover(tutor) || isDisliked(tutor)) {
        record(Event::tutorDistractedByLove, titled(tutor), skill);
        return;
    }
    constexpr int anySubject = 99;
    const bool ownScene = oneOf(skill, {Skill::music, Skill::calligraphy, Skill::dance, Skill::wine, Skill::painting,
                                        Skill::martialArts, Skill::riding});
    // Skills without a scene of their own share the one numbered 99.
    record(Event::lessonWithLover, titled(tutor), ownScene ? skill : anySubject);
}

void passTimeWithClassmate(person& classmate) {
    enum { revision, cake, dozing, dozingDiligent, truancy, explanation, argument, paperFrog, prompting };
    static constexpr std::array bold = {cake, dozing, truancy, explanation, argument, paperFrog};
    static constexpr std::array steady = {revision, cake, dozingDiligent, explanation, argument, prompting};
    person& player = thePlayer();
    int scene = pick(classmate.cha() == 1 ? bold : steady);
    bool classmateFirst = false;
    // `dozingDiligent` is a variant for the draw alone. It is recorded as `dozing` with the
    // classmate named first.
    if (scene == dozingDiligent) {
        scene = dozing;
        classmateFirst = true;
    } else if (scene == explanation || scene == prompting) {
        // The better read of the two is named first; on a tie it is the player.
        classmateFirst = classmate.e(Skill::literature) > player.e(Skill::literature);
    } else if (scene == paperFrog) {
        classmateFirst = chance(0.5F);
    }
    record(Event::schoolroomPastime, titled(classmateFirst ? classmate : player),
           titled(classmateFirst ? player : classmate), scene);
    addRegard(classmate, +6, personal);
    mayFallForPlayer(classmate, +5, tentative);
}

/// Classmates whom the player has marked, either way, come up twice as often.
void meetClassmate() {
    Ints classmates;
    for (const int id : dns::jobp(Office::disciple)) {
        // The player may be a pupil of the school herself, but she is never her own classmate.
        if (!isFree(id) || id == Cast::player) continue;
        classmates.insert(classmates.end(), who(id).onstar() == Star::none ? 1 : 2, id);
    }
    if (classmates.empty()) return;
    person& classmate = who(pick(classmates));
    if (!isDisliked(classmate)) return passTimeWithClassmate(classmate);
    record(Event::schoolroomPrank, titled(classmate), drawInt(0, 4));
    addRegard(classmate, -5, mildPersonal);
}

void holdLesson(person& tutor, int skill) {
    // The guest takes the place of the whole lesson: nothing is learnt and the tutor's regard does
    // not change.
    if (isSchoolDay(tutor) && meetMentorsGuest()) return;
    record(Event::lessonHeld, titled(tutor), skill);
    addRegard(tutor, +3);
    // May already drop the tutor from the list. The scenes below still follow, as they need only
    // the person.
    learn(tutor, skill);
    if (lovesPlayer(tutor)) return lingerWithTutor(tutor, skill);
    if (isSchoolDay(tutor) && chance(0.7)) meetClassmate();
}

} // namespace

bool dns::checkaddsubject(int tid) {
    person& tutor = who(tid);
    if (tutor.age() < 16 || !chance(0.2) || checkonsubjectid(tid) || isDisliked(tutor) || regardOf(tutor) < 100) {
        return false;
    }
    const int skill = drawSubject(tutor);
    if (skill == -1) return false;
    const int day = drawInt(1, 10);
    const int partOfDay = drawInt(0, slotsPerDay);
    record(Event::lessonsOffered, titled(tutor), day, partOfDay, skill);
    // The 0 is the recurrence, so a new lesson comes round three times a month.
    addsubject({skill, tid, 0, day, partOfDay});
    return true;
}

void dns::addsubject(const Ints& temp) {
    clearsubject();
    if (sch.empty()) sch.emplace_back(); // Row 0 stays empty, since 0 ends the list.
    sch.push_back(temp);
    // The row must be in the table before its number is listed, or the next clearing would drop
    // it. In a fresh table the first lesson is row 1.
    lessons.append(static_cast<int>(sch.size()) - 1);
}

void dns::dosubject() {
    // Removal is lasting: a tutor who is away from the capital at this moment does not resume when
    // back, but must offer lessons anew.
    clearsubject();
    for (const int row : lessonList()) {
        const Ints& lesson = lessonRow(row);
        // A lesson that is switched off or whose tutor is busy gives way to the next one due, so
        // the order of the list decides between lessons at the same hour.
        if (!isDue(lesson) || isLessonOff(row) || !isFree(lesson[LessonCell::tutor])) continue;
        return holdLesson(who(lesson[LessonCell::tutor]), lesson[LessonCell::skill]);
    }
}

void dns::clearsubject() { dropLessons(std::not_fn(canGoOn)); }

void dns::subsubject(int id1) {
    dropLessons([&](int row) { return lessonRow(row)[LessonCell::tutor] == id1; });
}

bool dns::checkonsubjectid(int id1) {
    return std::ranges::any_of(lessonList(), [&](int row) { return lessonRow(row)[LessonCell::tutor] == id1; });
}

bool dns::checkonsubjectskill(int sk, float skl) {
    return std::ranges::any_of(lessonList(), [&](int row) {
        // Only a strictly better tutor counts, so a newcomer of equal skill may still offer
        // lessons.
        const Ints& lesson = lessonRow(row);
        return lesson[LessonCell::skill] == sk && who(lesson[LessonCell::tutor]).skill(sk) > skl;
    });
}

void dns::checkoldskill() {
    if (lifenum() < 2) return;
    for (int skill = 0; skill < person::skillCount; ++skill) {
        const int before = persons_past[Cast::player].e(skill, /*ispast=*/true);
        // Only ever raises a skill to its level in the past life; one that is already higher
        // stays.
        if (thePlayer().e(skill) < before) thePlayer().sete(skill, before);
    }
}

void dns::addhidskill(int skill, int add) {
    // A skill at its height gains nothing more, and the notice says so by saying nothing.
    const int before = thePlayer().e(skill);
    thePlayer().adde(skill, add);
    const int gained = thePlayer().e(skill) - before;
    // Reports what was really gained, which can be less than `add`.
    if (gained != 0) root::addchangelo({ChangeNotice::skill, skill, gained});
}

bool canBeTaught(int skill) { return skill != Skill::intrigue && (skill != Skill::wine || isAdult(thePlayer())); }

Ints lessonList() { return lessons.entries(); }

bool isLessonOff(int row) { return lessons.isOff(row); }

// A lesson switched off keeps its place in the list, and `dosubject` passes over it.
void toggleLesson(int row) { lessons.toggle(row); }

void moveLesson(int position, int direction) { lessons.move(position, direction); }
