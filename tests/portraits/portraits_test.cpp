/*
 * Composes portraits with `showface` and compares the names of the sprites on chosen layers, then
 * checks the colouring and the painting on real pixels. A composition is a set of parts, each with
 * a sprite name and a tint; `paint` turns it into RGBA bytes, and `atlasOf` leads from a name to
 * the atlas that holds it. A broad sweep over sex, age and office looks for names that no atlas
 * has. The tests after it fix single rules of form, costume, hair and dye. The last test writes an
 * atlas out and reads it back.
 */
#include <map>
#include <set>

#include "characters/face_parts.h"
#include "offices/office_table.h"
#include "portraits/painter.h"
#include "state/vocabulary.h"
#include "support/world_fixture.h"

namespace portraits {
namespace {

using Portraits = WorldFixture;
using testing::IsEmpty;

/// The sprites on some layers, back to front and without their atlas.
std::string spritesOn(const Composition& look, std::initializer_list<Layer> layers) {
    std::string names;
    for (const Layer layer : layers) {
        // The first three characters name the atlas, so "c2_body0" becomes "body0". Layers without
        // a sprite leave no gap in the result.
        if (!look[layer].sprite.empty()) names += (names.empty() ? "" : " ") + look[layer].sprite.substr(3);
    }
    return names;
}

std::string costumeOf(person& p) {
    using enum Layer;
    return spritesOn(showface(p), {acch_b, acch_b_c, cloth, cloth_c, acch_u, acch_u_c, acch, acch_c});
}

/// Sets every part and style to its variant of this number, or its last one.
void chooseVariant(person& p, int number) {
    // In the tables of variants the entry for the grown form lies two places after the one for the
    // young form of the same sex.
    const int grown = p.sex() - 1, young = p.sex() - 3;
    // Capping the number lets one loop serve tables of different lengths: the shorter ones repeat
    // their last variant.
    const auto set = [&](int cell, int highest) { p.face[cell] = std::min(number, highest); };
    set(FaceCell::body, dns::c_bodyn[grown]);
    set(FaceCell::ear, 1);
    set(FaceCell::brow, dns::c_brown[grown]);
    set(FaceCell::eye, dns::c_eyen[grown]);
    set(FaceCell::mouth, dns::c_moun[grown]);
    set(FaceCell::backHair, dns::c_bhairn[grown]);
    set(FaceCell::frontHair, dns::c_fhairn[grown]);
    set(FaceCell::youngBackHair, dns::c_bhairn[young]);
    set(FaceCell::youngFrontHair, dns::c_fhairn[young]);
    for (const auto& style : dns::styleCounts) set(style.cell, dns::highestStyle(style.cell, p.sex()));
}

TEST_F(Portraits, EverySexAgeAndOfficeIsClothedAndFindsItsSprites) {
    std::set<std::string> named;
    const auto sit = [&](person& p) {
        for (int number = 0; number <= dns::c_moun[2]; ++number) {
            chooseVariant(p, number);
            const Composition look = showface(p);
            // A failed ASSERT leaves just this lambda, and the sweep goes on with the next sitter.
            ASSERT_NE(spritesOn(look, {Layer::cloth, Layer::cloth_c}), "") << p.job() << ' ' << p.pjob;
            for (const Part& part : look.parts) named.insert(part.sprite);
        }
    };
    for (const int sex : {Sex::male, Sex::female}) {
        // One age for each form: a baby, a child, and an adult old enough for the marks of age.
        for (const int age : {2, 10, 50}) {
            person& p = add({.age = age, .sex = sex});
            p.mark(Tag::scarred);
            for (int code = Office::outcast; code <= Office::earlWidow; ++code) {
                // Codes that have no row in the office table are skipped.
                if (!dns::findJobstate(dns::rejobstate(code))) continue;
                p.setJob(code);
                // The same person sits for all the codes, so `pjob` must go back to 0 for a code
                // that is no title, or the last title would dress the offices after it.
                p.pjob = code >= Office::firstRealmKing && dns::findJobstate(code) ? code : 0;
                sit(p);
            }
        }
    }
    for (const int job : {Office::firstGovernor, Office::countyClerk + 100}) {
        person& wife = add({.sex = Sex::female, .job = job});
        wife.pjob = Office::grandPrincess; // outranks her office, and has no costume of its own
        wed(wife, add());
        sit(wife);
    }
    sit(add({.id = Cast::protector, .job = Office::regent}));

    // Layers with nothing on them add an empty name, which belongs to no atlas.
    named.erase("");
    // These names show that the sweep got as far as particular babies, titles and offices. The
    // check comes before the next step, which removes every name that is found.
    for (const char* reached : {"c1_babyhair", "c2_cloth103", "c3_acch36_b", "c4_acch40_b_c", "c4_cloth54_c"}) {
        EXPECT_TRUE(named.contains(reached)) << reached;
    }
    // What survives is the list of sprites that are asked for but not drawn, so a failure prints
    // their names.
    std::erase_if(named, [](const std::string& name) { return atlasOf(name).find(name) != nullptr; });
    EXPECT_THAT(named, IsEmpty());
}

TEST_F(Portraits, TheFormFollowsTheAgeUnlessOneIsAskedFor) {
    const auto body = [](int age, Form form, bool youthful = false) {
        person& p = add({.age = age, .sex = Sex::female});
        p.mark(Flag::staysYouthful, youthful);
        return showface(p, form)[Layer::body].sprite;
    };
    // The form changes at 4 and at 16, and each limit is tried from both sides. The mark of
    // staying youthful keeps the child's form at 16, and a form that is asked for overrides the
    // age of 2.
    EXPECT_EQ(body(3, Form::byAge), "c2_babybody");
    EXPECT_EQ(body(4, Form::byAge), "c2_body0");
    EXPECT_EQ(body(15, Form::byAge), "c2_body0");
    EXPECT_EQ(body(16, Form::byAge), "c4_body0");
    EXPECT_EQ(body(16, Form::byAge, /*youthful=*/true), "c2_body0");
    EXPECT_EQ(body(2, Form::young), "c2_body0");
    EXPECT_EQ(body(2, Form::adult), "c4_body0");

    EXPECT_EQ(showface(add({.age = 45}))[Layer::oe].sprite, "");
    // The marks of age begin at 46, but the regent of 60 below has none on this layer.
    EXPECT_EQ(spritesOn(showface(add({.age = 46})), {Layer::om, Layer::oe}), "oldm24 olde0");
    EXPECT_EQ(showface(add({.age = 60, .job = Office::regent}))[Layer::oe].sprite, "");
}

TEST_F(Portraits, CostumesTellTheStation) {
    const struct {
        PersonSketch sitter;
        const char* costume;
    } cases[] = {
        {{.age = 9, .job = Office::ruler}, "acch3_b cloth3 acch3_u"},
        {{.age = 9, .job = Office::servant}, "cloth70_c"},
        {{.job = Office::firstArmyCommander}, "acch30_b_c cloth30 acch30_c"},
        {{.job = Office::hanlinZitherMaster}, "cloth28 acch26 acch26_c"},
        {{.job = Office::countyClerk + 100}, "cloth25 acch20_c"},
        {{.sex = Sex::female, .job = Office::consort}, "cloth5 acch5"},
        {{.sex = Sex::female, .job = Office::monk}, "cloth103"},
        // Nothing is made for a woman in these posts, or for a man in the last.
        {{.sex = Sex::female, .job = Office::premier}, "cloth70_c"},
        {{.sex = Sex::female, .job = Office::firstArmyCommander}, "cloth70_c"},
        {{.job = Office::secondRealmQueen}, "cloth70_c"},
    };
    for (const auto& [sitter, costume] : cases) EXPECT_EQ(costumeOf(add(sitter)), costume) << sitter.job;

    person& protector = add({.id = Cast::protector});
    protector.pjob = Office::earl;
    EXPECT_EQ(costumeOf(protector), "acch36_b cloth19 acch36");
}

TEST_F(Portraits, SomeStationsChangeTheHair) {
    const auto hair = [](PersonSketch sitter, int back) {
        person& p = add(sitter);
        p.face[FaceCell::backHair] = back;
        return spritesOn(showface(p), {Layer::bhair, Layer::bhairb, Layer::fhair});
    };
    EXPECT_EQ(hair({}, 4), "bhair4 bhair4_b fhair0");
    // A number beyond the last variant falls back to 0, not to the highest one.
    EXPECT_EQ(hair({}, 99), "bhair0 fhair0");
    EXPECT_EQ(hair({.job = Office::monk}, 4), "");
    // Here the station decides: the merchant gets 9 whatever his own face says, and the queen
    // below gets 2.
    EXPECT_EQ(hair({.job = Office::merchant}, 4), "bhair9 fhair0");
    // The -1 is part of the sprite's name and not a sign that hair is lacking.
    EXPECT_EQ(hair({.job = Office::captive}, 1), "bhair-1 fhair0");
    EXPECT_EQ(hair({.sex = Sex::female, .job = Office::secondRealmQueen}, 4), "bhair2 fhair0");
}

TEST_F(Portraits, ATitleIsDyedFromItsHoldersOwnFace) {
    person& duchess = add({.sex = Sex::female});
    duchess.pjob = Office::duke;
    duchess.face[FaceCell::hueOf(FaceCell::nobleOutfit)] = 200;
    duchess.face[FaceCell::hueOf(FaceCell::nobleHeadwear)] = 40;
    duchess.face[FaceCell::outfitSaturation] = 70;
    duchess.face[FaceCell::outfitValue] = 120;
    const Composition look = showface(duchess);
    // The outfit takes hue, saturation and value from the face. The headwear below takes its hue
    // alone, and the undyed cloth layer has no tint.
    EXPECT_EQ(look[Layer::cloth_c].tint, (Tint{200, 70, 120}));
    EXPECT_EQ(look[Layer::acch_c].tint, Tint{40});
    EXPECT_EQ(look[Layer::cloth].tint, Tint{});
}

TEST(Tints, TurnTheHueAndScaleTheRest) {
    EXPECT_EQ(tinted({200, 120, 40}, {}), (Rgb{200, 120, 40}));
    // The hue of this colour is 30 degrees. Turned by 120 it is 150, where green leads with 200,
    // red has the lowest value, 40, and blue lies halfway at 120.
    EXPECT_EQ(tinted({200, 120, 40}, {120}), (Rgb{40, 200, 120}));
    EXPECT_EQ(tinted({200, 120, 40}, {-120}), (Rgb{120, 40, 200}));
    // Saturation falls from 0.5 to 0.25 and the brightest channel from 200 to 100, so the other
    // two become 100 × 0.75 = 75.
    EXPECT_EQ(tinted({200, 100, 100}, {0, 50, 50}), (Rgb{100, 75, 75}));
    // Both results pass their limits: saturation 0.75 doubles but stops at 1, and 200 × 3 stops at
    // 255.
    EXPECT_EQ(tinted({200, 50, 50}, {0, 200, 300}), (Rgb{255, 0, 0}));
    // Grey has no saturation to scale and stays grey. The value of 900 % counts as 300 %, so 50
    // becomes 150.
    EXPECT_EQ(tinted({50, 50, 50}, {90, 200, 900}), (Rgb{150, 150, 150}));
}

/// The colour that covers most of a sprite.
Rgb mainColourOf(std::string_view name) {
    const Sprite* sprite = atlasOf(name).find(name);
    std::map<Rgb, int> counts;
    for (std::size_t at = 0; sprite && at + 4 <= sprite->rgba.size(); at += 4) {
        // The bytes are stored as characters, which may be signed; read as such, a channel above
        // 127 could come out negative.
        const auto* pixel = reinterpret_cast<const std::uint8_t*>(sprite->rgba.data() + at);
        // Counting fully opaque pixels alone keeps soft edges and the empty surround out of the
        // vote.
        if (pixel[3] == 255) ++counts[Rgb{pixel[0], pixel[1], pixel[2]}];
    }
    if (counts.empty()) return {};
    return std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first;
}

/// The hue in degrees and the saturation from 0 to 1.
std::pair<float, float> hueAndSaturation(Rgb colour) {
    const auto [red, green, blue] = colour;
    const float high = std::max({red, green, blue}), range = high - std::min({red, green, blue});
    // A grey has no hue, and going on would divide by zero.
    if (range == 0) return {0, 0};
    const float sixths = high == red     ? (green - blue) / range
                         : high == green ? 2 + (blue - red) / range
                                         : 4 + (red - green) / range;
    // Adding 360 before the remainder keeps the hue from being negative when red leads and blue
    // exceeds green. For 200, 120, 40 the sixths are 80 / 160 = 0.5, which gives 30 degrees and a
    // saturation of 0.8.
    return {std::fmod(sixths * 60 + 360, 360.0F), range / high};
}

// New faces are given 34 % to 129 % of the painted skin's saturation and 63 % to 109 % of its brightness. Anywhere in
// that range the skin has to stay a warm colour: neither the grey of a corpse nor the orange of a pumpkin.
TEST(Painter, EverySkinThatFacesAreGivenStaysWarm) {
    for (const char* body : {"c1_babybody", "c1_body0", "c2_body0", "c3_body0", "c4_body0"}) {
        const Rgb painted = mainColourOf(body);
        // The four tints are the corners of the range, with the hue left unturned.
        for (const Tint tint : {Tint{0, 34, 63}, Tint{0, 34, 109}, Tint{0, 129, 63}, Tint{0, 129, 109}}) {
            const auto [hue, saturation] = hueAndSaturation(tinted(painted, tint));
            const std::string what = std::string(body) + " at " + std::to_string(tint.saturation) + " % and " +
                                     std::to_string(tint.value) + " %";
            EXPECT_TRUE(hue >= 15 && hue <= 35) << what << ": hue " << hue;
            EXPECT_TRUE(saturation >= 0.12F && saturation <= 0.55F) << what << ": saturation " << saturation;
        }
    }
}

TEST(Painter, TintsEachLayerAndLaysTheLaterOnesOnTop) {
    const auto pixel = [](const Composition& look, int x, int y) {
        const std::vector<std::uint8_t> picture = paint(look);
        // The picture is stored row by row with four bytes to a pixel; `at` throws if the pixel
        // starts outside it.
        const std::uint8_t* found = &picture.at((y * side + x) * 4);
        return std::pair{Rgb{found[0], found[1], found[2]}, int{found[3]}};
    };
    Composition look;
    look[Layer::body] = {"c3_body0"};
    // A name that no atlas has must be passed over without spoiling the layers that do exist.
    look[Layer::brow] = {"c3_nothing"};
    const Rgb scalp = pixel(look, 96, 56).first;
    EXPECT_EQ(pixel(look, 0, 100).second, 0);

    look[Layer::body].tint = {0, 120, 70};
    EXPECT_EQ(pixel(look, 96, 56), std::pair(tinted(scalp, {0, 120, 70}), 255));
    look[Layer::fhair] = {"c3_fhair0"};
    // The fringe covers the same spot of the scalp, and its dark colour shows that the later layer
    // lies on top.
    EXPECT_LT(pixel(look, 96, 56).first[0], 110);
}

TEST(Atlases, RefuseATruncatedFile) {
    Atlas atlas;
    atlas.add("dot", {3, 4, 1, 1, "rgba"});
    const std::string file = atlas.bytes();
    // The whole file must be readable first; otherwise the refusal below would prove nothing about
    // the missing byte.
    EXPECT_EQ(Atlas(file).find("dot")->rgba, "rgba");
    EXPECT_THROW(Atlas(file.substr(0, file.size() - 1)), Failure);
}

} // namespace
} // namespace portraits
