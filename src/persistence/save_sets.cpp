#include "persistence/save_sets.h"

#include <charconv>
#include <set>

#include "base/content_digest.h"
#include "base/log.h"
#include "persistence/file_system.h"
#include "persistence/growing_files.h"
#include "persistence/saves.h"
#include "state/cipher.h"
#include "state/persons.h"

namespace dns {
/// The base names of a life's files. A life of 3,500 persons or more has further numbered files of persons.
constexpr std::string_view files[] = {"ints_key",
                                      "ints_value",
                                      "floats_key",
                                      "floats_value",
                                      "flags_key",
                                      "flags_value",
                                      "helps_key",
                                      "helps_value",
                                      "persons_value",
                                      "persons_value0",
                                      "persons_value1",
                                      "persons_value2",
                                      "persons_value3",
                                      "persons_value4",
                                      "persons_value5",
                                      "persons_face",
                                      "persons_index",
                                      "persons_face_new",
                                      "persons_log",
                                      "persons_log_index",
                                      "persons_log_readable",
                                      "cases",
                                      "onstars",
                                      "onstars1",
                                      "onstars2",
                                      "prehis",
                                      "preparties",
                                      "partiesp",
                                      "sch",
                                      "tohappen",
                                      "fpasthistory"};
} // namespace dns

namespace {

/// The install id goes with the settings, so that a set can be read without the preferences that first held it; the
/// number of the save tells which set is the newest.
constexpr std::string_view globalNames[] = {"sf_key", "sf_value", "usedid", "install_id", "save_count"};
/// Beside the files of a life: the sums of its growing files.
constexpr std::string_view addedLifeNames[] = {"growing_sums"};
constexpr std::string_view marker = "unfinished";
constexpr int firstUnlistedChunk = 6;

std::string lifeFolder(int life) { return keyOf(root::dataFolder, "/", life); }

/// The base names of the files that a set has in one folder.
std::vector<std::string> namesIn(SaveFolder folder) {
    std::vector<std::string> names;
    for (const std::string_view name : folder.life == 0 ? std::span<const std::string_view>(globalNames) : dns::files) {
        if (folder.has(name)) names.emplace_back(name);
    }
    for (const std::string_view name : addedLifeNames) {
        if (folder.life != 0 && folder.has(name)) names.emplace_back(name);
    }
    for (int chunk = firstUnlistedChunk; folder.life != 0 && folder.has(personsChunk(chunk)); ++chunk)
        names.push_back(personsChunk(chunk));
    return names;
}

void removeFiles(SaveFolder folder, const std::vector<std::string>& kept = {}) {
    // Backwards, so that an interruption leaves no gap in the numbered files.
    const std::vector<std::string> names = namesIn(folder);
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (std::find(kept.begin(), kept.end(), *name) == kept.end()) files().remove(folder.path(*name));
    }
}

/// The logs and the faces only grow from one save to the next, and they are most of a set's bytes.
bool onlyGrows(std::string_view name) {
    return name.starts_with("persons_log") || name == "persons_face_new" || name == "persons_index";
}

/// Every save writes these anew. The remainder file of persons is not written when the persons fill their files.
bool rewrittenBySave(std::string_view name) {
    return !onlyGrows(name) && name != "persons_value" && name != "persons_face";
}

/// The life that a set's settings name, if they can be read: under the set's own install id, or as the loader does
/// when that is damaged, under the one in force.
std::optional<int> namedLife(std::string_view suffix) {
    const SaveFolder set = globalFiles(suffix);
    if (!set.has("sf_key") || !set.has("sf_value")) return std::nullopt;
    std::vector<std::string> keys;
    if (set.has("install_id")) keys.push_back(set.read("install_id"));
    keys.push_back(root::_uuid);
    for (const std::string& key : keys) {
        mydicstring settings;
        const std::string names = dns::DecryptDES(set.read("sf_key"), key);
        if (!names.empty() && settings.setre(names, dns::DecryptDES(set.read("sf_value"), key)))
            return parseInt(settings["lifenum"]);
    }
    return std::nullopt;
}

/// The life that a set belongs to, or `otherwise` when its settings cannot be read. At a life's first save that is
/// still the one before. The save's worker gives what it took, never what the game in memory has since become.
int lifeOf(std::string_view suffix, int otherwise) { return namedLife(suffix).value_or(otherwise); }

/// In the folder of life `sharedLife`, a file that the save about to begin writes anew is given a second name rather
/// than copied: the names part as soon as it is written. Only `dname` is marked meanwhile, so that the set copied
/// stays whole: whatever happens, no more than one set is unfinished at a time.
void copySet(std::string_view oname, std::string_view dname, int sharedLife, int otherwiseLife) {
    if (oname == dname) return;
    if (globalFiles(oname).isMarked()) fail("an unfinished save set is not copied");
    const int life = lifeOf(oname, otherwiseLife);
    const KnownFiles source = knownFiles(oname);
    KnownFiles& copied = knownFiles(dname);
    copied.clear();
    markSet({life, dname});
    for (const int folder : {0, life}) {
        const SaveFolder from = {folder, oname}, to = {folder, dname};
        const std::vector<std::string> names = namesIn(from);
        const auto linked = [&](const std::string& name) { return folder == sharedLife && rewrittenBySave(name); };
        // A file that already holds what its source should is left as it is, as a set copied again just after a load
        // finds most of them; only one of the same length is read to tell. The growing ones are extended.
        std::vector<std::string> kept, same;
        for (const std::string& name : names) {
            const auto known = source.find({folder, name});
            if (!linked(name) && known != source.end() && to.has(name) &&
                files().size(to.path(name)) == known->second.length &&
                FileSum::ofFile(to.path(name)) == known->second) {
                same.push_back(name);
            }
            if (onlyGrows(name) || std::ranges::count(same, name) > 0) kept.push_back(name);
        }
        removeFiles(to, kept);
        for (const std::string& name : names) {
            // A copy holds what its source should: where that is damaged, the copy is found to be so too.
            if (const auto known = source.find({folder, name}); known != source.end()) copied.insert(*known);
            if (std::ranges::count(same, name) > 0) continue;
            // No load reads a file larger than its kind, and a planted one may be a hole that its copy would fill.
            if (files().size(from.path(name)) > from.largest(name)) continue;
            if (onlyGrows(name) && to.has(name) && files().extend(from.path(name), to.path(name))) continue;
            if (linked(name)) {
                files().link(from.path(name), to.path(name));
            } else {
                files().copy(from.path(name), to.path(name));
            }
        }
    }
    unmarkSet({life, dname});
}

} // namespace

FileSum FileSum::of(std::string_view bytes) { return {bytes.size(), digestOf(bytes)}; }

FileSum FileSum::ofFile(const std::string& path) {
    ContentDigest digest;
    files().scan(path, [&digest](std::string_view bytes) { digest.add(bytes); });
    return {digest.length(), digest.value()};
}

FileSum FileSum::ofStart(const std::string& path, std::uint64_t length) {
    ContentDigest digest;
    files().scan(path, [&digest, length](std::string_view bytes) {
        digest.add(bytes.substr(0, length - std::min<std::uint64_t>(length, digest.length())));
    });
    return {digest.length(), digest.value()};
}

namespace {
std::map<std::string, KnownFiles, std::less<>> knownSets;
} // namespace

KnownFiles& knownFiles(std::string_view suffix) {
    const auto found = knownSets.find(suffix);
    return found != knownSets.end() ? found->second : knownSets[std::string(suffix)];
}

void forgetKnownFiles() { knownSets.clear(); }

void knowSet(std::string_view suffix, int life) {
    KnownFiles known;
    for (const int folder : {0, life}) {
        const SaveFolder set = {folder, suffix};
        for (const std::string& name : namesIn(set)) {
            if (!onlyGrows(name)) known[{folder, name}] = FileSum::ofFile(set.path(name));
        }
    }
    knownFiles(suffix) = std::move(known);
}

void knowWritten(std::string_view suffix, int life, const KnownFiles& written) {
    KnownFiles& known = knownFiles(suffix);
    KnownFiles now;
    for (const int folder : {0, life}) {
        for (const std::string& name : namesIn({folder, suffix})) {
            for (const KnownFiles* source : {&written, static_cast<const KnownFiles*>(&known)}) {
                if (const auto found = source->find({folder, name}); found != source->end()) {
                    now.insert(*found);
                    break;
                }
            }
        }
    }
    known = std::move(now);
}

bool isSound(std::string_view suffix, int life, bool withGrowing) {
    for (const auto& [file, sum] : knownFiles(suffix)) {
        const auto& [folder, name] = file;
        if ((folder != 0 && folder != life) || (!withGrowing && onlyGrows(name))) continue;
        const SaveFolder set = {folder, suffix};
        if (!set.has(name) || files().size(set.path(name)) != sum.length || FileSum::ofFile(set.path(name)) != sum)
            return false;
    }
    return true;
}

std::string SaveFolder::folder() const {
    if (root::dataFolder.empty()) fail("there is no data folder");
    return life == 0 ? root::dataFolder : lifeFolder(life);
}
std::string SaveFolder::path(std::string_view base) const { return keyOf(folder(), "/", base, suffix); }
bool SaveFolder::has(std::string_view base) const { return files().exists(path(base)); }
std::string SaveFolder::read(std::string_view base) const {
    std::string bytes;
    const std::optional<std::string_view> read = files().readUpTo(path(base), bytes, largest(base));
    if (!read) fail(keyOf(base, suffix, ": larger than any file of its kind"));
    bytes.resize(read->size());
    return bytes;
}

// Far above what a sound save holds: a late life of some 2,200 persons keeps a few kilobytes in each store and list,
// under three megabytes in each packed file of persons, and some twenty megabytes in its largest log.
std::size_t SaveFolder::largest(std::string_view base) const {
    constexpr std::size_t kibibyte = 1 << 10, mebibyte = 1 << 20;
    if (life == 0) {
        // Each id below the limit, with its comma; one number with its digest; one install id.
        if (base == "usedid") return 2 + 8 * std::size_t{PersonTable::idLimit};
        if (base == "save_count" || base == "install_id") return 256;
        return mebibyte;
    }
    if (base == growingSumsFile) return 4 * kibibyte;
    if (base == "persons_index") return mebibyte;
    // Each list of the chronicle takes no more than 2^30 cells, and a cell is written in at most eleven characters
    // and a comma: a sixteen-fold court writes more than a gigabyte in its first life. Where nothing vouches for a
    // growing file, the reader holds it to far less.
    if (onlyGrows(base)) return std::size_t{12} << 30;
    if (base.starts_with("persons_value")) return 64 * mebibyte;
    int personFiles = 1;
    while (has(personsChunk(personFiles - 1))) ++personFiles;
    // Files of persons planted empty must not raise the bound: a set says how many persons it holds. A set written
    // before it said so is held to its files.
    if (const std::optional<int> persons = personsHeld())
        personFiles = std::min(personFiles, *persons / personsPerFile + 1);
    return mebibyte + std::size_t{personsPerFile} * personFiles * 16 * kibibyte;
}

std::optional<int> SaveFolder::personsHeld() const {
    const auto declared = [](SaveFolder set) -> std::optional<int> {
        try {
            std::string text;
            const std::optional<std::string_view> read =
                files().readUpTo(set.path(growingSumsFile), text, set.largest(growingSumsFile));
            return read ? declaredPersons(*read) : std::nullopt;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    };
    if (const std::optional<int> own = declared(*this)) return own;
    // Where its own sums are lost, the most that another set of the life declares, and a file's more, since this set
    // may be the newer.
    std::optional<int> most;
    for (const std::string_view other : Suffix::inOrder) {
        if (other == suffix) continue;
        if (const std::optional<int> persons = declared({life, other}))
            most = std::max(most.value_or(0), *persons + personsPerFile);
    }
    return most;
}
void SaveFolder::write(std::string_view base, std::string_view bytes) const { files().write(path(base), bytes); }
void SaveFolder::append(std::string_view base, std::string_view bytes) const { files().append(path(base), bytes); }
std::string SaveFolder::readSealed(std::string_view base) const { return dns::DecryptDES(read(base), root::_uuid); }
bool SaveFolder::isMarked() const { return has(marker); }

// The life's folder has a marker of its own, since it is read without the global files once it is the past life.
void markSet(SaveFolder set) {
    globalFiles(set.suffix).write(marker, "");
    set.write(marker, "");
    files().flush();
}

void unmarkSet(SaveFolder set) {
    files().flush();
    files().remove(set.path(marker));
    files().remove(globalFiles(set.suffix).path(marker));
    files().flush();
}

void restoreCurrentSet(int otherwiseLife) {
    copySet(baseSet, Suffix::current, /*sharedLife=*/-1, otherwiseLife);
    baseSet = Suffix::current;
}

Ints savedLives() {
    Ints lives;
    for (const std::string& name : files().list(globalFiles(Suffix::current).folder())) {
        const bool isNumber = name.size() < 10 && name[0] != '0' && name.find_first_not_of("0123456789") == name.npos;
        if (isNumber) lives.push_back(parseInt(name));
    }
    std::sort(lives.begin(), lives.end());
    return lives;
}

std::vector<std::string> filesOfSet(std::string_view suffix, int life) {
    std::vector<std::string> names;
    for (const int folder : {0, life}) {
        if (folder < 0) continue;
        const std::string place = folder == 0 ? "" : keyOf(folder, "/");
        for (const std::string& name : namesIn({folder, suffix})) names.push_back(keyOf(place, name, suffix));
        if (SaveFolder{folder, suffix}.isMarked()) names.push_back(keyOf(place, marker, suffix));
    }
    return names;
}

std::vector<std::string> oversizedFiles(std::string_view suffix, int life) {
    std::vector<std::string> names;
    for (const int folder : {0, life}) {
        const SaveFolder set = {folder, suffix};
        const std::string place = folder == 0 ? "" : keyOf(folder, "/");
        for (const std::string& name : namesIn(set)) {
            if (files().size(set.path(name)) > set.largest(name)) names.push_back(keyOf(place, name, suffix));
        }
    }
    return names;
}

bool hasSaves() {
    try {
        return !savedLives().empty() ||
               std::ranges::any_of(Suffix::inOrder, [](auto suffix) { return globalFiles(suffix).has("sf_key"); });
    } catch (const std::exception&) {
        return false;
    }
}

/// The names in the data folder that belong to the saves.
static std::vector<std::string> everySave() {
    std::vector<std::string> names;
    for (const std::string_view suffix : Suffix::inOrder) {
        const std::vector<std::string> global = filesOfSet(suffix, -1);
        names.insert(names.end(), global.begin(), global.end());
    }
    for (const int life : savedLives()) names.push_back(keyOf(life));
    names.emplace_back(untoldLoadFile);
    return names;
}

/// Whether anything stands at a path of the data folder: a file, a folder, or what someone put in the place of one.
static bool standsThere(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return std::ranges::count(files().list(path.substr(0, slash)), path.substr(slash + 1)) > 0;
}

/// The numbered folders of "abandoned", oldest first.
static Ints abandonedFolders(const std::string& heap) {
    Ints numbers;
    for (const std::string& name : files().list(heap)) {
        const bool isNumber = name.size() < 10 && name[0] != '0' && name.find_first_not_of("0123456789") == name.npos;
        if (isNumber) numbers.push_back(parseInt(name));
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

int abandon(const std::vector<std::string>& names) {
    const std::string heap = root::dataFolder + "/abandoned";
    const Ints earlier = abandonedFolders(heap);
    // After the newest, so that the numbers tell the order though older folders have gone.
    int number = earlier.empty() ? 1 : earlier.back() + 1;
    while (files().exists(keyOf(heap, "/", number))) ++number;
    for (const std::string& name : names) {
        const std::string from = keyOf(root::dataFolder, "/", name);
        if (standsThere(from)) files().rename(from, keyOf(heap, "/", number, "/", name));
    }
    files().flush();
    // Damage found at every load would otherwise fill the disk: the newest few folders are what the player may want.
    const Ints now = abandonedFolders(heap);
    for (std::size_t old = 0; old + abandonedKept < now.size(); ++old) files().remove(keyOf(heap, "/", now[old]));
    files().flush();
    return number;
}

int abandonSaves(std::optional<int> life) {
    std::vector<std::string> names = everySave();
    if (life) std::erase_if(names, [&](const std::string& name) { return name != keyOf(*life); });
    return abandon(names);
}

std::optional<UnlikeCopy> unlikePastCopy(int life, std::string_view sound, std::string_view suffix) {
    if (suffix == sound || namedLife(suffix) != life + 1) return std::nullopt;
    const SaveFolder from = {life, sound}, to = {life, suffix};
    // A mending cut short: what it left holds no damage worth keeping.
    if (to.isMarked()) return UnlikeCopy{.cutShort = true};
    const std::vector<std::string> names = namesIn(from);
    UnlikeCopy unlike;
    const bool lacksOne = std::ranges::any_of(names, [&](const std::string& name) { return !to.has(name); });
    for (const std::string& name : namesIn(to)) {
        // The lengths first, which take no reading.
        const bool same = std::ranges::count(names, name) > 0 &&
                          files().size(from.path(name)) == files().size(to.path(name)) &&
                          FileSum::ofFile(from.path(name)) == FileSum::ofFile(to.path(name));
        if (!same) unlike.differing.push_back(keyOf(life, "/", name, suffix));
    }
    if (!lacksOne && unlike.differing.empty()) return std::nullopt;
    return unlike;
}

void mendPastLife(int life, std::string_view sound, const std::vector<std::string_view>& unsound) {
    const SaveFolder from = {life, sound};
    for (const std::string_view suffix : unsound) {
        if (suffix == sound || namedLife(suffix) != life + 1) continue;
        // Only the folder's own marker: the set's global files and its life are whole meanwhile, and a copy cut short
        // is passed over as unfinished and mended at the next load.
        const SaveFolder to = {life, suffix};
        to.write(marker, "");
        files().flush();
        removeFiles(to);
        for (const std::string& name : namesIn(from)) {
            // As for any set: a planted hole would take the disk's room in its copy.
            if (files().size(from.path(name)) > from.largest(name)) continue;
            files().copy(from.path(name), to.path(name));
        }
        files().flush();
        files().remove(to.path(marker));
        files().flush();
    }
}

void deleteOldLives() {
    const int life = dns::lifenum();
    std::set<int> needed = {life, life - 1};
    for (const std::string_view suffix : {Suffix::preSave, Suffix::lastGood}) {
        const std::optional<int> named = namedLife(suffix);
        if (!named) continue;
        if (*named >= life - 1) {
            // Its own past life too: in the first month of a life the pre-save backup is the end of the one before.
            needed.insert({*named, *named - 1});
        } else {
            // A set of a life before the past one is of no use once the folders it needs are gone.
            for (const std::string& name : filesOfSet(suffix, *named))
                files().remove(keyOf(root::dataFolder, "/", name));
        }
    }
    for (const int saved : savedLives()) {
        if (saved < life - 1 && !needed.contains(saved)) root::deletesavewithlife(saved);
    }
}

namespace {

/// Copies the current set, of `currentLife`, to the pre-save backup when each file that the game knows of it is as it
/// was written or read; the growing ones only `withGrowing`. In the folder of `sharedLife`, the files that a save is
/// about to write anew are linked rather than copied.
bool backUpIfSound(int currentLife, bool withGrowing, int sharedLife, int otherwiseLife) {
    if (!isSound(Suffix::current, currentLife, withGrowing)) return false;
    copySet(Suffix::current, Suffix::preSave, sharedLife, otherwiseLife);
    return true;
}

} // namespace

// Only in the folder of the life being saved: that of the life before, which the first save of a life backs up, is not
// written again, so its sets keep copies of their own, as the last good set always does: they must outlast damage to
// the current set.
bool backUpBeforeSave(int life, int setLife) {
    // At a life's first save the growing files of the set are those of the life before, which no one has checked. Those
    // of this life the save checks itself, and writes anew where they have changed.
    const int currentLife = lifeOf(Suffix::current, setLife);
    return backUpIfSound(currentLife, /*withGrowing=*/currentLife != life, currentLife == life ? life : -1, setLife);
}

/// The number with its digest: a damaged number must not pass for another, or an older set would load first.
std::string saveNumberText(int number) { return keyOf(number, " ", hexOf(digestOf(keyOf("save ", number)))); }

std::optional<int> saveNumberOf(std::string_view suffix) {
    try {
        const SaveFolder set = globalFiles(suffix);
        if (!set.has("save_count")) return std::nullopt;
        const std::string text = set.read("save_count");
        int number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || number < 1 || text != saveNumberText(number)) return std::nullopt;
        return number;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::vector<int> setsNewestFirst() {
    std::vector<int> order, numbered;
    std::vector<std::optional<int>> numbers;
    for (int set = 0; set < std::ssize(Suffix::inOrder); ++set) {
        order.push_back(set);
        numbers.push_back(saveNumberOf(Suffix::inOrder[set]));
        if (numbers.back()) numbered.push_back(set);
    }
    std::vector<int> newest = numbered;
    std::ranges::stable_sort(newest, [&](int a, int b) { return *numbers[a] > *numbers[b]; });
    for (std::size_t place = 0; place < numbered.size(); ++place) order[numbered[place]] = newest[place];
    return order;
}

void renewLastGood(int life) {
    if (globalFiles(Suffix::preSave).isMarked()) return;
    // The end of a life is a good last set for the next one: through a new life's first saves the backup is that end,
    // or a month before it.
    const std::optional<int> backupLife = namedLife(Suffix::preSave);
    if (!backupLife || *backupLife < life - 1 || *backupLife > life) return;
    // A last good set that a crash left unfinished holds no save, whatever number it was given before it stopped.
    const std::optional<int> backup = saveNumberOf(Suffix::preSave), lastGood = globalFiles(Suffix::lastGood).isMarked()
                                                                                    ? std::nullopt
                                                                                    : saveNumberOf(Suffix::lastGood);
    if (!backup || (lastGood && *lastGood >= *backup) || !isSound(Suffix::preSave, *backupLife, /*withGrowing=*/true))
        return;
    // Copied, and linked where the backup is about to take new files in their place, so that the backup stays whole
    // until it is renewed in turn.
    copySet(Suffix::preSave, Suffix::lastGood, *backupLife == life ? life : -1, life);
}

namespace root {

void copysavewithname(std::string_view oname, std::string_view dname) {
    copySet(oname, dname, /*sharedLife=*/-1, dns::lifenum());
}

void deletesavewithname(std::string_view backup) {
    removeFiles(globalFiles(backup));
    removeFiles({dns::lifenum(), backup});
    unmarkSet({dns::lifenum(), backup});
}

// With no save after it to mend the growing files or to write files anew, it checks them all, and copies every one.
void savebackup() {
    const int life = lifeOf(Suffix::current, dns::lifenum());
    if (!backUpIfSound(life, /*withGrowing=*/true, /*sharedLife=*/-1, life))
        logLine("a save file has changed since it was written; the backup keeps the save before");
}

void resaveclear() {
    baseSet = Suffix::preSave;
    restoreCurrentSet(dns::lifenum());
}

void savebackup1(int bb) {
    baseSet = at(Suffix::inOrder, bb);
    restoreCurrentSet(dns::lifenum());
    copysavewithname(at(Suffix::inOrder, bb), Suffix::lastGood);
}

void deletesavewithlife(int num) {
    if (num >= 1) files().remove(SaveFolder{num, Suffix::current}.folder());
}

void deleteallsave() {
    endSave();
    for (const std::string& name : everySave()) files().remove(keyOf(dataFolder, "/", name));
    files().flush();
    baseSet = Suffix::current;
    forgetKnownFiles();
}

} // namespace root
