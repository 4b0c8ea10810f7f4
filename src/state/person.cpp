// A character's properties, skills and stars.
#include "state/person.h"

#include <bit>

#include "base/random.h"
#include "characters/names.h"
#include "state/calendar.h"
#include "state/cipher.h"
#include "state/person_watch.h"
#include "state/persons.h"
#include "state/reset.h"
#include "state/screens.h"
#include "state/texts.h"
#include "state/vocabulary/relations.h"

namespace {

// Keeps the consequences of a change to a character together with the change. Most setters write
// their field first and then pass the news on: to the table that knows who is free to talk, to the
// list of changed offices and ages, or to the screen. Experience has two homes for the player, the
// plain record and an enciphered entry in `dns::helps`, and `sete` writes both while `e` reads the
// second. The marks of the player live outside the person, in shared sets and one id, which
// `onstar` and `setOnstar` search and update.
constexpr int mostExperience = 10300;

/// The key under which the player's enciphered copy of a skill is kept.
const HotKey& sealedSkillKey(int skill) {
    // The position is the skill number, so reordering the table would make one skill read
    // another's saved copy.
    static const std::array<HotKey, person::skillCount> keys = {{{"hide0"},
                                                                 {"hide1"},
                                                                 {"hide2"},
                                                                 {"hide3"},
                                                                 {"hide4"},
                                                                 {"hide5"},
                                                                 {"hide6"},
                                                                 {"hide7"},
                                                                 {"hide8"},
                                                                 {"hide9"},
                                                                 {"hide10"},
                                                                 {"hide11"},
                                                                 {"hide12"},
                                                                 {"hide13"}}};
    return at(keys, skill);
}

struct StarList {
    int star;
    IntSet* members;
    int capacity;
    std::string_view fullTip;
};

// The beloved has no row here because it is a single id and not a set; `onstar` and `setOnstar`
// treat it apart.
constexpr StarList starLists[] = {
    {Star::followed, &dns::onstars, 30, "onstarf"},
    {Star::close, &dns::onstars1, 10, "onstarf1"},
    {Star::disliked, &dns::onstars2, 10, "onstarf2"},
};

} // namespace

// The face must have its 55 cells before `setSex`, which writes cell 28 of it.
person::person() : face(faceCells, 0) { setSex(Sex::male); }

void person::noteFreedom() const { dns::persons.noteFreedom(*this); }

// The field's place in a person leads from it to its owner; a person has no virtual parts.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
Alive& Alive::operator=(bool value) {
    // Assignment is meant only for the `live` field inside a person, since the owner is found by
    // stepping back from the field's address. An unchanged value sends no notice.
    if (value == value_) return *this;
    value_ = value;
    reinterpret_cast<const person*>(reinterpret_cast<const char*>(this) - offsetof(person, live))->noteFreedom();
    return *this;
}
#pragma GCC diagnostic pop

void person::setAge(int value) {
    age_ = value;
    noteFreedom();
    if (dns::officeOrAgeSet) dns::officeOrAgeSet->push_back(id);
    if (isPlayer()) screens().refreshface();
}

void person::setJob(int value) {
    // Only the step from 0 or above to below sets the flag: 5 to -5 does, -5 to -7 does not. It
    // runs before `job_` is written, so its consequences still see the old office.
    if (value < 0 && job_ >= 0) addflag(Flag::removedFromOffice);
    job_ = value;
    if (dns::officeOrAgeSet) dns::officeOrAgeSet->push_back(id);
}

void person::setPar(int value) {
    const person* partner = dns::persons.find(value);
    // A refusal is silent and changes nothing. -1 skips the age test, so a bond can be ended at
    // any age. The partner's own `par_` is not written here.
    if (value != -1 && (!isAdult(*this) || (partner && !isAdult(*partner)))) return;
    par_ = value;
    if (value == -1) waitm = 0;
}

void person::setLeave(bool value) {
    leave_ = value;
    noteFreedom();
    if (value) leavetime = dns::time();
}

void person::setJailtime(int value) {
    if (value == jailtime_) return;
    jailtime_ = value;
    screens().refreshallprehis();
}

// Clamped before scaling, then cut toward zero: 250 is stored as 10000 and 12.345 as 1234. Adding
// 0.004 to 5 therefore leaves 5.
void person::setPre(float value) { pre_ = static_cast<int>(std::clamp(value, -100.0F, 100.0F) * 100.0F); }

int person::time0(int period) const {
    if (!schedule) fail("no schedule for person", id);
    return at(schedule->days, period).first;
}

int person::time1(int period) const {
    if (!schedule) fail("no schedule for person", id);
    return at(schedule->days, period).second;
}

void person::drawSchedule() {
    // A new object instead of a change in place, because copies made by `copyto` share the old one
    // and must keep their days.
    schedule = std::make_shared<Schedule>();
    for (int period = 0; period < Schedule::periods; ++period) {
        const int first = drawInt(0, 10);
        int second = drawInt(0, 10);
        // The two days must differ: a clash on 3 gives 3 and 4, a clash on 9 gives 9 and 7, as 10
        // lies outside the period.
        if (second == first) second = first == 9 ? 7 : first + 1;
        schedule->days[period] = {static_cast<std::int8_t>(first), static_cast<std::int8_t>(second)};
    }
}

int person::tagsCount() const { return std::popcount(tags_); }

int person::playerExperience(int num, bool ispast) const {
    // -1 has no key, and a past life without this flag is read from its plain record.
    if (num == -1 || (ispast && !dns::flags_past["newsave4"])) return plainExperience(num);
    static dns::WorldCache<std::array<SealedInt, skillCount>> cache;
    return at(cache.value, num).open((ispast ? dns::helps_past : dns::helps)[sealedSkillKey(num)]);
}

void person::sete(int num, int value) {
    if (num == -1) return;
    setPlainExperience(num, value);
    // Seals the value read back after the cap, so both copies agree: 12000 is kept as 10300 in
    // each.
    if (isPlayer()) dns::helps.set(sealedSkillKey(num).name, SealedInt::seal(plainExperience(num)));
}

void person::setPlainExperience(int num, int value) { at(skills_, num) = std::min(value, mostExperience); }

float person::skill(int num) const { return dns::skill0(e(num)); }

void person::addskill(int type, int add) {
    const int gain = dns::relearnadd(id, type, add);
    adde(type, gain);
}

int person::hobby0() const {
    int best = 0, most = 0;
    for (int num = 0; num < skillCount; ++num) {
        // Strictly greater, so a tie goes to the lower number: 5, 9, 9 gives skill 1. With no
        // experience above 0 the answer is 0, never -1.
        if (const int value = e(num); value > most) {
            most = value;
            best = num;
        }
    }
    return best;
}

int person::hobby0l() const { return static_cast<int>(dns::skill0(std::max(0, e(hobby0())))); }

int person::hobby1l() const { return hobby1 == hobby0() ? std::max(hobby1l_, hobby0l()) : hobby1l_; }

int person::onstar() const {
    if (isPlayer()) return Star::none;
    if (id >= 1 && id == dns::onlove()) return Star::beloved;
    for (const StarList& list : starLists) {
        if (list.members->contains(id)) return list.star;
    }
    return Star::none;
}

void person::setOnstar(int value) {
    if (isPlayer() || !inRange(value, Star::disliked, Star::beloved)) return;
    // The beloved is a romantic mark, so it is refused unless both the player and this person are adults.
    if (value == Star::beloved && !bothAdults(*this, Cast::player)) return;
    // Checked before any list changes, so a refusal keeps the earlier mark. Someone already in a
    // full list passes.
    for (const StarList& list : starLists) {
        if (list.star == value && !list.members->contains(id) && list.members->size() >= list.capacity) {
            screens().showtip(dns::af[list.fullTip]);
            return;
        }
    }
    // Leaves the person in one list at most; for `none` and `beloved` no row matches, so all three
    // drop them.
    for (const StarList& list : starLists) {
        if (list.star == value) {
            list.members->add(id);
        } else {
            list.members->remove(id);
        }
    }
    if (value == Star::beloved) {
        dns::setOnlove(id);
    } else if (dns::onlove() == id) {
        dns::setOnlove(-1);
    }
}
