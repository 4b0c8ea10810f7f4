// Writing a save. What the state remembers of its files (`saveindex`, `dns::saveface`) changes only once the whole
// save has succeeded, so that the next one makes up for a failure.
#include <future>

#include "base/compression.h"
#include "base/json.h"
#include "flow/tick.h"
#include "persistence/file_system.h"
#include "persistence/person_files.h"
#include "persistence/save_sets.h"
#include "persistence/saves.h"
#include "persistence/steps.h"
#include "state/calendar.h"
#include "state/cipher.h"
#include "state/history_list.h"
#include "state/persons.h"
#include "state/plans.h"
#include "state/screens.h"
#include "state/vocabulary/marks.h"

namespace {

constexpr int personsPerChunk = 500;

void writeSealed(SaveFolder folder, const std::string& base, const std::string& text) {
    const std::string sealed = dns::EncryptDES(text, root::_uuid);
    if (sealed.empty()) throw StepFailure(base);
    folder.write(base, sealed);
}

template <class Value>
void writeStore(SaveFolder folder, std::string_view name, const Store<Value>& store) {
    writeSealed(folder, keyOf(name, "_key"), store.keytojson());
    writeSealed(folder, keyOf(name, "_value"), store.valuetojson());
}

void writeGlobals() {
    const SaveFolder folder = globalFiles(Suffix::current);
    writeStore(folder, "sf", dns::sf);
    folder.write("usedid", json::write(dns::usedid));
}

void writeStores(SaveFolder folder) {
    writeStore(folder, "ints", dns::ints);
    writeStore(folder, "floats", dns::floats);
    writeStore(folder, "flags", dns::flags);
    writeStore(folder, "helps", dns::helps);
}

void writeLists(SaveFolder folder) {
    const auto write = [folder](const char* base, const auto& list) { writeSealed(folder, base, json::write(list)); };
    write("cases", dns::cases);
    write("prehis", dns::prehis.all());
    write("preparties", dns::preparties);
    write("partiesp", dns::partiesp);
    write("sch", dns::sch);
    write("onstars", dns::onstars);
    write("onstars1", dns::onstars1);
    write("onstars2", dns::onstars2);
    write("tohappen", dns::tohappen);
    std::erase_if(dns::fpasthistory, [](int number) { return dns::allhistory_past.gettime(number) < dns::time(); });
    write("fpasthistory", dns::fpasthistory);
}

/// Packing is most of a save's time, so the chunks are packed side by side. The workers see only their own copies.
void writePersons(SaveFolder folder) {
    std::vector<std::future<std::string>> chunks;
    std::vector<sp> records;
    const auto packRecords = [&] {
        chunks.push_back(
            std::async(std::launch::async, [taken = std::exchange(records, {})] { return packPersons(taken); }));
    };
    for (const person& p : dns::persons) {
        records.push_back(p.save());
        if (std::ssize(records) == personsPerChunk) packRecords();
    }
    if (!records.empty()) packRecords();
    const int fullChunks = dns::persons.size() / personsPerChunk;
    for (int chunk = 0; chunk < std::ssize(chunks); ++chunk)
        folder.write(chunk < fullChunks ? personsChunk(chunk) : "persons_value", chunks[chunk].get());
}

void appendFaces(SaveFolder folder) {
    if (dns::saveface.empty()) return;
    std::vector<Ints> faces;
    for (const int id : dns::saveface) faces.push_back(who(id).saveface());
    const std::size_t offset = folder.has("persons_face_new") ? files().size(folder.path("persons_face_new")) : 0;
    folder.append("persons_face_new", packText(json::write(faces), packing::fast));
    folder.append("persons_index", std::to_string(offset) + ',');
}

bool hasNewRecords() { return dns::allhistory.saveindex < dns::allhistory.Count(); }

void appendChronicle(SaveFolder folder) {
    if (!hasNewRecords()) return;
    const myhislist& chronicle = dns::allhistory;
    const auto appendLine = [folder](std::string_view base, IntSpan list, int from) {
        folder.append(base, '\n' + json::write(Ints(list.subspan(from))));
    };
    appendLine("persons_log", chronicle.content, chronicle.index[chronicle.saveindex]);
    appendLine("persons_log_index", chronicle.index, chronicle.saveindex);
    if (dns::flags[SaveMark::readableChanged]) {
        folder.write("persons_log_readable", json::write(chronicle.readable));
    } else {
        appendLine("persons_log_readable", chronicle.readable, chronicle.saveindex);
    }
}

/// Leaves the pre-save backup holding what the state in memory builds on. At a life's first save that is the end of
/// the life before.
void backUp() {
    if (baseSet == Suffix::current && globalFiles(Suffix::current).isMarked()) baseSet = Suffix::preSave;
    restoreCurrentSet();
    const bool firstSaveOfLife = dns::allhistory.saveindex == 0 && hasNewRecords();
    if (firstSaveOfLife) root::deletesavewithlife(dns::lifenum());
    root::savebackup();
}

void writeCurrentSet() {
    const SaveFolder folder = {dns::lifenum(), Suffix::current};
    step("savesf", [folder] {
        markSet(folder);
        writeGlobals();
    });
    step("1save", [folder] { writeStores(folder); });
    step("2save", [folder] { writeLists(folder); });
    step("saveperson", [folder] { writePersons(folder); });
    step("0saveface", [folder] { appendFaces(folder); });
    step("save_log", [folder] { appendChronicle(folder); });
    step("saveend", [folder] { unmarkSet(folder); });
}

void noteSuccess() {
    dns::saveface.clear();
    if (hasNewRecords() && dns::flags[SaveMark::readableChanged]) dns::flags.set(SaveMark::readableChanged, false);
    dns::allhistory.saveindex = dns::allhistory.Count();
    swallow("deleting old lives", [] {
        for (const int life : savedLives()) {
            if (life < dns::lifenum() - 1) root::deletesavewithlife(life);
        }
    });
}

/// Reports a failed save and, if it had begun to write, puts the current set back.
void saveerr(const std::exception& error, bool setWasTouched) {
    noteFailure("save", error);
    root::onsave = false;
    if (setWasTouched) swallow("restoring the save", root::resaveclear);
    screens().posterr(error.what());
    screens().showSaveError();
}

} // namespace

bool root::savegame2() {
    if (onsave) return false;
    for (const char* formatFlag : {"newsave0", "newsave1", "newsave2", "newsave4", "newsave5"})
        dns::flags.set(formatFlag, true);
    onsave = true;
    bool backedUp = false;
    try {
        step("0save", backUp);
        backedUp = true;
        writeCurrentSet();
    } catch (const std::exception& error) {
        saveerr(error, backedUp);
        return false;
    }
    noteSuccess();
    onsave = false;
    return true;
}
