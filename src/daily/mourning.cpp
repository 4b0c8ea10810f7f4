// The news of a death goes round the family, and those who hear it mourn.
#include "daily/death.h"

#include <algorithm>

#include "characters/kin.h"
#include "families/bonds.h"
#include "offices/holders.h"
#include "player/treatment.h"
#include "state/calendar.h"
#include "state/matching.h"
#include "state/recorder.h"

namespace {

// Counted in the slots of `dns::time()`: four seasons of 270 make the 1080 of a year.
constexpr int season = 270, halfYear = 540, fullYear = 1080, threeYears = 3240;

/// The youngest who takes in the death of someone outside the family and grieves it: a baby's fondness is no mourning.
constexpr int youngestMourningFriend = 3;

/// The slots of formal mourning owed to a dead relative of this kind.
int mourningLength(int relation) {
    // The relation is what the deceased was to the mourner, so the case for a son sets the
    // mourning of his parent. Grandparents on the father's side are owed three times as long as
    // those on the mother's.
    switch (relation) {
    case Relation::father:
    case Relation::mother:
    case Relation::paternalGrandmother:
    case Relation::paternalGrandfather:
    case Relation::clanGreatGrandmother:
    case Relation::clanGreatGrandfather: return threeYears;
    case Relation::mentor:
    case Relation::wife:
    case Relation::husband:
    case Relation::maternalGrandmother:
    case Relation::maternalGrandfather:
    case Relation::greatGrandmother:
    case Relation::greatGrandfather: return fullYear;
    case Relation::elderBrother:
    case Relation::youngerBrother:
    case Relation::elderSister:
    case Relation::youngerSister:
    case Relation::paternalAunt:
    case Relation::paternalUncle:
    case Relation::maternalAunt:
    case Relation::maternalUncle: return halfYear;
    case Relation::son:
    case Relation::daughter: return season;
    // Cousins, grandchildren, pupils and the betrothed, among others, are told of the death but
    // owe no formal mourning.
    default: return 0;
    }
}

/// Personal grief lasts at least this many slots from now.
void grieve(person& mourner, int slots) { mourner.mourning0 = std::max(mourner.mourning0, dns::time() + slots); }

/// The physician whom the player could send to someone who falls ill with grief, or -1.
int physicianFor(const person& mourner) {
    // A physician who is the mourner cannot be sent to treat themselves.
    const int physician = dns::checkcanuse3003(3, /*checkflag10=*/true);
    return physician == mourner.id ? -1 : physician;
}

/// How a mourner takes the news.
namespace Grief {
constexpr int quiet = 1, illness = 2, tears = 3;
}

/// One round of the news: it remembers who has been told.
class DeathNotices {
public:
    DeathNotices(person& deceased, int eventnum) : deceased_(deceased), eventnum_(eventnum) {}

    // The order matters, because `tellOnce` keeps the first relation under which someone is
    // reached. Close kin come before distant ones, so a spouse who is also a cousin hears of the
    // death as a spouse. Lovers and followers come last and are passed over if they have already
    // been told as family.
    void send() {
        if (deceased_.job() == Office::favourite) {
            recordUnder(eventnum_, Event::playersFavouriteDies, titled(deceased_));
            // The player now counts as told, so `tellOnce` and the rounds of lovers and followers
            // pass them over.
            told_.push_back(dns::hid);
        }
        tellPartner();
        tellDescendants();
        for (const int parent : {deceased_.fa, deceased_.mo}) {
            if (parent != -1) tellParentsSide(who(parent));
        }
        tellSchool();
        if (deceased_.job() == Office::favourite)
            recordUnder(eventnum_, Event::playersFavouriteDies, Office::favourite, deceased_.id);
        tellLovers();
        tellFollowers();
        blameSpouse();
    }

private:
    static bool isMale(const person& p) { return p.sex() == Sex::male; }

    /// The relation code that fits the sex of the deceased.
    int bySex(int female, int male) const { return isMale(deceased_) ? male : female; }
    bool isOlder(int id) const { return isoldthan(who(id), deceased_.id); }

    void tell(int id, int relation) {
        told_.push_back(id);
        // The family lists may hold the dead and the deceased too. `deadhis` turns both away, so
        // the methods that walk the lists need no test of their own.
        deadhis(who(id), relation, deceased_.id, eventnum_);
    }
    void tellOnce(int id, int relation) {
        if (!told_.contains(id)) tell(id, relation);
    }

    void tellPartner() {
        // This needs the link between the couple, which `bereavePartner` cuts after a betrothal.
        // That is why `dead` announces the death first.
        if (!dns::checklive(deceased_.par())) return;
        tell(deceased_.par(), awaitsWedding(deceased_) ? bySex(Relation::fiancee, Relation::fiance)
                                                       : bySex(Relation::wife, Relation::husband));
    }

    void tellDescendants() {
        for (const int child : deceased_.cds.items()) {
            tellOnce(child, bySex(Relation::mother, Relation::father));
            const bool throughSon = isMale(who(child));
            for (const int grandchild : who(child).cds.items()) {
                tellOnce(grandchild, throughSon ? bySex(Relation::paternalGrandmother, Relation::paternalGrandfather)
                                                : bySex(Relation::maternalGrandmother, Relation::maternalGrandfather));
                // Both links must be male for the clan's form. A son's son's child owes the
                // deceased 3240 slots, a son's daughter's child 1080.
                const bool maleLine = throughSon && isMale(who(grandchild));
                for (const int greatGrandchild : who(grandchild).cds.items()) {
                    tellOnce(greatGrandchild,
                             maleLine ? bySex(Relation::clanGreatGrandmother, Relation::clanGreatGrandfather)
                                      : bySex(Relation::greatGrandmother, Relation::greatGrandfather));
                }
            }
        }
    }

    void tellParentsSide(const person& parent) {
        tellOnce(parent.id, bySex(Relation::daughter, Relation::son));
        for (const int sibling : parent.cds.items()) {
            // The relation describes the deceased, so it is the reverse of the sibling's position:
            // an older sibling has lost a younger one.
            tellOnce(sibling, isOlder(sibling) ? bySex(Relation::youngerSister, Relation::youngerBrother)
                                               : bySex(Relation::elderSister, Relation::elderBrother));
            // The parent's list can include the deceased, whose own children would then be met
            // here as a sibling's children. They keep the right relation only because
            // `tellDescendants` has already told them.
            for (const int child : who(sibling).cds.items()) {
                tellOnce(child, isMale(who(sibling)) ? bySex(Relation::paternalAunt, Relation::paternalUncle)
                                                     : bySex(Relation::maternalAunt, Relation::maternalUncle));
            }
        }
        // The grandfather must come first. On the father's side, cousins descended from both
        // grandparents are named as clan cousins only when reached through him, as the
        // grandmother's turn never counts as the clan line.
        for (const int grandparent : {parent.fa, parent.mo}) {
            if (grandparent != -1) tellGrandparentsSide(who(grandparent), isMale(parent));
        }
    }

    void tellGrandparentsSide(const person& grandparent, bool throughFather) {
        tellOnce(grandparent.id, throughFather ? bySex(Relation::sonsDaughter, Relation::sonsSon)
                                               : bySex(Relation::daughtersDaughter, Relation::daughtersSon));
        const bool clanLine = throughFather && isMale(grandparent);
        // This list leads back to the parent and the siblings as well. They were told before this
        // call, so they are not renamed as uncles, aunts or cousins.
        for (const int elder : grandparent.cds.items()) {
            tellOnce(elder, throughFather ? bySex(Relation::brothersDaughter, Relation::brothersSon)
                                          : bySex(Relation::sistersDaughter, Relation::sistersSon));
            // An aunt's children bear their father's name, so only an uncle's are of the clan.
            const bool sameClan = clanLine && isMale(who(elder));
            for (const int cousin : who(elder).cds.items()) tellOnce(cousin, cousinRelation(cousin, sameClan));
        }
    }

    int cousinRelation(int cousin, bool sameClan) const {
        if (sameClan)
            return isOlder(cousin) ? bySex(Relation::youngerFemaleClanCousin, Relation::youngerMaleClanCousin)
                                   : bySex(Relation::elderFemaleClanCousin, Relation::elderMaleClanCousin);
        return isOlder(cousin) ? bySex(Relation::youngerFemaleCousin, Relation::youngerMaleCousin)
                               : bySex(Relation::elderFemaleCousin, Relation::elderMaleCousin);
    }

    void tellSchool() {
        if (const int mentor = deceased_.ma; mentor != -1) {
            tellOnce(mentor, Relation::pupil);
            // Fellow pupils are told even if the mentor is dead, and rank as elder or younger by
            // age.
            for (const int fellow : who(mentor).apps.items()) {
                tellOnce(fellow, isOlder(fellow)
                                     ? bySex(Relation::youngerFemaleFellowPupil, Relation::youngerFellowPupil)
                                     : bySex(Relation::elderFemaleFellowPupil, Relation::elderFellowPupil));
            }
        }
        for (const int pupil : deceased_.apps.items()) tellOnce(pupil, Relation::mentor);
    }

    /// The faithful and the innocent are struck down by the loss of one they loved.
    void tellLovers() {
        // The loop walks a copy, so it stays valid if recording an event alters `relove`.
        for (const auto& [id, love] : IntMap(deceased_.relove)) {
            if (love < 70 || !dns::checklive(id) || told_.contains(id)) continue;
            person& lover = who(id);
            // This raises `mourning0` but not `mourning`, the date that `deadhis` compares with a
            // wedding. A lover's grief therefore does not put off their own wedding here.
            grieve(lover, lover.has(Tag::faithful) ? threeYears : fullYear);
            told_.push_back(id);
            if (lover.blacknum < 30 || lover.has(Tag::faithful)) {
                dns::checkhistory(eventList(Event::friendMourns, titled(lover), titled(deceased_), Grief::illness,
                                            physicianFor(lover)),
                                  eventnum_);
            } else {
                recordUnder(eventnum_, Event::friendMourns, titled(lover), titled(deceased_), Grief::quiet);
            }
        }
    }

    void tellFollowers() {
        for (const auto& [id, loyalty] : IntMap(deceased_.reloyalty)) {
            // Someone with both love and loyalty of 70 or more has already been told as a lover
            // and gets no second notice. The ruler's grief for a mere follower is not recorded.
            if (loyalty < 70 || id == dns::kingid() || !dns::checklive1(id) || told_.contains(id)) continue;
            if (who(id).age() < youngestMourningFriend) continue;
            grieve(who(id), halfYear);
            told_.push_back(id);
            recordUnder(eventnum_, Event::friendMourns, titled(id), titled(deceased_), Grief::quiet);
        }
    }

    /// When a healthy child dies young, a spiteful parent holds the spouse to blame.
    void blameSpouse() {
        if (deceased_.age() >= 37 || !dns::checklive(deceased_.par())) return;
        if (awaitsWedding(deceased_) || deceased_.has(Tag::frail)) return;
        // Each parent is judged separately, so two spiteful parents leave two records. A
        // `blacknum` of 90 is not yet enough.
        for (const int parent : {deceased_.fa, deceased_.mo}) {
            if (!dns::checklive(parent) || who(parent).blacknum < 91) continue;
            recordUnder(eventnum_, Event::parentBlamesSpouse, titled(parent), bySex(Relation::daughter, Relation::son),
                        deceased_.id, deceased_.par());
        }
    }

    person& deceased_;
    int eventnum_;
    Ints told_;
};

void recordNotice(const person& relative, int rela, int tid, int eventnum) {
    if (relative.isPlayer()) {
        // The player gets this notice at any age and whatever their feelings, so it comes before
        // the tests below.
        recordUnder(eventnum, Event::playerHearsOfKinsDeath, rela, tid, relative.id);
        return;
    }
    // A child under five leaves no record, but `deadhis` still sets their mourning.
    if (relative.age() < 5) return;
    const bool fond = relative.getloyalty(tid) > 0 || relative.getlove(tid) > 69;
    // Fondness alone brings tears; it takes a `cha()` of 3 as well for the grief to become an
    // illness.
    if (fond && relative.cha() == 3) {
        dns::checkhistory(eventList(Event::kinMourns, rela, tid, relative.id, Grief::illness, physicianFor(relative)),
                          eventnum);
    } else if (fond) {
        recordUnder(eventnum, Event::kinMourns, rela, tid, relative.id, Grief::tears);
    } else if (rela == Relation::wife && relative.id == dns::kingid()) {
        // Reached only when the ruler was not fond of her. A fond ruler is recorded by the
        // branches above, like other kin.
        recordUnder(eventnum, Event::rulerMournsSpouse, titled(tid));
    } else {
        recordUnder(eventnum, Event::kinMourns, rela, tid, relative.id, Grief::quiet);
    }
}

} // namespace

void announceDeath(person& deceased, int eventnum) { DeathNotices(deceased, eventnum).send(); }

void deadhis(person& relative, int rela, int tid, int eventnum) {
    // Callers may pass a whole family list, including the dead and the deceased.
    if (!dns::checklive(relative.id) || relative.id == tid) return;
    recordNotice(relative, rela, tid, eventnum);

    const int length = mourningLength(rela);
    // A new death can lengthen mourning but not shorten it. At slot 1000, with mourning already
    // set until 4000, a brother's death asks for 1540 and changes nothing, while a father's moves
    // the end to 4240.
    relative.mourning = std::max(relative.mourning, dns::time() + length);
    // Personal grief needs some loyalty to the deceased and lasts half the formal term: 1620 slots
    // for a father.
    if (relative.getloyalty(tid) >= 1) grieve(relative, length / 2);

    // This must follow the update of `mourning`, which it reads. A wedding set for slot 1200 moves
    // to 1540 if a brother dies at slot 1000, while one already set for 1600 stays.
    if (awaitsWedding(relative) && dns::checklive1(relative.par()) && relative.waitm < relative.mourning) {
        person& betrothed = who(relative.par());
        // Both partners carry the date, so both must be changed together.
        relative.waitm = betrothed.waitm = relative.mourning;
        recordUnder(eventnum, Event::weddingWaitsForMourning, titled(relative), rela, titled(betrothed),
                    relative.waitm);
    }
}
