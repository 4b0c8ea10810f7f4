/*
 * Builds the guest list of a planned party in two stages. Gathering collects a set of ids: the
 * people named in the record, then whoever the kind of party calls for. After that cpartyp drops
 * those who are ill, elsewhere or unfit for the kind, adds the servants of the guests who remain,
 * and strikes out the ruler, the protector and the player. As life and place are tested in the
 * second stage, the first may add people without testing either.
 */
#include "parties/invitations.h"

#include "characters/marriage.h"
#include "characters/pregnancy.h"
#include "families/households.h"
#include "families/kin_circles.h"
#include "offices/service_posts.h"
#include "parties/running.h"

using namespace parties;

namespace {

// The lowest int as a threshold lets every loyalty through. As the target of a grudge, nobody
// switches that test off.
constexpr int friendship = 45, anyLoyalty = std::numeric_limits<int>::min(), nobody = -1;

/// Those who are asked. Whether they can come, being alive and in the right place, is settled afterwards.
class Gathering {
public:
    explicit Gathering(const Ints& party) : party_(party), kind_(party[Cell::kind]), place_(party[Cell::place]) {}

    IntSet gather() {
        // A cell beyond the end of a short record reads as 0 and is skipped, as is -1. The infant
        // of a first birthday is not asked, though the second cell names it.
        for (const int cell : {Cell::host, Cell::second, Cell::third}) {
            const bool infant = cell == Cell::second && kind_ == PartyKind::firstBirthday;
            if (cellOf(party_, cell) >= 1 && !infant) asked_.add(party_[cell]);
        }
        gatherByKind();
        return asked_;
    }

private:
    // These read their cell without the check in cellOf, so a kind may use them only if its record
    // is long enough and names a person there.
    person& host() const { return who(party_[Cell::host]); }
    person& second() const { return who(party_[Cell::second]); }
    bool inTheEmpire() const { return place_ <= Place::lastProvince; }

    /// Mourners go to funerals only.
    bool goesOut(int id) const { return dns::checklive(id) && (kind_ == PartyKind::funeral || who(id).mourning <= 0); }
    bool goesOutHere(int id) const { return goesOut(id) && who(id).pos == place_; }

    void ask(int id) {
        if (goesOut(id)) asked_.add(id);
    }
    // The test of life comes before suits, so a predicate is never handed someone who is dead.
    void askEach(const auto& ids, auto&& suits) {
        for (const int id : ids) {
            if (goesOut(id) && suits(who(id))) asked_.add(id);
        }
    }
    void askEach(const auto& ids) {
        for (const int id : ids) ask(id);
    }
    /// Asks mourners too.
    void include(const auto& ids) {
        for (const int id : ids) asked_.add(id);
    }

    /// The friends of `p` who bear no grudge against `toward`.
    static Ints friendsOf(const person& p, int toward, int least = friendship) {
        // Friendship is what p feels, the grudge what the other feels. Someone p holds at 45 is a
        // friend, but is dropped if their own loyalty to the target is -1; at 0 they stay.
        Ints ids = atLeast(p.loyalty, least);
        std::erase_if(
            ids, [=](int id) { return !dns::checklive(id) || (toward != nobody && who(id).getloyalty(toward) < 0); });
        return ids;
    }
    static Ints familyOf(const person& p) {
        return dns::getfami(p.id, /*eney=*/true, /*withpar=*/true, /*withapp=*/false);
    }
    static Ints nearFamilyOf(const person& p) { return dns::getfami1(p.id, /*eney=*/true, /*withpar=*/true); }
    static bool inService(const person& p) { return p.job() >= Office::none; }
    static bool ofTheClan(const person& p) { return oneOf(p.pjob, {Office::clansman, Office::clansmanSpouse}); }
    static int spouseOf(const person& p) { return p.waitm > 0 ? nobody : p.par(); }

    void hireEntertainers() { include(dns::getjob6person(host().id, 3)); }

    // Adds ids directly and not through ask, so mourning keeps nobody away.
    void wholeCapital() {
        for (const int id : dns::liveperson) {
            if (dns::checklive(id) && who(id).pos == Place::capital) asked_.add(id);
        }
    }

    /// The great with their families; at the year's end also the ruling clan, and the children.
    void highOffice() {
        const bool yearEnd = kind_ == PartyKind::yearEnd;
        for (const int id : dns::liveperson) {
            if (!goesOutHere(id)) continue;
            person& grandee = who(id);
            if (!ispowerful1(grandee) && !(yearEnd && ofTheClan(grandee))) continue;
            ask(id);
            ask(spouseOf(grandee));
            // Kin and spouse are not tested for place here; cpartyp drops those who are elsewhere.
            // At the lovers' festival kin must be 12, at the year's end any age passes this step.
            askEach(nearFamilyOf(grandee),
                    [=](const person& kin) { return (yearEnd || kin.age() >= 12) && inService(kin); });
        }
    }

    void unmarriedOfGoodFamily() {
        const auto eligible = [](const person& p) { return canmarry(p) && p.age() <= 36; };
        for (const int id : dns::liveperson) {
            // Mourning is left to ask. A grandee who mourns, or is married or past 36, is not
            // asked but still brings eligible kin, so none of this may end the turn early.
            if (!dns::checklive(id) || who(id).pos != place_) continue;
            person& p = who(id);
            const bool great = ispowerful1(p);
            const bool notable =
                p.job() == Office::hanlinScholar || oneOf(p.pjob, {Office::firstRealmHostage, Office::firstRealmNoble});
            if ((great || notable) && eligible(p)) ask(id);
            if (great) askEach(nearFamilyOf(p), [&](const person& kin) { return eligible(kin) && inService(kin); });
        }
    }

    void spousesAndChildrenOfTheGreat() {
        for (const int id : dns::liveperson) {
            if (!goesOutHere(id)) continue;
            person& grandee = who(id);
            if (!ispowerful1(grandee) && !ofTheClan(grandee)) continue;
            const int spouse = spouseOf(grandee);
            // The children come only by way of the spouse: if the spouse is away, in mourning or
            // not in service, they are passed over too. The grandee is not asked here at all.
            if (!goesOutHere(spouse) || !inService(who(spouse))) continue;
            ask(spouse);
            askEach(grandee.cds,
                    [](const person& child) { return child.age() <= 19 && inService(child) && child.mourning == 0; });
        }
    }

    /// The host's friends; the close ones bring their own.
    void hostsCircle(auto&& suits) {
        const person& giver = host();
        // A friend who does not suit can still bring others. At a poetry party a friend of 50
        // stays out, yet if their loyalty to the host is 45 or more, their own friends of 12 to 36
        // are asked.
        for (const int id : friendsOf(giver, giver.id)) {
            if (suits(who(id))) ask(id);
            if (who(id).getloyalty(giver.id) >= friendship) askEach(friendsOf(who(id), id), suits);
        }
    }

    void sideOfTheWedding(const person& spouse) {
        // Added without the test for mourning, which would otherwise keep bride or groom from the
        // wedding.
        asked_.add(spouse.id);
        askEach(familyOf(spouse));
        askEach(friendsOf(spouse, spouse.id));
        askEach(admirersOf(spouse));
        for (const int chief : {spouse.id, spouse.fa, spouse.mo}) {
            if (chief != nobody) askEach(dns::getunder(chief));
        }
    }

    void wedding() {
        const person &giver = host(), &groom = second(), &bride = who(party_[Cell::third]);
        askEach(friendsOf(giver, nobody));
        if (groom.master != giver.id && bride.master != giver.id) askEach(dns::getunder(giver.id));
        sideOfTheWedding(groom);
        sideOfTheWedding(bride);
    }

    void familyFriendsAndStaff(const person& p) {
        askEach(familyOf(p));
        askEach(friendsOf(p, p.id));
        askEach(dns::getunder(p.id));
    }

    /// The friends of every child, and the staff of those who can come themselves.
    void circlesOfChildren(const person& parent) {
        for (const int child : parent.cds) {
            // Only the staff depend on whether the child can come; the child's friends are asked
            // in any case. At a first birthday the staff are included even when in mourning.
            if (goesOutHere(child) && kind_ == PartyKind::firstBirthday) {
                include(dns::getunder(child));
            } else if (goesOutHere(child)) {
                askEach(dns::getunder(child));
            }
            askEach(friendsOf(who(child), nobody));
        }
    }

    void jubilee() {
        if (inTheEmpire()) hireEntertainers();
        familyFriendsAndStaff(second());
        for (const int child : second().cds) {
            // Unlike in circlesOfChildren, a child who cannot come brings nobody. One who can
            // brings everyone they have a loyalty entry for, however low, unless that person bears
            // them a grudge.
            if (!goesOutHere(child)) continue;
            askEach(dns::getunder(child));
            askEach(friendsOf(who(child), child, anyLoyalty));
        }
    }

    void household(const person& p) {
        familyFriendsAndStaff(p);
        circlesOfChildren(p);
    }

    void mournersAround(const person& p, bool withAdmirers) {
        askEach(familyOf(p));
        askEach(friendsOf(p, nobody));
        if (withAdmirers) askEach(admirersOf(p));
        askEach(dns::getunder(p.id));
        circlesOfChildren(p);
    }

    void funeral() {
        const person& giver = host();
        if (inTheEmpire()) asked_.add(dns::getjob9person(giver.id));
        mournersAround(second(), /*withAdmirers=*/true);
        mournersAround(giver, /*withAdmirers=*/false);
    }

    void hostsOwnRoof() {
        const person& giver = host();
        // Nothing is tested here, so the dead, the absent and a parent who is nobody may get into
        // the set. The filter in cpartyp has to remove them.
        include(std::array{giver.id, party_[Cell::second], giver.fa, giver.mo, giver.par()});
        include(giver.cds);
        for (const int child : giver.cds) {
            // Grandchildren are taken through sons only.
            if (who(child).sex() == Sex::male) include(who(child).cds);
        }
    }

    void comingOfAge() {
        for (const person* p : {&host(), &second()}) {
            askEach(familyOf(*p));
            // The grudge that counts is the one against the host, for the friends of the second
            // person as well.
            askEach(friendsOf(*p, host().id));
        }
    }

    void gatherByKind() {
        switch (kind_) {
        case PartyKind::newYear: return wholeCapital();
        case PartyKind::loversFestival:
        case PartyKind::yearEnd: return highOffice();
        case PartyKind::flowerViewing: return unmarriedOfGoodFamily();
        case PartyKind::dowagerBirthday: return spousesAndChildrenOfTheGreat();
        case PartyKind::poetry:
        case PartyKind::hunt: return hostsCircle([](const person& p) { return inRange(p.age(), 12, 36); });
        case PartyKind::revel:
            return hostsCircle(
                [](const person& p) { return inRange(p.age(), 12, 46) && p.skill(Skill::literature) >= 4; });
        case PartyKind::welcome:
            hostsCircle([](const person&) { return true; });
            // Those attached to the guest of honour are included outright, so mourning does not
            // hold them back as it does the host's circle.
            return include(atLeast(second().reloyalty, friendship));
        case PartyKind::wedding: return wedding();
        case PartyKind::jubilee: return jubilee();
        case PartyKind::victory:
            hireEntertainers();
            household(second());
            return household(host());
        case PartyKind::firstBirthday:
            if (inTheEmpire()) hireEntertainers();
            return household(host());
        case PartyKind::funeral: return funeral();
        case PartyKind::privateFeast: return hostsOwnRoof();
        case PartyKind::hairpinRite:
        case PartyKind::cappingRite: return comingOfAge();
        default: return;
        }
    }

    // Held by reference, so the record must outlive the gathering.
    const Ints& party_;
    int kind_, place_;
    IntSet asked_;
};

bool isUpAndHere(int id, int place) { return dns::checklive(id) && !who(id).has(Tag::sick) && who(id).pos == place; }

bool showsPregnancy(const person& p) { return checkpreg(p, /*c20=*/true, /*c3=*/false); }

bool mayCome(const person& p, int kind) {
    if (p.job() == Office::eunuch) return false;
    // The maids of the palace see the lanterns only in a year when they are given leave.
    if (kind == PartyKind::newYear)
        return !ishougong(p) && (p.job() != Office::palaceMaid || dns::ints[Counter::yearEndBanquet] == 1);
    // The New Year has already returned, so small children may see the lanterns. At every other
    // kind a child of 4 is left out and one of 5 may come.
    if (p.age() <= 4 || (kindHas(kind, Trait::outsidePalace) && inhougong(p, /*withjob5=*/false))) return false;
    return !kindHas(kind, Trait::sport) || !showsPregnancy(p);
}

} // namespace

Ints dns::cpartyp(const Ints& content) {
    const int place = content[Cell::place];
    Ints guests;
    // The set is returned by value, so the loop can walk it after the temporary Gathering is gone.
    for (const int id : Gathering(content).gather()) {
        if (isUpAndHere(id, place) && mayCome(who(id), content[Cell::kind])) guests.push_back(id);
    }
    // The walk goes over a copy, because the loop adds to guests; walking the list itself would
    // also visit the new servants as masters. Servants skip mayCome, so its limits of age and
    // palace do not bind them, but pregnancy keeps them from every kind.
    for (const int master : Ints(guests)) {
        for (const int id : who(master).employee) {
            if (isUpAndHere(id, place) && isemployee(who(id)) && !showsPregnancy(who(id))) guests.push_back(id);
        }
    }
    // This comes after the servants are added, so those of the ruler, the protector and the player
    // still attend when their master was gathered. It also removes any of the three who came in as
    // somebody's servant.
    std::erase_if(guests, [ruler = kingid()](int id) { return oneOf(id, {ruler, Cast::protector, Cast::player}); });
    return guests;
}
