// The kinds of birth: whose child the world takes a newborn to be. A birth record carries its kind.
#pragma once

namespace BirthKind {
constexpr int fatherForgotten = 0; ///< The mother took a new identity while with child, and the father is not known.
constexpr int beforeTheWedding = 2; ///< The partner's, conceived out of wedlock.
constexpr int fatherless = 4; ///< The same, and he is gone.
constexpr int fatherUnnamed = 6; ///< The mother keeps the father secret.
constexpr int loverNamed = 8; ///< The mother names a lover as the father.
constexpr int passedOffAsHusbands = 10; ///< A lover's child passed off as the husband's.
constexpr int lawful = 12; ///< The husband's, born in wedlock.
constexpr int posthumous = 14; ///< The late husband's.
constexpr int formerHusbands = 16; ///< A former husband's, who still lives.
} // namespace BirthKind
