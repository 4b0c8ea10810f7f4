#include "persistence/saves.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/compression.h"
#include "base/json.h"
#include "base/log.h"
#include "base/resources.h"
#include "base/utf.h"
#include "characters/creation.h"
#include "families/heads.h"
#include "flow/life.h"
#include "flow/tick.h"
#include "persistence/folder_lock.h"
#include "persistence/growing_files.h"
#include "persistence/memory_files.h"
#include "persistence/person_files.h"
#include "persistence/save_sets.h"
#include "sim/simulation.h"
#include "state/cipher.h"
#include "state/plans.h"
#include "state/purse.h"
#include "state/reset.h"
#include "state/texts.h"
#include "support/child_process.h"
#include "support/compressed_bomb.h"
#include "support/planted_frames.h"
#include "support/scratch_folder.h"
#include "support/world_fixture.h"

using Fault = MemoryFiles::Fault;

namespace {

struct SaveScreens : Screens {
    void loadFinished(const LoadReport& outcome) override {
        report = outcome;
        result = outcome.result;
        // As the player closes the message.
        if (readsNews) swallow("the player reads the news", forgetUntoldLoad);
    }
    void showSaveError(SaveProblem problem) override {
        ++saveErrors;
        problems.push_back(problem);
    }
    void posterr(const std::string& text) override { reports.push_back(text); }
    void showsavelog(const std::string& status, float /*done*/) override { statuses.push_back(status); }

    LoadResult result = LoadResult::brokenResource;
    LoadReport report;
    bool readsNews = true; ///< Whether the player reads what a load tells before the game ends.
    int saveErrors = 0;
    std::vector<SaveProblem> problems;
    std::vector<std::string> reports;
    std::vector<std::string> statuses;
};

/// All that a save should keep, in a form that can be compared; without the past life, if asked.
std::string snapshot(bool withPast = true) {
    std::string past = json::write(dns::allhistory_past.content) + dns::ints_past.valuetojson();
    for (const person& p : dns::persons_past) past += json::write(p.save());
    if (!withPast) past.clear();
    return keyOf("life ", dns::lifenum(), " slot ", dns::time(), " ", sim::worldDigest(),
                 dns::md5get(past + dns::ints.keytojson() + dns::ints.valuetojson() + dns::helps.valuetojson() +
                             json::write(dns::prehis.all()) + json::write(dns::cases) + json::write(dns::preparties) +
                             json::write(dns::partiesp) + json::write(dns::sch) + json::write(dns::onstars) +
                             json::write(dns::tohappen)));
}

/// Resets what the formats leave out: the freed slots of maps and sets, the clan-head caches and the indexes.
void forgetUnsavedState() {
    const auto compact = []<class Container>(Container& container) {
        container = json::read<Container>(json::write(container));
    };
    for (person& p : dns::persons) {
        for (IntMap* map : {&p.love, &p.loyalty, &p.relove, &p.reloyalty}) compact(*map);
        for (IntSet* set : {&p.cds, &p.cds0, &p.apps, &p.employee, &p.didwife}) compact(*set);
        p.eff = p._jobeff = 0;
        p._jobeff1 = 0;
    }
    for (IntSet* set : {&dns::onstars, &dns::onstars1, &dns::onstars2}) compact(*set);
    compact(dns::preparties);
    compact(dns::partiesp);
    const PendingMap plans = dns::prehis.all();
    dns::prehis.clear();
    for (const auto& [key, plan] : plans) dns::prehis.set(key, *plan);
    dns::forgetClanHeads();
    dns::cliveperson();
}

/// A world of a few persons on a disk in memory, with resources so small that a load takes no time.
class Saves : public WorldFixture {
protected:
    Saves() : formerLog_(setLogSink([](std::string_view) {})) {
        const std::string texts =
            packText(R"({"allnamel":"a","allnamef":"b","allnamef1":"c","aname0":"d","aname1":"e"})");
        for (const char* name : {"/preperson/afs", "/preperson/afz"}) writeFile(resources_.path() + name, texts);
        Ints addedLater = thePlayer().saveface();
        addedLater[2 * Schedule::periods] = 777;
        writeFile(resources_.path() + "/preperson/fpersonf", packText(json::write(std::vector<Ints>{addedLater})));
        resources::setFolder(resources_.path());
        dns::root0 = &screens;
        useFileSystem(&disk);
        root::dataFolder = "data";
        baseSet = Suffix::current;
        dns::varinit();
        beginLife(1);
    }
    ~Saves() override {
        useFileSystem(nullptr);
        resources::setFolder("");
        setLogSink(formerLog_);
    }

    static person& newcomer(PersonSketch sketch = {}) {
        person& p = add(sketch);
        p.namel = p.namef = 0;
        dns::saveface.add(p.id);
        return p;
    }
    static void beginLife(int number) {
        dns::setLifenum(number);
        newcomer({.id = Cast::player, .sex = Sex::female});
        newcomer({.id = Cast::informant});
        root::setMoney(50);
        liveAMonth();
    }
    /// Changes something in every file.
    static void liveAMonth() {
        dns::setTime(dns::time() + 90);
        person& child = newcomer({.age = 0, .mo = Cast::player});
        child.history.push_back(
            dns::allhistory.Add(Ints{dns::time(), 0, -1, Event::fallsIll, 0, child.id}, Readable::known));
        thePlayer().face[3] = dns::time();
        dns::saveface.add(Cast::player);
        dns::prehis.set(-dns::time(), {0, dns::time() + 200, 0, -1, Event::itemOffer, 1, 2});
        dns::cases[1].push_back(Ints(8, dns::time()));
        dns::sch.push_back(Ints(5, 1));
        dns::onstars.add(child.id);
    }
    static std::string save() {
        EXPECT_TRUE(root::savegame2());
        return snapshot();
    }
    /// What three saves a month apart leave: the newest, which a damage may cost, the one before it, and the disk.
    struct ThreeSaves {
        std::string older, newest;
        std::map<std::string, std::string> whole;
    };
    ThreeSaves saveThreeMonths() {
        save();
        liveAMonth();
        const std::string older = save();
        liveAMonth();
        const std::string newest = save();
        return {older, newest, disk.content};
    }
    /// Saves the end of the life and begins the next; gives the state of that save.
    static std::string passOn() {
        root::markLifeEnded();
        const std::string end = save();
        root::passToNextLife();
        beginLife(dns::lifenum() + 1);
        return end;
    }
    /// Starts the program afresh and tells what it finds.
    std::string restart() {
        dns::resetAll();
        baseSet = Suffix::current;
        routines::finish(root::loadgame());
        return screens.result == LoadResult::loaded    ? snapshot()
               : screens.result == LoadResult::newGame ? "new game"
                                                       : "this life lost";
    }
    void damageEverySet(int life, std::string_view base) {
        for (const std::string_view suffix : Suffix::inOrder)
            disk.content[SaveFolder{life, suffix}.path(base)] = "junk";
    }

    /// `prepare` plays up to a save and gives the state that the disk holds. That save then fails at each change in turn.
    void failEveryChangeOfASave(const std::function<std::string()>& prepare) {
        for (const Fault fault : {Fault::crash, Fault::fullDisk, Fault::hiccup}) {
            for (int n = 0;; ++n) {
                SCOPED_TRACE(keyOf("fault ", static_cast<int>(fault), " at change ", n));
                disk.content.clear();
                dns::resetAll();
                baseSet = Suffix::current;
                beginLife(1);
                const std::string before = prepare();
                std::string after = snapshot();
                disk.failAt(n, fault);
                const bool saved = root::savegame2();
                if (!disk.repair()) break;
                EXPECT_FALSE(root::onsave);
                const auto leftBehind = disk.content;
                if (fault != Fault::crash) {
                    // The game goes on, and its next save makes up for this one.
                    liveAMonth();
                    const std::string later = save();
                    ASSERT_EQ(restart(), later);
                    disk.content = leftBehind;
                }
                ASSERT_THAT(restart(), testing::AnyOf(saved ? after : before, after));
            }
        }
    }

    MemoryFiles disk;
    SaveScreens screens;

private:
    ScratchFolder resources_;
    LogSink formerLog_;
};

} // namespace

TEST_F(Saves, NoFailureOfTheVeryFirstSaveLeavesAMix) {
    failEveryChangeOfASave([] { return "new game"; });
}

TEST_F(Saves, NoFailureOfAMonthlySaveLosesTheGame) {
    failEveryChangeOfASave([] {
        save();
        liveAMonth();
        const std::string before = save();
        liveAMonth();
        return before;
    });
    EXPECT_GT(screens.saveErrors, 100);
}

TEST_F(Saves, NoFailureOfALifesFirstSaveUndoesTheLastEnding) {
    failEveryChangeOfASave([] {
        passOn();
        save();
        liveAMonth();
        return passOn();
    });
}

TEST_F(Saves, ACrashWhileTheLoaderRestoresABackupLosesNothing) {
    const std::string older = save();
    liveAMonth();
    save();
    disk.content["data/1/ints_key.sa"] = "junk";
    const auto damaged = disk.content;
    for (int n = 0;; ++n) {
        disk.content = damaged;
        disk.failAt(n, Fault::crash);
        restart();
        if (!disk.repair()) break;
        ASSERT_EQ(restart(), older) << n;
    }
}

TEST_F(Saves, DamageToAnyOneFileEndsInTheSameStateOrTheBackup) {
    passOn();
    const std::string older = save();
    liveAMonth();
    const std::string newest = save();
    const auto whole = disk.content;
    for (const auto& [path, bytes] : whole) {
        for (const int keep : {-1, 0, static_cast<int>(bytes.size() / 2), static_cast<int>(bytes.size() - 1)}) {
            disk.content = whole;
            disk.content[path].resize(std::max(keep, 0));
            if (keep < 0) disk.content.erase(path);
            EXPECT_THAT(restart(), testing::AnyOf(newest, older)) << path << " cut to " << keep;
        }
    }
}

// The packed files of persons and faces, each a real frame of a gigabyte of zeros, or one that unpacks as far as a
// frame of its size may: the load falls back, for no more memory than a sound load takes.
TEST_F(Saves, CompressedBombsCostALoadNoMemory) {
    const std::string older = save();
    liveAMonth();
    const std::string newest = save();
    EXPECT_EQ(restart(), newest);
    const auto whole = disk.content;
    const auto load = [this] { restart(); };
    const double sound = peakMegabytesOf(load);
    for (const std::string& bomb : {compressedBomb(), frameOfRatio(1 << 20, 1000), frameOfRatio(16 << 20, 31.5)}) {
        disk.content = whole;
        int bombs = 0;
        for (auto& [path, bytes] : disk.content) {
            const bool current = path.ends_with(".sa") && path.find("_backup") == path.npos;
            if (current && bytes.starts_with("\x28\xB5\x2F\xFD")) bytes = bomb, ++bombs;
        }
        ASSERT_GE(bombs, 2) << "every packed file of the current set";
        EXPECT_LT(peakMegabytesOf(load), sound + 200) << "past frames of " << bomb.size();
        EXPECT_THAT(restart(), testing::AnyOf(older, newest))
            << "from a backup, past " << bombs << " frames of " << bomb.size();
    }
}

// Planted packed files take a load little memory: all the frames of a file together unpack to no more than the file's
// own size allows, and the files of a load wait for each other rather than all unpack at once. Many tiny frames of
// faces, each as large as a small frame may unpack, and a large frame in place of every file of persons, which may
// unpack to no more than its copies in the other sets allow.
TEST_F(Saves, PlantedFramesCostALoadLittleMemory) {
    const auto [older, newest, whole] = saveThreeMonths();
    const SaveFolder life = {1, Suffix::current};
    const auto load = [this] { restart(); };
    const double sound = peakMegabytesOf(load);
    ASSERT_GE(sound, 0);
    ASSERT_LT(tinyFrameOfFaces().size(), 400U);
    for (const int frames : {500, 2000, 5000}) {
        disk.content = whole;
        plantFramesOfFaces(life, frames);
        EXPECT_LT(peakMegabytesOf(load), sound + 64) << frames << " frames of faces";
        EXPECT_THAT(restart(), testing::AnyOf(older, newest));
    }
    // One of them at a time: what it unpacks to, and at most as much again while it is parsed.
    disk.content = whole;
    plantLargeFramesOfPersons(life);
    // Each is refused unread: its copies in the other sets tell how large it can be.
    EXPECT_LT(peakMegabytesOf(load), sound + 64) << "large frames of persons";
    EXPECT_THAT(restart(), testing::AnyOf(older, newest));
}

// A load that fails at the faces while the chronicle is read ahead waits for that read before it frees what the read
// uses; the sanitizers tell where it does not.
TEST_F(Saves, AFailedLoadWaitsForTheChronicleReadAhead) {
    const std::string older = saveThreeMonths().older;
    // Something that cannot be read stands in the place of the faces: the load fails there at once.
    const std::string faces = SaveFolder{1, Suffix::current}.path("persons_face_new");
    disk.content.erase(faces);
    disk.content[faces + "/x"] = "";
    const auto damaged = disk.content;
    for (int load = 0; load < 100; ++load) {
        disk.content = damaged;
        ASSERT_EQ(restart(), older) << load;
    }
}

/// The same world, saved on the real disk.
class SavesOnDisk : public Saves {
protected:
    SavesOnDisk() {
        useFileSystem(nullptr);
        root::dataFolder = folder_.path() + "/data";
    }
    /// Every save file there, of every set.
    std::vector<std::string> saveFiles() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root::dataFolder)) {
            if (entry.is_regular_file() && entry.path().extension() == ".sa") found.push_back(entry.path());
        }
        return found;
    }
    void keep() const {
        std::filesystem::remove_all(kept());
        std::filesystem::copy(root::dataFolder, kept(), std::filesystem::copy_options::recursive);
    }
    void putBack() const {
        std::filesystem::remove_all(root::dataFolder);
        std::filesystem::copy(kept(), root::dataFolder, std::filesystem::copy_options::recursive);
    }
    std::string outside() const { return folder_.path() + "/outside"; }

private:
    std::string kept() const { return folder_.path() + "/kept"; }
    ScratchFolder folder_;
};

// A save file made a link to a file outside or to nothing, or a pipe: a load passes over it without waiting, a save changes nothing
// outside and fails at most once, and the next save and the load after it are sound.
TEST_F(SavesOnDisk, APlantedLinkOrPipeCostsAtMostOneSave) {
    passOn();
    const std::string older = save();
    liveAMonth();
    const std::string newest = save();
    keep();
    const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> plants = {
        {"a link", [this](const std::string& path) { std::filesystem::create_symlink(outside(), path); }},
        {"a link to nothing",
         [this](const std::string& path) { std::filesystem::create_symlink(outside() + "-gone", path); }},
        {"a pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
    };
    // Each file of each set in turn, and each kind of thing in its place in turn.
    const std::vector<std::string> paths = saveFiles();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const auto& [name, plant] = plants[i % plants.size()];
        SCOPED_TRACE(paths[i] + " made " + name);
        putBack();
        writeFile(outside(), "outside");
        std::filesystem::remove(paths[i]);
        plant(paths[i]);
        EXPECT_THAT(restart(), testing::AnyOf(newest, older));
        liveAMonth();
        const int failures = screens.saveErrors;
        if (!root::savegame2()) {
            EXPECT_EQ(screens.saveErrors, failures + 1) << "said once";
        }
        liveAMonth();
        EXPECT_TRUE(root::savegame2()) << screens.reports.back();
        const std::string later = snapshot();
        EXPECT_EQ(restart(), later);
        EXPECT_EQ(readFile(outside()), "outside");
        EXPECT_FALSE(std::filesystem::exists(outside() + "-gone"));
    }
}

// A growing file, or the sums of them, planted a gigabyte longer on the disk (a hole, which costs the disk nothing):
// the load passes over the set, for no more memory than a sound load takes, since such a file is never read whole.
// Where the sums are damaged too, the other sets' sums and copies bound the file.
TEST_F(SavesOnDisk, AGrowingFilePlantedLongerIsNotReadWhole) {
    const auto [older, newest, whole] = saveThreeMonths();
    keep();
    const auto load = [this] { restart(); };
    const double sound = peakMegabytesOf(load);
    ASSERT_GE(sound, 0);
    const SaveFolder life = {1, Suffix::current};
    for (const bool junkSums : {false, true}) {
        for (const char* base :
             {"persons_log", "persons_log_index", "persons_face_new", "persons_index", growingSumsFile}) {
            if (junkSums && base == std::string_view(growingSumsFile)) continue;
            SCOPED_TRACE(keyOf(base, junkSums ? " beside damaged sums" : ""));
            putBack();
            if (junkSums) writeFile(life.path(growingSumsFile), "junk");
            std::filesystem::resize_file(life.path(base), std::filesystem::file_size(life.path(base)) + (1ULL << 30));
            EXPECT_LT(peakMegabytesOf(load), sound + 64);
            EXPECT_THAT(restart(), testing::AnyOf(older, newest));
        }
    }
}

// Any file of the current set planted as a gigabyte (a hole, which costs the disk nothing): the load refuses it unread, for
// no more memory than a sound load takes, since no file of its kind can be as large.
TEST_F(SavesOnDisk, AFilePlantedLargerThanItsKindIsNotRead) {
    const auto [older, newest, whole] = saveThreeMonths();
    keep();
    const auto load = [this] { restart(); };
    const double sound = peakMegabytesOf(load);
    int planted = 0;
    for (const std::string& path : saveFiles()) {
        if (path.find("_backup") != path.npos || path.ends_with("temp.sa")) continue;
        SCOPED_TRACE(path);
        putBack();
        std::filesystem::resize_file(path, 1ULL << 30);
        EXPECT_LT(peakMegabytesOf(load), sound + 64);
        EXPECT_THAT(restart(), testing::AnyOf(older, newest));
        ++planted;
    }
    EXPECT_GE(planted, 30);
}

// However the sums vouch for a log, it holds no more than its life could have written by its persons and months: a log
// that long is read, not refused for its length, and one longer is refused unread, for no more memory than a sound load
// takes. Here a hole follows its lines, which the reading judges. A sixteen-fold court writes more than a gigabyte of
// chronicle in its first life, and may.
TEST_F(SavesOnDisk, ALogIsReadNoFurtherThanItsLifeCouldHaveWritten) {
    EXPECT_GT(largestLog(16 * 2'200, root::endOfLife), std::size_t{8} << 30);
    const auto [older, newest, whole] = saveThreeMonths();
    keep();
    const auto load = [this] { restart(); };
    const double sound = peakMegabytesOf(load);
    const SaveFolder life = {1, Suffix::current};
    const std::size_t most = largestLog(dns::persons.size(), dns::time());
    for (const std::size_t length : {most - (1 << 20), most + (256 << 20)}) {
        SCOPED_TRACE(keyOf("a log of ", length, " bytes where ", most, " may be"));
        putBack();
        std::filesystem::resize_file(life.path("persons_log"), length);
        GrowingSums sums = readSums(readFile(life.path(growingSumsFile)));
        sums["persons_log"] = FileSum::ofFile(life.path("persons_log"));
        writeFile(life.path(growingSumsFile), sumsText(sums, dns::persons.size()));
        screens.reports.clear();
        EXPECT_THAT(restart(), testing::AnyOf(older, newest));
        EXPECT_THAT(screens.reports, testing::Each(testing::Not(testing::StartsWith("changedlog_"))));
        const bool refusedUnread = std::ranges::count(screens.reports, "longlog_persons_log") > 0;
        EXPECT_EQ(refusedUnread, length > most);
        if (length > most) {
            EXPECT_LT(peakMegabytesOf(load), sound + 64);
        }
    }
}

// A global file planted as a hole larger than its kind, which a load passes over unread: it is kept aside, and no copy
// of it is made, whether by the load, the backup before each save or the renewal of the last good set.
TEST_F(SavesOnDisk, AFileLargerThanItsKindIsKeptAsideAndNeverCopied) {
    const auto [older, newest, whole] = saveThreeMonths();
    const std::string planted = globalFiles(Suffix::current).path("save_count");
    std::filesystem::resize_file(planted, 64 << 20);
    EXPECT_EQ(restart(), newest);
    for (int month = 0; month < 3; ++month) {
        liveAMonth();
        save();
    }
    std::uintmax_t largest = 0;
    for (const std::string& path : saveFiles()) {
        if (path.find("/abandoned/") == path.npos) largest = std::max(largest, std::filesystem::file_size(path));
    }
    EXPECT_LT(largest, 1U << 20);
    EXPECT_TRUE(std::filesystem::exists(keyOf(root::dataFolder, "/abandoned/1/save_count.sa")));
    const std::string later = snapshot();
    EXPECT_EQ(restart(), later);
}

// Files of persons planted empty under every further number, beside a store planted as a hole of a gigabyte: the set
// says how many persons it holds, so the names raise no store's bound, and the store is refused unread, for no more
// memory than a sound load takes; so too where the set's own sums are damaged, by what the other sets say. A set
// whose sums say nothing of its persons, as written before they did, still loads.
TEST_F(SavesOnDisk, PlantedNamesOfPersonsRaiseNoBound) {
    const auto [older, newest, whole] = saveThreeMonths();
    keep();
    const auto load = [this] { restart(); };
    const double sound = peakMegabytesOf(load);
    const SaveFolder life = {1, Suffix::current};
    for (const bool junkSums : {false, true}) {
        SCOPED_TRACE(junkSums ? "its sums damaged" : "");
        putBack();
        for (int chunk = 0; chunk < 140; ++chunk) writeFile(life.path(personsChunk(chunk)), "");
        std::filesystem::resize_file(life.path("ints_value"), 1ULL << 30);
        if (junkSums) writeFile(life.path(growingSumsFile), "junk");
        EXPECT_LT(peakMegabytesOf(load), sound + 64);
        EXPECT_THAT(restart(), testing::AnyOf(older, newest));
    }
    putBack();
    for (const std::string_view suffix : Suffix::inOrder) {
        const SaveFolder set = {1, suffix};
        writeFile(set.path(growingSumsFile), sumsText(readSums(readFile(set.path(growingSumsFile)))));
    }
    EXPECT_EQ(restart(), newest);
}

// A file of the past life's copy that the load reads planted as a hole larger than its kind, in a file that a past
// life's reading passes over, while another copy fails: the copies mended from it take no copy of the hole, which is
// kept aside, and the past life stays.
TEST_F(SavesOnDisk, APastLifesFileLargerThanItsKindIsNotCopiedByTheMend) {
    passOn();
    for (int month = 0; month < 3; ++month) {
        liveAMonth();
        save();
    }
    const std::string newest = snapshot();
    const SaveFolder current = {1, Suffix::current}, backup = {1, Suffix::preSave};
    std::filesystem::resize_file(backup.path("fpasthistory"), 1ULL << 30);
    writeFile(current.path("helps_value"), "junk");
    EXPECT_EQ(restart(), newest);
    EXPECT_TRUE(screens.report.pastCopyDamaged);
    for (const std::string& path : saveFiles()) {
        if (path.find("/abandoned/") == path.npos) {
            EXPECT_LT(std::filesystem::file_size(path), 1U << 20) << path;
        }
    }
    EXPECT_TRUE(std::filesystem::exists(
        keyOf(root::dataFolder, "/abandoned/", screens.report.setAside, "/1/fpasthistory_backup.sa")));
    liveAMonth();
    const std::string later = save();
    EXPECT_EQ(restart(), later);
    EXPECT_FALSE(dns::persons_past.empty());
}

// A hard link in the place of a growing file of the current set or the backup, to a file outside: the game never
// links those files itself, so it copies one afresh before it appends to it, and nothing outside changes.
TEST_F(SavesOnDisk, AHardLinkInAGrowingFilesPlaceIsNotAppendedTo) {
    saveThreeMonths();
    keep();
    for (const std::string_view suffix : {Suffix::current, Suffix::preSave}) {
        for (const char* base : growingFiles) {
            SCOPED_TRACE(keyOf(base, suffix));
            putBack();
            const std::string path = SaveFolder{1, suffix}.path(base);
            std::filesystem::copy_file(path, outside(), std::filesystem::copy_options::overwrite_existing);
            std::filesystem::remove(path);
            std::filesystem::create_hard_link(outside(), path);
            const std::string before = readFile(outside());
            restart();
            liveAMonth();
            const std::string later = save();
            EXPECT_EQ(readFile(outside()), before);
            EXPECT_EQ(restart(), later);
        }
    }
}

/// The files below a folder, by their paths within it, with what they hold.
std::map<std::string, std::string> filesBelow(const std::string& folder) {
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string path = std::filesystem::relative(entry.path(), folder);
        found[path] = entry.is_regular_file() ? readFile(entry.path()) : "(folder)";
    }
    return found;
}

// Each folder that the saves use, and each that they are about to make, made a link to a folder outside that holds a
// copy of what was there, while a damaged set is to be kept aside: nothing outside changes through a load, a save, a
// life's end, the next life's first save and a load, and what the game writes there loads again.
TEST_F(SavesOnDisk, APlantedLinkInAFoldersPlaceLeadsNowhere) {
    passOn();
    save();
    liveAMonth();
    save();
    const std::string damaged = SaveFolder{2, Suffix::current}.path("ints_key");
    writeFile(damaged, "junk");
    ASSERT_EQ(restart().substr(0, 6), "life 2");
    ASSERT_TRUE(std::filesystem::is_directory(root::dataFolder + "/abandoned/1/2"));
    liveAMonth();
    save();
    keep();
    // The next life's folder and the next folder of what could not be read are not there yet.
    std::vector<std::string> folders = {"3", "abandoned/2"};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root::dataFolder)) {
        if (entry.is_directory()) folders.push_back(std::filesystem::relative(entry.path(), root::dataFolder));
    }
    ASSERT_GE(folders.size(), 7U);
    for (const std::string& folder : folders) {
        SCOPED_TRACE(folder + " made a link");
        putBack();
        writeFile(damaged, "junk");
        const std::string planted = root::dataFolder + "/" + folder;
        std::filesystem::remove_all(outside());
        if (std::filesystem::exists(planted)) {
            std::filesystem::copy(planted, outside(), std::filesystem::copy_options::recursive);
        } else {
            std::filesystem::create_directory(outside());
        }
        writeFile(outside() + "/kept", "kept");
        const auto before = filesBelow(outside());
        std::filesystem::remove_all(planted);
        std::filesystem::create_directory_symlink(outside(), planted);

        const std::string loaded = restart();
        ASSERT_NE(screens.result, LoadResult::newGame);
        if (screens.result == LoadResult::restartLife) {
            beginLife(dns::lifenum());
        } else {
            liveAMonth();
        }
        save();
        passOn();
        const std::string later = save();
        EXPECT_EQ(restart(), later);
        EXPECT_EQ(filesBelow(outside()), before);
    }
}

/// The disk as a save or a load leaves it, and what a load of it may give: the newest save, or the one before it.
struct Moment {
    std::string name;
    std::map<std::string, std::string> disk;
    std::vector<std::string> fits;
    std::vector<std::string> saved; ///< Every save so far, the newest last.
};

/// One bit changed in the middle, the length kept: a digit becomes another, and the text still reads.
void flipABit(std::string& bytes) {
    if (!bytes.empty()) bytes[bytes.size() / 2] ^= 1;
}

/// Damage that a file may come to: lost, emptied, cut in half, half of it overwritten, or one bit changed.
const std::function<void(std::string&)> damages[] = {
    [](std::string& bytes) { bytes.clear(); },
    [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
    [](std::string& bytes) { bytes = "junk" + bytes.substr(bytes.size() / 2); },
    flipABit,
};
constexpr int flipped = 3;
/// One digit in the second half changed to another, the last of its number, so that the text reads as before.
/// Answers false where there is none.
bool changeADigit(std::string& bytes) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t at = bytes.size() / 2; at < bytes.size(); ++at) {
        if (isDigit(bytes[at]) && (at + 1 == bytes.size() || !isDigit(bytes[at + 1]))) {
            bytes[at] ^= 1;
            return true;
        }
    }
    return false;
}
void damage(std::map<std::string, std::string>& disk, const std::string& path, int way) {
    way < 0 ? static_cast<void>(disk.erase(path)) : damages[way](disk[path]);
}
constexpr int damageCount = std::ssize(damages);

class DamagedSaves : public Saves {
protected:
    /// Plays through two lives into a third, keeping the disk after every save and load.
    std::vector<Moment> moments() {
        std::vector<Moment> moments;
        std::vector<std::string> states = {"new game"};
        const auto keep = [&](const std::string& name) {
            moments.push_back({name, disk.content, {states.end()[-1], states.end()[-2]}, states});
        };
        const auto saved = [&](const std::string& name, const std::string& state) {
            states.push_back(state);
            keep(name);
        };
        // Right after a load the last good set holds the state just loaded: no damage to one file loses it.
        const auto loaded = [&](const std::string& name) {
            EXPECT_EQ(restart(), states.back());
            moments.push_back({name, disk.content, {states.back()}, states});
        };
        saved("the first save", save());
        // Before it there is only the first life's creation, which a lost first life also leads back to.
        moments.back().fits.push_back("this life lost");
        liveAMonth();
        saved("a monthly save", save());
        loaded("a load");
        liveAMonth();
        saved("a monthly save after a load", save());
        // A full disk stops a save halfway, and the set is put back as the last save left it.
        liveAMonth();
        disk.failAt(40, MemoryFiles::Fault::fullDisk);
        EXPECT_FALSE(root::savegame2());
        EXPECT_TRUE(disk.repair());
        keep("a save that a full disk undid");
        saved("the end of the first life", passOn());
        saved("the first save of the second life", save());
        loaded("a load in the first month of the second life");
        liveAMonth();
        saved("its second save", save());
        saved("the end of the second life", passOn());
        saved("the first save of the third life", save());
        liveAMonth();
        saved("its second save", save());
        return moments;
    }
};

/// Each file of each set there, this life's, the past life's and the global ones, is damaged in turn.
TEST_F(DamagedSaves, NoDamagedFileLosesMoreThanAMonth) {
    int trials = 0, fallbacks = 0;
    for (const Moment& moment : moments()) {
        for (const auto& [path, bytes] : moment.disk) {
            for (int way = -1; way < damageCount; ++way) {
                SCOPED_TRACE(keyOf(moment.name, ": ", path, " damaged in way ", way));
                disk.content = moment.disk;
                damage(disk.content, path, way);
                const std::string damaged = disk.content.contains(path) ? disk.content[path] : "";
                ASSERT_THAT(restart(), testing::AnyOfArray(moment.fits));
                ++trials;
                if (screens.result == LoadResult::loaded && !screens.report.olderLoaded) continue;
                ++fallbacks;
                // What failed is kept, where it was or in "abandoned".
                const bool kept = damaged.empty() || std::ranges::any_of(disk.content, [&](const auto& file) {
                                      return file.second == damaged &&
                                             (file.first == path || file.first.starts_with("data/abandoned/"));
                                  });
                ASSERT_TRUE(kept);
            }
        }
    }
    EXPECT_GT(trials, 5000);
    EXPECT_GT(fallbacks, 1000);
}

/// One moment of `DamagedSaves::moments()` a test, so that they run side by side.
class DamagedSavesAtAMoment : public DamagedSaves, public testing::WithParamInterface<int> {};

/// The sums of the logs and faces of any set damaged, and one other file of any set changed where it lies: what loads
/// is a save as it was made, never one whose history was changed unless the player is told, at most two saves back,
/// and a save passed over is told. Only a life's first save, the one set that holds the life, is taken unchecked.
TEST_P(DamagedSavesAtAMoment, DamagedSumsAndOneChangedFileNeverLoadAChangedHistoryUntold) {
    const std::vector<Moment> all = moments();
    ASSERT_LT(GetParam(), std::ssize(all));
    const Moment& moment = all[GetParam()];
    SCOPED_TRACE(moment.name);
    std::vector<std::string> fits(moment.saved.end() - std::min<std::size_t>(3, moment.saved.size()),
                                  moment.saved.end());
    fits.insert(fits.end(), moment.fits.begin(), moment.fits.end());
    // Two damaged sets of the first months may be all that a life has: it begins again, and is told so.
    fits.insert(fits.end(), {"this life lost", "new game"});
    int trials = 0;
    std::map<std::string, int> outcomes;
    for (const auto& [sums, sumsBytes] : moment.disk) {
        if (sums.find(growingSumsFile) == sums.npos) continue;
        for (const auto& [path, bytes] : moment.disk) {
            for (const int way : {-1, 2}) {
                SCOPED_TRACE(keyOf(sums, " damaged in way ", way, " and ", path, " changed"));
                disk.content = moment.disk;
                if (path == sums || !changeADigit(disk.content[path])) continue;
                damage(disk.content, sums, way);
                const std::string loaded = restart();
                ++trials;
                if (screens.report.loadedUnchecked) {
                    ASSERT_NE(moment.name.find("first save"), moment.name.npos);
                    ASSERT_EQ(screens.report.set, 0);
                    ++outcomes["the newest, taken unchecked and told"];
                    continue;
                }
                ASSERT_THAT(loaded, testing::AnyOfArray(fits));
                if (loaded != moment.fits[0] && screens.result == LoadResult::loaded) {
                    ASSERT_TRUE(screens.report.olderLoaded);
                }
                ++outcomes[loaded == moment.fits[0]               ? "the newest"
                           : screens.result == LoadResult::loaded ? "an older save"
                                                                  : "a life begun again"];
            }
        }
    }
    for (const auto& [outcome, count] : outcomes) RecordProperty(outcome, count);
    EXPECT_GT(trials, 40);
}

INSTANTIATE_TEST_SUITE_P(EveryMoment, DamagedSavesAtAMoment, testing::Range(0, 12));

/// A file damaged while the game runs, two saves after the last load, is copied into the backup by the next save;
/// the logs and faces are then appended to, so one changed bit in them would pass into every set.
TEST_F(DamagedSaves, DamageBeforeASaveDoesNotPassIntoIt) {
    int trials = 0;
    for (const Moment& moment : moments()) {
        if (moment.name == "the first save") continue;
        for (const auto& [path, bytes] : moment.disk) {
            for (const int way : {-1, 0, 1, flipped}) {
                SCOPED_TRACE(keyOf(moment.name, ": ", path, " damaged in way ", way));
                disk.content = moment.disk;
                restart();
                liveAMonth();
                const std::string before = save();
                if (!disk.content.contains(path)) continue;
                damage(disk.content, path, way);
                liveAMonth();
                const std::string after = save();
                ASSERT_THAT(restart(), testing::AnyOf(after, before));
                ++trials;
            }
        }
    }
    EXPECT_GT(trials, 3000);
}

/// A save that stops at any change, while one file of the backup it relies on is damaged: the last good set, renewed
/// as the game goes on, holds a save no more than two months older.
TEST_F(DamagedSaves, ASaveCutShortWithADamagedBackupLosesAtMostTwoMonths) {
    int trials = 0;
    for (int n = 0;; ++n) {
        disk.content.clear();
        dns::resetAll();
        baseSet = Suffix::current;
        beginLife(1);
        std::vector<std::string> states = {save()};
        for (int month = 0; month < 4; ++month) {
            liveAMonth();
            states.push_back(save());
        }
        liveAMonth();
        // The save that is cut short, unless the fault comes after its last change.
        states.push_back(snapshot());
        disk.failAt(n, Fault::crash);
        root::savegame2();
        if (!disk.repair()) break;
        const auto cut = disk.content;
        for (const auto& [path, bytes] : cut) {
            if (!path.ends_with(Suffix::preSave)) continue;
            for (const int way : {-1, 2}) {
                SCOPED_TRACE(keyOf("a crash at change ", n, ", ", path, " damaged in way ", way));
                disk.content = cut;
                damage(disk.content, path, way);
                ASSERT_THAT(restart(), testing::AnyOfArray(states.end() - 3, states.end()));
                ++trials;
            }
        }
    }
    EXPECT_GT(trials, 1000);
}

/// A kind of save, or the load that restores a set: `prepare` plays from a new game up to it, and keeps the state of
/// each save that it finishes.
struct Moment2 {
    const char* name;
    std::function<void(std::vector<std::string>& states)> prepare;
    bool isLoad = false;
};

class CrashedSaves : public Saves, public testing::WithParamInterface<int> {
protected:
    static void saveMonths(std::vector<std::string>& states, int months) {
        for (int month = 0; month < months; ++month) {
            liveAMonth();
            states.push_back(save());
        }
    }
    /// A save that a crash stops once it has begun to change the current set.
    void crashASave() {
        liveAMonth();
        const auto before = disk.content;
        std::vector<KnownFiles> known;
        for (const std::string_view suffix : Suffix::inOrder) known.push_back(knownFiles(suffix));
        const std::string marker = SaveFolder{dns::lifenum(), Suffix::current}.path("unfinished");
        for (int n = 0; !disk.content.contains(marker); ++n) {
            // The disk and what the game knows of it as they were.
            disk.content = before;
            for (int set = 0; set < std::ssize(known); ++set) knownFiles(Suffix::inOrder[set]) = known[set];
            baseSet = Suffix::current;
            disk.failAt(n, Fault::crash);
            EXPECT_FALSE(root::savegame2());
            ASSERT_TRUE(disk.repair());
        }
    }
    /// The paths of the files that a load cannot do without, one of each kind, in every set and every life's folder.
    std::vector<std::string> vitalFiles() const {
        std::vector<std::string> paths;
        for (const std::string_view suffix : Suffix::inOrder) {
            for (const auto& [path, bytes] : disk.content) {
                for (const char* base : {"sf_value", "ints_value", "persons_value", "persons_log", "growing_sums"}) {
                    const bool global = std::string_view(base) == "sf_value";
                    const std::string name = keyOf("/", base, suffix);
                    if (path.ends_with(name) && (path.size() == keyOf("data", name).size()) == global)
                        paths.push_back(path);
                }
            }
        }
        return paths;
    }
    std::vector<Moment2> moments() {
        return {
            {"a monthly save that renews the last good set", [](auto& states) { saveMonths(states, 4); }},
            {"a monthly save after a load",
             [this](auto& states) {
                 saveMonths(states, 3);
                 restart();
                 liveAMonth();
             }},
            {"the end of a life",
             [](auto& states) {
                 saveMonths(states, 3);
                 liveAMonth();
                 root::markLifeEnded();
             }},
            {"the first save of a life",
             [](auto& states) {
                 saveMonths(states, 3);
                 liveAMonth();
                 states.push_back(passOn());
             }},
            {"the first monthly save of a life",
             [](auto& states) {
                 saveMonths(states, 3);
                 liveAMonth();
                 states.push_back(passOn());
                 states.push_back(save());
                 liveAMonth();
             }},
            {"the loader's restore of a set that a crash cut short",
             [this](auto& states) {
                 saveMonths(states, 4);
                 crashASave();
             },
             /*isLoad=*/true},
        };
    }
};

/// A crash at any change of any kind of save, or of the load that restores a set, and then one damaged file, of any
/// set: the game goes on from the newest save or the month before it, and never begins a saved life again.
TEST_P(CrashedSaves, ACrashAndOneDamagedFileLoseAtMostAMonth) {
    const Moment2 moment = moments().at(GetParam());
    SCOPED_TRACE(moment.name);
    int trials = 0, lost = 0, points = 0, pointsLost = 0;
    for (int n = 0;; ++n) {
        disk.content.clear();
        dns::resetAll();
        baseSet = Suffix::current;
        saveCount = 0;
        forgetKnownFiles();
        beginLife(1);
        std::vector<std::string> states;
        moment.prepare(states);
        const std::string taken = snapshot();
        disk.failAt(n, Fault::crash);
        moment.isLoad ? static_cast<void>(restart()) : static_cast<void>(root::savegame2());
        if (!disk.repair()) break;
        if (!moment.isLoad) states.push_back(taken);
        const auto cut = disk.content;
        const auto newest = std::ranges::find(states, restart());
        ASSERT_NE(newest, states.end()) << "a crash at change " << n << " alone";
        ASSERT_GE(newest - states.begin(), std::ssize(states) - 2) << "a crash at change " << n << " alone";
        const std::vector<std::string> fits = {*newest, newest[-1]};
        ++points;
        const int lostBefore = lost;
        for (const std::string& path : vitalFiles()) {
            SCOPED_TRACE(keyOf("a crash at change ", n, ", then ", path, " damaged"));
            disk.content = cut;
            damage(disk.content, path, 2);
            const std::string loaded = restart();
            EXPECT_THAT(loaded, testing::AnyOfArray(fits));
            ++trials;
            lost += std::ranges::count(fits, loaded) == 0 ? 1 : 0;
        }
        pointsLost += lost > lostBefore ? 1 : 0;
    }
    RecordProperty("changes", points);
    RecordProperty("loads", trials);
    EXPECT_GT(trials, 300);
    EXPECT_EQ(lost, 0) << "of " << trials << " loads, after a crash at " << pointsLost << " of " << points
                       << " changes";
}

INSTANTIATE_TEST_SUITE_P(EveryKind, CrashedSaves, testing::Range(0, 6));

/// The suffix of the set that a file of the data folder belongs to.
std::string_view suffixOf(std::string_view path) {
    for (const std::string_view suffix : {Suffix::lastGood, Suffix::preSave, Suffix::temporary, Suffix::current}) {
        if (path.ends_with(suffix)) return suffix;
    }
    return "";
}

/// A file damaged at rest, in any set, once every set holds a save: no later save copies it into a backup, through a
/// load and a life's end. A backup holds each file as the save of its number wrote it.
TEST_F(Saves, NoDamageAtRestPassesIntoABackup) {
    /// What the current set held after each save, by the save's number and the path without its suffix.
    std::map<int, std::map<std::string, std::string>> saved;
    const auto stem = [](const std::string& path) { return path.substr(0, path.size() - suffixOf(path).size()); };
    int compared = 0;
    const auto saveAndCompare = [&](const std::string& damagedPath) {
        save();
        std::map<std::string, std::string>& written = saved[saveCount];
        for (const auto& [path, bytes] : disk.content) {
            if (suffixOf(path) == Suffix::current && !path.ends_with("/unfinished.sa")) written[stem(path)] = bytes;
        }
        for (const std::string_view suffix : {Suffix::preSave, Suffix::lastGood}) {
            const std::optional<int> number = saveNumberOf(suffix);
            if (!number || globalFiles(suffix).isMarked()) continue;
            const std::map<std::string, std::string>& wrote = saved.at(*number);
            // Its global files, and those of the life that it holds; another life's folder may keep files it left.
            const std::string lifeFolder =
                stem(wrote.rbegin()->first).substr(0, stem(wrote.rbegin()->first).rfind('/'));
            for (const auto& [path, bytes] : disk.content) {
                const bool ofTheSet = suffixOf(path) == suffix && (path.rfind('/') == std::string_view("data").size() ||
                                                                   path.starts_with(lifeFolder + '/'));
                if (!ofTheSet || path == damagedPath) continue;
                EXPECT_EQ(bytes, wrote.contains(stem(path)) ? wrote.at(stem(path)) : "(none)") << path;
                ++compared;
            }
        }
    };
    const auto playTo = [&](const std::string& damagedPath) {
        saveAndCompare(damagedPath);
        liveAMonth();
        saveAndCompare(damagedPath);
        restart();
        for (int month = 0; month < 2; ++month) {
            liveAMonth();
            saveAndCompare(damagedPath);
        }
    };
    const auto reset = [&] {
        disk.content.clear();
        dns::resetAll();
        baseSet = Suffix::current;
        saveCount = 0;
        forgetKnownFiles();
        saved.clear();
        beginLife(1);
    };
    playTo("");
    const auto whole = disk.content;
    for (const auto& [path, bytes] : whole) {
        for (const int way : {2, flipped}) {
            SCOPED_TRACE(keyOf(path, " damaged in way ", way));
            reset();
            playTo("");
            damage(disk.content, path, way);
            for (int month = 0; month < 2; ++month) {
                liveAMonth();
                saveAndCompare(path);
            }
            liveAMonth();
            root::markLifeEnded();
            saveAndCompare(path);
            root::passToNextLife();
            beginLife(dns::lifenum() + 1);
            for (int month = 0; month < 3; ++month) {
                saveAndCompare(path);
                liveAMonth();
            }
        }
    }
    EXPECT_GT(compared, 100'000);
}

/// One bit changed in a log or in the faces, where a digit stays a digit, at rest or between two saves, is found by
/// the digest that the set keeps of them.
TEST_F(Saves, AChangedBitInAGrowingFileIsFound) {
    const auto [older, newest, whole] = saveThreeMonths();
    for (const char* base : {"persons_log", "persons_log_index", "persons_log_readable", "persons_index"}) {
        SCOPED_TRACE(base);
        disk.content = whole;
        flipABit(disk.content[SaveFolder{1, Suffix::current}.path(base)]);
        EXPECT_EQ(restart(), older) << "at rest";
        disk.content = whole;
        EXPECT_EQ(restart(), newest);
        flipABit(disk.content[SaveFolder{1, Suffix::current}.path(base)]);
        liveAMonth();
        const std::string later = save();
        EXPECT_EQ(restart(), later) << "between two saves";
        EXPECT_EQ(screens.report.set, 0);
    }
}

/// What the digests and the numbers of the saves added to a set is no part of what a load needs: a set written
/// before them loads as it did.
TEST_F(Saves, ASetWithoutItsSumsAndNumberStillLoads) {
    save();
    liveAMonth();
    const std::string newest = save();
    std::erase_if(disk.content, [](const auto& file) {
        return file.first.find("growing_sums") != std::string::npos ||
               file.first.find("save_count") != std::string::npos;
    });
    EXPECT_EQ(restart(), newest);
    liveAMonth();
    const std::string later = save();
    EXPECT_EQ(restart(), later);
}

// The id beside a set is damaged just as a life's first save backs up the end of the one before, in a game that knows
// nothing yet of the files it finds, as after a start that gave up a life: the backup is that end, whole, in the folder
// of the life before, as the loader would read it.
TEST_F(Saves, ADamagedInstallIdAtALifesFirstSaveLeavesAWholeBackup) {
    save();
    passOn();
    disk.content["data/install_id.sa"] = "junk";
    forgetKnownFiles();
    const auto before = disk.content;
    save();
    int compared = 0;
    for (const auto& [path, bytes] : before) {
        const bool ofTheCurrentSet = path.ends_with(".sa") && !path.ends_with(Suffix::preSave) &&
                                     !path.ends_with(Suffix::lastGood) && !path.starts_with("data/2/");
        if (!ofTheCurrentSet) continue;
        const std::string backup = path.substr(0, path.size() - Suffix::current.size()) + std::string(Suffix::preSave);
        EXPECT_EQ(disk.content[backup], bytes) << backup;
        ++compared;
    }
    EXPECT_GE(compared, 30);
}

// The player hears what went wrong in words they can act on: a full disk, a folder that may not be written, or neither.
TEST_F(Saves, AFailedSaveTellsWhatStoppedIt) {
    save();
    const std::pair<int, SaveProblem> causes[] = {{ENOSPC, SaveProblem::diskFull},
                                                  {EROFS, SaveProblem::notWritable},
                                                  {EACCES, SaveProblem::notWritable},
                                                  {EIO, SaveProblem::other}};
    for (const auto& [code, problem] : causes) {
        disk.faultText = "ints_key.sa: " + std::generic_category().message(code);
        disk.failAt(3, Fault::hiccup);
        EXPECT_FALSE(root::savegame2());
        EXPECT_TRUE(disk.repair());
        EXPECT_EQ(screens.problems.back(), problem) << code;
    }
}

// A save that the end of the game cut short harmed nothing: the player is told that, and not that a save was damaged.
TEST_F(Saves, ALoadTellsASaveCutShortFromADamagedOne) {
    const std::string first = save();
    liveAMonth();
    const std::string newest = save();
    const auto whole = disk.content;
    disk.content["data/1/ints_key.sa"] = "junk";
    EXPECT_EQ(restart(), first);
    EXPECT_TRUE(screens.report.olderLoaded && !screens.report.newestInterrupted);
    disk.content = whole;
    EXPECT_EQ(restart(), newest);
    EXPECT_FALSE(screens.report.olderLoaded);
    // Cut short once it has begun to change the current set.
    liveAMonth();
    const auto before = disk.content;
    for (int n = 0; !disk.content.contains("data/1/unfinished.sa"); ++n) {
        disk.content = before;
        // As the disk was: the failure before has not sent the save to the backup.
        baseSet = Suffix::current;
        disk.failAt(n, Fault::crash);
        EXPECT_FALSE(root::savegame2());
        ASSERT_TRUE(disk.repair());
    }
    const auto cut = disk.content;
    EXPECT_EQ(restart(), newest);
    EXPECT_TRUE(screens.report.olderLoaded && screens.report.newestInterrupted);
    // Not when another set failed for damage on the way.
    disk.content = cut;
    disk.content[SaveFolder{1, Suffix::preSave}.path("ints_key")] = "junk";
    EXPECT_EQ(restart(), newest) << "the last good set, since the load before";
    EXPECT_EQ(screens.report.set, 2);
    EXPECT_TRUE(screens.report.olderLoaded && !screens.report.newestInterrupted);
}

// Damaged sums say nothing of the logs and faces, which may be damaged too. Where another set vouches for each of
// them, as right after a load, the sums cost no save and are written anew; otherwise the set is passed over like any
// damaged one.
TEST_F(Saves, DamagedSumsCostASaveOnlyWhereNoOtherSetVouchesForTheLogs) {
    const auto [older, newest, whole] = saveThreeMonths();
    const SaveFolder life = {1, Suffix::current};
    for (int way = -1; way < damageCount; ++way) {
        SCOPED_TRACE(keyOf("damaged in way ", way));
        disk.content = whole;
        damage(disk.content, life.path(growingSumsFile), way);
        EXPECT_EQ(restart(), older);
        EXPECT_TRUE(screens.report.olderLoaded);
        disk.content = whole;
        ASSERT_EQ(restart(), newest);
        damage(disk.content, life.path(growingSumsFile), way);
        EXPECT_EQ(restart(), newest) << "the last good set holds the same logs";
        EXPECT_FALSE(screens.report.olderLoaded);
        // Sound again: one bit changed in a log is found by them.
        flipABit(disk.content[life.path("persons_log")]);
        EXPECT_EQ(restart(), newest);
        EXPECT_EQ(screens.report.set, 2);
    }
}

// A life's first save is the one set that holds the life: with its sums junked or lost, nothing can vouch for its logs
// and faces, and they are taken as they stand and the player told, rather than the life made again from the end of the
// one before. The sums are written anew, and the next load tells nothing.
TEST_F(Saves, ALifesFirstSaveWithItsSumsDamagedLoadsAndTells) {
    passOn();
    const std::string first = save();
    const auto whole = disk.content;
    for (const int way : {-1, 2}) {
        SCOPED_TRACE(keyOf("sums damaged in way ", way));
        disk.content = whole;
        damage(disk.content, SaveFolder{2, Suffix::current}.path(growingSumsFile), way);
        EXPECT_EQ(restart(), first);
        EXPECT_TRUE(screens.report.loadedUnchecked);
        EXPECT_FALSE(screens.report.olderLoaded);
        EXPECT_EQ(restart(), first);
        EXPECT_FALSE(screens.report.loadedUnchecked);
        // Told again at each start until the player has read it or a save has been made on it.
        disk.content = whole;
        damage(disk.content, SaveFolder{2, Suffix::current}.path(growingSumsFile), way);
        screens.readsNews = false;
        for (int load = 0; load < 2; ++load) {
            EXPECT_EQ(restart(), first);
            EXPECT_TRUE(screens.report.loadedUnchecked) << "load " << load;
        }
        screens.readsNews = true;
        liveAMonth();
        const std::string later = save();
        EXPECT_EQ(restart(), later);
        EXPECT_FALSE(screens.report.loadedUnchecked);
        disk.content = whole;
        ASSERT_EQ(restart(), first);
    }
    // Where another set holds the life, it vouches, and nothing is taken unchecked.
    disk.content = whole;
    liveAMonth();
    save();
    damage(disk.content, SaveFolder{2, Suffix::current}.path(growingSumsFile), 2);
    restart();
    EXPECT_FALSE(screens.report.loadedUnchecked);
}

// Junk in the sums and one digit of the chronicle changed where it lies: the set is passed over, and what the next
// save writes holds the history as it was.
TEST_F(Saves, DamagedSumsDoNotLetAChangedLogThrough) {
    passOn();
    passOn();
    save();
    liveAMonth();
    const std::string older = save();
    liveAMonth();
    save();
    const auto whole = disk.content;
    const SaveFolder life = {3, Suffix::current};
    for (const int way : {-1, 2}) {
        SCOPED_TRACE(keyOf("sums damaged in way ", way));
        disk.content = whole;
        damage(disk.content, life.path(growingSumsFile), way);
        ASSERT_TRUE(changeADigit(disk.content[life.path("persons_log")]));
        EXPECT_EQ(restart(), older);
        EXPECT_TRUE(screens.report.olderLoaded);
        liveAMonth();
        const std::string later = save();
        EXPECT_EQ(restart(), later);
    }
}

// The sums of the logs and faces lost or damaged in every set at once, and where a set's number is lost too: the
// sets' copies of those files vouch for each other, each as far as one begins with the other, so that a save at most a
// month old loads, and the player is told when it is not the newest. A digit of the newest chronicle changed as well
// is never loaded, and the save passed over is told.
TEST_F(Saves, SumsLostInEverySetCostAtMostAMonth) {
    std::vector<std::string> saved = {save()};
    for (int month = 0; month < 3; ++month) {
        liveAMonth();
        saved.push_back(save());
    }
    const auto whole = disk.content;
    const SaveFolder life = {1, Suffix::current};
    for (const bool numberLost : {false, true}) {
        for (const int way : {-1, 0, 1, 2}) {
            SCOPED_TRACE(keyOf("sums damaged in way ", way, numberLost ? ", the number lost" : ""));
            const auto damageSums = [&] {
                disk.content = whole;
                for (const std::string_view suffix : Suffix::inOrder)
                    damage(disk.content, SaveFolder{1, suffix}.path(growingSumsFile), way);
                if (numberLost) disk.content.erase(globalFiles(Suffix::current).path("save_count"));
            };
            damageSums();
            const std::string loaded = restart();
            EXPECT_THAT(loaded, testing::AnyOf(saved.end()[-1], saved.end()[-2]));
            EXPECT_EQ(screens.report.olderLoaded, loaded != saved.back());
            damageSums();
            ASSERT_TRUE(changeADigit(disk.content[life.path("persons_log")]));
            EXPECT_THAT(restart(), testing::AnyOfArray(saved.end() - 3, saved.end() - 1));
            EXPECT_TRUE(screens.report.olderLoaded);
        }
    }
}

// A past life's sums lost from all its copies, where this life keeps its own, and a digit of its chronicle changed in
// one copy: the copies vouch for each other, the changed one is passed over and told, and the past life loads as it
// was.
TEST_F(Saves, APastLifesLostSumsLetNoChangedChronicleThrough) {
    passOn();
    save();
    liveAMonth();
    const std::string newest = save();
    for (const std::string_view suffix : Suffix::inOrder)
        disk.content.erase(SaveFolder{1, suffix}.path(growingSumsFile));
    ASSERT_TRUE(changeADigit(disk.content[SaveFolder{1, Suffix::current}.path("persons_log")]));
    EXPECT_EQ(restart(), newest);
    EXPECT_TRUE(screens.report.pastCopyDamaged);
}

// A list of reserved ids that no game writes is damage, like any other file that does not read: an id out of range,
// or anything but a list of ids. The set is passed over and the player told.
TEST_F(Saves, AWrongListOfReservedIdsIsDamage) {
    const auto [older, newest, whole] = saveThreeMonths();
    for (const std::string planted : {"[0]", "[100000]", "[3,-5]", "[[1]]", "{}", "[1,"}) {
        SCOPED_TRACE(planted);
        disk.content = whole;
        disk.content[globalFiles(Suffix::current).path("usedid")] = planted;
        EXPECT_EQ(restart(), older);
        EXPECT_TRUE(screens.report.olderLoaded);
    }
}

// Ids are given, reserved and read below one limit: with every id from the persons' count up to it reserved, a new
// person takes a free id below, and a person of the largest id saves and loads.
TEST_F(Saves, IdsAreGivenAndReadBelowOneLimit) {
    const int first = dns::persons.size() + 1;
    for (int id = first; id < PersonTable::idLimit; ++id) dns::usedid.add(id);
    const int given = dns::getapersonid(/*save=*/true);
    EXPECT_LT(given, first);
    newcomer({.id = given});
    // So many reserved ids are damage, which the next test shows.
    dns::usedid.clear();
    dns::usedid.add(given);
    newcomer({.id = PersonTable::idLimit - 1});
    const std::string saved = save();
    EXPECT_EQ(restart(), saved);
    EXPECT_EQ(screens.report.set, 0);
}

// A list of reserved ids planted to take every id leaves no room for a birth: the set is passed over and told, the
// list set aside, and new persons are given ids again. One as the game makes it, of ids that persons hold or that
// records name for persons to come, loads as it stands.
TEST_F(Saves, AReservedListThatLeavesNoRoomIsDamage) {
    const std::string older = saveThreeMonths().older;
    const auto whole = disk.content;
    std::string every = "[";
    for (int id = 1; id < PersonTable::idLimit; ++id) every += keyOf(id == 1 ? "" : ",", id);
    disk.content["data/usedid.sa"] = every + "]";
    EXPECT_EQ(restart(), older);
    EXPECT_TRUE(screens.report.olderLoaded);
    EXPECT_EQ(disk.content[keyOf("data/abandoned/", screens.report.setAside, "/usedid.sa")], every + "]");
    EXPECT_LT(dns::getapersonid(), 100);
    EXPECT_LT(dns::usedid.size(), 10);

    disk.content = whole;
    restart();
    for (int id = 5000; id < 5000 + PersonTable::idLimit / 4; ++id) dns::usedid.add(id);
    const std::string reserving = save();
    EXPECT_EQ(restart(), reserving);
    EXPECT_EQ(screens.report.set, 0);
    EXPECT_EQ(dns::usedid.size(), PersonTable::idLimit / 4);
}

// The game ends, whenever, between a load that went back a month and the player's reading of it, or during the
// repair itself: the next start tells it again, until the player has read it or a save has been made on what was
// loaded.
TEST_F(Saves, AFallbackIsToldAgainUntilThePlayerHasReadIt) {
    const std::string older = saveThreeMonths().older;
    screens.readsNews = false;
    disk.content["data/1/ints_key.sa"] = "junk";
    const auto damaged = disk.content;
    ASSERT_EQ(restart(), older);
    ASSERT_TRUE(screens.report.olderLoaded);
    const int setAside = screens.report.setAside;
    ASSERT_NE(setAside, 0);
    EXPECT_EQ(restart(), older) << "the player had not read it";
    EXPECT_TRUE(screens.report.olderLoaded);
    EXPECT_EQ(screens.report.setAside, setAside);
    liveAMonth();
    const std::string later = save();
    EXPECT_EQ(restart(), later);
    EXPECT_FALSE(screens.report.olderLoaded);
    disk.content = damaged;
    restart();
    screens.readsNews = true;
    EXPECT_EQ(restart(), older);
    EXPECT_TRUE(screens.report.olderLoaded) << "read at last";
    EXPECT_EQ(restart(), older);
    EXPECT_FALSE(screens.report.olderLoaded);
    screens.readsNews = false;
    // A crash at any change of the load that repairs.
    for (int n = 0;; ++n) {
        SCOPED_TRACE(keyOf("a crash at change ", n));
        disk.content = damaged;
        disk.failAt(n, Fault::crash);
        restart();
        if (!disk.repair()) break;
        EXPECT_EQ(restart(), older);
        EXPECT_TRUE(screens.report.olderLoaded);
    }
}

// Beside sound saves, a note of news that no load wrote tells nothing; one that a crash cut short, the start of what a
// load writes, still tells that an older save was loaded.
TEST_F(Saves, OnlyANoteAsTheGameWritesItTellsOfAnOlderSave) {
    const auto [older, newest, whole] = saveThreeMonths();
    const std::pair<std::string, bool> notes[] = {
        {"junk", false},     {"1 0 0 1x", false},  {"1 0 0 0 0 0", false}, {std::string(200, '1'), false},
        {"", true},          {"1 0", true},        {"0 0 1 0", false},     {"1 0 0 0", true},
        {"1 0 0 0 0", true}, {"0 0 0 0 1", false},
    };
    for (const auto& [note, tells] : notes) {
        SCOPED_TRACE(note);
        disk.content = whole;
        disk.content[keyOf("data/", untoldLoadFile)] = note;
        EXPECT_EQ(restart(), newest);
        EXPECT_EQ(screens.report.olderLoaded, tells);
        EXPECT_EQ(screens.report.loadedUnchecked, note == "0 0 0 0 1");
    }
}

TEST_F(Saves, LostPreferencesLoseNoGame) {
    passOn();
    const std::string saved = save();
    const std::string installId = root::_uuid;
    // Lost preferences give a new install id, and so does another machine to which the saves alone were copied.
    root::_uuid = "5f0c2a6e-3b1d-4c8e-9a7f-2d4b6e8f0a1c";
    EXPECT_EQ(restart(), saved);
    EXPECT_EQ(root::_uuid, installId);
    EXPECT_EQ(screens.report.set, 0);
    // A damaged id beside the saves leaves the one of the preferences.
    for (const std::string_view suffix : Suffix::inOrder) disk.write(globalFiles(suffix).path("install_id"), "junk");
    EXPECT_EQ(restart(), saved);
    EXPECT_EQ(root::_uuid, installId);
}

TEST_F(Saves, ScrambledContentNeverCrashesOrHangsTheLoader) {
    save();
    const auto whole = disk.content;
    seedRandom(3);
    for (int round = 0; round < 1500; ++round) {
        disk.content = whole;
        // Scramble the text inside the cipher or the compression, or only their checks would be tested.
        auto& [path, bytes] = *std::next(disk.content.begin(), drawInt(0, static_cast<int>(whole.size())));
        const bool packed = path.find("persons_value") != path.npos || path.find("persons_face") != path.npos;
        const std::string deciphered = dns::DecryptDES(bytes, root::_uuid);
        std::string text = packed ? unpackText(bytes) : deciphered.empty() ? bytes : deciphered;
        text.replace(drawInt(0, static_cast<int>(text.size())), drawInt(0, 3),
                     pick(std::array{"", "-", ",", "7", "-1,", "2147483647,", "99999", "[", "]", "\""}));
        bytes = packed ? packText(text) : deciphered.empty() ? text : dns::EncryptDES(text, root::_uuid);
        screens.result = LoadResult::brokenResource;
        restart();
        ASSERT_NE(screens.result, LoadResult::brokenResource) << path;
    }
}

TEST_F(Saves, ALostLifeKeepsThePastOneAndIsMovedAside) {
    passOn();
    save();
    damageEverySet(2, "persons_value");
    disk.content["data/sf_key_backup.sa"] = "junk";
    EXPECT_EQ(restart(), "this life lost");
    EXPECT_EQ(dns::lifenum(), 2);
    EXPECT_TRUE(dns::persons.empty() && dns::persons_past.contains(Cast::player));
    EXPECT_TRUE(disk.exists("data/abandoned/1/2/persons_log.sa"));
    beginLife(2);
    const std::string again = save();
    EXPECT_EQ(restart(), again);
}

// Damage found at load after load: "abandoned" keeps the newest few folders, numbered on, the newest holding what the
// last load could not read, and the older ones go.
TEST_F(Saves, AbandonedKeepsOnlyTheNewestFolders) {
    const std::string older = saveThreeMonths().older;
    const auto whole = disk.content;
    const auto folders = [this] {
        std::vector<std::string> found = disk.list("data/abandoned");
        return found;
    };
    for (int load = 1; load <= 12; ++load) {
        SCOPED_TRACE(keyOf("damaged load ", load));
        for (const auto& [path, bytes] : whole) {
            if (!path.starts_with("data/abandoned/")) disk.content[path] = bytes;
        }
        disk.content["data/1/ints_key.sa"] = keyOf("junk ", load);
        ASSERT_EQ(restart(), older);
        EXPECT_EQ(screens.report.setAside, load);
        EXPECT_EQ(disk.content[keyOf("data/abandoned/", load, "/1/ints_key.sa")], keyOf("junk ", load));
        EXPECT_EQ(folders().size(), std::min<std::size_t>(load, abandonedKept));
    }
    EXPECT_FALSE(disk.exists("data/abandoned/7"));
    EXPECT_TRUE(disk.exists("data/abandoned/8"));
}

TEST_F(Saves, ALostPastLifeKeepsThisOneAndIsToldOnce) {
    passOn();
    save();
    const std::string thisLife = snapshot(/*withPast=*/false);
    damageEverySet(1, "flags_value");
    restart();
    EXPECT_EQ(snapshot(/*withPast=*/false), thisLife);
    EXPECT_TRUE(screens.report.pastLifeLost);
    EXPECT_THAT(screens.reports, testing::Contains("pload_flags_decry"));
    EXPECT_TRUE(dns::persons.contains(Cast::player) && dns::persons_past.empty());
    EXPECT_TRUE(disk.exists("data/abandoned/1/1/flags_value.sa"));

    const std::string withoutPast = save();
    screens.reports.clear();
    EXPECT_EQ(restart(), withoutPast);
    EXPECT_FALSE(screens.report.pastLifeLost) << "it is said once";
    EXPECT_THAT(screens.reports, testing::IsEmpty());
}

// A copy of the past life that cannot be read is damage like any other, though another copy holds the past life: it
// is told, even when the newest set was only cut short, and kept aside whole, so that it is told once; the sound copy
// takes its place.
TEST_F(Saves, ADamagedCopyOfThePastLifeIsToldAndKeptAside) {
    passOn();
    save();
    liveAMonth();
    save();
    const auto whole = disk.content;
    for (const char* base : {"ints_value", "persons_log"}) {
        for (const bool cutShort : {false, true}) {
            SCOPED_TRACE(keyOf(base, cutShort ? ", the newest set cut short" : ""));
            disk.content = whole;
            disk.content[SaveFolder{1, Suffix::current}.path(base)] = "junk";
            if (cutShort) markSet({2, Suffix::current});
            restart();
            ASSERT_EQ(screens.result, LoadResult::loaded);
            EXPECT_TRUE(screens.report.pastCopyDamaged);
            EXPECT_FALSE(screens.report.newestInterrupted);
            EXPECT_FALSE(screens.report.pastLifeLost);
            EXPECT_TRUE(dns::persons_past.contains(Cast::player));
            EXPECT_EQ(disk.content[keyOf("data/abandoned/", screens.report.setAside, "/1/", base, ".sa")], "junk");
            EXPECT_TRUE(disk.exists(keyOf("data/abandoned/", screens.report.setAside, "/1/ints_key.sa")))
                << "the whole copy";
            EXPECT_NE(disk.content[(SaveFolder{1, Suffix::current}.path(base))], "junk") << "mended from the sound one";
            const std::string loaded = snapshot();
            EXPECT_EQ(restart(), loaded);
            EXPECT_FALSE(screens.report.pastCopyDamaged);
        }
    }
}

// Each copy of the past life damaged in turn, months apart, with saves between: once a copy reads as sound it is
// copied over those that failed, so the past life outlasts any number of single damages.
TEST_F(Saves, ASoundCopyOfThePastLifeMendsTheOnesThatFailed) {
    passOn();
    save();
    for (const std::string_view suffix : Suffix::inOrder) {
        SCOPED_TRACE(suffix);
        liveAMonth();
        const std::string saved = save();
        disk.content[SaveFolder{1, suffix}.path(suffix == Suffix::current ? "helps_value" : "ints_value")] = "junk";
        EXPECT_EQ(restart(), saved);
        EXPECT_TRUE(screens.report.pastCopyDamaged) << "read, or held to the one read";
        EXPECT_FALSE(screens.report.pastLifeLost);
        for (const std::string_view copy : Suffix::inOrder)
            EXPECT_TRUE(disk.exists(SaveFolder{1, copy}.path("ints_value"))) << "the copy of " << copy;
    }
    // Lost whole, and a copy cut short: mended as well.
    liveAMonth();
    const std::string saved = save();
    std::erase_if(disk.content, [](const auto& file) {
        return file.first.starts_with("data/1/") && file.first.ends_with(Suffix::preSave);
    });
    disk.content[SaveFolder{1, Suffix::lastGood}.path("unfinished")] = "";
    EXPECT_EQ(restart(), saved);
    EXPECT_FALSE(screens.report.pastLifeLost);
    EXPECT_TRUE(disk.exists(SaveFolder{1, Suffix::preSave}.path("ints_value")));
    EXPECT_FALSE((SaveFolder{1, Suffix::lastGood}.isMarked()));
    // A crash at any change of the load that mends, then another copy damaged: the past life is still read.
    disk.content[SaveFolder{1, Suffix::current}.path("helps_value")] = "junk";
    const auto damaged = disk.content;
    for (int n = 0;; ++n) {
        SCOPED_TRACE(keyOf("a crash at change ", n));
        disk.content = damaged;
        disk.failAt(n, Fault::crash);
        restart();
        if (!disk.repair()) break;
        disk.content[SaveFolder{1, Suffix::preSave}.path("ints_value")] = "junk";
        EXPECT_EQ(restart(), saved);
        EXPECT_FALSE(screens.report.pastLifeLost);
    }
}

// Damage at rest to the copies of the past life that a load does not read: a bit changed in one, a load, a month's
// play and a save, then one in another, the same, and then the copy that is read damaged. Each load holds every copy
// to the one read, tells of one that differs, keeps its files aside and mends it, so the past life is never lost
// while one copy of each file is sound; so too with a crash at any change of the mending.
TEST_F(Saves, EveryCopyOfThePastLifeIsHeldToTheOneRead) {
    passOn();
    for (int month = 0; month < 3; ++month) {
        liveAMonth();
        save();
    }
    const auto copiesAlike = [this] {
        for (const auto& [path, bytes] : disk.content) {
            if (!path.starts_with("data/1/") || suffixOf(path) != Suffix::current) continue;
            const std::string stem = path.substr(0, path.size() - Suffix::current.size());
            for (const std::string_view suffix : {Suffix::preSave, Suffix::lastGood}) {
                if (disk.content[keyOf(stem, suffix)] != bytes) return keyOf(stem, suffix);
            }
        }
        return std::string();
    };
    ASSERT_EQ(copiesAlike(), "");
    for (const std::string changed : {"data/1/persons_value_backup.sa", "data/1/persons_log_backup1.sa"}) {
        SCOPED_TRACE(changed);
        flipABit(disk.content[changed]);
        const std::string flipped = disk.content[changed];
        const std::string saved = snapshot();
        EXPECT_EQ(restart(), saved);
        EXPECT_TRUE(screens.report.pastCopyDamaged);
        EXPECT_EQ(disk.content[keyOf("data/abandoned/", screens.report.setAside, changed.substr(4))], flipped);
        EXPECT_EQ(copiesAlike(), "");
        liveAMonth();
        save();
    }
    const std::string newest = snapshot();
    flipABit(disk.content["data/1/persons_value_backup1.sa"]);
    const auto damaged = disk.content;
    disk.content["data/1/helps_value.sa"] = "junk";
    EXPECT_EQ(restart(), newest);
    EXPECT_FALSE(dns::persons_past.empty());
    // A crash at any change of the load that mends: the next load mends what is left, and the past life stays.
    for (int n = 0;; ++n) {
        SCOPED_TRACE(keyOf("a crash at change ", n));
        disk.content = damaged;
        disk.failAt(n, Fault::crash);
        restart();
        if (!disk.repair()) break;
        EXPECT_EQ(restart(), newest);
        EXPECT_EQ(copiesAlike(), "");
        disk.content["data/1/helps_value.sa"] = "junk";
        EXPECT_EQ(restart(), newest);
        EXPECT_FALSE(screens.report.pastLifeLost);
    }
}

// The log tells each fallback apart by whether the past life is read again with the next set: the settings and the
// past life are, this life alone is not. A set without settings is no damage, yet its fallback is logged too.
TEST_F(Saves, EachFallbackLogsWhetherThePastLifeIsReadAgain) {
    passOn();
    save();
    const auto fallbacks = [this] {
        std::vector<std::string> lines;
        const LogSink former = setLogSink([&lines](std::string_view line) {
            if (line.starts_with("loadbreak")) lines.emplace_back(line);
        });
        restart();
        setLogSink(former);
        return lines;
    };
    const auto saved = disk.content;
    disk.content["data/2/ints_key.sa"] = "junk";
    EXPECT_THAT(fallbacks(), testing::ElementsAre("loadbreak False"));
    disk.content = saved;
    disk.content["data/1/flags_value.sa"] = "junk";
    EXPECT_THAT(fallbacks(), testing::ElementsAre("loadbreak True"));
    disk.content = saved;
    disk.content.erase("data/sf_key.sa");
    EXPECT_THAT(fallbacks(), testing::ElementsAre("loadbreak True"));
}

// What the loading screen says goes to the log too, in its order, so that a load that stops shows where.
TEST_F(Saves, TheLoadingStatusesGoToTheLog) {
    passOn();
    save();
    std::vector<std::string> lines;
    const LogSink former = setLogSink([&lines](std::string_view line) { lines.emplace_back(line); });
    restart();
    setLogSink(former);
    ASSERT_EQ(screens.result, LoadResult::loaded);
    ASSERT_GE(screens.statuses.size(), 10U) << "the past life and this one, each in its steps";
    std::erase_if(lines, [this](const std::string& line) { return !std::ranges::count(screens.statuses, line); });
    EXPECT_EQ(lines, screens.statuses);
}

TEST_F(Saves, AValueThatNoRuleTakesIsRefusedAtLoad) {
    save();
    liveAMonth();
    const std::string newest = save();
    const auto informant = []() -> person& { return who(Cast::informant); };
    const std::pair<std::function<void()>, bool> values[] = {
        {[&] { informant().loyalty.set(Cast::player, 2'147'483'647); }, false},
        {[&] { informant().loyalty.set(Cast::player, -1'000); }, true},
        {[&] { thePlayer().reloyalty.set(Cast::informant, 1'001); }, false},
        {[&] { informant().love.set(Cast::player, 101); }, false},
        {[&] { thePlayer().relove.set(Cast::informant, -1); }, false},
        {[&] { informant().mourning = 100'000; }, true},
        {[&] { informant().mourning = 100'001; }, false},
        {[&] { informant().blacknum = -2'000'000'000; }, false},
        {[&] {
             informant().face[5] = 1'000'000;
             dns::saveface.add(Cast::informant);
         },
         false},
        {[&] { informant().lookinto = 0; }, false},
        {[&] { informant().cds.add(-7); }, false},
        {[&] { informant().setPlainExperience(0, -1); }, false},
        {[&] { dns::ints.set("dyear0", 1'000'000'000); }, true},
        {[&] { dns::ints.set("dyear0", -1'000'000'001); }, false},
        {[&] { dns::floats.set("scale", 3e9F); }, false},
        {[] {
             dns::allhistory.Add(Ints{dns::time(), 0, -1, Event::fallsIll, 0, 1}, 3);
         },
         false},
        {[] {
             dns::allhistory.Add(Ints{-5, 0, -1, Event::fallsIll, 0, 1}, Readable::known);
         },
         false},
    };
    for (int value = 0; value < std::ssize(values); ++value) {
        SCOPED_TRACE(keyOf("value ", value));
        ASSERT_EQ(restart(), newest);
        values[value].first();
        const std::string changed = save();
        screens.reports.clear();
        const bool fit = values[value].second;
        EXPECT_EQ(restart(), fit ? changed : newest);
        EXPECT_EQ(std::ranges::any_of(screens.reports,
                                      [](const std::string& report) { return report.starts_with("badvalue_"); }),
                  !fit);
        // The next value starts from the newest save again.
        root::deleteallsave();
        disk.content.clear();
        dns::resetAll();
        baseSet = Suffix::current;
        beginLife(1);
        save();
        liveAMonth();
        ASSERT_EQ(save(), newest);
    }
}

// Not even where the saves are damaged too, and would be set aside.
TEST_F(Saves, ABrokenResourceTouchesNoSave) {
    save();
    writeFile(resources::path("preperson/fpersonf"), "junk");
    for (const bool damagedToo : {false, true}) {
        if (damagedToo) damageEverySet(1, "ints_key");
        const auto whole = disk.content;
        restart();
        EXPECT_EQ(screens.result, LoadResult::brokenResource) << damagedToo;
        EXPECT_EQ(disk.content, whole) << damagedToo;
    }
}

TEST_F(Saves, ManyPersonsKeepTheirOrderAcrossAllTheirFiles) {
    const auto growTo = [](int count) {
        while (dns::persons.size() < count) {
            person& p = dns::persons.create(3000 + dns::persons.size());
            p.mo = Cast::player;
            thePlayer().cds.add(p.id);
            dns::saveface.add(p.id);
        }
    };
    for (const int count : {3499, 3500, 3600}) {
        growTo(count);
        const std::string saved = save();
        EXPECT_EQ(restart(), saved) << count;
    }
    EXPECT_TRUE(disk.exists("data/1/persons_value6_backup1.sa"));
    disk.content.erase("data/1/persons_value6.sa");
    restart();
    EXPECT_THAT(screens.reports, testing::ElementsAre(testing::StartsWith("noperson")));
}

TEST_F(Saves, RevealedSecretsAreRewritten) {
    dns::allhistory.readable[0] = Readable::informantOnly;
    who(Cast::informant).history = {0};
    save();
    who(Cast::informant).addflag(Flag::secretsRevealed);
    liveAMonth();
    save();
    restart();
    EXPECT_EQ(dns::allhistory.readable[0], Readable::known);
}

TEST_F(Saves, AnEarlyFormatIsConverted) {
    dns::ints.set("money", 4321);
    thePlayer().setPlainExperience(Skill::chess, 80);
    save();
    const SaveFolder life = {1, Suffix::current};
    life.write("flags_key", dns::EncryptDES(R"({"r":["newsave0"]})", root::_uuid));
    for (const char* list :
         {"cases", "onstars", "onstars1", "onstars2", "prehis", "preparties", "partiesp", "sch", "tohappen"})
        life.write(list, life.readSealed(list));
    std::string faces;
    for (person& p : dns::persons) faces += json::write(p.saveface()) + ',';
    life.write("persons_face", packText(faces));
    for (const char* base : {"fpasthistory", "persons_face_new", "persons_index", "growing_sums"})
        disk.remove(life.path(base));
    disk.remove(globalFiles(Suffix::current).path("save_count"));

    const std::string converted = restart();
    EXPECT_EQ(root::money(), 4321);
    EXPECT_EQ(thePlayer().e(Skill::chess), 80);
    EXPECT_EQ(dns::sch.size(), 1U);
    EXPECT_FALSE(life.has("persons_face"));
    EXPECT_EQ(restart(), converted);
}

TEST_F(Saves, OldLivesAndAFullRestartLeaveNoFolders) {
    disk.write("data/preferences", "kept");
    for (int life = 1; life < 4; ++life) passOn();
    save();
    EXPECT_THAT(savedLives(), testing::ElementsAre(2, 3, 4)) << "the backup is the end of life 3, which needs life 2";
    save();
    EXPECT_THAT(savedLives(), testing::ElementsAre(2, 3, 4)) << "the last good set is now the end of life 3";
    save();
    EXPECT_THAT(savedLives(), testing::ElementsAre(3, 4));
    dns::sf.clear();
    root::deleteallsave();
    EXPECT_THAT(disk.list("data"), testing::ElementsAre("preferences"));
}

TEST_F(Saves, WhatChangesWhileASaveIsWrittenGoesToTheNextOne) {
    save();
    liveAMonth();
    ASSERT_TRUE(root::beginSave());
    const std::string taken = snapshot();
    liveAMonth();
    thePlayer().face[4] = 77;
    dns::saveface.add(Cast::player);
    ASSERT_TRUE(root::endSave());
    const auto written = disk.content;
    const std::string later = save();
    EXPECT_EQ(restart(), later);
    disk.content = written;
    EXPECT_EQ(restart(), taken);
}

// A log or the faces damaged since the last save are written anew, by the worker, as the save took them, while the
// game runs on and every face changes unnoticed by the saves.
TEST_F(Saves, DamagedGrowingFilesAreMendedFromWhatTheSaveTook) {
    for (const char* base : {"persons_log", "persons_log_readable", "persons_face_new"}) {
        SCOPED_TRACE(base);
        save();
        liveAMonth();
        save();
        std::string& file = disk.content[SaveFolder{dns::lifenum(), Suffix::current}.path(base)];
        file.resize(file.size() / 2);
        ASSERT_TRUE(root::beginSave());
        const std::string taken = snapshot();
        liveAMonth();
        for (person& p : dns::persons) p.face[4] = 77;
        ASSERT_TRUE(root::endSave());
        EXPECT_EQ(restart(), taken);
        EXPECT_EQ(screens.report.set, 0);
    }
}

TEST_F(Saves, FilesOfTheEarlierWriterAndUnusualLinesReadAsTheyStand) {
    // Enough records for lines that are read in pieces.
    for (int record = 0; record < 40000; ++record)
        dns::allhistory.Add(Ints{dns::time(), 0, -1, Event::fallsIll, record, Cast::informant}, Readable::known);
    const std::string saved = save();
    const SaveFolder life = {1, Suffix::current};
    ASSERT_GT(life.read("persons_log").size(), 1U << 19);
    // The earlier writer kept no sums of the growing files, nor the numbers of its saves.
    disk.remove(life.path("growing_sums"));
    disk.remove(globalFiles(Suffix::current).path("save_count"));
    // The earlier writer packed the general writer's text at the slowest level; the text is the same.
    const auto records = json::read<std::vector<sp>>(unpackText(life.read("persons_value")));
    EXPECT_EQ(decompress(life.read("persons_value")), utf::toUtf16(json::write(records)));
    life.write("persons_value", packText(json::write(records)));
    // A line that only the general reader takes, and a last line break.
    std::string spaced = "\n[";
    for (const int code : json::read<Ints>(life.read("persons_log_readable").substr(1))) spaced += keyOf(code, ", ");
    spaced.resize(spaced.size() - 2);
    life.write("persons_log_readable", spaced + "]\n");
    // Lines that hold nothing, one of them in a layout that only the general reader takes, before those in pieces.
    life.write("persons_log", "\n[]\n[ ]" + life.read("persons_log"));
    EXPECT_EQ(restart(), saved);
}

// The logs' numbers of every length, of either sign and at the edges of the range, read back as they were written;
// the last ones end the file, where fewer than eight characters are left after them.
TEST_F(Saves, EveryNumberInTheLogsReadsBackAsWritten) {
    Ints numbers = {0, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    // One of each length up to nine digits, of either sign.
    for (long long number = 7; number < std::numeric_limits<int>::max(); number = number * 10 + 3)
        numbers.insert(numbers.end(), {static_cast<int>(number), -static_cast<int>(number)});
    for (const int number : numbers)
        dns::allhistory.Add(Ints{dns::time(), 0, -1, Event::fallsIll, number, Cast::informant}, Readable::known);
    dns::allhistory.Add(Ints{dns::time(), 0, -1, Event::fallsIll, Cast::informant, 1234567}, Readable::known);
    const Ints content(IntSpan(dns::allhistory.content));
    const std::string saved = save();
    EXPECT_EQ(restart(), saved);
    EXPECT_EQ(dns::allhistory.content, content);
}

// A log cut short just after a comma, where its line is read in pieces, is damage, not a line that ends there.
TEST_F(Saves, ALogLineCutShortAtACommaIsDamage) {
    save();
    liveAMonth();
    save();
    const SaveFolder life = {1, Suffix::current};
    disk.remove(life.path("growing_sums"));
    std::string cut = "\n[";
    for (int cell = 0; cell < 1 << 17; ++cell) cut += "1,";
    life.append("persons_log", cut);
    restart();
    EXPECT_EQ(screens.result, LoadResult::loaded);
    EXPECT_NE(screens.report.set, 0);
}

TEST_F(Saves, ThePreSaveBackupIsTheSetAsItStood) {
    const auto currentSet = [this] {
        std::map<std::string, std::string> set;
        for (const auto& [path, bytes] : disk.content) {
            const bool ofAnother = path.ends_with(Suffix::preSave) || path.ends_with(Suffix::lastGood) ||
                                   path.ends_with(Suffix::temporary) || path.ends_with("unfinished.sa");
            if (!ofAnother) set[path] = bytes;
        }
        return set;
    };
    const auto backupOf = [this](const std::map<std::string, std::string>& set) {
        std::map<std::string, std::string> backup;
        for (const auto& [path, bytes] : set) {
            const std::string base = path.substr(0, path.size() - Suffix::current.size());
            if (disk.content.contains(keyOf(base, Suffix::preSave)))
                backup[path] = disk.content.at(keyOf(base, Suffix::preSave));
        }
        return backup;
    };
    save();
    for (int month = 0; month < 4; ++month) {
        liveAMonth();
        // Twice running the readability of written records changes, and the log of it is written whole: then the
        // backup is as long as a beginning of it, but differs.
        if (month == 1 || month == 2) dns::flags.set(SaveMark::readableChanged, true);
        if (month == 2) dns::allhistory.readable[0] = Readable::informantOnly;
        const auto before = currentSet();
        save();
        EXPECT_EQ(backupOf(before), before) << month;
    }
}

// The backup taken on its own, as every save takes it first: a copy of the current set, each file of its own, unless a
// file of the set is no longer as it was written, growing ones too; then the backup stays as it was.
TEST_F(Saves, ABackupOnItsOwnIsTakenOnlyOfASoundSet) {
    save();
    liveAMonth();
    save();
    const auto setOf = [this](std::string_view suffix) {
        std::map<std::string, std::string> set;
        for (const auto& [path, bytes] : disk.content) {
            if (suffixOf(path) == suffix && !path.ends_with(keyOf("unfinished", suffix)))
                set[path.substr(0, path.size() - suffix.size())] = bytes;
        }
        return set;
    };
    const auto whole = disk.content;
    for (const char* base : {"", "ints_value", "persons_value", "persons_log", "persons_face_new"}) {
        SCOPED_TRACE(base);
        disk.content = whole;
        if (*base != '\0') flipABit(disk.content[SaveFolder{1, Suffix::current}.path(base)]);
        const auto backup = setOf(Suffix::preSave);
        root::savebackup();
        EXPECT_EQ(setOf(Suffix::preSave), *base == '\0' ? setOf(Suffix::current) : backup);
    }
}

// The spare copy of the current set holds each of its files as it stands, and no save touches it; deleting the current
// set takes every file of it and nothing of another set.
TEST_F(Saves, ASpareCopyStaysAsTakenAndDeletingTheSetTakesOnlyItsFiles) {
    const auto setOf = [this](std::string_view suffix) {
        std::map<std::string, std::string> set;
        for (const auto& [path, bytes] : disk.content) {
            if (suffixOf(path) == suffix && !path.ends_with(keyOf("unfinished", suffix)))
                set[path.substr(0, path.size() - suffix.size())] = bytes;
        }
        return set;
    };
    save();
    liveAMonth();
    save();
    root::copysavetemp();
    const auto spare = setOf(Suffix::temporary);
    EXPECT_EQ(spare, setOf(Suffix::current));
    EXPECT_GT(spare.size(), 20U);
    liveAMonth();
    save();
    EXPECT_EQ(setOf(Suffix::temporary), spare);

    const auto backup = setOf(Suffix::preSave);
    root::deletesave();
    EXPECT_TRUE(setOf(Suffix::current).empty());
    EXPECT_EQ(setOf(Suffix::temporary), spare);
    EXPECT_EQ(setOf(Suffix::preSave), backup);
}

// A file of persons is read in pieces, side by side: together they must hold every record once, in order.
TEST(PersonFiles, ThePiecesOfAFileHoldItsRecordsInOrder) {
    std::vector<sp> records;
    for (int i = 0; i < 300; ++i) records.push_back({Ints{0, i % 3}, Ints{i, -i, 1'000'000 * (i % 7)}});
    const std::string utf16 = decompress(packPersons(records));
    for (const std::size_t pieceSize : {1U, 100U, 5'000U, 1U << 30}) {
        SCOPED_TRACE(pieceSize);
        const std::vector<std::string_view> pieces = cutPersons(utf16, pieceSize);
        EXPECT_EQ(pieces.size() > 1, pieceSize < utf16.size());
        std::vector<sp> read;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const auto piece = parsePersonPiece(pieces[i], i == 0, i + 1 == pieces.size());
            ASSERT_TRUE(piece) << i;
            read.insert(read.end(), piece->begin(), piece->end());
        }
        EXPECT_EQ(read, records);
    }
    // In another layout a file is judged whole, by the general reader.
    std::string spaced = json::write(records);
    for (std::size_t at = spaced.find(",{"); at != std::string::npos; at = spaced.find(",{", at + 3))
        spaced.insert(at + 1, " ");
    const std::string spacedUtf16 = utf::toUtf16(spaced);
    EXPECT_FALSE(parsePersonPiece(cutPersons(spacedUtf16, 100).front(), /*first=*/true, /*last=*/false));
    EXPECT_EQ(parsePersons(spacedUtf16), records);
}

TEST(RealSaves, ALoadedLifeRunsOnLikeOneThatWasNeverUnloaded) {
    const ScratchFolder folder;
    root::dataFolder = folder.path();
    const auto runOn = [](int seed, int slots) {
        seedRandom(seed);
        for (int slot = 0; slot < slots; ++slot) root::addtime();
    };
    sim::startGame(1, 1);
    ASSERT_TRUE(root::savegame2());
    runOn(1, 900);
    root::markLifeEnded();
    ASSERT_TRUE(root::savegame2());
    sim::startNextLife();
    for (int month = 0; month < 4; ++month) {
        runOn(month, 90);
        dns::cliveperson();
        ASSERT_TRUE(root::savegame2());
    }
    const std::string saved = snapshot();
    forgetUnsavedState();
    runOn(9, 200);
    const std::string neverUnloaded = snapshot();

    dns::resetAll();
    routines::finish(root::loadgame());
    EXPECT_EQ(snapshot(), saved);
    forgetUnsavedState();
    runOn(9, 200);
    EXPECT_EQ(snapshot(), neverUnloaded);
}

// Under the sanitizers this shows that the rules take the extremes that a save may hold: no sum overflows.
TEST(RealSaves, TheStrongestFeelingsThatASaveHoldsRunOn) {
    const ScratchFolder folder;
    root::dataFolder = folder.path();
    sim::startGame(1, 1);
    seedRandom(1);
    for (int slot = 0; slot < 300; ++slot) root::addtime();
    int sign = 1;
    for (person& p : dns::persons) {
        for (IntMap* feelings : {&p.loyalty, &p.reloyalty}) {
            for (const int other : feelings->keys()) feelings->set(other, (sign = -sign) * 1'000);
        }
        for (int skill = 0; skill < person::skillCount; ++skill) p.setPlainExperience(skill, 10'300);
    }
    ASSERT_TRUE(root::savegame2());
    dns::resetAll();
    routines::finish(root::loadgame());
    ASSERT_TRUE(dns::persons.contains(Cast::player)) << "the save is taken";
    EXPECT_EQ(std::abs(who(Cast::player).reloyalty.begin()->second), 1'000);
    for (int slot = 0; slot < 300; ++slot) root::addtime();
    EXPECT_TRUE(root::savegame2());
}

TEST(RealSaves, OnceASaveIsDoneNoTwoSetsShareAFile) {
    const ScratchFolder folder;
    root::dataFolder = folder.path();
    sim::startGame(1, 1);
    ASSERT_TRUE(root::savegame2());
    for (int slot = 0; slot < 90; ++slot) root::addtime();
    root::markLifeEnded();
    ASSERT_TRUE(root::savegame2());
    sim::startNextLife();
    for (int month = 0; month < 2; ++month) {
        ASSERT_TRUE(root::savegame2());
        for (int slot = 0; slot < 90; ++slot) root::addtime();
    }
    dns::resetAll();
    routines::finish(root::loadgame());
    ASSERT_TRUE(root::savegame2());
    // A backup taken on its own copies every file: no save follows that would write them anew.
    root::savebackup();
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        if (!entry.is_regular_file()) continue;
        ++files;
        EXPECT_EQ(entry.hard_link_count(), 1U) << entry.path();
    }
    EXPECT_GT(files, 3 * 31);
}

TEST(Disk, NothingIsWrittenThroughALinkPutInAFilesPlace) {
    const ScratchFolder folder;
    const std::string elsewhere = folder.path() + "/elsewhere", planted = folder.path() + "/persons_log.sa";
    files().write(elsewhere, "kept");
    files().write(folder.path() + "/from", "kept and more");
    std::filesystem::create_symlink(elsewhere, planted);
    EXPECT_THROW(files().append(planted, "more"), Failure);
    EXPECT_FALSE(files().extend(folder.path() + "/from", planted)) << "to be written anew";
    files().write(planted, "new");
    EXPECT_EQ(files().read(elsewhere), "kept");
    EXPECT_EQ(files().read(planted), "new");
}

TEST(Disk, OneGameAtATimeHoldsAFolder) {
    const ScratchFolder folder;
    ASSERT_TRUE(holdDataFolder(folder.path()));
    // Another game opens the lock file for itself, as a second start would.
    const std::string lock = folder.path() + "/in_use.lock";
    const int other = ::open(lock.c_str(), O_RDWR);
    ASSERT_GE(other, 0);
    EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
    releaseDataFolder();
    // A game that ends in any way, killed too, lets go of it; the file it leaves blocks nothing.
    EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(holdDataFolder(folder.path())) << "the other game holds it now";
    ::close(other);
    EXPECT_TRUE(std::filesystem::exists(lock));
    EXPECT_TRUE(holdDataFolder(folder.path()));
    releaseDataFolder();
}

/// Whether a second game, a process of its own, would be let in.
bool secondGameHolds(const std::string& folder) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(holdDataFolder(folder) ? 1 : 0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return !WIFEXITED(status) || WEXITSTATUS(status) != 0;
}

// Whatever stands in the lock file's place, two games never hold one folder, and one game always can.
TEST(Disk, NoLockFileLetsTwoGamesIn) {
    const std::vector<std::pair<std::string, std::function<void(const std::string&, const std::string&)>>> lockFiles = {
        {"a link to a file elsewhere",
         [](auto& lock, auto& elsewhere) {
             files().write(elsewhere, "");
             std::filesystem::create_symlink(elsewhere, lock);
         }},
        {"a link to nothing", [](auto& lock, auto& elsewhere) { std::filesystem::create_symlink(elsewhere, lock); }},
        {"a folder", [](auto& lock, auto&) { std::filesystem::create_directory(lock); }},
        {"a pipe", [](auto& lock, auto&) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }},
        {"a file that may only be read",
         [](auto& lock, auto&) {
             files().write(lock, "");
             std::filesystem::permissions(lock, std::filesystem::perms::owner_read);
         }},
    };
    for (const auto& [name, plant] : lockFiles) {
        SCOPED_TRACE(name);
        const ScratchFolder scratch;
        const std::string folder = scratch.path() + "/data";
        std::filesystem::create_directory(folder);
        plant(folder + "/in_use.lock", scratch.path() + "/elsewhere");
        ASSERT_TRUE(holdDataFolder(folder));
        EXPECT_FALSE(secondGameHolds(folder));
        releaseDataFolder();
        EXPECT_TRUE(secondGameHolds(folder)) << "once the first has gone";
        EXPECT_FALSE(std::filesystem::exists(scratch.path() + "/elsewhere") &&
                     std::filesystem::file_size(scratch.path() + "/elsewhere") != 0)
            << "nothing is written elsewhere";
    }
}

TEST(Disk, ExtendsOnlyAFileThatHoldsTheBeginningOfTheOther) {
    const ScratchFolder folder;
    const std::string from = folder.path() + "/from", to = folder.path() + "/to";
    std::string bytes(3'000'000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
    files().write(from, bytes);
    std::string differing = bytes.substr(0, 2'500'000);
    differing[2'400'000] ^= 1;
    for (const std::string& had : {bytes + "x", differing, std::string("\1")}) {
        files().write(to, had);
        EXPECT_FALSE(files().extend(from, to));
        EXPECT_EQ(files().read(to), had);
    }
    for (const std::size_t had : {std::size_t{0}, std::size_t{2'500'000}, bytes.size()}) {
        files().write(to, bytes.substr(0, had));
        EXPECT_TRUE(files().extend(from, to));
        EXPECT_EQ(files().read(to), bytes) << had;
    }
}
