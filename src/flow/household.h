// The figures of the player's income, which the tick pays and the top bar explains.
#pragma once

namespace household {

/// What each favourite costs a month.
constexpr int favouriteWage = 50;

/// How well the household is managed: the player's level in reckoning, or her steward's when that is higher.
float management();
/// What the estates bring each quarter.
int estateIncome(float management);
/// What the fief brings each year.
int yearlyAllowance(float management);
/// What the household costs a month; nothing while the player is a child.
int upkeep(float management);

} // namespace household
