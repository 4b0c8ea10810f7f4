// The beginning of a life, and the passage from one life to the next. The screens (or the simulator) call these steps
// in order and put their forms, texts and saves between them:
//
//     beginNextLife, or beginLife to retry one      the creation form edits the player's record
//     confirmCharacter                              the intro
//     the first save, then startPlaying             ticks, until `root::gameover`; the ending texts
//     markLifeEnded, a save, passToNextLife         and round again
#pragma once

#include <string>
#include <string_view>

/// The texts of the creation form: the four names, and the family and given names as the language not shown spells
/// them, which are worked out from the others where they are left empty.
struct ChosenNames {
    std::string family, given, realm, era;
    std::string otherFamily = {}, otherGiven = {};
};

namespace root {

/// Loads the preset world into the cleared state, lets the player inherit from the past life and sets what every life
/// starts with. Time is stopped. Fails when a resource is missing or broken.
void beginLife();
/// Raises the life number, then `beginLife`.
void beginNextLife();
/// The texts that the form starts with.
ChosenNames currentNames();
/// How the language not shown spells a family or given name (`family`) typed for the player: as she typed it there,
/// else as the name lists spell it, as its pinyin, or as it stands.
std::string otherSpelling(std::string_view typed, bool family);
/// Takes the form's texts without the blanks around them, and carries the past life's bonds over. Answers the key of a
/// tip when a text is empty or blank, longer than its language's length or mixes characters and letters past it, and
/// the empty text when the life is ready.
std::string_view confirmCharacter(const ChosenNames& names);
/// After the first save or a load: the life is running, and notices queued while it was set up are dropped.
void startPlaying();

/// Marks the life as finished, so that its last save resumes with the passage.
void markLifeEnded();
/// Whether the loaded life was saved with that mark.
bool lifeHasEnded();
/// This life becomes the past life, and the present one is cleared.
void passToNextLife();
/// The memory side of a full restart: forgets both lives and the settings, and stops time.
void forgetEverything();

/// The music that fits the story: the graver piece once the dowager is dead.
void playbgm1();

} // namespace root
