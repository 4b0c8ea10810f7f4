// Those who ask for the player's hand or her company. All of this is between adults. Each rule answers true when it
// has put a question to her or recorded something, which uses up her step.
#pragma once

/// The proposals that belong to the storylines, each made once.
bool hearStorySuitor();
/// An admirer may propose, or ask to become her favourite or her secret lover.
bool hearSuitor();
/// An admirer who has heard of her betrothal takes it to heart.
bool hearDisappointedAdmirer();
/// A devoted ruler may declare himself, when she is at home.
bool hearRulersSuit();
