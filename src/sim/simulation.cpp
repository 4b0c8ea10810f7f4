#include "sim/simulation.h"

#include <sys/resource.h>

#include <chrono>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "base/json.h"
#include "base/random.h"
#include "characters/names.h"
#include "chronicle/composer.h"
#include "chronicle/history.h"
#include "flow/ending.h"
#include "flow/life.h"
#include "flow/prompts.h"
#include "flow/tick.h"
#include "pending/notices.h"
#include "proofreading/proofreader.h"
#include "proofreading/words.h"
#include "sim/invariants.h"
#include "sim/random_player.h"
#include "state/calendar.h"
#include "state/cipher.h"
#include "state/history_list.h"
#include "state/persons.h"
#include "state/reset.h"
#include "state/screens.h"
#include "state/texts.h"
#include "state/vocabulary.h"

namespace sim {
namespace {

void beginLife() {
    root::beginNextLife();
    if (!root::confirmCharacter(root::currentNames()).empty()) fail("the preset world leaves a name empty");
    root::startPlaying();
}

std::string digestOf(IntSpan cells) {
    return dns::md5get({reinterpret_cast<const char*>(cells.data()), cells.size_bytes()});
}

/// The records that only carry an effect, and are never read.
bool isWordless(int storedType) {
    const int type = withoutParty(storedType);
    return oneOf(type, {Event::merchantOffersItem, Event::idleDay, Event::invitesPlayerOut}) ||
           inRange(type, Band::deferred, Band::awakened - 1);
}

/// Notes which records reach the player's feed, as the game's screens would be handed them, and, where the run reads
/// its lines, the line as the feed showed it: composed when the record was made, as the screen composes it, which a
/// title or a turn that changed later in the tick may tell otherwise.
class FeedWatch : public Screens {
public:
    explicit FeedWatch(bool reads) : before_(dns::root0), reads_(reads) { dns::root0 = this; }
    ~FeedWatch() override { dns::root0 = before_; }
    FeedWatch(const FeedWatch&) = delete;
    FeedWatch& operator=(const FeedWatch&) = delete;

    void addpasthis(IntSpan record) override {
        fed_[dns::allhistory.Count() - 1] = reads_ ? chronicle::composedLine(record) : chronicle::Composition{};
    }
    /// Answers the line as it was fed, if the record was, and forgets it.
    std::optional<chronicle::Composition> take(int number) {
        const auto found = fed_.find(number);
        if (found == fed_.end()) return std::nullopt;
        std::optional<chronicle::Composition> fed = std::move(found->second);
        fed_.erase(found);
        return fed;
    }

private:
    Screens* before_;
    bool reads_;
    std::unordered_map<int, chronicle::Composition> fed_;
};

void writeRecord(std::ostream& stream, IntSpan record, const Ints& audience, const Segments& segments, bool fed,
                 const std::vector<std::string>& classes) {
    IntMap ages;
    for (const int id : audience) ages.set(id, who(id).age());
    json::Writer out;
    out.beginObject();
    out.key("life");
    out.value(dns::lifenum());
    out.key("record");
    out.value(record);
    out.key("ages");
    json::put(out, ages);
    out.key("feed");
    out.value(fed);
    out.key("text");
    segments.empty() ? out.null() : out.value(proofreading::plainText(segments));
    if (!classes.empty()) {
        out.key("proofreading");
        out.beginArray();
        for (const std::string& name : classes) out.value(name);
        out.endArray();
    }
    out.endObject();
    stream << out.text() << '\n';
}

class LifeRun {
public:
    explicit LifeRun(const Options& options) : options_(options), feed_(reads()) {}

    LifeReport play() {
        clearSwallowedFailures();
        const int lastSlot = options_.years > 0 ? options_.years * slotsPerYear : root::endOfLife;
        while (!root::ending && dns::time() < lastSlot) {
            if (options_.randomPlayer) playAtRandom();
            timeTick();
            if (root::openPrompt) root::answerPrompt(options_.randomPlayer && answerAtRandom(root::openPrompt->kind));
            root::lotexts.clear();
            readNewRecords();
            if (dns::eday == 1 && dns::etime == DayPart::morning) endMonth();
        }
        if (!root::ending) root::gameover(Ending::timeLimit);
        readNewRecords();
        endMonth();
        return finish();
    }

private:
    /// Whether the run reads the lines it writes, which is no part of the game's ticks.
    bool reads() const { return options_.render || options_.records; }

    void timeTick() {
        if (reads()) {
            root::addtime();
            ++report_.ticks;
            return;
        }
        const int slot = dns::time(), recordsBefore = dns::allhistory.Count();
        const auto start = std::chrono::steady_clock::now();
        root::addtime();
        tickSeconds_.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (options_.tickTimes) {
            *options_.tickTimes << dns::lifenum() << '\t' << slot << '\t' << tickSeconds_.back() * 1000 << '\t'
                                << dns::allhistory.Count() - recordsBefore << '\t' << dns::persons.size() << '\n';
        }
    }

    /// Who was told of each record from `first` on, as their chronicle pages list them. The audience is fixed when the
    /// record is made, so it is read from what the persons' histories gained since the last reading: asked again after
    /// the tick, the rules would leave out whoever died or left in the tick that the record tells of. A history may
    /// also take in older records, those of a forgotten life; they were written out before.
    std::unordered_map<int, Ints> audiencesSince(int first) {
        std::unordered_map<int, Ints> audiences;
        for (const person& p : dns::persons) {
            std::size_t& heard = heard_[p.id];
            for (std::size_t entry = std::min(heard, p.history.size()); entry < p.history.size(); ++entry) {
                if (p.history[entry] >= first) audiences[p.history[entry]].push_back(p.id);
            }
            heard = p.history.size();
        }
        return audiences;
    }

    void readNewRecords() {
        static const Ints noOne;
        const std::unordered_map<int, Ints> audiences =
            reads() ? audiencesSince(report_.records) : std::unordered_map<int, Ints>{};
        if (reads()) proofreader_.observe();
        for (; report_.records < dns::allhistory.Count(); ++report_.records) {
            const IntSpan record = dns::allhistory.st(report_.records);
            const std::string type = std::to_string(record[RecordCell::type]);
            ++report_.types[type];
            if (record[RecordCell::parent] >= report_.records)
                ++report_.violations["a parent record is older than its child"];
            const std::optional<chronicle::Composition> asFed = feed_.take(report_.records);
            const bool fed = asFed.has_value();
            if (!reads()) continue;
            // The feed is read as the player saw it.
            const chronicle::Composition now = chronicle::composedLine(record, /*ispast=*/false, report_.records);
            if (fed && asFed->segments != now.segments) ++toldOtherwise_;
            const chronicle::Composition& line = fed ? *asFed : now;
            const Segments& segments = line.segments;
            if (segments.empty()) ++report_.unrendered[type];
            if (segments.empty() && !isWordless(record[RecordCell::type]))
                ++report_.violations["a record of type " + type + " has no text"];
            const auto told = audiences.find(report_.records);
            const Ints& audience = told == audiences.end() ? noOne : told->second;
            proofreader_.read({record, segments, proofreading::plainText(segments), fed, audience, &line});
            if (options_.records)
                writeRecord(*options_.records, record, audience, segments, fed, proofreader_.classesOfLastLine());
        }
    }

    void endMonth() {
        checkInvariants(report_.violations);
        if (options_.progress) options_.progress(dns::lifenum(), dns::eyear, dns::emon);
    }

    LifeReport finish() {
        if (reads()) {
            proofreading::Findings findings = proofreader_.finish();
            report_.proofreading = std::move(findings.counts);
            report_.proofreading["measure: feed lines told otherwise once their tick was over"] = toldOtherwise_;
            report_.proofreadingByType = std::move(findings.byType);
        } else {
            report_.timed = true;
            report_.ticks = static_cast<int>(tickSeconds_.size());
        }
        for (const double seconds : tickSeconds_) report_.seconds += seconds;
        std::sort(tickSeconds_.begin(), tickSeconds_.end());
        if (!tickSeconds_.empty()) {
            report_.tickMsP99 = tickSeconds_[tickSeconds_.size() * 99 / 100] * 1000;
            report_.tickMsMax = tickSeconds_.back() * 1000;
        }
        report_.ticksOver4ms =
            static_cast<int>(tickSeconds_.end() - std::upper_bound(tickSeconds_.begin(), tickSeconds_.end(), 0.004));
        report_.persons = dns::persons.size();
        report_.swallowed = swallowedFailures();
        return report_;
    }

    const Options& options_;
    FeedWatch feed_;
    proofreading::Proofreader proofreader_;
    LifeReport report_;
    std::unordered_map<int, std::size_t> heard_; ///< How much of each person's history has been read
    std::vector<double> tickSeconds_;
    int toldOtherwise_ = 0; ///< Fed lines that the chronicle tells otherwise once the tick is over
};

} // namespace

void startGame(int seed, int language) {
    dns::resetAll();
    dns::sf.set("lan", std::to_string(language));
    dns::init();
    seedRandom(seed);
    beginLife();
}

void startNextLife() {
    root::markLifeEnded();
    root::passToNextLife();
    beginLife();
}

std::string worldDigest() {
    std::string digests = digestOf(dns::allhistory.content) + digestOf(dns::allhistory.readable);
    for (const person& p : dns::persons) digests += digestOf(p.save().c) + digestOf(p.face);
    return dns::md5get(digests);
}

Report run(const Options& options) {
    Report report;
    startGame(options.seed, options.language);
    for (int life = 1; life <= options.lives; ++life) {
        if (life > 1) startNextLife();
        report.lives.push_back(LifeRun(options).play());
        report.digest = dns::md5get(report.digest + worldDigest());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    report.peakMb = static_cast<int>(usage.ru_maxrss / 1024);
    return report;
}

} // namespace sim
