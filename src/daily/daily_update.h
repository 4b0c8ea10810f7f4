// A character's own day. About three times a month everyone but the player runs down one long list of checks, from
// sickness and secrets of birth to work, love and small talk. Each tests the character's state and a chance, and as a
// rule the first that comes true records one event and ends the day's turn.
#pragma once

class person;

/// Runs the checks for one time slot, if today is on the character's schedule. The ruler has a routine of his own.
void addday(person& p);
