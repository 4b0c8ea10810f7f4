#include "editor/model/working_files.h"

#include <filesystem>

#include "base/compression.h"
#include "base/json.h"
#include "base/log.h"
#include "base/resources.h"
#include "editor/model/validator.h"
#include "editor/model/wording.h"
#include "persistence/file_system.h"
#include "state/history_list.h"
#include "state/name_lists.h"
#include "state/persons.h"
#include "state/plans.h"
#include "state/preset_world.h"
#include "state/texts.h"

namespace fs = std::filesystem;

namespace addp {
namespace {

/// A digest of the world that its files hold.
std::size_t savedWorld = 0;

/// The folder whose last load failed: the world in memory is only a part of it.
std::string halfLoadedFolder;
/// The custom texts as they were loaded, while `dns::helps` holds their English.
mydicstring chineseHelps;

std::string workingFile(const std::string& worldFolder, const std::string& name) {
    return worldFolder + "/presave/" + name + ".txt";
}

/// The most bytes that a working file of its kind can hold, with a wide margin: a file larger than that was written by
/// neither the editor nor the world builder, and is not read. A world holds fewer characters than the id limit; the
/// builder's most populous court, sixteen times the shipped one, has 29,729 of them, whose records average 820 bytes
/// (24 MB, the largest 16 KB) and whose faces, 1,516 small numbers each, some 3,080 bytes (92 MB). Every other file
/// holds a few kilobytes: the chronicle holds the prologue or the records of one slot, the stores a custom name or two
/// for a character and a few settings, the texts less than all of the game's own.
std::size_t largestWorkingFile(const std::string& name) {
    constexpr std::size_t megabyte = 1'000'000;
    if (name == "fperson") return std::size_t{PersonTable::idLimit} * 2'000;
    if (name == "fpersonf") return std::size_t{PersonTable::idLimit} * 4'000;
    return 16 * megabyte;
}

/// Megabytes for the designer, rounded up, so that a file a little too large never reads as no larger than its limit.
std::string megabytes(std::size_t bytes) {
    return typography::grouped(static_cast<long long>((bytes + 999'999) / 1'000'000));
}

/// Refuses a folder or a file of the world that is a link, a pipe or a device: what a link leads to lies outside the
/// world, and the editor neither reads nor writes anything there.
void refuseForeign(const std::string& worldFolder, const std::string& path) {
    if (const std::optional<std::string> part = foreignPart(worldFolder, path)) refuse("notOwnFile", *part);
}

/// Reads the working files of one world, and knows which one it is at.
class WorkingFileReader {
public:
    explicit WorkingFileReader(std::string folder) : folder_(std::move(folder)), disk_(diskBelow(folder_)) {}

    bool has(const std::string& name) const {
        const std::string path = workingFile(folder_, name);
        refuseForeign(folder_, path);
        return disk_->exists(path);
    }
    const std::string& reading() const { return reading_; }

    void readAll() {
        readStore("ints", dns::ints);
        readStore("floats", dns::floats);
        readStore("flags", dns::flags);
        readStore("helps", dns::helps);
        readStore("english", englishHelps);
        if (has("cases")) readCases();
        const std::string records = text("fperson"), faces = text("fpersonf");
        reading_ = "fperson.txt or fpersonf.txt";
        dns::loadPresetPersons(records, faces);
        Ints content = list("alog_run"), index = list("alog_run_index"), readable = list("alog_run_readable");
        dns::allhistory.assign(std::move(content), std::move(index), std::move(readable));
        dns::allhistory.saveindex = 0;
    }

    void readTexts() {
        for (const auto& [key, words] : json::read<Dictionary>(text("afs"))) dns::af.set(key, words);
        dns::splitNameLists();
    }

private:
    std::string text(const std::string& name) {
        constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
        reading_ = name + ".txt";
        const std::string path = workingFile(folder_, name);
        refuseForeign(folder_, path);
        // The size is looked at before anything is read, so a planted file, however large, takes no memory.
        const std::size_t most = largestWorkingFile(name);
        std::string bytes;
        const std::optional<std::string_view> read = disk_->readUpTo(path, bytes, most);
        if (!read) refuse("tooLarge", path, megabytes(disk_->size(path)), megabytes(most));
        bytes.resize(read->size());
        if (bytes.starts_with(byteOrderMark)) bytes.erase(0, byteOrderMark.size());
        return bytes;
    }
    Ints list(const std::string& name) { return json::read<Ints>(text(name)); }

    template <class Value>
    void readStore(const std::string& name, Store<Value>& store) {
        if (!has(name + "_key")) return;
        const std::string keys = text(name + "_key");
        if (!store.setre(keys, text(name + "_value"))) fail("the keys and values do not fit together");
    }

    void readCases() {
        const auto cases = json::read<std::vector<std::vector<Ints>>>(text("cases"));
        if (cases.size() != dns::cases.size()) fail("there must be two lists of cases");
        std::copy(cases.begin(), cases.end(), dns::cases.begin());
    }

    std::string folder_, reading_;
    std::unique_ptr<FileSystem> disk_;
};

/// Files of one world that are replaced together: none is touched until all have been written under another name.
class FileSet {
public:
    explicit FileSet(std::string folder) : folder_(std::move(folder)) {}

    void add(std::string path, std::string bytes) { files_.emplace_back(std::move(path), std::move(bytes)); }

    void write() const {
        // A file is written beside its place and then takes its name, so only the folders on the way could lead out.
        for (const auto& file : files_) refuseForeign(folder_, file.first);
        try {
            for (const auto& [path, bytes] : files_) {
                if (fs::is_directory(path)) fail("a folder is in the way of " + path);
                writeFile(draftOf(path), bytes);
            }
        } catch (const Failure&) {
            std::error_code ignored;
            for (const auto& file : files_) fs::remove(draftOf(file.first), ignored);
            throw;
        }
        for (const auto& file : files_) {
            std::error_code error;
            fs::rename(draftOf(file.first), file.first, error);
            if (error) fail("cannot replace " + file.first);
        }
    }

private:
    static std::string draftOf(const std::string& path) { return path + ".draft"; }

    std::string folder_;
    std::vector<std::pair<std::string, std::string>> files_;
};

/// The custom texts without the player's enciphered skills, which no other install could read.
mydicstring customTexts() {
    mydicstring texts = dns::helps;
    for (const auto& [key, text] : chineseHelps.re) texts.set(key, text);
    for (int skill = 0; skill < person::skillCount; ++skill) texts.re.remove(keyOf("hide", skill));
    return texts;
}

mydicstring inEnglish(mydicstring texts) {
    for (auto& [key, text] : texts.re) {
        if (englishHelps.contains(key)) text = englishHelps[key];
    }
    return texts;
}

/// A JSON list with an element a line, so that a change to one element shows in a diff as that line.
template <class Element>
std::string lineByLine(const std::vector<Element>& elements) {
    std::string text = "[\n";
    for (const Element& element : elements) text += json::write(element) + ",\n";
    if (!elements.empty()) text.erase(text.size() - 2, 1);
    return text + "]\n";
}

/// The whole world as JSON texts: the characters and faces compact, as the game reads them, and a line each, as the
/// working files keep them.
struct WorldTexts {
    WorldTexts() {
        std::vector<sp> saved;
        std::vector<Ints> savedFaces;
        for (person& p : dns::persons) {
            savedFaces.push_back(p.saveface());
            saved.push_back(p.save());
        }
        records = json::write(saved);
        faces = json::write(savedFaces);
        recordLines = lineByLine(saved);
        faceLines = lineByLine(savedFaces);
    }

    std::string records, faces, recordLines, faceLines;
    std::string content = json::write(dns::allhistory.content), index = json::write(dns::allhistory.index),
                readable = json::write(dns::allhistory.readable);
    mydicstring helps = customTexts();
};

std::size_t digestOf(const WorldTexts& world) {
    const std::string all = world.records + world.faces + world.content + world.index + world.readable +
                            world.helps.keytojson() + world.helps.valuetojson() + englishHelps.valuetojson() +
                            dns::ints.valuetojson() + dns::floats.valuetojson() + dns::flags.valuetojson() +
                            json::write(dns::cases);
    return std::hash<std::string>()(all);
}

void addWorkingFiles(FileSet& files, const std::string& folder, const WorldTexts& world) {
    const auto add = [&](const std::string& name, std::string text) {
        files.add(workingFile(folder, name), std::move(text));
    };
    const auto addStore = [&](const std::string& name, const auto& store) {
        add(name + "_key", store.keytojson());
        add(name + "_value", store.valuetojson());
    };
    addStore("ints", dns::ints);
    addStore("floats", dns::floats);
    addStore("helps", world.helps);
    addStore("english", englishHelps);
    addStore("flags", dns::flags);
    add("cases", json::write(dns::cases));
    add("fperson", world.recordLines);
    add("fpersonf", world.faceLines);
    add("alog_run", world.content);
    add("alog_run_index", world.index);
    add("alog_run_readable", world.readable);
}

NamedFiles resourcesOf(const WorldTexts& world) {
    NamedFiles files;
    const auto add = [&](const std::string& name, std::string bytes) { files.emplace_back(name, std::move(bytes)); };
    add("preperson/fperson.bytes", packText(world.records));
    add("preperson/fpersonf.bytes", packText(world.faces));
    add("preperson/al.txt", world.content);
    add("preperson/al_index.txt", world.index);
    add("preperson/al_readable.txt", world.readable);
    add("preperson/ik.txt", dns::ints.keytojson());
    add("preperson/iv.txt", dns::ints.valuetojson());
    add("preperson/hk.txt", world.helps.keytojson());
    add("chstext/hv.txt", world.helps.valuetojson());
    add("chztext/hv.txt", inEnglish(world.helps).valuetojson());
    return files;
}

} // namespace

void loadf(const std::string& worldFolder) {
    WorkingFileReader reader(worldFolder);
    halfLoadedFolder.clear();
    chineseHelps.clear();
    englishHelps.clear();
    if (!reader.has("fperson")) return;
    try {
        reader.readAll();
    } catch (const Refusal&) {
        halfLoadedFolder = worldFolder;
        throw;
    } catch (const std::exception& error) {
        halfLoadedFolder = worldFolder;
        fail("cannot load the world from " + reader.reading() + ": " + error.what());
    }
    if (dns::persons.contains(dns::hid)) swallow("indexes of the edited world", dns::cliveperson);
    traceLine(std::to_string(dns::persons.size()));
}

void loadWorkingTexts(const std::string& worldFolder) {
    WorkingFileReader reader(worldFolder);
    if (!reader.has("afs")) return;
    try {
        reader.readTexts();
    } catch (const Refusal&) {
        throw;
    } catch (const std::exception& error) {
        fail("cannot load the texts from " + reader.reading() + ": " + error.what());
    }
}

void showEnglishNames() {
    for (const auto& [key, text] : englishHelps.re) {
        if (!dns::helps.contains(key)) continue;
        chineseHelps.set(key, dns::helps[key]);
        dns::helps.set(key, text);
    }
}

std::string otherSpelling(const std::string& key) {
    const mydicstring& other = dns::sf["lan"] == "1" ? chineseHelps : englishHelps;
    return other.contains(key) ? other[key] : dns::helps[key];
}

void setCustomName(const std::string& key, const std::string& shown, const std::string& other) {
    dns::helps.set(key, shown);
    if (dns::sf["lan"] == "1") {
        chineseHelps.set(key, other);
        englishHelps.set(key, shown);
    } else {
        englishHelps.set(key, other);
    }
}

std::vector<std::string> savef(const std::string& worldFolder) {
    if (worldFolder == halfLoadedFolder) fail("the world was only partly loaded, and must not be saved over its files");
    const WorldTexts world;
    const std::vector<std::string> faults = validateWorld();
    FileSet files(worldFolder);
    addWorkingFiles(files, worldFolder, world);
    // The working files keep any world, to be mended later; the game's resources only a sound one.
    if (faults.empty()) {
        for (auto& [name, bytes] : resourcesOf(world)) files.add(worldFolder + "/resources/" + name, std::move(bytes));
    }
    files.write();
    savedWorld = digestOf(world);
    return faults;
}

NamedFiles presetResources() { return resourcesOf(WorldTexts()); }

void noteWorldSaved() { savedWorld = digestOf(WorldTexts()); }

bool worldChangedSinceSaved() { return digestOf(WorldTexts()) != savedWorld; }

void showfacesavecontent(const std::string& saveFolder) {
    // Every face in the file is followed by a comma.
    std::string faces = unpackText(readFile(saveFolder + "/1/persons_face.sa"));
    if (!faces.empty()) faces.pop_back();
    for (const Ints& face : json::read<std::vector<Ints>>('[' + faces + ']'))
        traceLine(std::to_string(face[2 * Schedule::periods]));
}

} // namespace addp
