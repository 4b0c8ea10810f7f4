// The character sheet "info": everything about one character of this life or of the past one, and what the player can
// do about them. It is built whole by `root::showinfo`; these are its parts, and the screens that open over it.
#pragma once

#include "screens/layers.h"
#include "state/persons.h"

/// An open sheet. Its buttons keep a copy, and look the character up when they are pressed.
struct Sheet {
    Node page; ///< With the heading and the bar of buttons.
    Node content; ///< What scrolls between them.
    int id;
    /// The sheet is of the past life (`infoidispast`).
    bool ispast;

    /// The character shown.
    person& subject() const { return who(id, ispast); }
    /// The persons of the sheet's life.
    const PersonTable& persons() const { return dns::personsOf(ispast); }
};

namespace root {

/// Makes a button show the tip of this key.
Node explains(const Node& button, const std::string& key);
/// Makes a button open a character's sheet.
Node opensSheet(const Node& button, int id, bool ispast);

/// Whether the character's influence still counts: in life, and after it while a child lives.
bool hasInfluence(const Sheet& sheet);
/// Fills in the character's loyalty and love toward the player, and the stars with which she marks them.
void showFeelings(const Sheet& sheet);
/// Binds the player's actions.
void showActions(const Sheet& sheet);
/// Names the parents, the mentor, the master and the partner.
void showKin(const Sheet& sheet);
/// Lists the traits, children, apprentices, servants and supporters.
void showLists(const Sheet& sheet);

/// Whether chronicle pages leave out the everyday events. It is not saved.
inline bool hidhistory = false;
/// Opens the chronicle of the sheet's character, under the name they have in the sheet's life.
void showinfohistoryking(const Sheet& sheet);
/// Opens the family tree of the sheet's character.
void showinfofami(const Sheet& sheet);
/// Opens the skills of the sheet's character.
void showinfoskill(const Sheet& sheet);
/// Opens a letter to the sheet's character. Time stands still until it is sent or given up, and then runs as it did
/// (`temponpause`).
void showinfoact0(const Sheet& sheet);

} // namespace root
