// A character's birthday: the notice ten days ahead, and the gifts of spouse, admirers and flatterers.
#pragma once

class person;

/// Today is ten days before the birthday.
bool prebirth(const person& p);
/// Brings the gifts of the birthday.
void birthgift(person& p);
