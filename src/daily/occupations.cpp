// Each step answers whether it has recorded the slot's event.
#include "daily/occupations.h"

#include <algorithm>
#include <array>

#include "base/random.h"
#include "base/routine.h"
#include "characters/status.h"
#include "daily/checks/day.h"
#include "daily/ruler_day.h"
#include "families/households.h"
#include "offices/holders.h"
#include "offices/office_table.h"
#include "state/calendar.h"
#include "state/recorder.h"
#include "state/tables.h"

namespace {

using daily::freeNear, daily::isFree;

constexpr std::array informantsLessons = {Skill::music, Skill::calligraphy, Skill::literature, Skill::dance,
                                          Skill::wine,  Skill::painting,    Skill::divination, Skill::intrigue};
constexpr std::array barredInInnerPalace = {Skill::riding, Skill::medicine, Skill::divination, Skill::intrigue,
                                            Skill::strategy};
constexpr std::array pastimesOfTheLowly = {Skill::literature, Skill::painting, Skill::chess, Skill::divination};

/// Where a day's work is done; it picks the chronicle's words.
namespace Workplace {
constexpr int office = 0, trade = 1, institution = 2, study = 3, palace = 4;
}

// Compares raw experience, so the smallest lead is enough. `learnFromMentor` also compares whole
// skill levels, which is stricter.
bool knowsMore(const person& teacher, const person& pupil, int skill) { return teacher.e(skill) > pupil.e(skill); }
bool isTooIllFor(const person& p, int skill) {
    return p.has(Tag::sick) && oneOf(skill, {Skill::martialArts, Skill::riding});
}
bool isTooYoungFor(const person& p, int skill) { return skill == Skill::wine && p.age() < 18; }

/// Both are inside the inner palace, or both outside it.
bool canMeet(const person& a, const person& b) {
    return inhougong(a, /*withjob5=*/false) == inhougong(b, /*withjob5=*/false);
}

/// What one lesson is worth: a share of the teacher's experience.
int lessonWorth(const person& teacher, int skill, float share) {
    // The fraction is cut off, but a lesson is worth at least 1: at a share of 0.01, an experience
    // of 5050 gives 50 and one of 60 gives 1.
    return std::max(1, static_cast<int>(static_cast<float>(teacher.e(skill)) * share));
}

bool recordLesson(person& pupil, person& teacher, int skill, float share) {
    record(Event::lessonFromElder, titled(pupil), titled(teacher), skill, lessonWorth(teacher, skill, share), 0);
    return true;
}

/// The teacher's hobbies in which the pupil has something to learn, each listed `weight` times.
Ints hobbiesToTeach(const person& teacher, const person& pupil, int weight) {
    Ints subjects;
    for (const int hobby : {teacher.hobby0(), teacher.hobby1}) {
        // If both hobbies are the same, it is listed twice as often.
        if (knowsMore(teacher, pupil, hobby)) subjects.insert(subjects.end(), weight, hobby);
    }
    return subjects;
}

/// Illness makes a bodily lesson less likely.
void spareTheSick(const person& pupil, Ints& subjects) {
    if (!pupil.has(Tag::sick)) return;
    subjects.remove(Skill::martialArts);
    subjects.remove(Skill::riding);
}

/// The spymaster drills the young informant in the arts, and teaches him the darker subjects in person.
bool trainAsInformant(person& p) {
    if (p.id != Cast::informant || p.ma != Cast::spymaster || p.age() > 20) return false;
    const int skill = pick(informantsLessons);
    // This relies on the numbering of `Skill`, where the six arts do not come after painting. Only
    // divination and intrigue go on to the lesson in person.
    if (skill <= Skill::painting) {
        record(Event::informantStudiesAlone, titled(p), skill, 128);
        return true;
    }
    // If the spymaster is away, busy or no more experienced, this answers false and the day goes
    // on to the ordinary lessons.
    return freeNear(p, p.ma) && knowsMore(who(p.ma), p, skill) && recordLesson(p, who(p.ma), skill, 0.05f);
}

bool learnFromMentor(person& p, person& mentor) {
    // The weight favours hobbies. If the mentor leads by a whole level in two different hobbies
    // and three other skills, a healthy adult's list has 2 × 5 + 3 = 13 entries, 10 of them
    // hobbies.
    Ints subjects = hobbiesToTeach(mentor, p, 4);
    spareTheSick(p, subjects);
    if (p.age() <= 17) subjects.remove(Skill::wine);
    for (int skill = 0; skill < dns::elength; ++skill) {
        // Only whole levels count: 3.9 against 3.2 is no lead, but 4.0 against 3.9 is. The loop
        // runs after the removals above, so it can list wine or a bodily skill again.
        if (static_cast<int>(p.skill(skill)) < static_cast<int>(mentor.skill(skill))) subjects.push_back(skill);
    }
    if (subjects.empty()) return false;
    const int skill = pick(subjects);
    // Wine drawn for a minor ends the attempt; no other subject is drawn in its place.
    if (isTooYoungFor(p, skill)) return false;

    const int worth = lessonWorth(mentor, skill, 0.01f);
    // A monk of 19 or younger plays truant with a chance of 0.1, is taught literature as a monk
    // with 0.27, and has an ordinary lesson with 0.63.
    if (p.age() <= 19 && chance(0.1f)) {
        record(Event::pupilPlaysTruant, titled(p), titled(mentor), skill, worth, 0);
    } else if (p.job() == Office::monk && chance(0.3f)) {
        record(Event::lessonFromMentor, titled(p), titled(mentor), Skill::literature, worth, 0, Office::monk);
    } else {
        record(Event::lessonFromMentor, titled(p), titled(mentor), skill, worth, 0, 0);
    }
    return true;
}

bool learnFromParent(person& p, person& parent) {
    if (!canMeet(p, parent)) return false;
    Ints subjects = hobbiesToTeach(parent, p, 1);
    for (int skill = 0; skill < dns::elength; ++skill) {
        // Every subject in which the parent leads is listed once, so a hobby, already listed
        // above, comes up twice as often as another skill.
        if (knowsMore(parent, p, skill)) subjects.push_back(skill);
    }
    spareTheSick(p, subjects);
    if (subjects.empty()) return false;
    const int skill = pick(subjects);
    return !isTooYoungFor(p, skill) && recordLesson(p, parent, skill, 0.01f);
}

bool learnAtHome(person& p) {
    // One roll serves all three teachers. At 0.2 the mentor is asked first, then the father, then
    // the mother; at 0.4 the father comes first; at 0.6 only the mother is left. Once a teacher is
    // willing, the attempt ends with them, even if they have nothing to teach.
    const float roll = draw();
    if (p.age() > 30 || roll >= 0.7f) return false;
    const auto willTeach = [&p](int id) { return freeNear(p, id) && who(id).getloyalty(p.id) >= 0; };
    if (roll < 0.3f && dns::etime != DayPart::evening && willTeach(p.ma) && !inhougong(p, /*withjob5=*/false)) {
        return learnFromMentor(p, who(p.ma));
    }
    if (roll < 0.5f && willTeach(p.fa)) return learnFromParent(p, who(p.fa));
    return willTeach(p.mo) && learnFromParent(p, who(p.mo));
}

/// The age after which no one is taken about to be made known: a debut is for the young.
constexpr int lastAgeOfDebut = 25;

/// A fond elder of better repute takes the character into society.
bool followPatron(person& p) {
    if (!chance(0.3f) || p.age() > lastAgeOfDebut) return false;
    const auto couldSponsor = [&p](int id) {
        // The patron must stand above the character, and the tests below also want a `pre()` above
        // 0. Without them, someone at -5 could introduce someone at -10.
        return freeNear(p, id) && who(id).getloyalty(p.id) >= 50 && who(id).pre() > p.pre();
    };
    const auto accompany = [&p](int relation, int patron, bool renowned) {
        record(Event::accompaniesElder, titled(p), relation, patron, !renowned, 1);
        return true;
    };
    // With the first draw above, a suitable mentor is chosen with a chance of 0.3 × 0.3 = 0.09.
    // Otherwise the father and then the mother are considered.
    if (couldSponsor(p.ma) && chance(0.3f) && canMeet(p, who(p.ma))) {
        if (who(p.ma).pre() >= 50 && chance(0.5f)) return accompany(Relation::mentor, p.ma, /*renowned=*/true);
        if (who(p.ma).pre() > 0) return accompany(Relation::mentor, p.ma, /*renowned=*/false);
    }
    if (couldSponsor(p.fa) && who(p.fa).pre() > 0 && chance(0.7f) && canMeet(p, who(p.fa))) {
        return accompany(Relation::father, p.fa, /*renowned=*/false);
    }
    return couldSponsor(p.mo) && who(p.mo).pre() > 0 && canMeet(p, who(p.mo)) &&
           accompany(Relation::mother, p.mo, /*renowned=*/false);
}

/// An older friend who is devoted to the character passes on a hobby.
bool learnFromFriend(person& p) {
    if (!chance(0.5f)) return false;
    for (const Felt& devotee : devotedTo(p)) {
        const int id = devotee.id;
        if (devotee.feeling < 70 || !isFree(id) || id == dns::kingid()) continue;
        person& elder = who(id);
        // Each devotee has a separate chance of one in ten, and the first to pass every test gives
        // the lesson.
        if (elder.age() <= p.age() || !chance(0.1f) || elder.pos != p.pos || !canMeet(p, elder)) continue;
        const int skill = knowsMore(elder, p, elder.hobby1) ? elder.hobby1 : elder.hobby0();
        // The fallback to `hobby0()` was not compared when it was chosen, so the lead is tested
        // again here.
        if (!knowsMore(elder, p, skill) || (skill == Skill::wine && p.age() <= 18) || isTooIllFor(p, skill)) continue;
        return recordLesson(p, elder, skill, 0.01f);
    }
    return false;
}

bool recordWork(person& p, int skill, int worth, int workplace) {
    record(Event::trainsAtWork, titled(p), skill, worth, workplace);
    return true;
}

/// The skill that an official exercises today, or -1.
int skillOfOffice(const person& p, float roll) {
    if (p.job() == Office::hanlinZitherMaster) return Skill::music;
    if (p.job() == Office::hanlinDanceMaster) return Skill::dance;
    if (isgen(p)) {
        // `work` passes on only rolls below 0.5, so these limits weigh double. A healthy general
        // gets strategy 30% of the time, riding 40% and martial arts 30%. A born general gets
        // strategy 70% of the time and martial arts otherwise.
        if (roll < 0.15f || (roll < 0.35f && p.has(Tag::bornGeneral))) return Skill::strategy;
        if (p.has(Tag::sick)) return -1;
        return roll < 0.35f ? Skill::riding : Skill::martialArts;
    }
    if (roll < 0.2f || (roll < 0.35f && p.has(Tag::bornSchemer))) return Skill::intrigue;
    // This is a fresh draw, so most officials who miss intrigue get -1, and `work` then tries the
    // later options.
    return chance(0.2f) ? Skill::literature : -1;
}

/// An entertainer offers any of the arts, and a hobby among them more often.
int drawArt(const person& p) {
    Ints arts = {Skill::music, Skill::calligraphy, Skill::literature, Skill::dance, Skill::wine, Skill::painting};
    for (const int hobby : {p.hobby0(), p.hobby1}) {
        // Here too a code up to painting counts as an art. If both hobbies are music, it fills
        // three of eight places.
        if (hobby <= Skill::painting) arts.push_back(hobby);
    }
    return pick(arts);
}

bool plyTrade(person& p) {
    // Sick guards, merchants and eunuchs do no bodily work and get false; the other trades carry
    // on.
    const bool fit = !p.has(Tag::sick);
    switch (p.job()) {
    case Office::musician:
    case Office::singer:
    case Office::dancer: return recordWork(p, drawArt(p), 4, Workplace::trade);
    case Office::palaceGuard:
    case Office::merchant: return fit && recordWork(p, Skill::riding, 4, Workplace::trade);
    case Office::monk: return recordWork(p, Skill::literature, 4, Workplace::institution);
    case Office::graduate:
    case Office::firstGradeStudent:
    case Office::secondGradeStudent:
    case Office::thirdGradeStudent:
        return recordWork(p, Skill::literature, dns::jobstate(p.job()).grade, Workplace::study);
    case Office::eunuch:
        return fit && recordWork(p, chance(0.5f) ? Skill::riding : Skill::martialArts, 3, Workplace::palace);
    case Office::palaceDoctor: return recordWork(p, Skill::medicine, drawInt(0, 2), Workplace::institution);
    case Office::doctor: return recordWork(p, Skill::medicine, drawInt(2, 5), Workplace::trade);
    default: return false;
    }
}

/// A consort practises her own hobby with another who is better at it.
bool practiseWithConsort(person& p) {
    if (!ishougong(p)) return false;
    for (const int id : dns::getallhougong()) {
        person& other = who(id);
        // Neither may dislike the other, and each possible partner is drawn for separately.
        if (id == p.id || p.getloyalty(id) < 0 || other.getloyalty(p.id) < 0 || !chance(0.3f)) continue;
        for (const int skill : {p.hobby1, p.hobby0()}) {
            if (!knowsMore(other, p, skill) || contains(barredInInnerPalace, skill)) continue;
            // A tie goes to `p`: the other consort is named only if her loyalty to the player is
            // strictly higher.
            const int closerToPlayer = p.getloyalty(dns::hid) < other.getloyalty(dns::hid) ? id : p.id;
            record(Event::practiseTogether, titled(p), titled(other), skill, lessonWorth(other, skill, 0.003f),
                   closerToPlayer);
            return true;
        }
    }
    return false;
}

bool work(person& p) {
    const float roll = draw();
    // Half of all turns end here. The same roll then picks an official's skill, so changing this
    // limit also shifts the shares in `skillOfOffice`.
    if (roll >= 0.5f) return false;
    if (isworker(p, /*withgen=*/true, /*onlycenter=*/false) && p.job() != Office::regent) {
        const int grade = dns::officeRow(p.job()).grade;
        const int skill = skillOfOffice(p, roll);
        // An official without a skill for today does not stop here but falls through to the trades
        // and the consorts below.
        if (skill != -1) return recordWork(p, skill, grade, Workplace::office);
    } else if (isstudent(p, /*with180=*/false)) {
        record(Event::studiesAtAcademy, titled(p), dns::getjobt(p.job()));
        return true;
    }
    return plyTrade(p) || practiseWithConsort(p);
}

void passTime(person& p) {
    // Only one hobby is drawn. If it does not suit, the other is not tried, and the slot leaves a
    // record only in the evening.
    const int skill = chance(0.5f) ? p.hobby1 : p.hobby0();
    const bool idle = oneOf(skill, {Skill::intrigue, Skill::strategy}) || isTooYoungFor(p, skill) ||
                      (isjian(p) && !contains(pastimesOfTheLowly, skill)) || isTooIllFor(p, skill);
    if (!idle) {
        record(Event::practisesHobby, titled(p), skill);
    } else if (dns::etime == DayPart::evening) {
        record(Event::idleDay, p.id);
    }
}

} // namespace

void addday0(person& p) {
    if (p.id == dns::kingid()) return kingaddday(p);
    if (p.job() == Office::outcast || p.age() < 10) return;
    // The order is the priority: lessons come before society, and society before work. A step must
    // answer true only after recording an event, or the slot would end with nothing to show. All
    // steps need the same signature to share this list.
    for (const auto step : {trainAsInformant, learnAtHome, followPatron, learnFromFriend, work}) {
        if (step(p)) return;
    }
    passTime(p);
}
