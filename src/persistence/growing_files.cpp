#include "persistence/growing_files.h"

#include <algorithm>
#include <charconv>

#include "base/compression.h"
#include "base/json.h"
#include "flow/tick.h"
#include "persistence/file_system.h"
#include "state/calendar.h"
#include "state/history_list.h"
#include "state/persons.h"

namespace {

constexpr const char* chronicleFiles[] = {"persons_log", "persons_log_index", "persons_log_readable"};
constexpr const char* faceFiles[] = {"persons_face_new", "persons_index"};

/// The name of the last line of the sums.
constexpr std::string_view ownSumName = "sums";
/// The name of the line that declares how many persons the set holds.
constexpr std::string_view personsName = "persons";

bool isChronicleFile(const std::string& base) { return std::ranges::count(chronicleFiles, base) > 0; }

/// What the last save or load left: the life, and the sum of each growing file.
struct Left {
    int life = 0;
    GrowingSums sums;
};
Left left;

/// Whether the files are as long as the sums say, which takes no reading.
bool areAsLong(SaveFolder folder, const GrowingSums& sums) {
    return std::ranges::all_of(sums, [&](const auto& known) {
        const bool has = folder.has(known.first);
        if (!known.second || !has) return known.second.has_value() == has;
        return files().size(folder.path(known.first)) == known.second->length;
    });
}

/// The digest of each growing file of the set, from every byte of it.
GrowingDigests digestsIn(SaveFolder folder) {
    GrowingDigests digests;
    for (const char* base : growingFiles) {
        if (!folder.has(base)) {
            digests[base] = std::nullopt;
            continue;
        }
        ContentDigest& digest = digests[base].emplace();
        files().scan(folder.path(base), [&digest](std::string_view bytes) { digest.add(bytes); });
    }
    return digests;
}

/// Writes a file whole and gives its digest.
ContentDigest writeDigested(SaveFolder folder, const char* base, std::string_view bytes) {
    folder.write(base, bytes);
    ContentDigest digest;
    digest.add(bytes);
    return digest;
}

/// The records that the last save wrote, one line to each file, as a reader joins them.
void rewriteChronicle(SaveFolder folder, const GrowingFiles& taken, GrowingDigests& digests) {
    digests["persons_log"] = writeDigested(folder, "persons_log", '\n' + json::write(taken.content));
    digests["persons_log_index"] = writeDigested(folder, "persons_log_index", '\n' + json::write(taken.index));
    digests["persons_log_readable"] = writeDigested(folder, "persons_log_readable", '\n' + json::write(taken.readable));
}

/// Every face, in one chunk. Faces changed since are among them, and the save appends them again anyway.
void rewriteFaces(SaveFolder folder, const GrowingFiles& taken, GrowingDigests& digests) {
    digests["persons_face_new"] =
        writeDigested(folder, "persons_face_new", packText(json::write(taken.faces), packing::fast));
    digests["persons_index"] = writeDigested(folder, "persons_index", "0,");
}

std::uint64_t parseNumber(std::string_view text, int base) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) fail("the sums do not read");
    return value;
}

} // namespace

GrowingSums sumsOf(const GrowingDigests& digests) {
    GrowingSums sums;
    for (const auto& [base, digest] : digests) {
        sums[base] = digest ? std::optional(GrowingSum{digest->length(), digest->value()}) : std::nullopt;
    }
    return sums;
}

// One line to a file that is there: its name, its length and its digest in hexadecimal. A last line holds the digest
// of those before it, so that damage to the sums themselves is told from damage to the files.
std::string sumsText(const GrowingSums& sums, std::optional<int> persons) {
    std::string text = persons ? keyOf(personsName, " ", *persons, "\n") : "";
    for (const auto& [base, sum] : sums) {
        if (!sum) continue;
        text += keyOf(base, " ", std::to_string(sum->length), " ", hexOf(sum->digest), "\n");
    }
    return text + keyOf(ownSumName, " ", hexOf(digestOf(text)), "\n");
}

namespace {

struct ReadSums {
    GrowingSums sums;
    std::optional<int> persons;
};

ReadSums parseSums(std::string_view text) {
    ReadSums read;
    GrowingSums& sums = read.sums;
    for (const char* base : growingFiles) sums[base] = std::nullopt;
    // Every writer of them leaves a line at least; sums written before they held their own digest end with the last
    // file's line.
    if (text.empty()) fail("the sums do not read");
    if (const std::size_t last = text.rfind(keyOf("\n", ownSumName, " "));
        last != text.npos || text.starts_with(ownSumName)) {
        const std::size_t own = last == text.npos ? 0 : last + 1;
        if (text.substr(own) != keyOf(ownSumName, " ", hexOf(digestOf(text.substr(0, own))), "\n"))
            fail("the sums do not read");
        text = text.substr(0, own);
    }
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == text.npos) fail("the sums do not read");
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        const std::size_t first = line.find(' '), second = line.rfind(' ');
        if (first == line.npos) fail("the sums do not read");
        if (line.substr(0, first) == personsName && first == second && !read.persons) {
            const std::uint64_t persons = parseNumber(line.substr(first + 1), 10);
            if (persons >= PersonTable::idLimit) fail("the sums do not read");
            read.persons = static_cast<int>(persons);
            continue;
        }
        if (first == second) fail("the sums do not read");
        const std::string base(line.substr(0, first));
        if (!sums.contains(base) || sums[base]) fail("the sums do not read");
        sums[base] = GrowingSum{parseNumber(line.substr(first + 1, second - first - 1), 10),
                                parseNumber(line.substr(second + 1), 16)};
    }
    return read;
}

} // namespace

GrowingSums readSums(std::string_view text) { return parseSums(text).sums; }

std::optional<int> declaredPersons(std::string_view text) { return parseSums(text).persons; }

std::size_t largestLog(int persons, int slot) {
    constexpr std::size_t mebibyte = 1 << 20, perPersonAndMonth = 2048;
    constexpr int slotsPerMonth = slotsPerYear / 12;
    const std::size_t months = std::clamp(slot, 0, root::endOfLife) / slotsPerMonth + 1;
    return 16 * mebibyte + perPersonAndMonth * static_cast<std::size_t>(std::max(persons, 0)) * months;
}

void noteGrowingFiles(int life, GrowingSums sums) { left = {life, std::move(sums)}; }

GrowingFiles takeGrowingFiles(int life, bool restoring) {
    GrowingFiles taken;
    taken.persons = dns::persons.size();
    const myhislist& chronicle = dns::allhistory;
    const int saved = chronicle.saveindex;
    if (left.life != life || saved == 0) return taken;
    taken.sums = left.sums;
    const SaveFolder folder = {life, Suffix::current};
    // Lengths alone, asked before the worker starts, so that a sound set costs the clock nothing more.
    if (!restoring && areAsLong(folder, left.sums)) return taken;
    taken.taken = true;
    const int cells = saved < chronicle.Count() ? chronicle.index[saved] : chronicle.content.count();
    taken.content = Ints(IntSpan(chronicle.content).first(cells));
    taken.index = Ints(IntSpan(chronicle.index).first(saved));
    taken.readable = Ints(IntSpan(chronicle.readable).first(saved));
    for (person& p : dns::persons) taken.faces.push_back(p.saveface());
    return taken;
}

GrowingDigests checkGrowingFiles(const GrowingFiles& taken, int life, bool& mended) {
    mended = false;
    const SaveFolder folder = {life, Suffix::current};
    GrowingDigests digests = digestsIn(folder);
    if (taken.sums.empty()) return digests;
    const GrowingSums found = sumsOf(digests);
    bool chronicleKept = true, facesKept = true;
    for (const auto& [base, sum] : taken.sums) {
        if (found.at(base) == sum) continue;
        (isChronicleFile(base) ? chronicleKept : facesKept) = false;
    }
    if (chronicleKept && facesKept) return digests;
    if (!taken.taken) throw GrowingFilesChanged();
    // Marked meanwhile, so that an interruption leaves the set to the backup.
    markSet(folder);
    if (!chronicleKept) rewriteChronicle(folder, taken, digests);
    if (!facesKept) rewriteFaces(folder, taken, digests);
    KnownFiles& known = knownFiles(Suffix::current);
    known[{life, growingSumsFile}] = FileSum::of(writeSums(folder, digests, taken.persons));
    unmarkSet(folder);
    for (const auto& [base, digest] : digests) {
        if (digest) known[{life, base}] = {digest->length(), digest->value()};
    }
    mended = true;
    return digests;
}

std::string writeSums(SaveFolder folder, const GrowingDigests& digests, int persons) {
    std::string text = sumsText(sumsOf(digests), persons);
    folder.write(growingSumsFile, text);
    return text;
}
