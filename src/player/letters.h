// Letters. Once in ten days the player may write to someone loyal to her, to speak well or ill of a third person.
#pragma once

/// What a letter says of its subject.
enum class LetterKind { praise = 0, slander = 1 };

/// Whether the player may write to `id` now: someone loyal, not written to in these ten days.
bool mayWriteTo(int id);

namespace root {

/// Writes to `reader` about `subject` and tells the answer. The letter is used up even when it is ignored.
void sendletter(int reader, int subject, LetterKind kind);

} // namespace root
