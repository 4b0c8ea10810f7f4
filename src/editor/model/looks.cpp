/*
 * Works out which clothes the face panel offers a character, and changes the cells of the face
 * record. getclothnum takes the title from tjob, asks grownDress for the outfit and headwear
 * styles, and turns each style into a row with its variants and hue. A style of 0 runs through all
 * of this as the mark for no choice and leaves the row at its defaults. The other functions change
 * the face directly or through the creation code.
 */
#include "editor/model/looks.h"

#include "base/log.h"
#include "characters/creation.h"
#include "characters/status.h"
#include "families/wealth.h"
#include "offices/office_changes.h"
#include "state/persons.h"
#include "state/stores.h"
#include "state/vocabulary.h"

namespace addp {
namespace {

using namespace Office;
constexpr int lastHouseTitle = 5499;

/// The style cells of a grown character; 0 for no choice.
struct Dress {
    int outfit = 0, headwear = 0;
};

bool hasFixedYoungDress(int title) {
    return oneOf(title, {monk, royalPrincess, ruler, crownPrince, prince, princess, clansman}) ||
           inRange(title, firstRealmKing, farForeigner) || inRange(title, housePrince, lastHouseTitle);
}

bool hasFixedDress(int title) {
    return inRange(title, royalPrincess, nobleConsort) || inRange(title, royalConsort, princessSpouse) ||
           inRange(title, palaceDoctor, dancer) || inRange(title, firstRealmKing, firstRealmNoble) ||
           inRange(title, secondRealmKing, secondRealmNoble) ||
           oneOf(title, {regent, palaceGuard, courtPhysician, captive, farForeigner});
}

bool wearsCivilCap(int title) {
    return inRange(title, commanderyPrincess, grandRoyalPrincess) || inRange(title, premier, palaceCensor) ||
           inRange(title, highCourtHead, academyHead) || inRange(title, householdHead, householdAide) ||
           inRange(title, governor, lastProvincial) || inRange(title, civilHonour, militaryHonour);
}

// The first match decides, so wealth is asked about only when both marriage checks fail.
Dress dressWithoutOffice(int id) {
    if (dns::checkwifejob(id, 0)) return {FaceCell::ladyOutfit, FaceCell::ladyHeadwear};
    if (dns::checkwifejob(id, 1)) return {FaceCell::wifeOutfit, FaceCell::wifeHeadwear};
    if (!dns::checkrich(id, 0)) return {FaceCell::plainOutfit};
    return {FaceCell::richOutfit, FaceCell::richHeadwear};
}

// The cases are tried from the top and the first that fits wins, so moving one can change the
// dress of titles that a later case also covers. Whatever no case claims is dressed by marriage
// and wealth.
Dress grownDress(int id, int title) {
    // Both headwear styles borrow the cell number of an outfit, so changing ladyOutfit or
    // palaceOutfit moves the helmet or the cap too.
    constexpr int helmet = FaceCell::ladyOutfit, scholarsCap = FaceCell::palaceOutfit, lastSoldier = 2199;
    if (title == lastDignity || inRange(title, firstArmyCommander, lastSoldier)) return {.headwear = helmet};
    if (hasFixedDress(title)) return {};
    if (title < 0) return {FaceCell::plainOutfit};
    if (title == consort) return {FaceCell::palaceOutfit, FaceCell::officeHeadwear};
    if (wearsCivilCap(title)) return {.headwear = FaceCell::officeHeadwear};
    if (oneOf(title, {clansman, clansmanSpouse}) || inRange(title, firstDignity, elderPrincessSpouse))
        return {FaceCell::nobleOutfit, FaceCell::nobleHeadwear};
    if (inRange(title, housePrince, lastHouseTitle)) {
        const bool robeOfState = oneOf(title, {housePrince, housePrinceSpouse, duke, marquis, earl});
        return {robeOfState ? 0 : FaceCell::nobleOutfit, FaceCell::nobleHeadwear};
    }
    // The second range starts one past militaryHonour because that title itself belongs to the
    // civil caps above.
    if (inRange(title, leftGuardGeneral, lastGuardOfficer) || inRange(title, militaryHonour + 1, lastHonour))
        return {.headwear = helmet};
    if (inRange(title, hanlinScholar, hanlinDanceMaster)) return {.headwear = scholarsCap};
    if (title == merchant) return {FaceCell::wandererOutfit, FaceCell::wandererHeadwear};
    if (title == servant) return {FaceCell::servantOutfit};
    if (oneOf(title, {firstRebelLeader, firstRebel, secondRebelLeader, secondRebel}))
        return {.headwear = FaceCell::richHeadwear};
    if (title == monk || title == abbot) return {};
    return dressWithoutOffice(id);
}

} // namespace

Clothes getclothnum(person& p) {
    const auto offer = [&p](ClothRow& row, int style) {
        if (style != 0) row = {style, dns::highestStyle(style, p.sex()), FaceCell::hueOf(style)};
    };
    const int title = tjob(p);
    Clothes clothes;
    if (!hasFixedYoungDress(title)) {
        // A title of 0 or below, like a servant's, gets the plain outfit without a look at wealth.
        const bool rich = title > 0 && title != servant && dns::checkrich(p.id, 0);
        offer(clothes.youngOutfit, rich ? FaceCell::youngRichOutfit : FaceCell::youngPlainOutfit);
    }
    const Dress dress = grownDress(p.id, title);
    offer(clothes.outfit, dress.outfit);
    offer(clothes.headwear, dress.headwear);
    return clothes;
}

void stepFace(person& p, int cell, int highest, int direction) {
    if (cell == FaceCell::id) return;
    int& variant = p.face[cell];
    // With a highest of 4, a step back from 0 gives 4 and a step forward from 4 gives 0. A variant
    // already past the end, say 9, is not wrapped by a step back but goes to 8.
    variant += direction;
    if (direction < 0 && variant < 0) variant = highest;
    if (direction > 0 && variant > highest) variant = 0;
}

void randomface(person& p, int nation) {
    traceLine(keyOf("randomface", p.id));
    dns::creatface(p.id, p.sex(), nation);
    if ((p.fa0 != -1 || p.fa != -1) && (p.mo0 != -1 || p.mo != -1)) dns::creatsonface(p.id);
}

bool getfacecolor(person& p) {
    // Only `fa` and `mo` count here, so a character for whom randomface went by `fa0` or `mo0` can
    // still get false.
    const int parent = p.sex() == Sex::female ? p.fa : p.mo;
    if (parent == -1) return false;
    for (int cell = FaceCell::skinHue; cell <= FaceCell::hairValue; ++cell) p.face[cell] = who(parent).face[cell];
    return true;
}

} // namespace addp
