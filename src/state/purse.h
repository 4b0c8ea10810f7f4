// What the player owns: her money, kept enciphered with the life, and her items.
#pragma once

namespace root {
/// The player's money; fails when the stored value is damaged.
int money();
/// Stores the money, within 0 and `dns::moneymaxnum`, and shows a change in the top bar. The value is wide, so that a
/// sum beyond the range of an int is capped rather than wrapped round to a debt.
void setMoney(long long value);
inline void addMoney(long long amount) { setMoney(money() + amount); }
} // namespace root

/// How a seller prices an item, as a share of its worth.
enum class Pricing {
    any, ///< Half to one and a half.
    low, ///< Half to full.
    high, ///< Full to one and a half.
    half,
    halfAgain, ///< One and a half.
    worth,
};

namespace dns {
/// The most money the player can hold.
constexpr int moneymaxnum = 2'000'000'000;
/// The price of an item.
int getitemcost(int item, Pricing type);
/// Gives the player one more of an item.
void additem(int num);
/// Brings a life of the older, unenciphered form up to date: seals the money and the player's skills.
void getmoneys();
} // namespace dns
