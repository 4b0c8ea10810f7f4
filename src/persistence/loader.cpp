// The loader: it tries the three save sets in turn, and gives up no more than it must.
#include <optional>

#include "base/json.h"
#include "base/log.h"
#include "persistence/life_reader.h"
#include "persistence/saves.h"
#include "persistence/steps.h"
#include "player/lessons.h"
#include "state/calendar.h"
#include "state/persons.h"
#include "state/preset_world.h"
#include "state/purse.h"
#include "state/reset.h"
#include "state/screens.h"
#include "state/texts.h"

namespace {

constexpr int setCount = std::ssize(Suffix::inOrder);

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

class Loader {
public:
    explicit Loader(bool withpastlife) : withpastlife_(withpastlife) {}

    Routine run(int firstSet) {
        LoadResult result = LoadResult::loaded;
        std::string message;
        try {
            for (int bb = firstSet; bb < setCount && !loaded_; ++bb) co_await trySet(bb);
            if (!loaded_ && usableSet_) co_await recoverPastLife();
            if (!loaded_) result = usableSet_ ? giveUpThisLife() : giveUpEverything();
        } catch (const BrokenResource& error) {
            result = LoadResult::brokenResource;
            message = error.what();
            screens().posterr("preface" + message);
        }
        screens().loadFinished(result, message);
    }

private:
    void show(std::string_view status, float done) { screens().showsavelog(typography::literal(status), done); }

    /// The part of the bar from `from` to `to`.
    static LifeProgress progress(float from, float to) {
        return [from, to](const std::string& status, float done) {
            screens().showsavelog(status, from + (to - from) * done);
        };
    }

    /// Reports why a set is passed over, and clears what was read of this life.
    static void loadbreak(const StepFailure& error) {
        const std::string text = error.what();
        if (!text.empty()) {
            logLine("loadbreak " + text);
            screens().posterr(text);
        }
        dns::varinit();
    }

    Routine trySet(int bb) {
        constexpr std::string_view statuses[] = {"读取存档", "读取备份存档", "读取备份存档1"};
        show(at(statuses, bb), 0);
        try {
            co_await readSettingsAndPast(bb);
            if (!usableSet_) usableSet_ = bb;
            co_await nextFrame();
            Routine reading = readLife({dns::lifenum(), Suffix::inOrder[bb]}, /*ispast=*/false, &presetFaces_,
                                       progress(pastLife_ ? 0.55F : 0.1F, 0.95F));
            co_await reading;
            show("校验存档", 0.95F);
            co_await nextFrame();
            step("verify_", [bb] { accept(bb); });
            loaded_ = true;
        } catch (const StepFailure& error) {
            loadbreak(error);
        }
    }

    void readGlobals(SaveFolder set) {
        if (step("load_sf", [set] { return set.isMarked(); })) throw StepFailure("unfinished");
        if (!step("load_sf", [set] { return set.has("sf_key"); })) throw StepFailure("");
        mydicstring settings;
        readStore(set, "sf", settings, "load_sf", "load_sf");
        if (step("nolife", [&] { return parseInt(settings["lifenum"]); }) < 1) throw StepFailure("nolife");
        dns::sf = std::move(settings);
        step("usedid", [set] {
            if (set.has("usedid")) dns::usedid = json::read<Ints>(set.read("usedid"));
        });
        try {
            dns::setlan();
            if (presetFaces_.empty()) presetFaces_ = dns::presetFaces();
        } catch (const std::exception& error) {
            throw BrokenResource(error.what());
        }
    }

    Routine readSettingsAndPast(int bb) {
        readGlobals(globalFiles(Suffix::inOrder[bb]));
        const int wanted = dns::lifenum() - 1;
        if (!withpastlife_ || wanted == pastLife_) co_return;
        forgetPastLife();
        if (wanted == 0) co_return;
        show("读取前世", 0.1F);
        co_await nextFrame();
        // Only its current set holds its end; the backups are the second best.
        for (const std::string_view suffix : Suffix::inOrder) {
            try {
                Routine reading = readLife({wanted, suffix}, /*ispast=*/true, &presetFaces_, progress(0.1F, 0.55F));
                co_await reading;
                pastLife_ = wanted;
                break;
            } catch (const StepFailure& error) {
                forgetPastLife();
                if (suffix == Suffix::inOrder.back()) throw;
                loadbreak(error);
            }
        }
        show("读取今生", 0.55F);
        co_await nextFrame();
    }

    void forgetPastLife() {
        dns::varinit_past();
        for (IntSet* stars : {&dns::onstars_past, &dns::onstars1_past, &dns::onstars2_past}) stars->clear();
        pastLife_ = 0;
    }

    static void accept(int bb) {
        if (!dns::flags["newsave4"]) swallow("converting an old save", dns::getmoneys);
        if (restoresPastSkills) swallow("restoring past skills", dns::checkoldskill);
        dns::refreshDate();
        dns::cliveperson();
        swallow("备份存档失败", [bb] { root::savebackup1(bb); });
    }

    /// Later attempts may have replaced the usable set's settings and past life.
    Routine recoverPastLife() {
        try {
            co_await readSettingsAndPast(*usableSet_);
        } catch (const StepFailure& error) {
            loadbreak(error);
            usableSet_.reset();
        }
    }

    LoadResult giveUpThisLife() {
        baseSet = Suffix::inOrder[*usableSet_];
        swallow("abandoning a life", [] { abandonSaves(dns::lifenum()); });
        return LoadResult::restartLife;
    }

    LoadResult giveUpEverything() {
        baseSet = Suffix::current;
        swallow("abandoning the saves", [] { abandonSaves(std::nullopt); });
        forgetPastLife();
        dns::usedid.clear();
        dns::setLifenum(0);
        return LoadResult::newGame;
    }

    bool withpastlife_;
    bool loaded_ = false;
    std::optional<int> usableSet_; ///< The newest set whose settings and past life could be read.
    int pastLife_ = 0; ///< The number of the past life that is in memory.
    std::vector<Ints> presetFaces_;
};

} // namespace

Routine root::loadgame(int bb, bool withpastlife) {
    endSave();
    Loader loader(withpastlife);
    co_await loader.run(bb);
}
