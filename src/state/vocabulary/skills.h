#pragma once

// The fourteen skills. Each character holds an experience value in each, from which a level of 0 to 10 follows.

namespace Skill {
constexpr int music = 0; ///< Playing the zither.
constexpr int calligraphy = 1; ///< The art of the brush.
constexpr int literature = 2; ///< The classics, essays and verse: the scholar's way to office.
constexpr int dance = 3; ///< Court dance.
constexpr int wine = 4; ///< Judging and brewing wine; taught to adults only.
constexpr int painting = 5; ///< Landscapes and likenesses.
constexpr int chess = 6; ///< The game of go.
constexpr int martialArts = 7; ///< Sword and fist; a bodily skill.
constexpr int riding = 8; ///< Horsemanship and archery; a bodily skill.
constexpr int medicine = 9; ///< Healing the sick.
constexpr int divination = 10; ///< Numbers and omens; also what keeps a household's accounts.
constexpr int cooking = 11; ///< Dishes and delicacies.
constexpr int intrigue = 12; ///< Scheming, and seeing through schemes; decides which secrets the player learns.
constexpr int strategy = 13; ///< Leading armies.
} // namespace Skill
