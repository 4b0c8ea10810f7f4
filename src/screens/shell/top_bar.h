// The top bar: who the player is, what she has, the date and the clock's two buttons.
#pragma once

#include <string>

namespace root {

/// Captions and binds the bar.
void pretop();
/// Shows the bar and refreshes all of it.
void showtop();

/// Shows the date.
void refreshtime();
/// Shows the year of the life and the number of the life.
void refreshage();
/// Shows the player's portrait and name, if there is a player.
void refreshface();
/// Works out and shows the player's influence.
void refresheff();
/// Shows whether time runs.
void refreshplay();
/// Shows the money with its animation: falling when `type` is not 0, else rising.
void refreshmoney(int type);
/// Shows the server's currency.
void refreshfish();

/// The server's currency as it was last reported (`_fish`). It is never saved.
int fish();
/// Stores and shows the server's currency.
void setFish(int count);

/// An amount as the bar shows it: large ones in ten thousands or millions.
std::string moneyText(int amount);
/// Shows where the player's money comes from and where it goes.
void showmoneyresources();

} // namespace root
