// A save set is all the files with one suffix: three global ones, and those in the folder of the life that its
// settings name. While a set is being written or replaced it carries a marker; a marked set is never loaded and never
// copied.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/stores.h"

namespace Suffix {
constexpr std::string_view current = ".sa", preSave = "_backup.sa", lastGood = "_backup1.sa", temporary = "temp.sa";
/// The order in which the loader tries them.
inline constexpr std::array inOrder = {current, preSave, lastGood};
} // namespace Suffix

/// The files of one set in one folder: a life's, or with life 0 the global ones.
struct SaveFolder {
    int life;
    std::string_view suffix;

    std::string folder() const;
    std::string path(std::string_view base) const;
    bool has(std::string_view base) const;
    /// Fails, without reading it, on a file larger than `largest` allows.
    std::string read(std::string_view base) const;
    /// The most bytes that a file of the set may hold in a sound save, by its kind: a life's by what a life of as many
    /// persons as the set holds can need, and the growing ones by what the longest life can.
    std::size_t largest(std::string_view base) const;
    /// How many persons the set's sums declare that it holds, or where they cannot be read, at most what another set
    /// of the life may; none where no set declares it, as in a save written before they did.
    std::optional<int> personsHeld() const;
    void write(std::string_view base, std::string_view bytes) const;
    void append(std::string_view base, std::string_view bytes) const;
    /// The text of a file that is enciphered under the install id; empty when it does not decipher.
    std::string readSealed(std::string_view base) const;
    bool isMarked() const;
};

inline SaveFolder globalFiles(std::string_view suffix) { return {0, suffix}; }
/// How many persons a numbered file of persons holds; the remainder file holds fewer.
inline constexpr int personsPerFile = 500;
/// The file of the data folder that keeps what a load has to tell until a save follows it; no set's.
inline constexpr std::string_view untoldLoadFile = "untold_load";
/// The base name of a numbered file of persons.
inline std::string personsChunk(int number) { return keyOf("persons_value", number); }

/// The length and digest of a file's bytes.
struct FileSum {
    std::uint64_t length = 0, digest = 0;
    bool operator==(const FileSum&) const = default;
    static FileSum of(std::string_view bytes);
    /// The same of a file, read in slices.
    static FileSum ofFile(const std::string& path);
    /// The same of the first `length` bytes of a file.
    static FileSum ofStart(const std::string& path, std::uint64_t length);
};
/// What the files of a set held when the game last wrote them, or found them sound: the sum of each, by the life of
/// its folder (0 for the global files) and its base name. A file that it does not list is taken as it stands.
using KnownFiles = std::map<std::pair<int, std::string>, FileSum>;
/// What is known of the set with this suffix; nothing, until the game writes it or finds it sound.
KnownFiles& knownFiles(std::string_view suffix);
/// Until the game has written or read the sets again.
void forgetKnownFiles();
/// Takes note of each file of the set but the growing ones, in its global folder and that of `life`, as it now stands.
void knowSet(std::string_view suffix, int life);
/// Takes note of what a save has just written into the set, in its global folder and that of `life`; each other file
/// there is known as it was.
void knowWritten(std::string_view suffix, int life, const KnownFiles& written);
/// Whether each known file of the set, in its global folder and that of `life`, still holds what it did; the growing
/// files only `withGrowing`. A backup is only ever made of files known to be sound, so that damage to a file at rest
/// does not pass into it.
bool isSound(std::string_view suffix, int life, bool withGrowing);

/// Marks a set as unfinished, on the disk, before it changes.
void markSet(SaveFolder set);
/// Flushes the set to the disk and then takes the marker off.
void unmarkSet(SaveFolder set);

/// The set that the state in memory was last loaded from or saved to. The logs and faces only grow, so the next save
/// must build on exactly this one; it is the current set unless restoring that has failed.
inline std::string_view baseSet = Suffix::current;
/// Makes the current set a copy of `baseSet`, if it is not. `otherwiseLife` is the life of a set whose settings cannot
/// be read, here and below.
void restoreCurrentSet(int otherwiseLife);

/// Copies the current set to the pre-save backup for a save of `life`, which writes anew what it shares with it.
/// Answers false, and leaves the backup as it is, when a file of the current set is no longer as it was written: the
/// save is then all that holds its month, and the backup keeps the month before.
bool backUpBeforeSave(int life, int setLife);

/// The number of the newest save that the state in memory knows of; each save writes the next into its set.
inline int saveCount = 0;
/// What a set holds to tell the number of its save.
std::string saveNumberText(int number);
/// The number of the save that a set holds; none when it has none that can be read.
std::optional<int> saveNumberOf(std::string_view suffix);
/// The sets in the order in which a load tries them: the newest save first. A set whose number cannot be read keeps
/// its place in `Suffix::inOrder`, so that a damaged number costs no save. Gives their indexes in `Suffix::inOrder`.
std::vector<int> setsNewestFirst();
/// Before a save of `life` backs up the current set: makes the last good set the pre-save backup, when that is a
/// newer save of this life or of the one before (through a new life's first saves the backup is the end of that one,
/// or a month before it), so that a save that fails together with damage to one file costs a month. The backup stays
/// whole meanwhile.
void renewLastGood(int life);

/// The numbers of the lives that have a folder.
Ints savedLives();
/// Whether the data folder holds any save, readable or not.
bool hasSaves();
/// The paths, within the data folder, of the files of a set: its global ones and those of one life.
std::vector<std::string> filesOfSet(std::string_view suffix, int life);
/// The paths, within the data folder, of the files of a set that are larger than any file of their kind.
std::vector<std::string> oversizedFiles(std::string_view suffix, int life);
/// How many folders "abandoned" keeps: the newest, each of one load's damaged saves.
inline constexpr std::size_t abandonedKept = 5;
/// Moves files or folders of the data folder into a new folder of "abandoned", which keeps what could not be read,
/// numbered after the newest there, and deletes all but the newest `abandonedKept` folders. Gives the new one's number.
int abandon(const std::vector<std::string>& names);
/// Moves one life's folder, or with no number every save, into a new folder of "abandoned"; gives its number.
int abandonSaves(std::optional<int> life);
/// Makes the copy of a past life in each set of `unsound` the copy that the set `sound` holds, where the set's own life
/// is the next one: a past life is read from whichever of its copies is sound, so they are all copies of one end, and
/// a copy that failed or was lost would otherwise stay so until the last one fails too. A set of that life itself
/// keeps its folder, which is its own life, not its past one.
void mendPastLife(int life, std::string_view sound, const std::vector<std::string_view>& unsound);
/// How a copy of a past life is unlike the one that was read.
struct UnlikeCopy {
    bool cutShort = false; ///< A mending of it was left unfinished.
    std::vector<std::string> differing; ///< The paths, within the data folder, of its files that hold other bytes.
};
/// Whether the copy of a past life in the set `suffix` is unlike the one in the set `sound`, which has been read: a
/// file lost, added or holding other bytes, or the copy left unfinished. None where it is alike, or is no copy of the
/// past life, since the set's own life is another.
std::optional<UnlikeCopy> unlikePastCopy(int life, std::string_view sound, std::string_view suffix);
/// Deletes the folders of lives that no set needs any more: every set keeps its life and the one before, since that
/// is its past life. A set of a life before the past one goes with its folder.
void deleteOldLives();

namespace root {

/// Replaces the set `dname` by a copy of the set `oname`; fails when that is marked.
void copysavewithname(std::string_view oname, std::string_view dname);
/// Deletes a set's global files and its files of this life.
void deletesavewithname(std::string_view backup);
/// Copies the current set to the pre-save backup, as every save does first; leaves the backup as it is when a file
/// of the current set is no longer as it was written or read.
void savebackup();
/// Copies the pre-save backup back.
void resaveclear();
/// Makes the set that has just loaded well both the current and the last good one.
void savebackup1(int bb);
/// Deletes the current set.
inline void deletesave() { deletesavewithname(Suffix::current); }
/// Keeps a copy of the current set that the game itself never touches.
inline void copysavetemp() { copysavewithname(Suffix::current, Suffix::temporary); }

} // namespace root
