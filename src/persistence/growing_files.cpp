#include "persistence/growing_files.h"

#include <map>
#include <optional>

#include "base/compression.h"
#include "base/json.h"
#include "base/log.h"
#include "persistence/file_system.h"
#include "persistence/save_sets.h"
#include "state/history_list.h"
#include "state/persons.h"

namespace {

constexpr const char* chronicleFiles[] = {"persons_log", "persons_log_index", "persons_log_readable"};
constexpr const char* faceFiles[] = {"persons_face_new", "persons_index"};

/// What the last save or load left: the life, and the length of each growing file (none when it was missing).
struct Lengths {
    int life = 0;
    std::map<std::string, std::optional<std::size_t>> of;
};
Lengths left;

SaveFolder currentFolder() { return {dns::lifenum(), Suffix::current}; }

std::optional<std::size_t> lengthOf(SaveFolder folder, const std::string& base) {
    if (!folder.has(base)) return std::nullopt;
    return files().size(folder.path(base));
}

bool areAsLeft(SaveFolder folder, std::span<const char* const> bases) {
    return std::ranges::all_of(bases, [folder](const char* base) {
        const auto known = left.of.find(base);
        return known == left.of.end() || known->second == lengthOf(folder, base);
    });
}

/// The records that the last save wrote, one line to each file, as a reader joins them.
void rewriteChronicle(SaveFolder folder) {
    const myhislist& chronicle = dns::allhistory;
    const int saved = chronicle.saveindex;
    const int cells = saved < chronicle.Count() ? chronicle.index[saved] : chronicle.content.count();
    const auto line = [](IntSpan list, int count) { return '\n' + json::write(Ints(list.first(count))); };
    folder.write("persons_log", line(chronicle.content, cells));
    folder.write("persons_log_index", line(chronicle.index, saved));
    folder.write("persons_log_readable", line(chronicle.readable, saved));
}

/// Every face, in one chunk. Faces changed since are among them, and the save appends them again anyway.
void rewriteFaces(SaveFolder folder) {
    std::vector<Ints> faces;
    for (person& p : dns::persons) faces.push_back(p.saveface());
    folder.write("persons_face_new", packText(json::write(faces)));
    folder.write("persons_index", "0,");
}

} // namespace

void noteGrowingFiles() {
    const SaveFolder folder = currentFolder();
    left = {dns::lifenum(), {}};
    for (const char* base : chronicleFiles) left.of[base] = lengthOf(folder, base);
    for (const char* base : faceFiles) left.of[base] = lengthOf(folder, base);
}

void mendGrowingFiles() {
    const SaveFolder folder = currentFolder();
    // Unknown at a life's first save, which writes them all anyway.
    if (left.life != dns::lifenum() || dns::allhistory.saveindex == 0) return;
    const bool chronicleKept = areAsLeft(folder, chronicleFiles), facesKept = areAsLeft(folder, faceFiles);
    if (chronicleKept && facesKept) return;
    logLine("rewriting the growing files that have changed since the last save");
    // Marked meanwhile, so that an interruption leaves the set to the backup.
    markSet(folder);
    if (!chronicleKept) rewriteChronicle(folder);
    if (!facesKept) rewriteFaces(folder);
    unmarkSet(folder);
}
