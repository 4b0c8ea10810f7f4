// Tags and flags, and what follows the moment one is set or cleared.
#include "base/random.h"
#include "characters/love.h"
#include "characters/loyalty.h"
#include "characters/office_changes.h"
#include "characters/status.h"
#include "families/impostors.h"
#include "state/awakening.h"
#include "state/calendar.h"
#include "state/history_list.h"
#include "state/matching.h"
#include "state/recorder.h"
#include "state/stores.h"

namespace {

/// A lasting injury costs prestige, and the post of an entertainer whose art it ruins.
void injure(person& p, std::initializer_list<int> ruinedPosts, int eventnum) {
    p.addPre(-20);
    if (oneOf(p.job(), ruinedPosts))
        dns::checkhistory(eventList(Event::losesPost, p.master, p.job(), p.id, 1), eventnum);
}

// Goes through `addflag`, so `partyIncident` passes on to the servants of a servant as well, while
// `serviceKnown` stops after one step. The chain ends even in a circle, because a flag already set
// returns at once.
void spreadToServants(const person& p, Flag flag) {
    for (const int id : p.employee) {
        if (dns::checklive(id) && oneOf(who(id).job(), {Office::servant, Office::palaceMaid})) who(id).addflag(flag);
    }
}

// Someone in the player's `didsave` takes the first branch and never reaches the roll. For the
// others the order of the tests matters: `withoutact` comes last, so the chance is drawn even when
// it then forbids the result, and moving it forward would change the draws that follow.
void meetPlayer(person& p, bool withoutact) {
    p.mtime = dns::time();
    p.removeflag(Flag::knowsPlayerFromPastLife);
    if (thePlayer().didsave.contains(p.id)) {
        reben(p, Cast::player, -2, 0, 0);
    } else if (checkfallin(p, Cast::player, /*cantcover=*/true) && p.getloyalty(Cast::player) >= -29 && chance(0.05F) &&
               !withoutact) {
        record(Event::smittenAtFirstSight, titled(Cast::player), titled(p));
        addlove(p, Cast::player, +70);
        addlo(p, Cast::player, +30);
    }
    spreadToServants(p, Flag::serviceKnown);
    p.addflag(Flag::serviceKnown);
}

void revealSecrets(const person& p) {
    for (const int number : p.history) {
        // A person's history holds record numbers, which index the chronicle's codes directly.
        // Only the informant's records open; concealed ones stay hidden.
        int& readable = dns::allhistory.readable[number];
        if (readable == Readable::informantOnly) readable = Readable::known;
    }
    // The next save must rewrite the codes it has already stored.
    dns::flags.set(SaveMark::readableChanged, true);
}

} // namespace

void person::mark(Tag tag, bool on) {
    const std::uint32_t mask = 1U << bitOf(static_cast<int>(tag), tagCount);
    tags_ = on ? tags_ | mask : tags_ & ~mask;
}

// Sets the bit alone, without the effects that `addflag` brings. Bit 70, for instance, is bit 6 of
// the second word. The old value is read before the bit is cleared, so that `noteFreedom` runs
// only when `busy` really changes.
void person::mark(Flag flag, bool on) {
    const int bit = bitOf(static_cast<int>(flag), flagCount);
    const bool was = has(flag);
    flags_[bit / 64] &= ~(1ULL << bit % 64);
    if (on) flags_[bit / 64] |= 1ULL << bit % 64;
    if (flag == Flag::busy && was != on) noteFreedom();
}

void person::addtag(Tag tag, int eventnum) {
    if (has(tag)) return;
    // Marked before the effects run, so an effect that adds the same tag again finds it set and
    // costs nothing twice.
    mark(tag);
    switch (tag) {
    case Tag::scarred: return injure(*this, {}, eventnum);
    case Tag::maimedHand:
        return injure(*this, {Office::musician, Office::dancer, Office::musicPupil, Office::dancePupil}, eventnum);
    case Tag::lame: return injure(*this, {Office::dancer, Office::dancePupil}, eventnum);
    case Tag::mute: return injure(*this, {Office::singer, Office::singingPupil}, eventnum);
    case Tag::illegitimate: return addPre(-40);
    case Tag::awakened: return awaken(*this, eventnum);
    default: return;
    }
}

void person::removetag(Tag tag) {
    if (!has(tag)) return;
    mark(tag, false);
    switch (tag) {
    case Tag::scarred:
    case Tag::maimedHand:
    case Tag::lame:
    // Gives back the 20 that the injury took, but not a post lost with it. Illegitimacy returns
    // only 10 of its 40.
    case Tag::mute: addPre(+20); break;
    case Tag::sick: illmonth = 0; break;
    case Tag::illegitimate: addPre(+10); break;
    default: break;
    }
}

// Unties an adopted child from both sides: the parents' lists are cleaned while `fa` and `mo`
// still name them, -1 standing for no parent. The loss of 10 prestige falls even on someone who
// did not carry the tag.
void person::removetag21(bool addblack) {
    removetag(Tag::adopted);
    addPre(-10);
    if (addblack) blacknum += 30;
    if (fa != -1) who(fa).cds.remove(id);
    if (mo != -1) who(mo).cds.remove(id);
    fa = mo = -1;
    setchildpjob(*this);
    if (job() == Office::disciple) {
        if (ma != -1) who(ma).apps.remove(id);
        ma = -1;
        setJob(Office::none);
    }
    if (isstudent(*this, /*with180=*/true)) setJob(Office::none);
}

void person::addflag(Flag flag, bool withoutact) {
    // A flag already set brings no second round of effects. A refused `playersLover` is dropped
    // silently, so a caller who depends on it must ask `has` afterwards.
    if (has(flag)) return;
    // No minor is ever the player's lover, nor is anyone the lover of a minor player.
    if (flag == Flag::playersLover && !bothAdults(*this, Cast::player)) return;
    mark(flag);
    switch (flag) {
    case Flag::metPlayer: return meetPlayer(*this, withoutact);
    case Flag::partyIncident: return spreadToServants(*this, flag);
    case Flag::playersLover: return dns::flags.set("didmarried", true);
    case Flag::secretsRevealed: return revealSecrets(*this);
    default: return;
    }
}
