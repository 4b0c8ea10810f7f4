#include "persistence/growing_files.h"

#include <algorithm>
#include <span>

#include "base/compression.h"
#include "base/json.h"
#include "persistence/file_system.h"
#include "persistence/save_sets.h"
#include "state/history_list.h"
#include "state/persons.h"

namespace {

constexpr const char* chronicleFiles[] = {"persons_log", "persons_log_index", "persons_log_readable"};
constexpr const char* faceFiles[] = {"persons_face_new", "persons_index"};

/// What the last save or load left: the life, and the length of each growing file.
struct Left {
    int life = 0;
    std::map<std::string, std::optional<std::size_t>> lengths;
};
Left left;

std::optional<std::size_t> lengthOf(SaveFolder folder, const std::string& base) {
    if (!folder.has(base)) return std::nullopt;
    return files().size(folder.path(base));
}

bool areAsLeft(SaveFolder folder, std::span<const char* const> bases,
               const std::map<std::string, std::optional<std::size_t>>& lengths) {
    return std::ranges::all_of(bases, [&](const char* base) {
        const auto known = lengths.find(base);
        return known == lengths.end() || known->second == lengthOf(folder, base);
    });
}

/// The records that the last save wrote, one line to each file, as a reader joins them.
void rewriteChronicle(SaveFolder folder, const GrowingFiles& taken) {
    folder.write("persons_log", '\n' + json::write(taken.content));
    folder.write("persons_log_index", '\n' + json::write(taken.index));
    folder.write("persons_log_readable", '\n' + json::write(taken.readable));
}

/// Every face, in one chunk. Faces changed since are among them, and the save appends them again anyway.
void rewriteFaces(SaveFolder folder, const GrowingFiles& taken) {
    folder.write("persons_face_new", packText(json::write(taken.faces), packing::fast));
    folder.write("persons_index", "0,");
}

} // namespace

void noteGrowingFiles(int life) {
    const SaveFolder folder = {life, Suffix::current};
    left = {life, {}};
    for (const char* base : chronicleFiles) left.lengths[base] = lengthOf(folder, base);
    for (const char* base : faceFiles) left.lengths[base] = lengthOf(folder, base);
}

GrowingFiles takeGrowingFiles(int life, bool restoring) {
    GrowingFiles taken;
    const myhislist& chronicle = dns::allhistory;
    const int saved = chronicle.saveindex;
    if (left.life != life || saved == 0) return taken;
    taken.lengths = left.lengths;
    const SaveFolder folder = {life, Suffix::current};
    // Ten lengths, asked before the worker starts, so that a sound set costs the clock nothing more.
    if (!restoring && areAsLeft(folder, chronicleFiles, left.lengths) && areAsLeft(folder, faceFiles, left.lengths))
        return taken;
    taken.taken = true;
    const int cells = saved < chronicle.Count() ? chronicle.index[saved] : chronicle.content.count();
    taken.content = Ints(IntSpan(chronicle.content).first(cells));
    taken.index = Ints(IntSpan(chronicle.index).first(saved));
    taken.readable = Ints(IntSpan(chronicle.readable).first(saved));
    for (person& p : dns::persons) taken.faces.push_back(p.saveface());
    return taken;
}

bool mendGrowingFiles(const GrowingFiles& taken, int life) {
    if (!taken.taken) return false;
    const SaveFolder folder = {life, Suffix::current};
    const bool chronicleKept = areAsLeft(folder, chronicleFiles, taken.lengths),
               facesKept = areAsLeft(folder, faceFiles, taken.lengths);
    if (chronicleKept && facesKept) return false;
    // Marked meanwhile, so that an interruption leaves the set to the backup.
    markSet(folder);
    if (!chronicleKept) rewriteChronicle(folder, taken);
    if (!facesKept) rewriteFaces(folder, taken);
    unmarkSet(folder);
    return true;
}
