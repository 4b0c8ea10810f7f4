// Who wears what. An outfit and a piece of headwear go by number: a fixed one for an office, or the first number of a
// family of styles plus the character's own taste from the face record.
#include "characters/face_parts.h"
#include "families/wealth.h"
#include "offices/office_changes.h"
#include "offices/office_table.h"
#include "portraits/layer_maps.h"
#include "portraits/sitting.h"

namespace portraits {
namespace {

using namespace Office;

/// A family of styles: the cell that chooses among them, and the number of the first.
struct Styles {
    // `chosen` adds the value of `cell` in the face record to `first`: a noble whose cell holds 2
    // wears headwear 13 + 2 = 15. The same cell also leads, through `FaceCell::hueOf`, to the hue
    // of the dye.
    int cell, first;
};

constexpr Styles consortHeadwear{FaceCell::officeHeadwear, 5}, consortOutfits{FaceCell::palaceOutfit, 5};
constexpr Styles nobleHeadwear{FaceCell::nobleHeadwear, 13}, nobleOutfits{FaceCell::nobleOutfit, 13};
// A cell may serve more than one family: officeHeadwear picks both the caps from 20 and the
// consorts' headwear from 5, palaceOutfit the caps from 26 and the consorts' outfits from 5, and
// ladyOutfit the helmets from 30 and the ladies' outfits from 40. A change to the range of a cell
// therefore touches every family that reads it.
constexpr Styles officeCaps{FaceCell::officeHeadwear, 20}, hanlinCaps{FaceCell::palaceOutfit, 26};
constexpr Styles helmets{FaceCell::ladyOutfit, 30};
constexpr Styles ladyHeadwear{FaceCell::ladyHeadwear, 40}, ladyOutfits{FaceCell::ladyOutfit, 40};
constexpr Styles wifeHeadwear{FaceCell::wifeHeadwear, 50}, wifeOutfits{FaceCell::wifeOutfit, 50};
constexpr Styles richHeadwear{FaceCell::richHeadwear, 60}, richOutfits{FaceCell::richOutfit, 60};
constexpr Styles plainOutfits{FaceCell::plainOutfit, 70}, servantOutfits{FaceCell::servantOutfit, 115};
constexpr Styles traderHeadwear{FaceCell::wandererHeadwear, 111}, traderOutfits{FaceCell::wandererOutfit, 111};
constexpr Styles youngRichOutfits{FaceCell::youngRichOutfit, 60}, youngPlainOutfits{FaceCell::youngPlainOutfit, 70};

/// The numbers of single costumes.
namespace Costume {
// Several of these names are also offices, and the offices are open here without a prefix. A bare
// `ruler` is the office, `Costume::ruler` the number of the clothes.
constexpr int royalPrincess = 2, ruler = 3, crownPrince = 9, prince = 10, clansman = 13;
constexpr int housePrince = 16, duke = 17, marquis = 18, earl = 19;
// The robes of the second to the fifth grade are 20 to 23, reached by adding to secondGrade, so
// these numbers must stay in a row.
constexpr int secondGrade = 20, sixthGrade = 24, lowestGrade = 25, firstGrade = 26, hanlinScholar = 27;
constexpr int commander = 30, general = 31, colonel = 32, soldier = 33, regent = 36;
constexpr int firstRealm = 81, secondRealm = 91, secondRealmQueen = 94;
constexpr int monk = 103, farForeigner = 110, eunuch = 120, captive = 121, outcast = 122;
} // namespace Costume

/// The offices that have their own costume; its number serves for both headwear and outfit (`tjobs` and `clots`,
/// pair by pair).
const std::map<int, int> officeCostumes = {
    {royalPrincess, 2},
    {empressDowager, 0},
    {dowagerConsort, 1},
    {ruler, 3},
    {empress, 3},
    {nobleConsort, 4},
    {royalConsort, 2},
    {crownPrince, 9},
    {crownPrincess, 9},
    {prince, 10},
    {princess, 10},
    {princeSpouse, 11},
    {princessSpouse, 11},
    {elderPrincess, 10},
    {elderPrincessSpouse, 11},
    {regent, 36},
    {palaceDoctor, 37},
    {courtAide, 37},
    {palaceMaid, 12},
    {doctor, 38},
    {eunuch, 120},
    {musician, 100},
    {singer, 101},
    {dancer, 102},
    {palaceGuard, 12},
    {courtPhysician, 38},
    {captive, 121},
    {farForeigner, 110},
    {firstRealmKing, 80},
    {firstRealmPrince, 81},
    {firstRealmPrincess, 81},
    {firstRealmHeir, 82},
    {firstRealmGeneral, 83},
    {firstRealmQueen, 84},
    {firstRealmHostage, 81},
    {firstRealmNoble, 81},
    {firstRealmOfficer, 83},
    {firstRealmRegent, 80},
    {firstRealmOldQueen, 84},
    {secondRealmKing, 90},
    {secondRealmPrince, 91},
    {secondRealmPrincess, 91},
    {secondRealmHeir, 92},
    {secondRealmGeneral, 93},
    {secondRealmQueen, 94},
    {secondRealmHostage, 91},
    {secondRealmNoble, 91},
    {secondRealmOfficer, 93},
    {secondRealmRegent, 90},
    {secondRealmOldQueen, 94},
};

/// The costumes of the heads and heirs of the titled houses, by rank.
const std::map<int, int> houseCostumes = {
    {housePrince, Costume::housePrince},
    {housePrinceHeir, Costume::housePrince},
    {duke, Costume::duke},
    {dukeHeir, Costume::duke},
    {marquis, Costume::marquis},
    {marquisHeir, Costume::marquis},
    {earl, Costume::earl},
    {earlHeir, Costume::earl},
};

/// The outfits of those whose highest title is one of a titled house.
const std::map<int, int> titleOutfits = {
    {housePrince, Costume::housePrince},
    {housePrinceSpouse, Costume::earl},
    {duke, Costume::duke},
    {marquis, Costume::marquis},
    {earl, Costume::earl},
};

// Both ends belong to the range.
bool holds(const Sitting& s, int first, int last) { return s.top >= first && s.top <= last; }

// The ending "_c" does more than name the sprite: `showPiece` dyes a layer only where its name
// ends so. Cloth, headwear and other layers that keep their own colours must not get that ending
// here.
const char* suffixOf(Layer layer) {
    switch (layer) {
    case Layer::cloth_c:
    case Layer::acch_c: return "_c";
    case Layer::acch_u: return "_u";
    case Layer::acch_u_c: return "_u_c";
    case Layer::acch_b: return "_b";
    case Layer::acch_b_c: return "_b_c";
    default: return "";
    }
}

/// Shows the layers of a piece, dyeing those that take a dye. False when the map lacks it.
bool showPiece(Sitting& s, const dns::LayerMap& map, const char* word, int num, Tint dye) {
    // A missing number changes no layer, so the caller can still put something else on. A number
    // that is found overwrites just the layers it lists and leaves the others as they were.
    const auto piece = map.find(num);
    if (piece == map.end()) return false;
    for (const Layer layer : piece->second) {
        // Number 14 on acch_u_c becomes "acch14_u_c" and takes the dye, while on acch_u it becomes
        // "acch14_u" and gets the plain tint.
        const std::string part = variant(word, num, suffixOf(layer));
        s.show(layer, part, part.ends_with("_c") ? dye : Tint{});
    }
    return true;
}

// Only the hue is personal for headwear; the other factors stay at the defaults of `Tint`.
Tint headwearDye(const Sitting& s, Styles styles) { return {s.cell(FaceCell::hueOf(styles.cell))}; }

// The hue belongs to the family's own cell, but saturation and value are one pair of cells for all
// outfits of a character.
Tint outfitDye(const Sitting& s, Styles styles) {
    return {s.cell(FaceCell::hueOf(styles.cell)), s.cell(FaceCell::outfitSaturation), s.cell(FaceCell::outfitValue)};
}

// The sum is not checked against any map. A number that the map lacks is dealt with later, by
// `showhairh` and `showcloth`.
int chosen(const Sitting& s, Styles styles) { return styles.first + s.cell(styles.cell); }

// Assigning the sprite alone keeps the tint already on the layer; `show` without a tint would
// reset it.
void replaceBackHair(Sitting& s, int style) { s.layers[Layer::bhair].sprite = s.spriteName(variant("bhair", style)); }

/// Puts on headwear; one that is not made for this sex leaves the head bare.
void showhairh(Sitting& s, int num, Tint dye = {}) {
    // This stands before any layer is touched, so every later call for headwear leaves the crown
    // from `dressAdult` in place while his outfit is still chosen as for others.
    if (!s.young && s.p.id == Cast::protector) return; // he keeps his own
    // Children share one map of headwear, adults have one for each sex. Leaving here also keeps
    // the back hair as it was when the piece is not shown.
    if (!showPiece(s, s.young ? dns::hair1h : s.male() ? dns::hair3h : dns::hair4h, "acch", num, dye)) return;
    // The style goes into the sprite's name as it stands, so -1 gives "bhair-1".
    if (num == Costume::captive && s.male()) replaceBackHair(s, -1);
    if (num == Costume::secondRealmQueen && !s.male()) replaceBackHair(s, 2);
}

/// Puts on an outfit; one that is not made for this sex gives way to plain clothes.
void showcloth(Sitting& s, int num, Tint dye = {}) {
    const dns::LayerMap& map =
        s.young ? (s.male() ? dns::cloth1h : dns::cloth2h) : (s.male() ? dns::cloth3h : dns::cloth4h);
    // The first attempt may fail without harm, since nothing has been drawn by then. The plain
    // outfit that follows takes the dye of its own family, not the one passed in, and only when
    // that is lacking too does the program fail.
    if (showPiece(s, map, "cloth", num, dye)) return;
    const Styles plain = s.young ? youngPlainOutfits : plainOutfits;
    if (!showPiece(s, map, "cloth", chosen(s, plain), outfitDye(s, plain))) fail("no such outfit", chosen(s, plain));
}

// These overloads turn a family into a number and its dye. A caller that passes a bare number
// instead gets the default tint.
void showhairh(Sitting& s, Styles styles) { showhairh(s, chosen(s, styles), headwearDye(s, styles)); }
void showcloth(Sitting& s, Styles styles) { showcloth(s, chosen(s, styles), outfitDye(s, styles)); }

/// Puts on headwear and an outfit, each a number or a family of styles.
void wear(Sitting& s, auto headwear, auto outfit) {
    // The overload is picked for each argument by its type, so the two can be mixed: `wear(s,
    // officeCaps, Costume::regent)` dyes a cap chosen by taste and leaves outfit 36 undyed.
    showhairh(s, headwear);
    showcloth(s, outfit);
}

void shaveHead(Sitting& s) { s.hide({Layer::fhair, Layer::fhair_b, Layer::fhair_b0, Layer::bhair, Layer::bhairb}); }

// The grade comes from `job()`, not from `top`, so the office that picks the branch in
// `dressAdult` need not be the one that sets the grade.
int robeGrade(const Sitting& s) { return dns::jobltocloth(dns::getjobl(s.p.job())); }

int armour(const Sitting& s) {
    const int grade = robeGrade(s);
    // Grades up to 3 share costume 30; grade 4 gets 31, grade 5 gets 32, and whatever lies above
    // gets 33.
    if (grade <= 3) return Costume::commander;
    return grade == 4 ? Costume::general : grade == 5 ? Costume::colonel : Costume::soldier;
}

int robeOfOffice(const Sitting& s) {
    const int grade = robeGrade(s);
    if (grade == 1) return Costume::firstGrade;
    // Grade 3 gives 20 + 3 - 2 = 21. Grade 1 stands apart because its robe, 26, is not in this
    // row, and a grade outside 1 to 7 ends with the lowest robe, 25.
    if (grade >= 2 && grade <= 5) return Costume::secondGrade + grade - 2;
    return grade == 6 || grade == 7 ? Costume::sixthGrade : Costume::lowestGrade;
}

bool isCivilOfficial(const Sitting& s) {
    // The ranges include militaryHonour itself, which therefore wears a robe; the armour branch in
    // `dressAdult` starts one above it.
    return holds(s, premier, lastCensor) || holds(s, highCourtHead, collator) || s.top == academyHead ||
           holds(s, householdHead, householdAide) || holds(s, governor, lastProvincial) ||
           holds(s, civilHonour, militaryHonour);
}

void dressHeadOfHouse(Sitting& s, int costume) {
    // The number is fixed by the house, but the hue still comes from the wearer's own noble cells.
    showhairh(s, costume, headwearDye(s, nobleHeadwear));
    showcloth(s, costume, outfitDye(s, nobleOutfits));
}

void dressMemberOfHouse(Sitting& s) {
    showhairh(s, nobleHeadwear);
    // Headwear is a matter of taste for every title here, while five titles fix the outfit. The
    // rest choose that by taste as well.
    if (!titleOutfits.contains(s.top)) return showcloth(s, nobleOutfits);
    showcloth(s, titleOutfits.at(s.top), outfitDye(s, nobleOutfits));
}

void dressMonk(Sitting& s) {
    if (s.p.id != Cast::protector) shaveHead(s);
    showcloth(s, Costume::monk);
}

void dressTrader(Sitting& s) {
    wear(s, traderHeadwear, traderOutfits);
    // Only cell value 0, headwear 111, needs the hair changed. The protector is left out because
    // `showhairh` gave him no hat.
    if (s.p.id == Cast::protector || s.cell(traderHeadwear.cell) != 0) return;
    replaceBackHair(s, 9); // the only hair that fits under the travelling hat
    s.hide({Layer::bhairb});
}

void dressByFamily(Sitting& s) {
    // The first test that holds decides, so a woman who passes both wife tests dresses from 40 up
    // and not from 50. Those who pass none get an outfit without headwear.
    if (!s.male() && dns::checkwifejob(s.p.id, 0)) return wear(s, ladyHeadwear, ladyOutfits);
    if (!s.male() && dns::checkwifejob(s.p.id, 1)) return wear(s, wifeHeadwear, wifeOutfits);
    if (dns::checkrich(s.p.id, 0)) return wear(s, richHeadwear, richOutfits);
    showcloth(s, plainOutfits);
}

/// The costume that a child's station prescribes, or -1.
int childCostume(const Sitting& s) {
    // The order settles conflicts: the job comes first, then most of the tests on the highest
    // title, with `pjob` read in between. A child whose job is crownPrince wears 9 whatever its
    // other titles say.
    if (s.p.job() == crownPrince) return Costume::crownPrince;
    if (s.p.job() == ruler) return Costume::ruler;
    if (s.p.job() == royalPrincess) return Costume::royalPrincess;
    if (s.top == clansman) return Costume::clansman;
    if (s.top == prince || s.top == princess || s.top == elderPrincess) return Costume::prince;
    if (houseCostumes.contains(s.p.pjob)) return houseCostumes.at(s.p.pjob);
    if (s.ordained()) return Costume::monk;
    if (s.top == outcast) return Costume::outcast;
    if (s.top == eunuch) return Costume::eunuch;
    if (s.p.pjob == farForeigner) return Costume::farForeigner;
    // The whole block of a hundred offices shares one costume for children, whereas adults are
    // told apart by `officeCostumes`.
    if (holds(s, firstRealmKing, firstRealmKing + 99)) return Costume::firstRealm;
    if (holds(s, secondRealmKing, secondRealmKing + 99)) return Costume::secondRealm;
    return -1;
}

} // namespace

void dressChild(Sitting& s) {
    if (const int costume = childCostume(s); costume != -1) {
        // The sprite goes straight onto the cloth layer, undyed and without a look at the map, so
        // the fallback to plain clothes does not apply. Only the ruler's costume brings headwear
        // with it.
        s.show(Layer::cloth, variant("cloth", costume));
        if (costume == Costume::ruler) showhairh(s, costume);
        if (costume == Costume::monk) shaveHead(s);
        return;
    }
    if (s.p.hjob >= 1) return showcloth(s, youngRichOutfits);
    // Children without a title and servants get plain clothes before wealth is asked about.
    if (s.top < 0 || s.top == servant) return showcloth(s, youngPlainOutfits);
    showcloth(s, dns::checkrich(s.p.id, 0) ? youngRichOutfits : youngPlainOutfits);
}

void dressAdult(Sitting& s) {
    if (s.p.id == Cast::protector) { // his crown comes with its own front hair
        s.hide({Layer::fhair, Layer::fhair_b0, Layer::fhair_b});
        // `showPiece` is called directly because `showhairh` turns him away. There is no return:
        // he goes on through the branches below for his outfit.
        showPiece(s, s.male() ? dns::hair3h : dns::hair4h, "acch", Costume::regent, {});
    }
    const int top = s.top;
    // The branches run from the special to the general, and the first match ends the search. The
    // range takes in everything from the first army's commander to 99 past the second's, and
    // lastDignity is taken here, which is why the later range of dignities stops one short of it.
    if (top == lastDignity || holds(s, firstArmyCommander, secondArmyCommander + 99))
        return wear(s, helmets, armour(s));
    // This must precede the lookup in `officeCostumes`, which also lists regent and would replace
    // the dyed cap of his taste with headwear 36.
    if (top == regent) return wear(s, officeCaps, Costume::regent);
    if (houseCostumes.contains(s.p.pjob)) return dressHeadOfHouse(s, houseCostumes.at(s.p.pjob));
    if (officeCostumes.contains(top)) return wear(s, officeCostumes.at(top), officeCostumes.at(top));
    if (top < 0) return showcloth(s, plainOutfits);
    // `chosen` yields plain numbers, so the style follows taste but neither piece is dyed, unlike
    // when the families themselves are passed.
    if (top == consort) return wear(s, chosen(s, consortHeadwear), chosen(s, consortOutfits));
    if (holds(s, firstDignity, lastDignity - 1)) return wear(s, officeCaps, Costume::firstGrade);
    // `hjob` of 1 or more wins over the branches below: such a civil official wears noble dress
    // and not a robe of office.
    if (top == clansman || top == clansmanSpouse || holds(s, commanderyPrincess, grandRoyalPrincess) || s.p.hjob >= 1) {
        return wear(s, nobleHeadwear, nobleOutfits);
    }
    if (holds(s, housePrince, earl + 99)) return dressMemberOfHouse(s);
    if (isCivilOfficial(s)) return wear(s, officeCaps, robeOfOffice(s));
    if (holds(s, leftGuardGeneral, lastGuardOfficer) || holds(s, militaryHonour + 1, lastHonour)) {
        return wear(s, helmets, armour(s));
    }
    if (holds(s, hanlinScholar, hanlinDanceMaster)) {
        // The offices from hanlinScholar on map one by one to costumes from 27, so the next office
        // wears 28. Putting a new office into the middle of that range would shift the costumes
        // after it.
        return wear(s, hanlinCaps, Costume::hanlinScholar + top - hanlinScholar);
    }
    if (top == firstRebelLeader || top == secondRebelLeader) return wear(s, richHeadwear, Costume::commander);
    if (top == firstRebel || top == secondRebel) return wear(s, richHeadwear, Costume::soldier);
    if (top == servant) return showcloth(s, servantOutfits);
    if (s.ordained()) return dressMonk(s);
    if (top == merchant) return dressTrader(s);
    dressByFamily(s);
}

} // namespace portraits
