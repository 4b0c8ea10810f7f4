#include "state/recorder.h"

#include "characters/titles.h"
#include "events/acthistory.h"
#include "events/adults_only.h"
#include "events/reacthistory.h"
#include "state/calendar.h"
#include "state/feed_fold.h"
#include "state/history_list.h"
#include "state/plans.h"
#include "state/screens.h"
#include "state/stores.h"

Titled titled(person& p) { return {rejobint(p), p.id}; }

Titled titled(int id) { return {rejobint(who(id)), id}; }

namespace dns {
namespace {

/// The experience of level 10, from which nothing stays hidden.
constexpr int masteredSkill = 10230;
/// The record of a held party names its place itself.
constexpr int partyPlaceCell = 11;

const HotKey wideFeedKey{"ftext"};

/// At a party that the player does not attend, nothing turns out with her part in it.
int storedType(int type) {
    if (!onparty) return type;
    return atParty(!withhid && isWithPlayer(type) ? type - Band::withPlayer : type);
}

int readability(int decider, const Participants& audience) {
    const person& informant = who(Cast::informant);
    if (decider == -1) {
        const bool keptToHimself = !informant.has(Flag::metPlayer) && informant.pjob != Office::farForeigner &&
                                   audience.contains(Cast::informant) && !audience.contains(hid);
        return keptToHimself ? Readable::informantOnly : Readable::known;
    }
    const int wits = thePlayer().e(Skill::intrigue);
    if (checklive(decider) && who(decider).e(Skill::intrigue) > wits && wits < masteredSkill)
        return Readable::concealed;
    if (decider <= -2 && thePlayer().skill(Skill::intrigue) < -static_cast<float>(decider)) return Readable::concealed;
    return Readable::known;
}

/// Enters the record in the chronicle of each of its audience. True when it belongs in the player's feed.
bool tell(const Participants& audience, int number) {
    const bool wideFeed = sf[wideFeedKey] == "1";
    bool forFeed = false;
    for (const int id : audience) {
        person* p = persons.find(id);
        if (!p) continue;
        p->history.push_back(number);
        forFeed = forFeed || id == hid || (wideFeed && p->onstar() != Star::none);
    }
    return forFeed;
}

int placeOf(const Ints& record, const Participants& actors) {
    if (record[RecordCell::type] == Event::partyHeld) return record[partyPlaceCell];
    return actors.empty() ? Place::capital : who(actors.front()).pos;
}

void markBusy(const Participants& actors, int type) {
    for (const int id : actors) {
        person* p = persons.find(id);
        if (!p) continue;
        p->addflag(Flag::busy);
        if (!isNotice(type)) p->addflag(Flag::busyToday);
    }
}

Participants companionsOfPlayer(const Participants& actors) {
    Participants companions;
    if (!actors.contains(hid)) return companions;
    for (const int id : actors) {
        if (id != hid && checklive(id)) companions.append(id);
    }
    return companions;
}

/// A record while it is being made. Thousands are made on a busy tick, and one may be made within another, so the
/// lists are lent from a store rather than taken anew.
class RecordBeingMade {
public:
    RecordBeingMade() {
        if (spare_.empty()) return;
        record_ = std::move(spare_.back());
        spare_.pop_back();
    }
    RecordBeingMade(const RecordBeingMade&) = delete;
    RecordBeingMade& operator=(const RecordBeingMade&) = delete;
    ~RecordBeingMade() {
        record_.clear();
        spare_.push_back(std::move(record_));
    }
    Ints& get() { return record_; }

private:
    Ints record_;
    static inline std::vector<Ints> spare_;
};

} // namespace

int addhistory(IntSpan list, int eventnum) {
    const int type = storedType(at(list, 0));
    RecordBeingMade made;
    Ints& record = made.get();
    record.reserve(RecordCell::type + list.size());
    record.insert(record.end(), {time(), 0, eventnum, type});
    record.insert(record.end(), list.begin() + 1, list.end());
    // A romance or tryst that would involve a minor never happens: it is not recorded and has no effects.
    if (breaksAdultsOnly(IntSpan(record).subspan(RecordCell::type))) return -1;

    const int decider = reacthistory::re(record);
    const Participants audience = reacthistory::rep(record, /*forflag10=*/false);
    const int readable = readability(decider, audience);
    const int number = allhistory.Add(record, readable);
    const bool forFeed = tell(audience, number);

    const Participants actors = reacthistory::rep(record, /*forflag10=*/true);
    record[RecordCell::place] = placeOf(record, actors);
    allhistory.content[allhistory.index[number] + RecordCell::place] = record[RecordCell::place];
    markBusy(actors, type);
    if (forFeed && readable == Readable::known && feedFold().takes(record)) screens().addpasthis(record);

    // Taken before the effects: even one who dies of the event has met the player.
    const Participants companions = companionsOfPlayer(actors);
    acthistory::act(record, number);
    for (const int id : companions) who(id).addflag(Flag::metPlayer);
    return number;
}

void addtohappen(Ints list) { tohappen.push_back(std::move(list)); }

} // namespace dns
