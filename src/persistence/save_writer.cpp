// Writing a save. All that it writes is taken from the state at once, as the texts and records that the files hold; a
// worker then writes the files while the screen goes on, so that the clock waits only for the taking. What the state
// remembers of its files (`saveindex`, `dns::saveface`, the mark of changed readability) is given back when the save
// fails, so that the next one makes up for it.
#include <cerrno>
#include <future>
#include <optional>
#include <system_error>

#include "base/compression.h"
#include "base/json.h"
#include "base/log.h"
#include "flow/tick.h"
#include "persistence/file_system.h"
#include "persistence/growing_files.h"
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

using Texts = std::vector<std::pair<std::string, std::string>>;

/// All that one save writes. The worker that writes it reads nothing else of the game.
struct Taken {
    int life = 0;
    int number = 0; ///< of the save, which tells the newest set
    bool firstSaveOfLife = false;
    std::string installId; ///< The key of the cipher, kept with the settings.
    Texts settings, stores, lists; ///< Base names and the texts to encipher.
    std::string usedid;
    std::vector<std::vector<sp>> persons; ///< In files of 500; a last one of fewer is the remainder file.
    Ints faceIds;
    std::string faces;
    int savedRecords = 0, records = 0;
    Ints content, index, readable; ///< What the logs receive.
    bool rewritesReadable = false;
    GrowingFiles growing; ///< What it takes to write the logs and faces anew, should they have changed.
};

template <class Value>
void takeStore(Texts& texts, std::string_view name, const Store<Value>& store) {
    texts.emplace_back(keyOf(name, "_key"), store.keytojson());
    texts.emplace_back(keyOf(name, "_value"), store.valuetojson());
}

Texts takeLists() {
    Texts lists;
    const auto take = [&lists](const char* base, const auto& list) { lists.emplace_back(base, json::write(list)); };
    take("cases", dns::cases);
    take("prehis", dns::prehis.all());
    take("preparties", dns::preparties);
    take("partiesp", dns::partiesp);
    take("sch", dns::sch);
    take("onstars", dns::onstars);
    take("onstars1", dns::onstars1);
    take("onstars2", dns::onstars2);
    take("tohappen", dns::tohappen);
    std::erase_if(dns::fpasthistory, [](int number) { return dns::allhistory_past.gettime(number) < dns::time(); });
    take("fpasthistory", dns::fpasthistory);
    return lists;
}

void takeChronicle(Taken& taken) {
    const myhislist& chronicle = dns::allhistory;
    taken.savedRecords = chronicle.saveindex;
    taken.records = chronicle.Count();
    taken.firstSaveOfLife = taken.savedRecords == 0 && taken.records > 0;
    if (taken.records <= taken.savedRecords) return;
    taken.content = Ints(IntSpan(chronicle.content).subspan(chronicle.index[taken.savedRecords]));
    taken.index = Ints(IntSpan(chronicle.index).subspan(taken.savedRecords));
    taken.rewritesReadable = dns::flags[SaveMark::readableChanged];
    taken.readable = Ints(IntSpan(chronicle.readable).subspan(taken.rewritesReadable ? 0 : taken.savedRecords));
}

/// Set when the worker found a growing file changed that only its digest told of: the save is then taken again, with
/// what it takes to write them anew.
bool mustMendGrowing = false;

/// Each part under the key of the stage that writes it, so that a failure reads as if the writing had failed.
Taken take() {
    Taken taken;
    taken.life = dns::lifenum();
    taken.number = saveCount + 1;
    step("0save", [&] {
        const bool restoring = mustMendGrowing || baseSet != Suffix::current || globalFiles(Suffix::current).isMarked();
        taken.growing = takeGrowingFiles(taken.life, restoring);
    });
    step("savesf", [&] {
        taken.installId = root::_uuid;
        takeStore(taken.settings, "sf", dns::sf);
        taken.usedid = json::write(dns::usedid);
    });
    step("1save", [&] {
        takeStore(taken.stores, "ints", dns::ints);
        takeStore(taken.stores, "floats", dns::floats);
        takeStore(taken.stores, "flags", dns::flags);
        takeStore(taken.stores, "helps", dns::helps);
    });
    step("2save", [&] { taken.lists = takeLists(); });
    step("saveperson", [&] {
        for (const person& p : dns::persons) {
            if (taken.persons.empty() || std::ssize(taken.persons.back()) == personsPerFile)
                taken.persons.emplace_back();
            taken.persons.back().push_back(p.save());
        }
    });
    step("0saveface", [&] {
        if (dns::saveface.empty()) return;
        std::vector<Ints> faces;
        for (const int id : dns::saveface) {
            faces.push_back(who(id).saveface());
            taken.faceIds.push_back(id);
        }
        taken.faces = json::write(faces);
    });
    step("save_log", [&] { takeChronicle(taken); });
    // From here on, what changes goes to the next save; a failure gives these back.
    dns::saveface.clear();
    if (taken.rewritesReadable) dns::flags.set(SaveMark::readableChanged, false);
    return taken;
}

/// After a failure the next save must write again what this one took.
void giveBack(const Ints& faceIds, bool rewritesReadable) {
    IntSet faces;
    for (const int id : faceIds) faces.add(id);
    for (const int id : dns::saveface) faces.add(id);
    dns::saveface = std::move(faces);
    if (rewritesReadable) dns::flags.set(SaveMark::readableChanged, true);
}

/// Writes a file of the current set, and notes what it holds.
void put(SaveFolder folder, std::string_view base, std::string_view bytes, KnownFiles& written) {
    folder.write(base, bytes);
    written[{folder.life, std::string(base)}] = FileSum::of(bytes);
}

void writeSealed(SaveFolder folder, const Texts& texts, const std::string& key, KnownFiles& written) {
    for (const auto& [base, text] : texts) {
        const std::string sealed = dns::EncryptDES(text, key);
        if (sealed.empty()) throw StepFailure(base);
        put(folder, base, sealed, written);
    }
}

/// Packing is most of the writing, so the files of persons are packed side by side.
void writePersons(SaveFolder folder, const Taken& taken, KnownFiles& written) {
    std::vector<std::future<std::string>> packed;
    for (const std::vector<sp>& records : taken.persons)
        packed.push_back(std::async(std::launch::async, [&records] { return packPersons(records); }));
    for (int chunk = 0; chunk < std::ssize(packed); ++chunk) {
        const bool full = std::ssize(taken.persons[chunk]) == personsPerFile;
        put(folder, full ? personsChunk(chunk) : "persons_value", packed[chunk].get(), written);
    }
}

/// Appends to a growing file, and follows its digest.
void appendGrowing(SaveFolder folder, const char* base, std::string_view bytes, GrowingDigests& digests) {
    folder.append(base, bytes);
    std::optional<ContentDigest>& digest = digests[base];
    if (!digest) digest.emplace();
    digest->add(bytes);
}

void appendFaces(SaveFolder folder, const Taken& taken, GrowingDigests& digests) {
    if (taken.faceIds.empty()) return;
    const std::size_t offset = folder.has("persons_face_new") ? files().size(folder.path("persons_face_new")) : 0;
    appendGrowing(folder, "persons_face_new", packText(taken.faces, packing::fast), digests);
    appendGrowing(folder, "persons_index", std::to_string(offset) + ',', digests);
}

void appendChronicle(SaveFolder folder, const Taken& taken, GrowingDigests& digests) {
    if (taken.records <= taken.savedRecords) return;
    appendGrowing(folder, "persons_log", '\n' + json::write(taken.content), digests);
    appendGrowing(folder, "persons_log_index", '\n' + json::write(taken.index), digests);
    if (taken.rewritesReadable) {
        const std::string whole = json::write(taken.readable);
        folder.write("persons_log_readable", whole);
        digests["persons_log_readable"].emplace().add(whole);
    } else {
        appendGrowing(folder, "persons_log_readable", '\n' + json::write(taken.readable), digests);
    }
}

/// What the worker tells of its writing.
struct Progress {
    bool backedUp = false; ///< After a failure: whether the current set may have begun to change.
    bool mended = false; ///< Whether growing files were written anew.
    bool backupKept = false; ///< Whether the backup was left as it was, since the current set had changed at rest.
    GrowingDigests digests; ///< Of the growing files of the current set.
};

/// Leaves the pre-save backup holding what the state in memory builds on. At a life's first save that is the end of
/// the life before.
void backUp(const Taken& taken, Progress& progress) {
    if (baseSet == Suffix::current && globalFiles(Suffix::current).isMarked()) baseSet = Suffix::preSave;
    // The life that the current set holds: at a life's first save, the end of the one before.
    const int setLife = taken.firstSaveOfLife ? taken.life - 1 : taken.life;
    restoreCurrentSet(setLife);
    progress.digests = checkGrowingFiles(taken.growing, taken.life, progress.mended);
    if (taken.firstSaveOfLife) {
        root::deletesavewithlife(taken.life);
        for (auto& digest : progress.digests) digest.second.reset();
    }
    renewLastGood(taken.life);
    // Growing files written anew hold what the state knows now, which is not what the last save wrote: the backup
    // keeps the month before rather than take them.
    progress.backupKept = progress.mended || !backUpBeforeSave(taken.life, setLife);
}

/// The worker's part.
void write(const Taken& taken, Progress& progress) {
    step("0save", [&] { backUp(taken, progress); });
    progress.backedUp = true;
    const SaveFolder folder = {taken.life, Suffix::current};
    KnownFiles written;
    step("savesf", [&] {
        markSet(folder);
        const SaveFolder globals = globalFiles(Suffix::current);
        writeSealed(globals, taken.settings, taken.installId, written);
        put(globals, "usedid", taken.usedid, written);
        put(globals, "install_id", taken.installId, written);
        put(globals, "save_count", saveNumberText(taken.number), written);
    });
    step("1save", [&] { writeSealed(folder, taken.stores, taken.installId, written); });
    step("2save", [&] { writeSealed(folder, taken.lists, taken.installId, written); });
    step("saveperson", [&] { writePersons(folder, taken, written); });
    step("0saveface", [&] { appendFaces(folder, taken, progress.digests); });
    step("save_log", [&] { appendChronicle(folder, taken, progress.digests); });
    step("saveend", [&] {
        int persons = 0;
        for (const std::vector<sp>& records : taken.persons) persons += std::ssize(records);
        written[{folder.life, growingSumsFile}] = FileSum::of(writeSums(folder, progress.digests, persons));
        unmarkSet(folder);
        for (const auto& [base, digest] : progress.digests) {
            if (digest) written[{folder.life, base}] = {digest->length(), digest->value()};
        }
        knowWritten(Suffix::current, folder.life, written);
    });
}

/// The save that a worker is writing.
struct Writing {
    std::future<void> done;
    Ints faceIds;
    int life = 0, records = 0, number = 0;
    bool rewritesReadable = false;
    Progress progress;
};
std::optional<Writing> writing;

/// Said here rather than by the worker, since the log belongs to the game's own thread.
void noteMending(const Writing& written) {
    if (written.progress.mended) logLine("rewriting the growing files that have changed since the last save");
    if (written.progress.backupKept && !written.progress.mended)
        logLine("a save file has changed since the last save; the backup keeps the save before");
}

void noteSuccess(const Writing& written) {
    dns::allhistory.saveindex = written.records;
    saveCount = written.number;
    swallow("deleting old lives", deleteOldLives);
    swallow("forgetting the news of the last load", forgetUntoldLoad);
    noteGrowingFiles(written.life, sumsOf(written.progress.digests));
}

/// What the player can be told of a failure, from the system's own words for it.
SaveProblem problemOf(std::string_view failure) {
    const auto says = [failure](std::initializer_list<int> codes) {
        return std::ranges::any_of(codes, [failure](int code) {
            return failure.find(std::generic_category().message(code)) != std::string_view::npos;
        });
    };
    if (says({ENOSPC, EDQUOT})) return SaveProblem::diskFull;
    if (says({EROFS, EACCES, EPERM})) return SaveProblem::notWritable;
    return SaveProblem::other;
}

/// Reports a failed save and, if it had begun to write, puts the current set back.
void saveerr(const std::exception& error, bool setWasTouched) {
    noteFailure("save", error);
    root::onsave = false;
    if (setWasTouched) swallow("restoring the save", root::resaveclear);
    screens().posterr(error.what());
    screens().showSaveError(problemOf(error.what()));
}

} // namespace

bool root::beginSave() {
    if (writing) endSave();
    if (onsave) return false;
    for (const char* formatFlag : {"newsave0", "newsave1", "newsave2", "newsave4", "newsave5"})
        dns::flags.set(formatFlag, true);
    onsave = true;
    std::shared_ptr<const Taken> taken;
    try {
        taken = std::make_shared<const Taken>(take());
    } catch (const std::exception& error) {
        saveerr(error, false);
        return false;
    }
    Writing& pending = writing.emplace();
    pending.faceIds = taken->faceIds;
    pending.life = taken->life;
    pending.records = taken->records;
    pending.number = taken->number;
    pending.rewritesReadable = taken->rewritesReadable;
    pending.done = std::async(std::launch::async, [taken, &progress = pending.progress] { write(*taken, progress); });
    return true;
}

bool root::saveWritten() {
    return !writing || writing->done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool root::endSave() {
    if (!writing) return true;
    try {
        writing->done.get();
    } catch (const GrowingFilesChanged&) {
        // Nothing is written yet: the save begins again, and takes what it needs to write them anew.
        const Writing stopped = std::move(*writing);
        writing.reset();
        giveBack(stopped.faceIds, stopped.rewritesReadable);
        logLine("a growing file has changed since the last save");
        onsave = false;
        mustMendGrowing = true;
        const bool begun = beginSave();
        mustMendGrowing = false;
        return begun && endSave();
    } catch (const std::exception& error) {
        const Writing failed = std::move(*writing);
        writing.reset();
        noteMending(failed);
        giveBack(failed.faceIds, failed.rewritesReadable);
        saveerr(error, failed.progress.backedUp);
        return false;
    }
    const Writing written = std::move(*writing);
    writing.reset();
    noteMending(written);
    noteSuccess(written);
    onsave = false;
    return true;
}

void root::waitForSave() {
    if (writing) writing->done.wait();
    writing.reset();
}

bool root::savegame2() { return beginSave() && endSave(); }
