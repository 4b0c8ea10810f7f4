// The characters of this life and of the past one, the indexes of the living, and the player's marks on them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "state/person.h"

/// The persons of one life, found by id and walked in the order of their registration. Their addresses are stable,
/// and one that is replaced under its id lives on until `releaseReplaced`, since a rule may still hold it.
class PersonTable {
public:
    /// No person's id reaches it: the ids that are given, those that a save reserves and those that its persons hold
    /// are all below it. An id is a number of its person and of its face, which a save holds to this size too. Ids
    /// come from files as well.
    static constexpr int idLimit = 100'000;

    /// The person, or null.
    person* find(int id) const { return static_cast<std::size_t>(id) < byId_.size() ? byId_[id].get() : nullptr; }
    bool contains(int id) const { return find(id) != nullptr; }
    /// The person; fails when there is none.
    person& at(int id) const {
        person* found = find(id);
        if (!found) [[unlikely]]
            fail("no person", id);
        return *found;
    }
    person& operator[](int id) const { return at(id); }

    /// Registers `p` under `id`. It takes the place of a person who is there already.
    person& set(int id, std::unique_ptr<person> p);
    /// Registers a blank person whose `id` and face name `id`.
    person& create(int id);
    /// Takes a person out; only the editor does.
    void remove(int id);
    void releaseReplaced() { replaced_.clear(); }
    void clear() { *this = {}; }

    PersonTable() = default;
    PersonTable(PersonTable&& other) noexcept { *this = std::move(other); }
    PersonTable& operator=(PersonTable&& other) noexcept;

    /// Changes whenever a person is taken out, the table is emptied, or its persons go over to another table: what was
    /// worked out from the persons in their order then no longer lines up with them. A person added at the end, or
    /// replaced under its id, leaves it as it is.
    std::uint64_t layout() const { return layout_; }
    /// Changes whenever a person is replaced under its id, and with the layout: until then the records found by the
    /// ids of the table, as far as it went, are the same.
    std::uint64_t records() const { return records_; }

    int size() const { return ids_.count(); }
    /// Above every id in the table.
    int idBound() const { return static_cast<int>(byId_.size()); }
    bool empty() const { return ids_.empty(); }
    /// All ids in order. Copy it when persons may be added during the walk.
    const Ints& ids() const { return ids_; }

    /// Whether `id` names someone alive, present, not busy and at least six years old, who may be talked to or about:
    /// what the days ask of each close friend. Kept from the persons, since each look at one is a wait for memory.
    bool isFreeToTalk(int id) const { return static_cast<std::size_t>(id) < free_.size() && free_[id]; }
    /// Takes anew whether `p` is free to talk, if the table holds it under its id.
    void noteFreedom(const person& p);

    /// Walks as `person&`, over those who were there when the walk began.
    struct Walker {
        const PersonTable* table;
        int index;
        person& operator*() const { return table->at(table->ids_[index]); }
        void operator++() { ++index; }
        bool operator==(const Walker&) const = default;
    };
    Walker begin() const { return {this, 0}; }
    Walker end() const { return {this, size()}; }

private:
    std::vector<std::unique_ptr<person>> byId_;
    Ints ids_;
    std::vector<std::unique_ptr<person>> replaced_;
    std::vector<std::uint8_t> free_; ///< By id, for `isFreeToTalk`
    std::uint64_t layout_ = newLayout();
    std::uint64_t records_ = layout_;

    void takeFreedom(int id);

    static std::uint64_t newLayout();
};

/// The optional tests of `dns::checklive`.
struct LiveTest {
    bool check10 = false; ///< A test of `checklive`: not busy in this slot.
    bool checknothougong = false; ///< A test of `checklive`: not living in the inner palace.
    bool ispast = false; ///< In the past life.
};

namespace dns {

/// The player's id.
constexpr int hid = Cast::player;

inline PersonTable persons;
/// Every character of the past life, by id.
inline PersonTable persons_past;
/// The persons of the chosen life.
inline PersonTable& personsOf(bool ispast) { return ispast ? persons_past : persons; }

// The indexes are rebuilt at the start of every tick and are slightly stale in between.
inline Ints liveperson; ///< The living who have not left.
inline Ints livepersonwithleave; ///< All the living, those who have left included.
inline Ints powerp; ///< The mightiest officials, at most 11 and one to a family.
inline OrderedMap<int, Ints> posperson; ///< `liveperson` by place; the ruler is not listed in the capital.
/// Rebuilds the indexes and the office holders, and refreshes everyone's influence. What it takes from each person
/// is kept, and only those who have changed since are worked out anew; the result is that of `rebuildLivingIndexes`.
void cliveperson();
/// The same, with everyone worked out afresh.
void rebuildLivingIndexes();

/// Ids never to be given out again; kept across lives. A set, since every new id is looked up in it.
inline IntSet usedid;
inline IntSet saveface; ///< Whose face the next save must write.
inline IntSet savedead; ///< Who has died since the life was started or loaded.
inline Ints didchangepos; ///< Who has moved with their household in this tick.
inline IntMap pregpersons; ///< Whose pregnancy ended in this tick.

/// The persons whom the player follows (`Star`).
inline IntSet onstars;
/// The persons whom the player has marked as close; at most ten.
inline IntSet onstars1;
/// The persons whom the player has marked as disliked; at most ten.
inline IntSet onstars2;
/// The persons whom the player followed in the past life.
inline IntSet onstars_past;
/// The persons whom the player marked as close in the past life.
inline IntSet onstars1_past;
/// The persons whom the player marked as disliked in the past life.
inline IntSet onstars2_past;

/// Whether `pid` names someone who is alive and has not left.
inline bool checklive(int pid) {
    const person* p = persons.find(pid);
    return pid >= 1 && p && p->live && !p->leave();
}
/// The same with further tests: `checklive(id, {.check10 = true})`.
bool checklive(int pid, LiveTest test);
/// The light test for partners and kin: alive, present or not.
inline bool checklive1(int pid) {
    const person* p = persons.find(pid);
    return pid >= 1 && p && p->live;
}
/// Whether `id` names someone who is busy in this slot.
inline bool checkflag10(int id) {
    const person* p = persons.find(id);
    return p && p->has(Flag::busy);
}

} // namespace dns

/// This life's person `id`; fails when there is none.
inline person& who(int id) { return dns::persons.at(id); }
/// The person `id` of the chosen life.
inline person& who(int id, bool ispast) { return dns::personsOf(ispast).at(id); }
inline person& thePlayer() { return who(Cast::player); }

/// Asks the memory early for the parts of a person that the walks over everyone on every tick read: the first two
/// lines, with the marks, the titles, influence, prestige, the schedule and the revision of the feelings toward it.
/// The persons lie scattered, and a walk that asks a few ahead does not wait for each in turn.
inline void fetchAhead(const person* p) {
    if (!p) return;
    __builtin_prefetch(&p->id);
    __builtin_prefetch(&p->pjob);
}
/// The same for the person `ahead` places further on in a list of ids, if there is one.
inline void fetchAhead(IntSpan ids, std::size_t index, std::size_t ahead = 6) {
    if (index + ahead < ids.size()) fetchAhead(dns::persons.find(ids[index + ahead]));
}

/// Whether `id` names an adult of this life.
inline bool isAdult(int id) {
    const person* p = dns::persons.find(id);
    return p && isAdult(*p);
}
/// Whether two persons, each given as a record or an id, may take part in a romance.
template <class First, class Second>
bool bothAdults(const First& first, const Second& second) {
    return isAdult(first) && isAdult(second);
}
