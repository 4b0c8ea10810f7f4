// The face record: what each of its 55 cells holds, how many variants each part has, which of them count as beautiful
// or plain, and how they age. A count is the highest variant number, so variants run from 0 to the count inclusive.
#pragma once

#include <array>
#include <span>

/// The cells of `person::face`. Every style cell is followed by its hue.
namespace FaceCell {
inline constexpr int id = 0, body = 1, ear = 2, brow = 3, eye = 4, mouth = 5, backHair = 6, frontHair = 7;
inline constexpr int skinHue = 8, skinSaturation = 9, skinValue = 10;
inline constexpr int eyeHue = 11, eyeSaturation = 12, eyeValue = 13;
inline constexpr int hairHue = 14, hairSaturation = 15, hairValue = 16;
inline constexpr int nobleOutfit = 17, nobleHeadwear = 19;
inline constexpr int palaceOutfit = 21; ///< also a Hanlin scholar's cap
inline constexpr int officeHeadwear = 23; ///< also a junior consort's
inline constexpr int ladyOutfit = 25; ///< a high official's wife; also a soldier's helmet
inline constexpr int charm = 27, sex = 28;
inline constexpr int ladyHeadwear = 29;
inline constexpr int wifeOutfit = 31, wifeHeadwear = 33; ///< a lesser official's wife
inline constexpr int richOutfit = 35, richHeadwear = 37, plainOutfit = 39;
inline constexpr int wandererOutfit = 41, wandererHeadwear = 43, servantOutfit = 45;
inline constexpr int youngFrontHair = 47, youngBackHair = 48, youngRichOutfit = 49, youngPlainOutfit = 51;
inline constexpr int outfitSaturation = 53, outfitValue = 54;
inline constexpr int count = 55;

/// The cell that holds the hue of a style cell.
constexpr int hueOf(int styleCell) { return styleCell + 1; }
} // namespace FaceCell

namespace dns {

/// Variants of the base parts for a boy, a girl, a man and a woman: index `sex - 3` when young, `sex - 1` when grown.
inline constexpr std::array c_bodyn{1, 1, 9, 4};
/// How many brow variants there are for a boy, a girl, a man and a woman.
inline constexpr std::array c_brown{3, 3, 10, 9};
/// How many eye variants there are for a boy, a girl, a man and a woman.
inline constexpr std::array c_eyen{6, 5, 23, 16};
/// How many mouth variants there are for a boy, a girl, a man and a woman.
inline constexpr std::array c_moun{3, 3, 24, 16};
/// How many back-hair variants there are for a boy, a girl, a man and a woman.
inline constexpr std::array c_bhairn{7, 7, 16, 17};
/// How many front-hair variants there are for a boy, a girl, a man and a woman.
inline constexpr std::array c_fhairn{7, 7, 19, 23};

/// The variants of one style cell, indexed by `sex - 3`.
struct StyleCount {
    int cell;
    std::array<int, 2> highest;
};

/// Every style cell, in the order of the record. The highest variants of cell 17 are `c_17n`, and so on up to `c_51n`.
inline constexpr StyleCount styleCounts[] = {
    {FaceCell::nobleOutfit, {2, 5}},      {FaceCell::nobleHeadwear, {6, 6}}, {FaceCell::palaceOutfit, {2, 3}},
    {FaceCell::officeHeadwear, {6, 3}},   {FaceCell::ladyOutfit, {3, 4}},    {FaceCell::ladyHeadwear, {4, 4}},
    {FaceCell::wifeOutfit, {4, 4}},       {FaceCell::wifeHeadwear, {4, 4}},  {FaceCell::richOutfit, {8, 4}},
    {FaceCell::richHeadwear, {6, 4}},     {FaceCell::plainOutfit, {4, 4}},   {FaceCell::wandererOutfit, {2, 2}},
    {FaceCell::wandererHeadwear, {2, 2}}, {FaceCell::servantOutfit, {2, 2}}, {FaceCell::youngRichOutfit, {4, 4}},
    {FaceCell::youngPlainOutfit, {4, 4}},
};

/// The highest variant of a style cell for a sex code; 0 for a cell that holds no style.
constexpr int highestStyle(int cell, int sex) {
    for (const StyleCount& style : styleCounts) {
        if (style.cell == cell) return style.highest[sex == 3 ? 0 : 1];
    }
    return 0;
}

/// The body variants that count as beautiful for men.
inline constexpr std::array beautybody3{0, 6, 7, 8, 9};
/// The body variants that count as beautiful for women.
inline constexpr std::array beautybody4{0, 1, 2, 3};
/// The eye variants that count as beautiful for men.
inline constexpr std::array beautyeye3{5, 6, 12, 17, 19, 20, 21, 23};
/// The eye variants that count as beautiful for women.
inline constexpr std::array beautyeye4{1, 2, 3, 13, 14, 15, 16};
/// The brow variants that count as beautiful for men.
inline constexpr std::array beautybrow3{3, 4, 5, 7, 10};
/// The brow variants that count as beautiful for women.
inline constexpr std::array beautybrow4{0, 4, 5};
/// The mouth variants that count as beautiful for men.
inline constexpr std::array beautymou3{4, 6, 11, 12, 13, 14, 15, 18, 21, 22};
/// The mouth variants that count as beautiful for women.
inline constexpr std::array beautymou4{3, 11, 12, 16};
/// The body variants that count as plain for men.
inline constexpr std::array uglybody3{1, 2, 3, 5};
/// The body variants that count as plain for women.
inline constexpr std::array uglybody4{4};
/// The eye variants that count as plain for men.
inline constexpr std::array uglyeye3{0, 1, 7, 10};
/// The eye variants that count as plain for women.
inline constexpr std::array uglyeye4{4, 7, 9, 10, 11};
/// The brow variants that count as plain for men.
inline constexpr std::array uglybrow3{0, 2, 4, 8, 9, 10};
/// The brow variants that count as plain for women.
inline constexpr std::array uglybrow4{2, 6, 9};
/// The mouth variants that count as plain for men.
inline constexpr std::array uglymou3{0, 1, 2, 3, 7, 19};
/// The mouth variants that count as plain for women.
inline constexpr std::array uglymou4{0, 4, 13};

/// The variants of the four features that give a face one kind of looks.
struct Looks {
    std::span<const int> body, eye, brow, mouth;
};

/// The beautiful variants for a sex code.
constexpr Looks beautifulLooks(int sex) {
    return sex == 3 ? Looks{beautybody3, beautyeye3, beautybrow3, beautymou3}
                    : Looks{beautybody4, beautyeye4, beautybrow4, beautymou4};
}

/// The plain variants for a sex code.
constexpr Looks plainLooks(int sex) {
    return sex == 3 ? Looks{uglybody3, uglyeye3, uglybrow3, uglymou3} : Looks{uglybody4, uglyeye4, uglybrow4, uglymou4};
}

/// The sprite that each of a man's eye variants takes in old age.
inline constexpr std::array olde3{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 2, 2, 2, 2, 2, 2, 1, 0, 0, 0};
/// The sprite that each of a man's mouth variants takes in old age.
inline constexpr std::array oldm3{24, 24, 24, 21, 0, 21, 21, 20, 24, 0,  0, 11, 11,
                                  21, 11, 0,  11, 3, 11, 11, 20, 11, 11, 0, 0};
/// The sprite that each of a woman's eye variants takes in old age.
inline constexpr std::array olde4{0, 2, 2, 2, 0, 0, 2, 2, 2, 0, 0, 2, 2, 0, 0, 2, 2};
/// The sprite that each of a woman's mouth variants takes in old age.
inline constexpr std::array oldm4{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0};

/// The skin, eye and hair colours of the three foreign realms, from `FaceCell::skinHue` on.
inline constexpr std::array foriface0{0, 30, 110, 161, 161, 160, 315, 80, 160};
/// The skin, eye and hair colours of the second foreign realm.
inline constexpr std::array foriface1{0, 112, 81, 83, 21, 38, 244, 117, 28};
/// The skin, eye and hair colours of the land beyond both realms.
inline constexpr std::array foriface2{0, 30, 125, 10, 200, 150, 150, 10, 200};

} // namespace dns
