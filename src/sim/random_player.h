// A player who presses buttons at random, through the same operations as the screens. She never ends the life.
#pragma once

class person;

namespace sim {

/// Gives someone she has met one of the stars that the character sheet offers, at random.
void markAtRandom(person& p);

/// What she does between two ticks; mostly nothing.
void playAtRandom();
/// Her answer to a prompt of this kind.
bool answerAtRandom(int kind);

} // namespace sim
