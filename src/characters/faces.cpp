// The faces of new characters: drawn at random, or put together from the parents'.
#include "base/random.h"
#include "characters/creation.h"
#include "characters/face_parts.h"
#include "characters/kin.h"
#include "characters/status.h"
#include "state/persons.h"
#include "state/vocabulary.h"

using namespace FaceCell;

namespace {

// Cells 8 to 16, both included, make 9: hue, saturation and value for skin, eyes and hair, the
// same length as each foreign colour table.
constexpr int colourCells = hairValue - skinHue + 1;

// The tables give the highest variant, not a count, and drawInt() excludes its upper bound; hence
// the + 1. A highest of 4 yields 0 to 4.
int drawVariant(int highest) { return drawInt(0, highest + 1); }

int drawHue() { return drawInt(0, 360); }

/// Draws a saturation and the value that follows it.
void drawShade(Ints& face, int saturationCell) {
    face[saturationCell] = drawInt(20, 120);
    // Relies on each value cell coming directly after its saturation cell, as it does for eyes,
    // hair and outfits.
    face[saturationCell + 1] = drawInt(20, 160);
}

/// The colours of a foreign people; empty for the empire's own.
IntSpan coloursOf(int nation) {
    switch (nation) {
    case Nation::firstRealm: return dns::foriface0;
    case Nation::secondRealm: return dns::foriface1;
    case Nation::farRealm: return dns::foriface2;
    // An empty span makes paint() copy nothing, and it tells the callers to take colours from
    // elsewhere.
    default: return {};
    }
}

void paint(Ints& face, IntSpan colours) { std::copy(colours.begin(), colours.end(), face.begin() + skinHue); }

void drawColours(Ints& face) {
    face[skinHue] = 0;
    face[skinSaturation] = drawInt(34, 130);
    // One in five gets a darker skin, 63 to 89 instead of 90 to 109.
    face[skinValue] = chance(0.2F) ? drawInt(63, 90) : drawInt(90, 110);
    for (const int hue : {eyeHue, hairHue}) {
        face[hue] = drawHue();
        drawShade(face, hue + 1);
    }
}

} // namespace

namespace dns {

void creatface(int id, int sex, int nation) {
    Ints& face = who(id).face;
    // Sex code 3 gives 2 and 0, code 4 gives 3 and 1. The base part tables list boy, girl, man,
    // woman, while the style tables have only two entries and always take the young index.
    const int grown = sex - 1, young = sex - 3;
    face[FaceCell::id] = id;
    face[FaceCell::sex] = sex;
    face[body] = drawVariant(at(c_bodyn, grown));
    face[ear] = nation == Nation::farRealm ? 1 : 0;
    face[brow] = drawVariant(at(c_brown, grown));
    face[eye] = drawVariant(at(c_eyen, grown));
    face[mouth] = drawVariant(at(c_moun, grown));
    face[backHair] = drawVariant(at(c_bhairn, grown));
    face[frontHair] = drawVariant(at(c_fhairn, grown));
    if (coloursOf(nation).empty()) drawColours(face);
    paint(face, coloursOf(nation));
    for (const StyleCount& style : styleCounts) {
        face[style.cell] = drawVariant(at(style.highest, young));
        face[hueOf(style.cell)] = drawHue();
    }
    face[youngFrontHair] = drawVariant(at(c_fhairn, young));
    face[youngBackHair] = drawVariant(at(c_bhairn, young));
    drawShade(face, outfitSaturation);
}

void creatsonface(int pid) {
    person& child = who(pid);
    const person &father = who(getfa(child)), &mother = who(getmo(child));
    Ints& face = child.face;
    face[ear] = father.face[ear] == mother.face[ear] || chance(0.5F) ? father.face[ear] : mother.face[ear];

    const bool afterFather = child.sex() == father.sex();
    // This feature keeps what the face already holds instead of following the parent. Mouth is
    // listed twice, so it is chosen two times in five, the others once in five each.
    const int ownFeature = pick(std::array{body, mouth, brow, eye, mouth});
    for (const int feature : {body, brow, eye, mouth}) {
        if (feature != ownFeature) face[feature] = (afterFather ? father : mother).face[feature];
    }
    const IntSpan foreign = father.sex() == Sex::male ? coloursOf(getfori(father)) : IntSpan();
    // Features follow the parent of the child's own sex, so colours come from the other one,
    // unless a male father's foreign origin supplies them.
    paint(face,
          foreign.empty() ? IntSpan((afterFather ? mother : father).face).subspan(skinHue, colourCells) : foreign);
    if (child.has(Tag::beautiful)) beauty(pid);
    if (child.has(Tag::plain)) ugly(pid);

    // Someone born again looks as before, in the new parents' colours.
    if (const person* past = persons_past.find(pid)) {
        // Starts after cell 0, which must keep this character's own id.
        for (int cell = body; cell < FaceCell::count; ++cell) {
            if (!inRange(cell, skinHue, hairValue)) face[cell] = past->face[cell];
        }
    }
}

void beauty(int id) {
    Ints& face = who(id).face;
    const Looks fine = beautifulLooks(who(id).sex()), plain = plainLooks(who(id).sex());
    if (contains(plain.brow, face[brow])) face[brow] = pick(fine.brow);
    if (contains(plain.body, face[body])) face[body] = pick(fine.body);
    // Eyes are treated more strictly than the rest: they change unless already beautiful, while
    // other features change only when plain. A woman's eye 5 is neither and is replaced, but her
    // brow 1 stays.
    if (!contains(fine.eye, face[eye])) face[eye] = pick(fine.eye);
    if (contains(plain.mouth, face[mouth])) face[mouth] = pick(fine.mouth);
}

void ugly(int id) {
    Ints& face = who(id).face;
    const Looks plain = plainLooks(who(id).sex());
    if (chance(0.5F)) {
        face[eye] = pick(plain.eye);
    } else {
        face[mouth] = pick(plain.mouth);
    }
}

void savenewface(int id) { saveface.add(id); }

} // namespace dns
