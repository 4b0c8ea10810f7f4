// The loader: it tries the three save sets in turn, and gives up no more than it must.
#include <charconv>
#include <future>
#include <optional>

#include "base/json.h"
#include "base/log.h"
#include "families/heads.h"
#include "persistence/file_system.h"
#include "persistence/growing_files.h"
#include "persistence/life_reader.h"
#include "persistence/saves.h"
#include "persistence/steps.h"
#include "player/lessons.h"
#include "state/calendar.h"
#include "state/cipher.h"
#include "state/persons.h"
#include "state/preset_world.h"
#include "state/purse.h"
#include "state/reset.h"
#include "state/screens.h"
#include "state/texts.h"
#include "state/vocabulary/marks.h"

namespace {

/// On iOS a load makes up for skills that have fallen below those of the past life.
#ifdef __ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__
constexpr bool restoresPastSkills = true;
#else
constexpr bool restoresPastSkills = false;
#endif

/// A failure of the game's own files, which says nothing against any save.
class BrokenResource : public Failure {
public:
    using Failure::Failure;
};

/// An install id as the game makes them, so that a damaged id file is not taken for a key.
bool isInstallId(const std::string& text) {
    constexpr std::string_view shape = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    if (text.size() != shape.size()) return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool fits = shape[i] == '-' ? text[i] == '-' : std::isxdigit(static_cast<unsigned char>(text[i])) != 0;
        if (!fits) return false;
    }
    return true;
}

/// The ids that a set reserves, each one that a person may hold. Anything else is damage rather than a list to take:
/// every new id is looked up in it, and the next save would carry it into every set.
IntSet readReservedIds(SaveFolder set) {
    IntSet reserved;
    for (const int id : json::read<Ints>(set.read("usedid"))) {
        if (!inRange(id, 1, PersonTable::idLimit - 1)) fail("no such id:", id);
        reserved.add(id);
    }
    return reserved;
}

/// What a load had to tell the player is kept on the disk until the player has read it or a save has been made on what
/// it loaded, since the repair leaves nothing for the next load to find: a game that ends before tells it again.
std::string untoldPath() { return keyOf(root::dataFolder, "/", untoldLoadFile); }

bool hasNews(const LoadReport& report) {
    return report.olderLoaded || report.pastCopyDamaged || report.loadedUnchecked;
}

void keepUntold(const LoadReport& report) {
    files().write(untoldPath(),
                  keyOf(int{report.olderLoaded}, " ", int{report.newestInterrupted}, " ", int{report.pastCopyDamaged},
                        " ", report.setAside, " ", int{report.loadedUnchecked}));
    files().flush();
}

/// The news that an earlier load kept; a note that a crash cut short still tells that an older save was loaded. What
/// is not the start of a note as `keepUntold` writes it, five numbers, is none of the game's and tells nothing. A note
/// of four numbers is whole as the game wrote it before it told of logs taken unchecked.
std::optional<LoadReport> untoldNews() {
    if (!files().exists(untoldPath())) return std::nullopt;
    constexpr std::size_t longest = 64;
    const std::string note = files().head(untoldPath(), longest + 1);
    std::vector<int> numbers;
    for (std::size_t at = 0; at < note.size() && note.size() <= longest;) {
        int number = 0;
        const auto [end, error] = std::from_chars(note.data() + at, note.data() + note.size(), number);
        if (error != std::errc() || number < 0) return std::nullopt;
        numbers.push_back(number);
        at = end - note.data();
        if (at < note.size() && note[at++] != ' ') return std::nullopt;
    }
    if (note.size() > longest || numbers.size() > 5) return std::nullopt;
    if (numbers.size() < 4) return LoadReport{.olderLoaded = true};
    return LoadReport{.olderLoaded = numbers[0] != 0,
                      .newestInterrupted = numbers[1] != 0,
                      .pastCopyDamaged = numbers[2] != 0,
                      .loadedUnchecked = numbers.size() == 5 && numbers[4] != 0,
                      .setAside = numbers[3]};
}

/// Adds what an earlier load left untold to what this one tells.
void addUntold(LoadReport& report, const LoadReport& untold) {
    if (!report.olderLoaded) report.newestInterrupted = untold.newestInterrupted;
    report.olderLoaded = report.olderLoaded || untold.olderLoaded;
    report.pastCopyDamaged = report.pastCopyDamaged || untold.pastCopyDamaged;
    report.loadedUnchecked = report.loadedUnchecked || untold.loadedUnchecked;
    if (report.setAside == 0) report.setAside = untold.setAside;
}

class Loader {
public:
    explicit Loader(bool withpastlife) : withpastlife_(withpastlife), preferredId_(root::_uuid) {}

    Routine run(int firstSet) {
        try {
            // Nothing is known of the files until a set has loaded from them, and a loaded game takes no clan head
            // from what was played before it.
            forgetKnownFiles();
            dns::forgetClanHeads();
            swallow("reading the news of the last load", [this] { untold_ = untoldNews(); });
            report_.hadSaves = hasSaves();
            // The newest save first: right after a load the last good set is as new as the current one, and newer
            // than the backup taken before the last save.
            saveCount = 0;
            for (const int bb : setsNewestFirst()) {
                if (bb < firstSet) continue;
                if (const std::optional<int> number = saveNumberOf(Suffix::inOrder[bb]))
                    saveCount = std::max(saveCount, *number);
                if (!loaded_) co_await trySet(bb);
            }
            // A damaged resource of the game's own, found late, must not lead to giving up a save.
            if (!loaded_ && presetFaces_.valid()) presetFaces()();
            if (!loaded_ && usableSet_) co_await recoverPastLife();
            // A life restarts on its past life; without one it is a new game.
            const bool pastLifeLost = lostPastLife_ >= 1 && lostPastLife_ == dns::lifenum() - 1;
            if (!loaded_) report_.result = usableSet_ && !pastLifeLost ? giveUpThisLife() : giveUpEverything();
            // A damaged copy of the past life harmed a save as much as a damaged set did.
            if (report_.pastCopyDamaged) report_.newestInterrupted = false;
        } catch (const BrokenResource& error) {
            report_.result = LoadResult::brokenResource;
            report_.brokenResource = error.what();
            screens().posterr("preface" + report_.brokenResource);
        }
        screens().loadFinished(report_);
    }

private:
    /// The status line, which the log keeps as well: a load that stops shows in it where.
    static void showsavelog(const std::string& status, float done) {
        logLine(status);
        screens().showsavelog(status, done);
    }
    void show(std::string_view status, float done) { showsavelog(typography::literal(status), done); }

    /// The part of the bar from `from` to `to`.
    static LifeProgress progress(float from, float to) {
        return [from, to](const std::string& status, float done) { showsavelog(status, from + (to - from) * done); };
    }

    /// Reports why a set is passed over, and clears what was read of this life. The log says whether the failure was
    /// of the settings or the past life, which the next set reads again, or of this life alone.
    static void loadbreak(const StepFailure& error, bool withpastlife) {
        if (const std::string text = error.what(); !text.empty()) screens().posterr(text);
        dns::varinit();
        dns::forgetClanHeads();
        logLine(withpastlife ? "loadbreak True" : "loadbreak False");
    }

    /// Whether a set failed for damage: for anything but a save cut short, or settings missing from a set that has
    /// other files.
    static bool isDamaged(int bb, const StepFailure& error) {
        const std::string_view reason = error.what();
        if (reason == "unfinished") return false;
        if (!reason.empty()) return true;
        bool hasFiles = true;
        swallow("listing damaged saves", [&] { hasFiles = !filesOfSet(Suffix::inOrder[bb], -1).empty(); });
        return hasFiles;
    }

    /// A set that has something in it to read but fails is kept aside, once a later set has loaded. One that is
    /// missing or was left unfinished by an interrupted save holds nothing worth keeping.
    void noteDamage(int bb, const StepFailure& error) {
        const std::string_view reason = error.what();
        if (reason.empty() || reason == "unfinished") return;
        swallow("listing damaged saves", [&] {
            const Ints lives = savedLives();
            const int life = lifeOfAttempt_ > 0 ? lifeOfAttempt_ : lives.empty() ? -1 : lives.back();
            for (const std::string& name : filesOfSet(Suffix::inOrder[bb], life)) damaged_.push_back(name);
        });
    }

    Routine trySet(int bb) {
        constexpr std::string_view statuses[] = {"读取存档", "读取备份存档", "读取备份存档1"};
        show(at(statuses, bb), 0);
        lifeOfAttempt_ = 0;
        bool inThisLife = false, unchecked = false;
        try {
            co_await readSettingsAndPast(bb);
            if (!usableSet_) usableSet_ = bb;
            inThisLife = true;
            co_await nextFrame();
            // The bar is shared out so that it fills to its end, with or without a past life.
            Routine reading = readLife({dns::lifenum(), Suffix::inOrder[bb]}, /*ispast=*/false, presetFaces(),
                                       progress(pastLife_ ? 0.55F : 0.1F, 0.95F), &sums_, &buffers_, &unchecked);
            co_await reading;
            // Their memory goes back at once.
            [[maybe_unused]] const ReadBuffers released = std::move(buffers_);
            show("校验存档", 0.95F);
            co_await nextFrame();
            // Before it is accepted, which keeps what the load tells.
            report_.loadedUnchecked = unchecked;
            step("verify_", [this, bb] { accept(bb); });
            loaded_ = true;
        } catch (const StepFailure& error) {
            report_.loadedUnchecked = false;
            // A save cut short harmed no other set only while no set tried so far failed for damage.
            const bool cutShort = std::string_view(error.what()) == "unfinished";
            if (!report_.olderLoaded) report_.newestInterrupted = cutShort;
            if (!cutShort && isDamaged(bb, error)) report_.newestInterrupted = false;
            report_.olderLoaded = true;
            noteDamage(bb, error);
            loadbreak(error, /*withpastlife=*/!inThisLife);
        }
    }

    /// The set's own install id, when it has one that deciphers its settings; else the one of the preferences.
    std::string keyFor(SaveFolder set) const {
        const std::string own = step("load_sf", [set] { return set.has("install_id") ? set.read("install_id") : ""; });
        if (!isInstallId(own) || own == preferredId_) return preferredId_;
        const bool fits = !dns::DecryptDES(step("load_sf", [set] { return set.read("sf_key"); }), own).empty();
        return fits ? own : preferredId_;
    }

    void readGlobals(SaveFolder set) {
        if (step("load_sf", [set] { return set.isMarked(); })) throw StepFailure("unfinished");
        if (!step("load_sf", [set] { return set.has("sf_key"); })) throw StepFailure("");
        root::_uuid = keyFor(set);
        mydicstring settings;
        readStore(set, "sf", settings, "load_sf", "load_sf");
        lifeOfAttempt_ = step("nolife", [&] { return parseInt(settings["lifenum"]); });
        if (lifeOfAttempt_ < 1) throw StepFailure("nolife");
        dns::sf = std::move(settings);
        report_.settingsRead = true;
        // A text that holds no list is damage rather than an empty one: the ids reserved in it must never be reused.
        step("usedid", [set] {
            if (set.has("usedid")) dns::usedid = readReservedIds(set);
        });
        try {
            dns::setlan();
            // Decoded while the first life's stores and persons are read.
            if (!presetFaces_.valid()) presetFaces_ = std::async(std::launch::async, dns::presetFaces).share();
        } catch (const std::exception& error) {
            throw BrokenResource(error.what());
        }
    }

    Routine readSettingsAndPast(int bb) {
        readGlobals(globalFiles(Suffix::inOrder[bb]));
        const int wanted = dns::lifenum() - 1;
        if (!withpastlife_ || wanted == pastLife_) co_return;
        forgetPastLife();
        if (wanted == 0 || wanted == lostPastLife_) co_return;
        if (!step("exists_", [wanted] { return files().exists(SaveFolder{wanted, Suffix::current}.folder()); })) {
            lostPastLife_ = wanted;
            co_return;
        }
        show("读取前世", 0.1F);
        co_await nextFrame();
        // Only its current set holds its end; the backups are the second best.
        unsoundPastCopies_.clear();
        for (const std::string_view suffix : Suffix::inOrder) {
            // A copy that holds nothing, as one set aside before, is none.
            const std::vector<std::string> copy = filesOfPastCopy(suffix, wanted);
            if (copy.empty()) {
                unsoundPastCopies_.push_back(suffix);
                continue;
            }
            try {
                Routine reading = readLife({wanted, suffix}, /*ispast=*/true, presetFaces(), progress(0.1F, 0.55F),
                                           /*sums=*/nullptr, &buffers_);
                co_await reading;
                pastLife_ = wanted;
                pastCopy_ = suffix;
                break;
            } catch (const StepFailure& error) {
                unsoundPastCopies_.push_back(suffix);
                forgetPastLife();
                loadbreak(error, /*withpastlife=*/true);
                // Damage, unless a save was cut short in it: told, and kept aside once a set has loaded.
                if (std::string_view(error.what()) != "unfinished") {
                    report_.pastCopyDamaged = true;
                    damaged_.insert(damaged_.end(), copy.begin(), copy.end());
                }
            }
        }
        // A past life that no copy holds is lost on its own: this life does not depend on it.
        if (pastLife_ == 0) lostPastLife_ = wanted;
        // The copies after the one read are not tried, but each is held to it, so that damage to them does not build
        // up unseen until the one read fails too: one that differs, is lost or was cut short is mended, once what
        // differs is kept aside.
        for (const std::string_view suffix : Suffix::inOrder) {
            if (pastLife_ == 0 || std::ranges::count(unsoundPastCopies_, suffix) > 0 || suffix == pastCopy_) continue;
            std::optional<UnlikeCopy> unlike;
            try {
                unlike = unlikePastCopy(wanted, pastCopy_, suffix);
            } catch (const std::exception& error) {
                // What cannot be compared is mended like what differs.
                logLine(keyOf("comparing a copy of the past life: ", error.what()));
                unlike.emplace();
            }
            if (!unlike) continue;
            unsoundPastCopies_.push_back(suffix);
            if (unlike->cutShort) continue;
            report_.pastCopyDamaged = true;
            damaged_.insert(damaged_.end(), unlike->differing.begin(), unlike->differing.end());
        }
        show("读取今生", 0.55F);
        co_await nextFrame();
    }

    /// The files of one copy of the past life in its folder, within the data folder.
    static std::vector<std::string> filesOfPastCopy(std::string_view suffix, int life) {
        std::vector<std::string> names;
        step("exists_", [&] { names = filesOfSet(suffix, life); });
        std::erase_if(names, [&](const std::string& name) { return !name.starts_with(keyOf(life, "/")); });
        return names;
    }

    /// The faces of the preset world, once they are decoded.
    PresetFaces presetFaces() {
        return [this]() -> const std::vector<Ints>& {
            try {
                return presetFaces_.get();
            } catch (const std::exception& error) {
                throw BrokenResource(error.what());
            }
        };
    }

    void forgetPastLife() {
        dns::varinit_past();
        for (IntSet* stars : {&dns::onstars_past, &dns::onstars1_past, &dns::onstars2_past}) stars->clear();
        pastLife_ = 0;
    }

    void accept(int bb) {
        requireRoomForNewPersons();
        if (!dns::flags["newsave4"]) swallow("converting an old save", dns::getmoneys);
        if (restoresPastSkills) swallow("restoring past skills", dns::checkoldskill);
        dns::refreshDate();
        dns::cliveperson();
        if (lostPastLife_ == dns::lifenum() - 1 && !dns::flags[SaveMark::pastLifeLost]) {
            // Said once: later loads find the past life gone and know why.
            dns::flags.set(SaveMark::pastLifeLost, true);
            report_.pastLifeLost = true;
            // Whatever stands in its place, a link too, is kept aside, whole.
            if (std::ranges::count(savedLives(), lostPastLife_) > 0) {
                std::erase_if(damaged_,
                              [this](const std::string& name) { return name.starts_with(keyOf(lostPastLife_, "/")); });
                damaged_.push_back(std::to_string(lostPastLife_));
            }
        }
        report_.set = bb;
        // Before anything is repaired, so that it is told however the game ends.
        if (untold_) addUntold(report_, *untold_);
        const bool news = hasNews(report_);
        if (news) swallow("keeping the news of the load", [this] { keepUntold(report_); });
        // A file larger than its kind, which the load passed over unread, is kept aside before anything reads or
        // copies it: a planted hole would take the disk's room in its copies.
        swallow("listing damaged saves", [this, bb] {
            for (std::string& name : oversizedFiles(Suffix::inOrder[bb], dns::lifenum())) damaged_.push_back(name);
            // So too in the copy of the past life that was read, which mends the others: the reading passes over the
            // files that no rule of a past life needs.
            if (pastLife_ == 0) return;
            for (std::string& name : oversizedFiles(pastCopy_, pastLife_)) {
                if (name.starts_with(keyOf(pastLife_, "/"))) damaged_.push_back(name);
            }
        });
        // Before anything is copied over them.
        if (!damaged_.empty()) swallow("keeping damaged saves", [this] { report_.setAside = abandon(damaged_); });
        if (news && report_.setAside != 0) swallow("keeping the news of the load", [this] { keepUntold(report_); });
        // The files have just been read as sound, so the copies made of them are checked against them.
        // In the player's language: the log goes with a report of what went wrong.
        swallow(typography::literal("备份存档失败"), [this, bb] {
            knowSet(Suffix::inOrder[bb], dns::lifenum());
            for (const auto& [base, sum] : sums_) {
                if (sum) knownFiles(Suffix::inOrder[bb])[{dns::lifenum(), base}] = *sum;
            }
            root::savebackup1(bb);
        });
        // Once the sets name this life, and what failed is kept aside.
        if (pastLife_ != 0 && !unsoundPastCopies_.empty()) {
            swallow("mending the copies of the past life",
                    [this] { mendPastLife(pastLife_, pastCopy_, unsoundPastCopies_); });
        }
        noteGrowingFiles(dns::lifenum(), sums_);
    }

    /// The reserved ids that no person of either life holds are kept for persons that records name and a rule may yet
    /// make; a list that takes more than a quarter of all ids leaves too little room for the births of a large court
    /// and is damage, which no game makes. Refused, it is forgotten with the set, so that the next set does not take
    /// it on where it has none of its own.
    static void requireRoomForNewPersons() {
        int unheld = 0;
        for (const int id : dns::usedid) unheld += dns::persons.contains(id) || dns::persons_past.contains(id) ? 0 : 1;
        if (unheld <= PersonTable::idLimit / 4) return;
        dns::usedid.clear();
        throw StepFailure(keyOf("usedid", "leaves no room for new persons: ", unheld));
    }

    /// Later attempts may have replaced the usable set's settings and past life.
    Routine recoverPastLife() {
        try {
            co_await readSettingsAndPast(*usableSet_);
        } catch (const StepFailure& error) {
            loadbreak(error, /*withpastlife=*/true);
            usableSet_.reset();
        }
    }

    LoadResult giveUpThisLife() {
        baseSet = Suffix::inOrder[*usableSet_];
        swallow("abandoning a life", [this] { report_.setAside = abandonSaves(dns::lifenum()); });
        return LoadResult::restartLife;
    }

    LoadResult giveUpEverything() {
        baseSet = Suffix::current;
        root::_uuid = preferredId_;
        if (report_.hadSaves)
            swallow("abandoning the saves", [this] { report_.setAside = abandonSaves(std::nullopt); });
        forgetPastLife();
        dns::usedid.clear();
        dns::setLifenum(0);
        return LoadResult::newGame;
    }

    bool withpastlife_;
    std::string preferredId_; ///< The install id of the preferences.
    bool loaded_ = false;
    std::optional<int> usableSet_; ///< The newest set whose settings and past life could be read.
    int pastLife_ = 0; ///< The number of the past life that is in memory.
    std::string_view pastCopy_; ///< The set whose copy of the past life is in memory.
    /// The sets whose copies of the past life were tried before it, and failed or were missing.
    std::vector<std::string_view> unsoundPastCopies_;
    int lostPastLife_ = -1; ///< The number of a past life that no copy holds.
    int lifeOfAttempt_ = 0; ///< The life that the settings of the set being read name.
    std::vector<std::string> damaged_; ///< What failed, to be kept aside.
    GrowingSums sums_; ///< Of the growing files of the life that loaded.
    ReadBuffers buffers_; ///< Left by the reading of the past life to that of this one.
    LoadReport report_;
    std::shared_future<std::vector<Ints>> presetFaces_;
    std::optional<LoadReport> untold_; ///< What an earlier load had to tell, if the player may not have read it.
};

} // namespace

void forgetUntoldLoad() {
    if (files().exists(untoldPath())) files().remove(untoldPath());
}

Routine root::loadgame(int bb, bool withpastlife) {
    endSave();
    Loader loader(withpastlife);
    co_await loader.run(bb);
}
