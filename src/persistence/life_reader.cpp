#include "persistence/life_reader.h"

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <future>
#include <limits>
#include <list>
#include <map>
#include <mutex>

#include "base/compact_json.h"
#include "base/compression.h"
#include "base/content_digest.h"
#include "base/json.h"
#include "base/parallel.h"
#include "base/utf.h"
#include "persistence/file_system.h"
#include "persistence/person_files.h"
#include "persistence/save_values.h"
#include "persistence/steps.h"
#include "state/history_list.h"
#include "state/past_life.h"
#include "state/persons.h"
#include "state/plans.h"
#include "state/texts.h"

template <class Value>
void readStore(SaveFolder folder, std::string_view name, Store<Value>& store, const std::string& key,
               const std::string& rebuildKey) {
    const std::string keys = step(key, [&] { return folder.readSealed(keyOf(name, "_key")); });
    const std::string values = step(key, [&] { return folder.readSealed(keyOf(name, "_value")); });
    if (keys.empty() || values.empty()) throw StepFailure(key + "_decry");
    if (!store.setre(keys, values)) throw StepFailure(rebuildKey + "_setre");
}

template void readStore(SaveFolder, std::string_view, mydicstring&, const std::string&, const std::string&);

int findMissingPerson(const PersonTable& persons) {
    // Side by side, over the persons in pieces; the last one missing in their order is the one told.
    constexpr int perPiece = 256;
    const Ints found = inParallel((persons.size() + perPiece - 1) / perPiece, [&persons](int piece) {
        int missing = -1;
        const auto require = [&](int id) {
            if (id >= 1 && !persons.contains(id)) missing = id;
        };
        const IntSpan ids = IntSpan(persons.ids()).subspan(piece * perPiece);
        for (const int id : ids.first(std::min<std::size_t>(perPiece, ids.size()))) {
            const person& p = persons.at(id);
            for (const int link : {p.fa, p.mo, p.ma, p.master, p.par()}) require(link);
            for (const IntSet* set : {&p.cds, &p.cds0, &p.apps, &p.employee})
                std::for_each(set->begin(), set->end(), require);
            for (const IntMap* feelings : {&p.love, &p.loyalty, &p.relove, &p.reloyalty}) {
                for (const auto& feeling : *feelings) require(feeling.first);
            }
        }
        return missing;
    });
    const auto last = std::find_if(found.rbegin(), found.rend(), [](int missing) { return missing != -1; });
    return last == found.rend() ? -1 : *last;
}

namespace {

/// Where the id stands in a face save.
constexpr int faceIdCell = 2 * Schedule::periods;
/// How long the log is read before a frame is drawn.
constexpr std::chrono::milliseconds frameBudget(12);

/// What the packed files of a load may unpack to at once. A life's files are unpacked side by side, and the sound ones
/// of a late life come to some ninety megabytes together, parsed as much again; a file that a planted frame makes
/// larger waits for the others to be done rather than unpack beside them, and one larger than all of it waits until
/// it is alone. Nothing fails for want of it.
class UnpackBudget {
public:
    /// A part of it, held until it goes.
    class Share {
    public:
        Share(UnpackBudget& budget, std::size_t bytes) : budget_(budget), bytes_(bytes) {}
        Share(const Share&) = delete;
        ~Share() { budget_.give(bytes_); }

    private:
        UnpackBudget& budget_;
        std::size_t bytes_;
    };

    /// Whether `bytes` of it may be held at once, when nothing else holds any.
    static bool fits(std::size_t bytes) { return bytes <= limit; }

    /// Waits for `bytes` of it.
    [[nodiscard]] Share take(std::size_t bytes) {
        std::unique_lock lock(mutex_);
        given_.wait(lock, [&] { return held_ == 0 || held_ + bytes <= limit; });
        held_ += bytes;
        return {*this, bytes};
    }

private:
    void give(std::size_t bytes) {
        {
            const std::lock_guard lock(mutex_);
            held_ -= bytes;
        }
        given_.notify_all();
    }

    static constexpr std::size_t limit = std::size_t{320} << 20;
    std::mutex mutex_;
    std::condition_variable given_;
    std::size_t held_ = 0;
};
UnpackBudget unpackBudget;

/// Keeps a buffer for the next file, once it is done with, only as large as a sound file needs, so that what a
/// planted frame unpacked to is given back with its part of the budget.
class BufferKept {
public:
    explicit BufferKept(std::string& buffer) : buffer_(buffer) {}
    BufferKept(const BufferKept&) = delete;
    ~BufferKept() {
        if (buffer_.size() > largestKept) std::string().swap(buffer_);
    }

private:
    static constexpr std::size_t largestKept = std::size_t{64} << 20;
    std::string& buffer_;
};

/// The part of the budget for packed bytes: what they unpack to, and what is parsed from that before it goes.
UnpackBudget::Share shareFor(std::size_t unpacked) { return unpackBudget.take(2 * unpacked); }

void requireLength(const Ints& row, int least) {
    if (row.count() < least) fail("a row is too short:", row.count());
}

/// A stretch of a line of a log. A long line is cut after a comma, so that its parts can be parsed side by side.
struct LogPiece {
    int line;
    std::string_view text;
    bool first, last; ///< Whether it begins or ends its line.
};

std::vector<LogPiece> cutLog(std::string_view text, std::size_t pieceSize) {
    std::vector<LogPiece> pieces;
    int line = 0;
    for (std::size_t start = 0; start <= text.size(); ++line) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        for (std::size_t from = start; from < end || from == start;) {
            const std::size_t comma = from + pieceSize < end ? text.find(',', from + pieceSize) : end;
            const std::size_t to = std::min(comma, end);
            pieces.push_back({line, text.substr(from, to - from), from == start, to == end});
            from = to + 1;
            if (to == end) break;
        }
        start = end + 1;
    }
    return pieces;
}

/// Whether a piece is a whole line that holds no cells: an empty one, or an empty list.
bool holdsNothing(const LogPiece& piece) {
    return piece.text.empty() || (piece.first && piece.last && piece.text == "[]");
}

/// How many commas a text holds, eight characters at a time.
std::size_t commasIn(std::string_view text) {
    constexpr std::uint64_t ones = 0x0101'0101'0101'0101;
    std::size_t count = 0, at = 0;
    while (at + 8 <= text.size()) {
        // One count in each byte, for as many words as a byte can count.
        std::uint64_t counts = 0;
        for (int word = 0; word < 255 && at + 8 <= text.size(); ++word, at += 8) {
            std::uint64_t bytes = 0;
            std::memcpy(&bytes, text.data() + at, sizeof bytes);
            // A comma becomes a zero byte, and only a zero byte keeps its top bit clear in the sum.
            const std::uint64_t others = bytes ^ (',' * ones);
            counts += ~(((others & (0x7F * ones)) + 0x7F * ones) | others) >> 7 & ones;
        }
        const std::uint64_t pairs = (counts & 0x00FF'00FF'00FF'00FF) + (counts >> 8 & 0x00FF'00FF'00FF'00FF);
        count += pairs * 0x0001'0001'0001'0001 >> 48;
    }
    return count +
           static_cast<std::size_t>(std::count(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(), ','));
}

/// How many cells a piece holds when it is written as the game writes it: one more than its commas. A line in any
/// other layout may hold fewer, never more.
std::size_t cellsIn(const LogPiece& piece) { return holdsNothing(piece) ? 0 : commasIn(piece.text) + 1; }

/// An int as the game writes one: a minus sign at most, then digits, within the range of `int`. A piece is a view of
/// the whole text, which ends in a zero, so its digits are read up to the first other character without looking for
/// the end: that is a comma or a bracket, and a run of digits that goes on past the piece does not count.
bool readCell(const char*& next, const char* end, int& cell) {
    const bool negative = *next == '-';
    if (negative) ++next;
    const char* const first = next;
    std::uint64_t value = 0;
    for (unsigned digit; (digit = static_cast<unsigned char>(*next) - '0') <= 9; ++next) value = value * 10 + digit;
    if (next == first || next > end) return false;
    // Zeros may lead; past them, more than ten digits leave the range of `int`, and may leave that of the sum.
    if (next - first > 10 && next - std::find_if(first, next, [](char c) { return c != '0'; }) > 10) return false;
    if (value > (negative ? 1ULL << 31 : (1ULL << 31) - 1)) return false;
    cell = static_cast<int>(negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value));
    return true;
}

/// Writes the cells of a piece of a list written as the game writes it, "[1,-2,3]", which the logs hold by the ten
/// million, to `cells`, which has room for as many as `cellsIn` counts. Anything else answers false, so that the JSON
/// reader can judge the whole line.
bool readPlainCells(const LogPiece& piece, int* cells) {
    if (holdsNothing(piece)) return true;
    const char *next = piece.text.data(), *end = next + piece.text.size();
    if (piece.last && *--end != ']') return false;
    if (piece.first && *next++ != '[') return false;
    if (next == end) return false;
    for (;;) {
        if (!readCell(next, end, *cells++)) return false;
        if (next == end) return true;
        if (*next++ != ',' || next == end) return false;
    }
}

class LifeReader {
public:
    LifeReader(SaveFolder folder, bool ispast, LifeProgress progress, ReadBuffers& buffers)
        : folder_(folder),
          ispast_(ispast),
          progress_(std::move(progress)),
          buffers_(buffers),
          persons_(dns::personsOf(ispast)),
          flags_(ispast ? dns::flags_past : dns::flags),
          chronicle_(ispast ? dns::allhistory_past : dns::allhistory) {}
    LifeReader(const LifeReader&) = delete;
    /// The log read ahead reads the reader's bounds and the buffers: a read that failed before it took the log must
    /// not free them under it.
    ~LifeReader() {
        if (chronicleAhead_.valid()) chronicleAhead_.wait();
    }

    Routine read(const PresetFaces& presetFaces) {
        if (step("unfinished_", [this] { return folder_.isMarked(); })) throw StepFailure("unfinished");
        readStores();
        ispast_ ? readPastStars() : step("others_", [this] { readLists(); });
        boundGrowingFiles();

        co_await show("读取角色1", "读取前世角色1", 0.05F);
        // The remainder file holds the newest persons. It is read first, since a stale one must lose to the numbered
        // files, but its persons are registered last: the order of the persons decides the course of a life.
        std::vector<PersonFile> files;
        if (has("persons_value"))
            files.push_back({"persons_value", pick("persons_", "ppersons_"), pick("1persons", "p1persons")});
        for (int chunk = 0; has(personsChunk(chunk)); ++chunk)
            files.push_back({personsChunk(chunk), "ppersons_", "p1persons"});
        std::vector<Persons> read = readPersons(files);
        // The reading of this life's logs has no use for them.
        if (!ispast_) {
            [[maybe_unused]] const auto packed = std::move(buffers_.packed), unpacked = std::move(buffers_.unpacked);
        }
        const bool hasRemainder = !files.empty() && files[0].base == "persons_value";
        for (int chunk = 0; chunk + hasRemainder < std::ssize(read); ++chunk) {
            co_await show("读取角色2:", "读取前世角色2:", std::min(0.1F + 0.05F * chunk, 0.4F), keyOf(chunk));
            for (auto& p : read[chunk + hasRemainder]) {
                const int id = p->id;
                persons_.set(id, std::move(p));
            }
        }
        Persons none;
        for (auto& p : hasRemainder ? read[0] : none) {
            if (const int id = p->id; !persons_.contains(id)) persons_.set(id, std::move(p));
        }
        boundLogsByLife();
        // The chronicle, the largest file, is read from the disk while the faces are read.
        if (has("persons_log")) {
            chronicleAhead_ =
                std::async(std::launch::async, [this] { return readGrowing("persons_log", buffers_.log); });
        }

        co_await show("读取角色外观", "读取前世角色外观", 0.4F);
        // Outside the step: a failure of the game's own files says nothing against the save.
        const std::vector<Ints>& preset = presetFaces();
        step(pick("personface", "ppersonface"), [&] { applyFaces(preset); });
        has("persons_face") ? convertOldFaces() : step("2personface1_", [this] { readFaceChunks(); });

        co_await show("读取角色履历", "读取前世角色履历", 0.5F);
        if (has("persons_log")) co_await readChronicle();
        checkSums();
        verify();
        if (ispast_) dns::settlePastLife();
        if (sumsDamaged_) {
            step("changedlog_", [this] { folder_.write(growingSumsFile, sumsText(sums_, persons_.size())); });
        }
    }

    GrowingSums sums() const { return sums_; }
    bool takenUnchecked() const { return takenUnchecked_; }

private:
    const char* pick(const char* present, const char* past) const { return ispast_ ? past : present; }
    bool has(const std::string& base) const { return has(base, folder_); }
    static bool has(const std::string& base, SaveFolder folder) {
        return step("exists_", [&] { return folder.has(base); });
    }

    Wait show(const char* present, const char* past, float done, const std::string& count = {}) {
        progress_(typography::join(typography::literal(pick(present, past)), count), done);
        return nextFrame();
    }

    void readStores() {
        const std::string key = pick("load_", "pload_");
        readStore(folder_, "ints", ispast_ ? dns::ints_past : dns::ints, key + "ints", key + "ints");
        if (!ispast_) readStore(folder_, "floats", dns::floats, "load_floats", "load_floats");
        readStore(folder_, "helps", ispast_ ? dns::helps_past : dns::helps, key + "helps", "load_helps");
        readStore(folder_, "flags", flags_, key + "flags", "load_flags");
    }

    /// A list file is enciphered from the format `sealedFrom` on. Only a save of the oldest formats may lack one. A
    /// file that is empty or does not decipher is damage, not an empty list: every save writes each list whole, and
    /// taking it for empty would lose its content unseen.
    template <class List>
    List readList(std::string_view base, std::string_view sealedFrom) {
        if (!flags_["newsave2"] && !folder_.has(base)) return {};
        return json::read<List>(flags_[sealedFrom] ? folder_.readSealed(base) : folder_.read(base));
    }

    void readCases() {
        const auto courts = readList<std::vector<std::vector<Ints>>>("cases", "newsave2");
        for (std::size_t court = 0; court < courts.size(); ++court) {
            at(dns::cases, court) = courts[court];
            for (const Ints& row : courts[court]) requireLength(row, 8);
        }
    }

    void readLists() {
        using Rows = OrderedMap<int, Ints>;
        readCases();
        dns::onstars = readList<IntSet>("onstars", "newsave1");
        dns::onstars1 = readList<IntSet>("onstars1", "newsave1");
        dns::onstars2 = readList<IntSet>("onstars2", "newsave1");
        for (const auto& [key, plan] : readList<Rows>("prehis", "newsave2")) {
            requireLength(plan, PendingCell::firstArgument);
            dns::prehis.set(key, plan);
        }
        dns::preparties = readList<Rows>("preparties", "newsave2");
        for (const auto& party : dns::preparties) requireLength(party.second, 3);
        dns::partiesp = readList<Rows>("partiesp", "newsave2");
        dns::sch = readList<std::vector<Ints>>("sch", "newsave1");
        // Row 0 is no lesson: it stays empty, since 0 ends the list of lessons.
        for (std::size_t row = 1; row < dns::sch.size(); ++row) requireLength(dns::sch[row], 5);
        dns::tohappen = readList<std::vector<Ints>>("tohappen", "newsave2");
        for (const Ints& row : dns::tohappen) requireLength(row, 4);
        dns::fpasthistory = readList<Ints>("fpasthistory", "newsave2");
    }

    /// They matter only while a character is created, so their loss is not worth an older set. Nothing of them goes
    /// to the server: a load that succeeds is no error to report.
    void readPastStars() {
        swallow("onstars_past", [this] { dns::onstars_past = readList<IntSet>("onstars", "newsave1"); });
        swallow("onstars_past1", [this] { dns::onstars1_past = readList<IntSet>("onstars1", "newsave1"); });
        swallow("onstars_past2", [this] { dns::onstars2_past = readList<IntSet>("onstars2", "newsave1"); });
    }

    using Persons = std::vector<std::unique_ptr<person>>;
    struct PersonFile {
        std::string base;
        const char *readKey, *parseKey;
    };

    /// The files are independent, and they are most of a load, so they are unpacked side by side, and then their
    /// records are read side by side in pieces, since one file can hold most of them. A failure is kept with its file
    /// and told for the first file in order, as when each file is read in one go.
    std::vector<Persons> readPersons(const std::vector<PersonFile>& files) const {
        const std::vector<std::string_view> bytes = readPersonFiles(files);
        const bool isold = !flags_["newsave0"];
        // All the files' text is held until the last piece is read. Only planted frames make that more than the
        // budget allows at once; then each file is read whole within its own part of it, so that none waits for
        // another that holds its part to the end.
        std::size_t unpackedBytes = 0;
        for (const std::string_view packed : bytes) unpackedBytes += unpackedBound(packed);
        if (!UnpackBudget::fits(2 * unpackedBytes)) return readPersonsEachWhole(files, bytes, isold);
        const UnpackBudget::Share share = shareFor(unpackedBytes);
        std::list<BufferKept> kept;
        for (std::size_t i = 0; i < files.size(); ++i) kept.emplace_back(buffers_.unpacked[i]);
        const std::vector<Unpacked> unpacked = unpackPersonFiles(files, bytes);
        const std::vector<PersonPiece> pieces = cutPersonFiles(unpacked);
        std::vector<ReadPiece> read = readPersonPieces(files, pieces, isold);
        return gatherPersons(files, unpacked, pieces, read, isold);
    }

    /// The packed bytes of each file, into the buffers. A file larger than its kind may be, or one that would unpack
    /// to more than its copies in the other sets allow, is damage found without unpacking it.
    std::vector<std::string_view> readPersonFiles(const std::vector<PersonFile>& files) const {
        buffers_.packed.resize(std::max(buffers_.packed.size(), files.size()));
        buffers_.unpacked.resize(std::max(buffers_.unpacked.size(), files.size()));
        std::vector<std::string_view> bytes;
        for (std::size_t i = 0; i < files.size(); ++i) {
            bytes.push_back(step(files[i].readKey, [&] {
                const std::string& base = files[i].base;
                const std::optional<std::string_view> read =
                    ::files().readUpTo(folder_.path(base), buffers_.packed[i], folder_.largest(base));
                if (!read) fail("a file of persons larger than any that the game writes");
                if (const std::optional<std::size_t> most = unpackedAllowed(base); most && unpackedBound(*read) > *most)
                    fail("a file of persons that unpacks to more than its copies allow");
                return *read;
            }));
        }
        return bytes;
    }

    /// The most that a file of persons may unpack to, by what its copies in the other sets declare, or their
    /// remainder files, from which a new numbered file is made: twice as much, and room for many new persons. None
    /// where no other set holds one.
    std::optional<std::size_t> unpackedAllowed(const std::string& base) const {
        // The longest header that a frame has.
        constexpr std::size_t headerBytes = 18;
        std::optional<std::size_t> largest;
        for (const SaveFolder other : otherSets()) {
            for (const std::string& name : {base, std::string("persons_value")}) {
                try {
                    if (!has(name, other)) continue;
                    if (const auto declared = declaredSize(files().head(other.path(name), headerBytes)))
                        largest = std::max(largest.value_or(0), *declared);
                } catch (const std::exception&) {
                    // A copy that cannot be read allows nothing.
                }
            }
        }
        if (!largest) return std::nullopt;
        return 2 * *largest + (std::size_t{16} << 20);
    }

    struct Unpacked {
        std::string_view utf16;
        std::exception_ptr failure;
    };

    /// Each file's text, side by side.
    std::vector<Unpacked> unpackPersonFiles(const std::vector<PersonFile>& files,
                                            const std::vector<std::string_view>& bytes) const {
        return inParallel(std::ssize(files), [&](int i) {
            Unpacked file;
            try {
                file.utf16 = step(files[i].readKey, [&] { return unpackUtf16Into(bytes[i], buffers_.unpacked[i]); });
            } catch (...) {
                file.failure = std::current_exception();
            }
            return file;
        });
    }

    struct PersonPiece {
        std::size_t file;
        std::string_view text;
        bool first, last;
    };

    /// The texts that unpacked, cut between records.
    static std::vector<PersonPiece> cutPersonFiles(const std::vector<Unpacked>& unpacked) {
        std::vector<PersonPiece> pieces;
        for (std::size_t i = 0; i < unpacked.size(); ++i) {
            if (unpacked[i].failure) continue;
            const std::vector<std::string_view> texts = cutPersons(unpacked[i].utf16, 1 << 21);
            for (std::size_t j = 0; j < texts.size(); ++j)
                pieces.push_back({i, texts[j], j == 0, j + 1 == texts.size()});
        }
        return pieces;
    }

    struct ReadPiece {
        std::optional<Persons> persons; ///< None where the piece is not in the compact layout.
        std::exception_ptr failure;
    };

    /// The persons of each piece, side by side.
    static std::vector<ReadPiece> readPersonPieces(const std::vector<PersonFile>& files,
                                                   const std::vector<PersonPiece>& pieces, bool isold) {
        return inParallel(std::ssize(pieces), [&](int k) {
            ReadPiece piece;
            try {
                step(files[pieces[k].file].parseKey, [&] {
                    if (auto records = parsePersonPiece(pieces[k].text, pieces[k].first, pieces[k].last))
                        piece.persons = loadPersons(*records, isold);
                });
            } catch (...) {
                piece.failure = std::current_exception();
            }
            return piece;
        });
    }

    /// The persons of each file from its pieces, or where any piece is in another layout, from the general reader's
    /// judgement of the whole file. The first failure in the order of the files is told.
    static std::vector<Persons> gatherPersons(const std::vector<PersonFile>& files,
                                              const std::vector<Unpacked>& unpacked,
                                              const std::vector<PersonPiece>& pieces, std::vector<ReadPiece>& read,
                                              bool isold) {
        std::vector<Persons> loaded(files.size());
        for (std::size_t i = 0, k = 0; i < files.size(); ++i) {
            if (unpacked[i].failure) std::rethrow_exception(unpacked[i].failure);
            const std::size_t end = std::find_if(pieces.begin() + k, pieces.end(),
                                                 [i](const PersonPiece& piece) { return piece.file != i; }) -
                                    pieces.begin();
            const auto ofFile = std::span(read).subspan(k, end - k);
            k = end;
            if (std::ranges::any_of(ofFile, [](const ReadPiece& piece) { return !piece.failure && !piece.persons; })) {
                loaded[i] = step(files[i].parseKey, [&] {
                    return loadPersons(json::read<std::vector<sp>>(utf::fromUtf16(unpacked[i].utf16)), isold);
                });
                continue;
            }
            for (ReadPiece& piece : ofFile) {
                if (piece.failure) std::rethrow_exception(piece.failure);
                std::move(piece.persons->begin(), piece.persons->end(), std::back_inserter(loaded[i]));
            }
        }
        return loaded;
    }

    /// The same, each file unpacked and read whole within its own part of the budget.
    std::vector<Persons> readPersonsEachWhole(const std::vector<PersonFile>& files,
                                              const std::vector<std::string_view>& bytes, bool isold) const {
        return inParallel(std::ssize(files), [&](int i) {
            const UnpackBudget::Share share = shareFor(unpackedBound(bytes[i]));
            const BufferKept kept(buffers_.unpacked[i]);
            const std::string_view utf16 =
                step(files[i].readKey, [&] { return unpackUtf16Into(bytes[i], buffers_.unpacked[i]); });
            return step(files[i].parseKey, [&] { return loadPersons(parsePersons(utf16), isold); });
        });
    }

    /// The persons of these records, each checked as it is read.
    static Persons loadPersons(const std::vector<sp>& records, bool isold) {
        Persons loaded;
        for (const sp& saved : records) {
            auto& p = loaded.emplace_back(std::make_unique<person>());
            p->load(saved, isold);
            if (!inRange(p->id, 1, PersonTable::idLimit - 1)) fail("no such id:", p->id);
        }
        return loaded;
    }

    /// A face of someone whom this life lacks is passed over: the preset world may have grown since the save.
    void applyFaces(const std::vector<Ints>& faces) {
        for (const Ints& face : faces) {
            if (person* p = persons_.find(face[faceIdCell])) p->loadface(face);
        }
    }

    /// Notes the sum of a growing file as it was read.
    void noteRead(const char* base, std::string_view bytes) { sums_[base] = GrowingSum{bytes.size(), digestOf(bytes)}; }

    /// Each growing file must be as the set's sums say; a set written before they were kept has none.
    void checkSums() {
        for (const char* base : growingFiles) {
            if (sums_.contains(base)) continue;
            sums_[base] = std::nullopt;
            std::string bytes;
            if (has(base)) noteRead(base, step("changedlog_", [&] { return readGrowing(base, bytes); }));
        }
        GrowingSums kept;
        try {
            const std::optional<GrowingSums> own = keptSums();
            if (!own) return;
            kept = *own;
        } catch (const StepFailure&) {
            throw;
        } catch (const std::exception&) {
            // Damaged sums say nothing of the files, which may be damaged too: they are taken only where another set
            // vouches for every one of them, and the sums are written anew once the set has loaded.
            sumsDamaged_ = true;
            const bool withoutSums = pastWithoutSums();
            if (isAloneInItsFolder()) {
                takenUnchecked_ = true;
                return;
            }
            for (const char* base : growingFiles) {
                const bool taken = isVouchedFor(base) || (withoutSums && isUncontradicted(base));
                if (!isConverted(base) && !taken) throw StepFailure(keyOf("uncheckedlog_", base));
            }
            return;
        }
        for (const char* base : growingFiles) {
            if (!isConverted(base) && kept.at(base) != sums_.at(base)) throw StepFailure(keyOf("changedlog_", base));
        }
    }

    /// The sums that the set keeps; none for a set written before they were kept. Fails, but for a failure of the
    /// disk not with a `StepFailure`, where they are damaged or lost.
    std::optional<GrowingSums> keptSums() const {
        if (!has(growingSumsFile)) {
            if (!keepsSums()) return std::nullopt;
            fail("the sums are lost");
        }
        return sumsIn(folder_);
    }

    /// The sums file of a set, read no further than a sound one could reach.
    static GrowingSums sumsIn(SaveFolder folder) {
        // A line for each growing file, of its name, its length and its digest.
        constexpr std::size_t largestSums = 4096;
        std::string text;
        const std::optional<std::string_view> read =
            step("changedlog_", [&] { return ::files().readUpTo(folder.path(growingSumsFile), text, largestSums); });
        if (!read) fail("the sums are longer than any that the game writes");
        return readSums(*read);
    }

    /// Sets the most that each growing file may hold, so that one planted larger is passed over unread: what the
    /// set's sums say that it held; where they are damaged or lost, the most that another set vouches for, since
    /// only a file that one vouches for is taken. A set written before sums were kept bounds none.
    void boundGrowingFiles() {
        for (const char* base : growingFiles) most_[base] = unvouchedLargest;
        try {
            const std::optional<GrowingSums> kept = keptSums();
            if (!kept) return;
            for (const char* base : growingFiles) most_[base] = kept->at(base) ? kept->at(base)->length : 0;
        } catch (const StepFailure&) {
            throw;
        } catch (const std::exception&) {
            overKey_ = "uncheckedlog_";
            const bool withoutSums = pastWithoutSums(), alone = isAloneInItsFolder();
            for (const char* base : growingFiles) {
                most_[base] =
                    (withoutSums && isUncontradicted(base)) || alone ? unvouchedLargest : longestVouchedFor(base);
            }
        }
    }

    /// However the sums vouch for a log, it holds no more than the life could have written: its persons, as read, and
    /// the months gone. One longer is passed over unread.
    void boundLogsByLife() {
        const int slot = (ispast_ ? dns::ints_past : dns::ints)["time"];
        for (const char* base : {"persons_log", "persons_log_index", "persons_log_readable"}) {
            if (const std::size_t most = largestLog(persons_.size(), slot); most < most_[base]) {
                most_[base] = most;
                overKeys_[base] = "longlog_";
            }
        }
    }

    /// The longest that another set's sums or its copy say that a growing file is.
    std::size_t longestVouchedFor(const char* base) const {
        std::size_t longest = 0;
        for (const SaveFolder other : otherSets()) {
            try {
                if (has(growingSumsFile, other)) {
                    if (const std::optional<GrowingSum> sum = sumsIn(other).at(base))
                        longest = std::max(longest, sum->length);
                }
            } catch (const std::exception&) {
                // Damaged sums vouch for nothing.
            }
            try {
                if (has(base, other)) longest = std::max(longest, files().size(other.path(base)));
            } catch (const std::exception&) {
                // Nor does a copy that cannot be read.
            }
        }
        return longest;
    }

    /// A growing file that nothing vouches for, of an earlier writer or beside damaged sums, may hold what a sound life
    /// of the shipped court holds many times over, but no more: it is read whole before anything can check it.
    static constexpr std::size_t unvouchedLargest = std::size_t{1} << 30;

    /// Reads a growing file into `buffer`; a file longer than it may be is damage, found without reading it. Faces
    /// that this load converted are bound by nothing that the set kept, only by what any file of their kind can hold.
    std::string_view readGrowing(const char* base, std::string& buffer) const {
        const std::size_t kept = isConverted(base) ? std::numeric_limits<std::size_t>::max() : most_.at(base);
        const std::size_t most = std::min(kept, folder_.largest(base));
        const std::optional<std::string_view> bytes = ::files().readUpTo(folder_.path(base), buffer, most);
        if (!bytes) throw StepFailure(keyOf(overKeys_.contains(base) ? overKeys_.at(base) : overKey_, base));
        return *bytes;
    }

    /// An old face file that this load converted was not in the set when its sums were taken.
    bool isConverted(std::string_view base) const {
        return convertedFaces_ && (base == "persons_face_new" || base == "persons_index");
    }

    /// Whether a set without sums lost them: the writer that keeps them writes them into every set of a folder, and
    /// gives the global files of every set the number of its save. For the past life it is enough that this life's
    /// folder keeps them, though an earlier writer may have written the past life's end; see `isUncontradicted`.
    bool keepsSums() const {
        if (std::ranges::any_of(otherSets(), [](SaveFolder other) { return has(growingSumsFile, other); })) return true;
        if (ispast_)
            return std::ranges::any_of(Suffix::inOrder, [this](std::string_view suffix) {
                return has(growingSumsFile, {folder_.life + 1, suffix});
            });
        return std::ranges::any_of(Suffix::inOrder,
                                   [](std::string_view suffix) { return has("save_count", globalFiles(suffix)); });
    }

    /// Whether the past life's folder shows no sums at all, in any set: it may have been written before they were
    /// kept, and is then held only to what its copies say.
    bool pastWithoutSums() const {
        return ispast_ && std::ranges::none_of(Suffix::inOrder, [this](std::string_view suffix) {
                   return has(growingSumsFile, {folder_.life, suffix});
               });
    }

    /// The same life's folder in the other sets.
    std::vector<SaveFolder> otherSets() const {
        std::vector<SaveFolder> others;
        for (const std::string_view suffix : Suffix::inOrder) {
            if (suffix != folder_.suffix) others.push_back({folder_.life, suffix});
        }
        return others;
    }

    /// Whether a growing file is as another set's sums say that it was written, or as the beginning of that set's
    /// own copy of it. The files only grow, so an older set vouches for none that has grown since, though a newer one
    /// does; and two copies that agree, as far as the shorter goes, are what the game wrote, since damage does not
    /// befall both alike.
    bool isVouchedFor(const char* base) const {
        const std::optional<GrowingSum>& mine = sums_.at(base);
        // A set that is damaged itself vouches for nothing.
        const auto holds = [](auto&& question) {
            try {
                return question();
            } catch (const std::exception&) {
                return false;
            }
        };
        return std::ranges::any_of(otherSets(), [&](SaveFolder other) {
            return holds([&] { return has(growingSumsFile, other) && sumsIn(other).at(base) == mine; }) || holds([&] {
                       return mine && has(base, other) && files().size(other.path(base)) >= mine->length &&
                              FileSum::ofStart(other.path(base), mine->length) == *mine;
                   });
        });
    }

    /// Whether no other set holds anything of this life's folder, as at the life's first save, when the current set
    /// alone has it: with its sums damaged nothing can vouch for its logs and faces, and they are taken as they stand,
    /// and the player told, rather than the life begun again from the end of the one before.
    bool isAloneInItsFolder() const {
        return !ispast_ && std::ranges::none_of(otherSets(), [](SaveFolder other) {
            try {
                return std::ranges::any_of(filesOfSet(other.suffix, other.life), [&](const std::string& name) {
                    return name.starts_with(keyOf(other.life, "/"));
                });
            } catch (const std::exception&) {
                // What cannot be listed may hold the life.
                return true;
            }
        });
    }

    /// Whether no other set holds a copy of a growing file of the past life that could vouch for it: one of an earlier
    /// writer, kept in one set alone, is taken as it stands.
    bool isUncontradicted(const char* base) const {
        return std::ranges::none_of(otherSets(), [base](SaveFolder other) {
            try {
                return has(base, other);
            } catch (const std::exception&) {
                return false;
            }
        });
    }

    void readFaceChunks() {
        // Either file without the other means that faces were lost, and the set is damaged.
        if (!folder_.has("persons_face_new") && !folder_.has("persons_index")) return;
        std::string chunksRead, indexRead;
        const std::string_view chunks = readGrowing("persons_face_new", chunksRead);
        const std::string_view index = readGrowing("persons_index", indexRead);
        noteRead("persons_face_new", chunks);
        noteRead("persons_index", index);
        const Ints bounds = json::read<Ints>("[" + std::string(index) + std::to_string(chunks.size()) + "]");
        if (bounds[0] != 0 || bounds.back() != std::ssize(chunks) || !std::is_sorted(bounds.begin(), bounds.end()))
            fail("the face index does not fit");
        const auto chunk = [&](int i) { return chunks.substr(bounds[i], bounds[i + 1] - bounds[i]); };
        // All its frames together unpack to no more than one frame of its size could: many small frames, each as
        // large as a small one may be, are no file of the game's.
        std::size_t unpacked = 0;
        for (int i = 0; i + 1 < bounds.count(); ++i) unpacked += unpackedBound(chunk(i));
        if (unpacked > frameBound(chunks.size())) fail("the faces unpack to more than their file could hold");
        // Their faces are kept until the last frame is read.
        const UnpackBudget::Share share = shareFor(unpacked);
        const auto faces =
            inParallel(bounds.count() - 1, [&](int i) { return compact::readIntLists(unpackUtf16(chunk(i))); });
        for (const std::vector<Ints>& chunk : faces) applyFaces(chunk);
    }

    /// Early saves kept all faces in one file. It goes last, so that an interrupted conversion is simply done again.
    void convertOldFaces() {
        convertedFaces_ = true;
        const std::string packed =
            step(pick("1personface", "p1personface_"), [this] { return folder_.read("persons_face"); });
        const UnpackBudget::Share share = shareFor(unpackedBound(packed));
        std::string text = step(pick("1personface", "p1personface_"), [&] { return unpackText(packed); });
        step(pick("2personface", "p2personface"), [&] {
            if (!text.empty()) text.pop_back();
            text = '[' + text + ']';
            applyFaces(json::read<std::vector<Ints>>(text));
            // Written whole rather than appended: the index says that the one chunk begins at 0, which holds only
            // when nothing stood before it.
            folder_.write("persons_face_new", packText(text));
            folder_.write("persons_index", "0,");
            files().flush();
            files().remove(folder_.path("persons_face"));
        });
    }

    struct LogFile {
        const char *base, *status, *pastStatus, *key, *pastKey;
        float from, to; ///< Its share of the progress bar.
    };

    /// The logs are the largest files, so their lines, and the long ones in pieces, are parsed side by side.
    /// Each is read straight into the room of the chronicle's list, which the chronicle then takes without a copy.
    Routine readLog(LogFile file, GrowingInts& list) {
        const char* key = pick(file.key, file.pastKey);
        const std::string_view text = step(key, [&] {
            return chronicleAhead_.valid() ? chronicleAhead_.get() : readGrowing(file.base, buffers_.log);
        });
        // Its digest is taken while its pieces are parsed.
        std::future<std::uint64_t> digest = std::async(std::launch::async, [text] { return digestOf(text); });
        const std::vector<LogPiece> pieces = cutLog(text, 1 << 18);
        const int total = pieces.back().line + 1;
        const bool counted = ispast_ || &list != &readable_;
        const Wait first = show(file.status, file.pastStatus, file.from, counted ? keyOf(0, "/", total) : "");
        co_await first;
        frameStart_ = std::chrono::steady_clock::now();
        // Each piece's cells go straight to their place in the list, which the commas before it tell.
        const std::vector<std::size_t> counts =
            inParallel(std::ssize(pieces), [&](int i) { return cellsIn(pieces[i]); });
        std::vector<std::size_t> starts(pieces.size() + 1, list.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) starts[i + 1] = starts[i] + counts[i];
        list.resize(starts.back());
        const std::vector<bool> plain =
            inParallel(std::ssize(pieces), [&](int i) { return readPlainCells(pieces[i], list.cells() + starts[i]); });
        // Where the cells read so far end. Only after a line in another layout, which may hold fewer cells than its
        // place, do the later ones move up.
        std::size_t filled = starts[0];
        for (std::size_t i = 0, next = 0; i < pieces.size(); i = next) {
            if (std::chrono::steady_clock::now() - frameStart_ > frameBudget) {
                const int line = pieces[i].line;
                const Wait frame = show(file.status, file.pastStatus, file.from + (file.to - file.from) * line / total,
                                        counted ? keyOf(line, "/", total) : "");
                co_await frame;
                frameStart_ = std::chrono::steady_clock::now();
            }
            bool isPlain = true;
            for (next = i; next < pieces.size() && pieces[next].line == pieces[i].line; ++next)
                isPlain = isPlain && plain[next];
            // A line must end as a list does, not at a comma where it was cut.
            if (isPlain && pieces[next - 1].last) {
                if (filled != starts[i])
                    std::copy(list.cells() + starts[i], list.cells() + starts[next], list.cells() + filled);
                filled += starts[next] - starts[i];
                continue;
            }
            const std::size_t from = pieces[i].text.data() - text.data();
            const std::string_view line(
                text.data() + from, pieces[next - 1].text.data() + pieces[next - 1].text.size() - text.data() - from);
            const Ints cells = step(key, [line] { return json::read<Ints>(line); });
            if (const std::size_t room = starts[next] - filled; cells.size() > room) {
                const std::size_t end = list.size(), more = cells.size() - room;
                list.resize(end + more);
                std::copy_backward(list.cells() + starts[next], list.cells() + end, list.cells() + end + more);
                for (std::size_t& start : std::span(starts).subspan(next)) start += more;
            }
            std::copy(cells.begin(), cells.end(), list.cells() + filled);
            filled += cells.size();
        }
        list.resize(filled);
        sums_[file.base] = GrowingSum{text.size(), digest.get()};
    }

    Routine readChronicle() {
        static constexpr LogFile logs[] = {
            {"persons_log", "读取角色履历文件1：", "读取前世角色履历文件1:", "2personlog1_", "2personlog1_", 0.5F,
             0.85F},
            {"persons_log_index", "读取角色履历文件2：", "读取前世角色履历文件2:", "2personlog2_", "2personlog2_",
             0.85F, 0.95F},
            {"persons_log_readable", "读取角色履历文件3", "读取前世角色履历文件3:", "2personlog2_", "2personlog3_",
             0.95F, 1},
        };
        co_await readLog(logs[0], content_);
        co_await readLog(logs[1], index_);
        co_await readLog(logs[2], readable_);
        step("personcheck0",
             [this] { chronicle_.assign(std::move(content_), std::move(index_), std::move(readable_)); });
        chronicle_.saveindex = chronicle_.Count();
    }

    /// Every record that a person names must exist, not only the latest: a damaged number would read another
    /// person's record or none. The past life is held to the same, since its chronicle is read as well.
    void verify() const {
        const auto isRecord = [count = chronicle_.Count()](int number) { return number >= 0 && number < count; };
        for (const person& p : persons_) {
            if (!std::all_of(p.history.begin(), p.history.end(), isRecord)) throw StepFailure("personcheck");
            if (!p.schedule) throw StepFailure(keyOf("noface", p.id));
        }
        if (!persons_.contains(Cast::player)) throw StepFailure("no1");
        if (const int missing = findMissingPerson(persons_); missing != -1)
            throw StepFailure(keyOf("noperson", missing));
        if (const std::string unfit = unfitValue(ispast_); !unfit.empty()) throw StepFailure("badvalue_" + unfit);
    }

    SaveFolder folder_;
    bool ispast_;
    LifeProgress progress_;
    ReadBuffers& buffers_;
    std::future<std::string_view> chronicleAhead_; ///< Of "persons_log", into the buffer of the logs.
    PersonTable& persons_;
    mydicbool& flags_;
    myhislist& chronicle_;
    GrowingInts content_, index_, readable_;
    std::chrono::steady_clock::time_point frameStart_;
    GrowingSums sums_;
    bool convertedFaces_ = false;
    bool sumsDamaged_ = false;
    bool takenUnchecked_ = false; ///< The logs and faces were taken with nothing to vouch for them.
    std::map<std::string, std::size_t, std::less<>> most_; ///< By growing file.
    const char* overKey_ = "changedlog_"; ///< What a growing file longer than it may be is told as.
    /// The same, by file, for a log longer than its life could have written.
    std::map<std::string, const char*, std::less<>> overKeys_;
};

} // namespace

Routine readLife(SaveFolder folder, bool ispast, PresetFaces presetFaces, LifeProgress progress, GrowingSums* sums,
                 ReadBuffers* buffers, bool* takenUnchecked) {
    ReadBuffers own;
    LifeReader reader(folder, ispast, std::move(progress), buffers ? *buffers : own);
    co_await reader.read(presetFaces);
    if (sums) *sums = reader.sums();
    if (takenUnchecked) *takenUnchecked = reader.takenUnchecked();
}
