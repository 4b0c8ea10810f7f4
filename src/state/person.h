// A character: one record of scalars, skills, tags and flags, a face, and the sets and maps that tie it to others.
// Links to other persons are ids, -1 for nobody. A property whose change has consequences is read as `p.job()` and
// written as `p.setJob(v)`; the others are plain fields. Rules about a person are free functions in the folder of
// their subject.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/ints.h"
#include "base/ordered.h"
#include "state/vocabulary/cast.h"
#include "state/vocabulary/flags.h"
#include "state/vocabulary/tags.h"

/// The save record of a character: `c` holds its segments one after another, `k` where each starts.
struct sp {
    Ints k, c;
    bool operator==(const sp&) const = default;
    static void members(auto& self, auto&& member) {
        member("k", self.k);
        member("c", self.c);
    }
};

/// For each ten-day period, the day of it (0..9) on which a character's two routines run.
struct Schedule {
    static constexpr int periods = 730;
    /// The two days of one period lie side by side, since asking whose day it is reads both.
    struct Days {
        std::int8_t first = 0; ///< The daily update and the storylines.
        std::int8_t second = 0; ///< The ten-day update; never on the same day.
    };
    std::array<Days, periods> days{};
};

/// The marks that the player gives to characters (`person::onstar`).
namespace Star {
constexpr int disliked = -1; ///< At most 10, in `dns::onstars2`.
constexpr int none = 0;
constexpr int followed = 1; ///< At most 30, in `dns::onstars`.
constexpr int close = 2; ///< At most 10, in `dns::onstars1`.
constexpr int beloved = 3; ///< One, `dns::onlove`.
} // namespace Star

/// Whether a person lives. A write tells the table of persons, which keeps who is free to be talked to.
class Alive {
public:
    Alive(bool value = true) : value_(value) {}
    Alive(const Alive&) = default;
    Alive& operator=(const Alive& other) { return *this = other.value_; }
    Alive& operator=(bool value);
    operator bool() const { return value_; }

private:
    bool value_;
};

struct PastFeelings;

class alignas(64) person {
    // What the passes over everyone read on every tick (the index of the living, the office holders, influence, the
    // daily marks, whose day it is and who is with child) comes first, in two lines of the processor's cache.
    bool leave_ = false;
    int age_ = 0;
    int job_ = 0;
    std::uint32_t tags_ = 0;
    std::array<std::uint64_t, 3> flags_{};
    int par_ = -1;
    int pre_ = 0;
    int jailtime_ = 0;

public:
    int id = 0; ///< The key in the life's table of persons.
    int pos = 0; ///< Where the person lives now (a `Place`).
    Alive live = true;
    int pjob = 0; ///< Rank or peerage.
    int mjob = 0; ///< The title held through the spouse.
    int hjob = 0; ///< Harem rank or honorary title.
    int pregnum = 0; ///< The slot at which a pregnancy and the rest after it end; 0 when not pregnant.
    int eff = 0; ///< Influence, as last computed. Not saved, like the next two.
    int _jobeff = 0; ///< What the person's offices are worth.
    double _jobeff1 = 0; ///< The person's weight as a supporter (`jobeff1`).
    std::shared_ptr<Schedule> schedule; ///< Absent until drawn or loaded; a copy shares it.
    IntMap reloyalty; ///< The others' loyalty toward this person, mirrored; its revision lies at its start.

    static constexpr int cellCount = 255, faceCells = 55, skillCount = 14, tagCount = 30, flagCount = 145;
    /// No one below this age takes part in romance, on either side.
    static constexpr int adultAge = 18;

    /// A blank living man, every slot at its start value (`personni`); it is registered nowhere.
    person();

    int toid = -1; ///< The record that now carries this identity (a lost one come home, a replaced impostor).
    int namel = 0; ///< Family name: an index into the name list, or into the custom names when `namels`.
    int namef = 0; ///< Given name: likewise, with `namefs`.
    int birthm = 1; ///< Month of birth.
    int birthd = 1; ///< Day of birth.
    int nid = -1; ///< The new identity that was made for this one.
    int qingyinfangnum = 0; ///< How often the person has been at the music house.
    bool namels = false; ///< The family name is a custom text.
    bool namefs = false; ///< The given name is a custom text.
    int prov = 0; ///< Home province.
    int master = -1; ///< A servant's employer, whose `employee` holds the inverse.
    int hjob1 = 0; ///< Second word of the composed title (`dns::aname1`).
    int illmonth = 0; ///< Months of the present illness.
    int fa = -1; ///< Legal father.
    int mo = -1; ///< Legal mother.
    int ma = -1; ///< Mentor, whose `apps` holds the inverse.
    int fa0 = -1; ///< Father by birth, where he is another.
    int mo0 = -1; ///< Mother by birth, where she is another.
    int waitm = 0; ///< While betrothed, the slot set for the wedding.
    int par0 = -1; ///< Former partner; also the father of an unborn child.
    int desire = 0; ///< Ambition, 1 to 10.
    int marryyear = 0; ///< Years married.
    int blacknum = 0; ///< Infamy.
    int lostmemoryid = -1; ///< The copy made when this person lost their memory.
    int mourning = 0; ///< The slot until which the person mourns.
    int beforlostid = -1; ///< Who this was before being lost.
    int beforlostmemoryid = -1; ///< Who this was before losing their memory.
    int dparn = 0; ///< Partners who have died.
    int rfa = -1; ///< Father by a claim of kinship.
    int mourning0 = 0; ///< The end of a second mourning.
    int lookinto = -1; ///< Whom this person is looking into.
    int fakeid = -1; ///< Whom this impostor pretends to be.
    int fakeid1 = -1; ///< The second impostor link.
    int onstarevnum = -1; ///< Step of the staged attachment to the player.
    int ben = -1; ///< Whom this person knows as their rescuer.
    int mtime = -1; ///< The slot of the first meeting with the player.
    int hobby1 = -1; ///< Second hobby, a `Skill`.
    int hjob0 = 0; ///< First word of the composed title (`dns::aname0`).
    int changeid = -1; ///< The child this one was swapped with at birth.
    int onstartime = 0; ///< The slot at which the present stage of attachment began.
    int fakeben = -1; ///< Who is wrongly taken for this person's rescuer.
    int beforleaveid = -1; ///< Who this was before leaving.
    int leavetime = 0; ///< The slot at which the person left.
    int target = -1; ///< Whom this person has set their heart or a plan on.

    Ints face; ///< 55 cells: the id, the looks, charm and sex.
    Ints didsave; ///< Whom this person has rescued.
    Ints history; ///< Numbers of the records whose audience held this person.
    IntSet cds; ///< Legal children.
    IntSet cds0; ///< Children by birth.
    IntSet apps; ///< Apprentices.
    IntSet employee; ///< The servants of this person.
    IntSet didwife; ///< Those with whom this person broke a betrothal or a marriage.
    IntMap love; ///< Love toward others.
    /// Loyalty toward others. A look-up reads the start of the table, which is kept within one cache line.
    alignas(64) IntMap loyalty;
    IntMap relove; ///< The others' love toward this person, mirrored.
    /// In the past life, the person's feelings in the form they are read in (`dns::settlePastLife`); `loyalty` and
    /// `love` then hold only those toward the player. Null in this life.
    std::shared_ptr<const PastFeelings> pastFeelings;

    int age() const { return age_; }
    /// Redraws the top bar for the player.
    void setAge(int value);
    /// Office or occupation; 0 for none, negative when removed.
    int job() const { return job_; }
    /// Turning negative sets `Flag::removedFromOffice`.
    void setJob(int value);
    /// Spouse or betrothed.
    int par() const { return par_; }
    /// -1 also clears `waitm`. A partner is refused unless both are adults.
    void setPar(int value);
    /// Has left the world of the game.
    bool leave() const { return leave_; }
    /// True also sets `leavetime`.
    void setLeave(bool value);
    /// The slot until which the person is in jail.
    int jailtime() const { return jailtime_; }
    /// A change redraws the pending events.
    void setJailtime(int value);
    /// Prestige, -100 to 100, kept in hundredths.
    float pre() const { return static_cast<float>(pre_) * 0.01F; }
    void setPre(float value);
    void addPre(float amount) { setPre(pre() + amount); }
    /// A `Sex` code.
    int sex() const { return face.data()[sexCell]; }
    void setSex(int value) { face[sexCell] = value; }
    /// Charm, 0 to 3.
    int cha() const { return face.data()[charmCell]; }
    void setCha(int value) { face[charmCell] = value; }

    bool isPlayer() const { return id == Cast::player; }
    /// Whether `n` is a legal parent or child.
    bool isr(int n) const { return n == fa || n == mo || cds.contains(n); }
    /// Love toward `id0`; the player holds none.
    int getlove(int id0) const { return isPlayer() ? 0 : love.get(id0); }
    /// Loyalty toward `id0`; the player holds none.
    int getloyalty(int id0) const { return isPlayer() || id0 == id ? 0 : loyalty.get(id0); }

    /// A digit of the first schedule, which says on which days of a ten-day period the person lives its day.
    int time0(int period) const;
    /// A digit of the second schedule, which says on which days of a ten-day period the person lives its day.
    int time1(int period) const;
    /// Draws new schedules.
    void drawSchedule();

    bool has(Tag tag) const { return tags_ >> bitOf(static_cast<int>(tag), tagCount) & 1; }
    bool has(Flag flag) const {
        const int bit = bitOf(static_cast<int>(flag), flagCount);
        return flags_[bit / 64] >> bit % 64 & 1;
    }
    /// The game's older names for `has`.
    bool tagsContains(Tag tag) const { return has(tag); }
    bool flagsContains(Flag flag) const { return has(flag); }
    bool flagsContains48() const { return has(Flag::forgotOtherLife); }
    int tagsCount() const;
    /// Clears all tags, without consequences.
    void tagsClear() { tags_ = 0; }
    /// Sets a tag that is not set yet, with its consequences; `eventnum` is the parent of what they record.
    void addtag(Tag tag, int eventnum = -1);
    /// Clears a tag that is set, with its consequences.
    void removetag(Tag tag);
    /// Ends an adoption: cuts the person off from the legal parents, with infamy when `addblack`.
    void removetag21(bool addblack);
    /// Sets a flag that is not set yet, with its consequences. `withoutact` rules out love at first sight.
    void addflag(Flag flag, bool withoutact = false);
    /// Clears a flag; never has consequences.
    void removeflag(Flag flag) {
        const int bit = bitOf(static_cast<int>(flag), flagCount);
        flags_[bit / 64] &= ~(1ULL << bit % 64);
        if (flag == Flag::busy) noteFreedom();
    }
    /// Writes the bare mark, without consequences.
    void mark(Tag tag, bool on = true);
    void mark(Flag flag, bool on = true);
    /// Takes over all the tags of `p0`, without consequences.
    void copytags(const person& p0) { tags_ = p0.tags_; }
    /// Takes over all the flags of `p0`, without consequences.
    void copyflags(const person& p0) {
        flags_ = p0.flags_;
        noteFreedom();
    }

    /// Experience in a skill; "no hobby" (-1) reads 0. The player's comes from her enciphered copy.
    int e(int num, bool ispast = false) const {
        return isPlayer() ? playerExperience(num, ispast) : plainExperience(num);
    }
    /// The value in the record itself, for the player too.
    int plainExperience(int num) const { return num == -1 ? 0 : at(skills_, num); }
    /// Stores experience, up to 10300.
    void sete(int num, int value);
    /// Writes the record alone, never the player's enciphered copy: for the preset world.
    void setPlainExperience(int num, int value);
    /// Adds experience to a skill.
    void adde(int num, int add) { sete(num, e(num) + add); }
    /// The level, 0 to 10.
    float skill(int num) const;
    /// Practises a skill; the gain depends on the person's talents.
    void addskill(int type, int add);
    /// First hobby: the best skill.
    int hobby0() const;
    /// Whole levels of the two hobbies.
    int hobby0l() const;
    /// Whole levels of the second hobby.
    int hobby1l() const;
    void setHobby1l(int value) { hobby1l_ = value; }

    /// The player's mark on this person, a `Star`.
    int onstar() const;
    /// Moves the person between the marks; a full list refuses with a tip.
    void setOnstar(int value);

    /// All 255 cells of the record in their saved layout, and the inverse.
    Ints ni() const;
    void setNi(IntSpan cells);
    /// The save record.
    sp save() const;
    /// Fills a fresh person from a save record, which has the old 19 segments when `isold`. Fails on bad data.
    void load(const sp& sa, bool isold = false);
    /// Both schedules and the face as 1515 ints; draws the schedules when there are none.
    Ints saveface();
    /// The inverse; fails on another length or a digit outside 0..9.
    void loadface(IntSpan cells);
    /// Makes `p0` a copy of this person under its own id, with the chronicle numbers when `withlog`.
    void copyto(person& p0, bool withlog) const;
    /// Tells the table of persons, if it holds this one, whether it is free to be talked to: what a change of its
    /// life, busy mark, age or leaving may alter.
    void noteFreedom() const;

private:
    static constexpr int charmCell = 27, sexCell = 28;

    static int bitOf(int number, int count) {
        if (number < 0 || number >= count) [[unlikely]]
            fail("no such mark", number);
        return number;
    }
    /// Calls `visit` with each named property in the order of its cell.
    static void visitProperties(auto& self, auto&& visit);
    int playerExperience(int num, bool ispast) const;

    int hobby1l_ = 0;
    std::array<int, skillCount> skills_{};
    std::array<int, 8> spareCells_{}; ///< Cells without a meaning; kept as they were loaded.
};

inline bool isAdult(const person& p) { return p.age() >= person::adultAge; }
