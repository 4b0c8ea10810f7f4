/*
 * Turns a character's face record, age, sex and rank into a sprite name and tint for each layer,
 * without painting anything. The entry point settles on baby, child or adult, and one routine for
 * that age fills the layers of a shared sitting, which is then handed back. The order of the calls
 * does not decide what covers what, since the painter goes by the order of the layers. Layers that
 * no step fills stay hidden.
 */
#include "portraits/composition.h"

#include <algorithm>

#include "characters/face_parts.h"
#include "characters/status.h"
#include "portraits/atlas.h"
#include "portraits/sitting.h"

namespace portraits {
namespace {

constexpr int lastBabyAge = 3, lastYoungAge = 15, firstOldAge = 46;

// The child's feature that each adult one grows from, for boys (1) and girls (2).
constexpr std::array broatoy1{3, 0, 1, 0, 2, 1, 1, 2, 3, 1, 2};
// The position is the adult part and the value the child's: a girl whose brow cell holds 2 gets
// brow 3. The maps differ in length by sex, so a part that is valid for one sex can be out of
// range for the other.
constexpr std::array broatoy2{1, 1, 3, 1, 0, 2, 2, 1, 0, 1};
constexpr std::array eyeatoy1{3, 2, 2, 5, 1, 5, 0, 2, 4, 0, 2, 3, 1, 5, 3, 3, 4, 4, 5, 6, 1, 0, 3, 0};
constexpr std::array eyeatoy2{5, 3, 5, 1, 1, 0, 5, 3, 5, 4, 2, 2, 0, 1, 1, 5, 3};
constexpr std::array mouatoy1{0, 0, 1, 3, 0, 2, 3, 2, 1, 0, 0, 3, 1, 3, 1, 0, 1, 3, 0, 0, 3, 0, 1, 0, 0};
constexpr std::array mouatoy2{3, 1, 2, 0, 2, 3, 3, 1, 3, 3, 3, 0, 0, 3, 3, 3, 0};

/// What the map of the sitter's sex makes of a feature.
int mapped(const Sitting& s, int cell, std::span<const int> forMales, std::span<const int> forFemales) {
    // The sex picks the map, and the range is checked against that map before it is indexed, so a
    // bad face record fails here and not by reading past the array.
    const std::span<const int> map = s.male() ? forMales : forFemales;
    const int part = s.cell(cell);
    if (part < 0 || part >= std::ssize(map)) fail("no such face part", part);
    return map[part];
}

// Hue, saturation and value must stay in three neighbouring cells in this order, because only the
// hue's cell is named.
Tint tintFrom(const Sitting& s, int hueCell) { return {s.cell(hueCell), s.cell(hueCell + 1), s.cell(hueCell + 2)}; }
Tint skin(const Sitting& s) { return tintFrom(s, FaceCell::skinHue); }
Tint iris(const Sitting& s) { return tintFrom(s, FaceCell::eyeHue); }
Tint hair(const Sitting& s) { return tintFrom(s, FaceCell::hairHue); }

// Asking for a part loads its atlas if need be, but does not unpack the sprite.
bool exists(const Sitting& s, const std::string& part) {
    const std::string name = s.spriteName(part);
    return atlasOf(name).has(name);
}

/// A hair style, or the first one when the atlas lacks it.
std::string styleOrFirst(const Sitting& s, const char* word, int style) {
    // Style 0 is taken on trust and not looked up.
    return variant(word, exists(s, variant(word, style)) ? style : 0);
}

bool among(int value, std::initializer_list<int> values) { return std::ranges::count(values, value) > 0; }

// Children pass body 0, while adults pass the body from their face record. The ear shares the
// skin's tint so that the two match.
void showHead(Sitting& s, int body) {
    s.show(Layer::body, variant("body", body), skin(s));
    s.show(Layer::ear, variant("ear", s.cell(FaceCell::ear)), skin(s));
    if (s.p.has(Tag::scarred)) s.show(Layer::accf, s.ordained() ? "accf1" : "accf0");
}

void showBaby(Sitting& s) {
    s.show(Layer::body, "babybody", skin(s));
    s.show(Layer::fhair, "babyhair", hair(s));
    s.show(Layer::cloth, "babycloth");
    s.show(Layer::ear, variant("babyear", s.cell(FaceCell::ear)), skin(s));
    s.show(Layer::acch_b, "babyacch_b");
}

void showChild(Sitting& s) {
    showHead(s, 0);
    s.show(Layer::brow, variant("brow", mapped(s, FaceCell::brow, broatoy1, broatoy2)));
    s.show(Layer::mou, variant("mou", mapped(s, FaceCell::mouth, mouatoy1, mouatoy2)), skin(s));
    // One mapped number serves both the eye and its iris, which keeps the two sprites a pair.
    const int eye = mapped(s, FaceCell::eye, eyeatoy1, eyeatoy2);
    s.show(Layer::eye, variant("eye", eye));
    s.show(Layer::eyeb, variant("eyeb", eye), iris(s));
    s.show(Layer::fhair, variant("fhair", s.cell(FaceCell::youngFrontHair)), hair(s));
    s.show(Layer::bhair, variant("bhair", s.cell(FaceCell::youngBackHair)), hair(s));
    dressChild(s);
}

void showAdultHair(Sitting& s) {
    const int back = s.cell(FaceCell::backHair), front = s.cell(FaceCell::frontHair);
    if (s.top == Office::secondRealmQueen) {
        s.show(Layer::bhair, "bhair-1", hair(s));
    } else {
        s.show(Layer::bhair, styleOrFirst(s, "bhair", back), hair(s));
        // These men's styles need a second sprite in front of the outfit, because the back hair
        // itself lies behind the body. It takes the same tint so that the two read as one.
        if (s.male() && among(back, {3, 4, 5, 11, 13})) s.show(Layer::bhairb, variant("bhair", back, "_b"), hair(s));
    }
    // Only the layer changes for these styles; the sprite is still looked up under "fhair".
    const bool beneath = s.male() ? front == 13 : among(front, {16, 17, 22});
    s.show(beneath ? Layer::fhair_b : Layer::fhair, styleOrFirst(s, "fhair", front), hair(s));
    // Unlike the styles above, locks have no fallback: a front style without them leaves the layer
    // hidden.
    if (const std::string locks = variant("fhair_b", front); exists(s, locks)) s.show(Layer::fhair_b0, locks, hair(s));
}

void showAdult(Sitting& s) {
    showHead(s, s.cell(FaceCell::body));
    // The marks of age begin at 46 and follow the shape of the sitter's own eyes and mouth. The
    // regent never gets them, whatever his age.
    if (s.p.job() != Office::regent && s.p.age() >= firstOldAge) {
        s.show(Layer::oe, variant("olde", mapped(s, FaceCell::eye, dns::olde3, dns::olde4)));
        s.show(Layer::om, variant("oldm", mapped(s, FaceCell::mouth, dns::oldm3, dns::oldm4)));
    }
    s.show(Layer::brow, variant("brow", s.cell(FaceCell::brow)));
    s.show(Layer::mou, variant("mou", s.cell(FaceCell::mouth)), skin(s));
    const bool painted = s.top == Office::royalPrincess || s.top == Office::empressDowager;
    // The painted eye replaces only the eye sprite; the irises below come from the same cell as
    // for anyone else.
    s.show(Layer::eye, variant(painted ? "eyee" : "eye", s.cell(FaceCell::eye)));
    s.show(Layer::eyeb, variant("eyeb", s.cell(FaceCell::eye)), iris(s));
    showAdultHair(s);
    dressAdult(s);
}

} // namespace

// By age, 3 is still a baby, 4 to 15 a child and 16 an adult, unless a flag keeps the character
// youthful. Asking for the young form shows even a baby as a child, and asking for the adult form
// overrides both age and flag.
Composition showface(person& p, Form isy) {
    const bool baby = isy == Form::byAge && p.age() <= lastBabyAge;
    const bool young =
        isy != Form::adult && (p.age() <= lastYoungAge || isy == Form::young || p.has(Flag::staysYouthful));
    Sitting s{p, tjob(p), young};
    s.layers[Layer::ico].sprite = variant("faceico", p.sex());
    if (baby) {
        showBaby(s);
    } else if (young) {
        showChild(s);
    } else {
        showAdult(s);
    }
    // The layers are a member of a local, which a plain return would copy.
    return std::move(s.layers);
}

} // namespace portraits
