/*
 * Turns the three hand-written text files into typed rows. Each file is cut into lines, and every
 * line that is neither blank nor a remark goes to the reader for its kind of row, which cuts it
 * further into columns and words. Words with a fixed meaning are looked up in the maps at the top,
 * and an unknown one fails. Such a failure passes up through the row reader to the table reader,
 * which adds the path and the line and fails again, so one bad line stops the whole reading.
 */
#include "world_builder/tables.h"

#include <set>
#include <sstream>

#include "base/ints.h"
#include "base/resources.h"
#include "characters/face_parts.h"

namespace {

using Words = std::vector<std::string>;

// Attributes kept as plain numbers under their own names, for CastRow::has and get to look up. A
// new one must be listed here, or readAttribute takes it for an unknown word.
const std::set<std::string> numberAttributes = {"fa",       "mo",     "par",  "ma",   "master", "fa0",   "mo0",
                                                "changeid", "job",    "pjob", "hjob", "seat",   "sons",  "daughters",
                                                "died",     "nation", "pos",  "pre",  "cha",    "infamy"};

const std::map<std::string, Tag> tagNames = {
    {"reborn", Tag::reborn},       {"robust", Tag::robust},           {"frail", Tag::frail},
    {"beautiful", Tag::beautiful}, {"likeable", Tag::likeable},       {"aloof", Tag::aloof},
    {"clever", Tag::clever},       {"bornGeneral", Tag::bornGeneral}, {"bornSchemer", Tag::bornSchemer},
    {"faithful", Tag::faithful},   {"fickle", Tag::fickle},           {"illegitimate", Tag::illegitimate}};

const std::map<std::string, Flag> flagNames = {{"metPlayer", Flag::metPlayer},
                                               {"swappedByMistake", Flag::swappedByMistake}};

const std::map<std::string, int> skillNames = {{"music", Skill::music},
                                               {"calligraphy", Skill::calligraphy},
                                               {"literature", Skill::literature},
                                               {"dance", Skill::dance},
                                               {"wine", Skill::wine},
                                               {"painting", Skill::painting},
                                               {"chess", Skill::chess},
                                               {"martialArts", Skill::martialArts},
                                               {"riding", Skill::riding},
                                               {"medicine", Skill::medicine},
                                               {"divination", Skill::divination},
                                               {"cooking", Skill::cooking},
                                               {"intrigue", Skill::intrigue},
                                               {"strategy", Skill::strategy}};

/// The cells that each word of a face sets, in the order of its numbers.
const std::map<std::string, std::vector<int>> faceWords = {
    {"features", {FaceCell::body, FaceCell::brow, FaceCell::eye, FaceCell::mouth}},
    {"hair", {FaceCell::frontHair, FaceCell::backHair, FaceCell::youngFrontHair, FaceCell::youngBackHair}},
    {"skin", {FaceCell::skinSaturation, FaceCell::skinValue}},
    {"eyes", {FaceCell::eyeHue, FaceCell::eyeSaturation, FaceCell::eyeValue}},
    {"tone", {FaceCell::hairHue, FaceCell::hairSaturation, FaceCell::hairValue}},
    {"dye", {FaceCell::outfitSaturation, FaceCell::outfitValue, FaceCell::hueOf(FaceCell::richOutfit)}}};

const std::map<std::string, int> sexNames = {{"m", Sex::male}, {"f", Sex::female}};

const std::map<std::string, FeelingRow::Reach> reachNames = {
    {">", FeelingRow::oneWay}, {"=", FeelingRow::bothWays}, {">>", FeelingRow::families}};

// The test comes before the lookup so that the failure names the word from the table. The meaning
// is returned as a copy.
template <class Value>
Value meaningOf(const std::string& word, const std::map<std::string, Value>& names) {
    if (!names.contains(word)) fail("unknown word \"" + word + '"');
    return names.at(word);
}

// Keeps empty pieces between separators but drops one after the last: "a||b" gives "a", "" and
// "b", while "a|" gives only "a". An empty text gives no pieces.
Words split(const std::string& text, char separator) {
    Words pieces;
    std::istringstream in(text);
    for (std::string piece; std::getline(in, piece, separator);) pieces.push_back(piece);
    return pieces;
}

// A run of spaces leaves empty pieces behind, which are erased here, so columns may be padded to
// line up. Only the space separates words; a tab stays part of its word.
Words wordsOf(const std::string& text) {
    Words words = split(text, ' ');
    std::erase(words, "");
    return words;
}

/// The words of each column.
std::vector<Words> columnsOf(const std::string& line) {
    std::vector<Words> columns;
    // The added space keeps an empty last column. Without it, a cast line ending in '|' would
    // yield four columns instead of five and be refused.
    for (const std::string& column : split(line + ' ', '|')) columns.push_back(wordsOf(column));
    return columns;
}

// Picks one part of a name by its position, 0 for the family and 1 for the given name. A part that
// is missing or "-" comes back empty. The English word is taken from the same position, so a "-"
// in the Chinese column needs a placeholder in the English one too.
Name nameAt(const Words& chinese, const Words& english, std::size_t position) {
    if (position >= chinese.size() || chinese[position] == "-") return {};
    return {chinese[position], at(english, static_cast<int>(position))};
}

// Reads one attribute, which must hold no spaces because the column was already cut at them. Lists
// are separated by commas and their inner parts by colons, as in "skills=music:5,chess:3".
// Repeated tags and flags pile up, while a repeated number, skill or face cell replaces the
// earlier value.
void readAttribute(CastRow& row, const std::string& attribute) {
    const Words pair = split(attribute, '=');
    const std::string& key = at(pair, 0);
    if (numberAttributes.contains(key)) {
        // A bare name counts as 1, so "seat" means the same as "seat=1".
        row.numbers[key] = pair.size() == 1 ? 1 : parseInt(pair[1]);
        return;
    }
    for (const std::string& item : split(at(pair, 1), ',')) {
        if (key == "tags") {
            row.tags.push_back(meaningOf(item, tagNames));
        } else if (key == "flags") {
            row.flags.push_back(meaningOf(item, flagNames));
        } else if (key == "skills") {
            const Words skill = split(item, ':');
            row.skillLevels[meaningOf(at(skill, 0), skillNames)] = parseInt(at(skill, 1));
        } else if (key == "face") {
            const Words part = split(item, ':');
            const std::vector<int> cells = meaningOf(at(part, 0), faceWords);
            // part[0] is the word itself, so number i belongs to cell i - 1: "eyes:10:20:30" sets
            // eyeHue to 10, eyeSaturation to 20 and eyeValue to 30. Cells without a number get no
            // entry in the row.
            for (int i = 1; i < std::ssize(part); ++i) row.faceCells[at(cells, i - 1)] = parseInt(part[i]);
        } else {
            fail("unknown attribute \"" + key + '"');
        }
    }
}

// A line such as "12 | f 30 | - 玉 | - Yu | sons=2 tags=clever" gives id 12, a woman of 30 with an
// empty family name, two sons asked for and one tag. The last '|' is needed even when no
// attributes follow.
CastRow readCastRow(const std::string& line) {
    const std::vector<Words> columns = columnsOf(line);
    if (columns.size() != 5) fail("five columns are needed");
    CastRow row{.id = parseInt(at(columns[0], 0)),
                .sex = meaningOf(at(columns[1], 0), sexNames),
                .age = parseInt(at(columns[1], 1)),
                .family = nameAt(columns[2], columns[3], 0),
                .given = nameAt(columns[2], columns[3], 1)};
    for (const std::string& attribute : columns[4]) readAttribute(row, attribute);
    return row;
}

HouseRow readHouseRow(const std::string& line) {
    const std::vector<Words> columns = columnsOf(line);
    if (columns.size() != 4) fail("four columns are needed");
    return {nameAt(columns[0], columns[1], 0), parseInt(at(columns[2], 0)), parseInt(at(columns[3], 0))};
}

// This table has words but no columns: "3 >> 7 60" gives holder 3, the reach families, target 7
// and loyalty 60.
FeelingRow readFeelingRow(const std::string& line) {
    const Words words = wordsOf(line);
    return {parseInt(at(words, 0)), meaningOf(at(words, 1), reachNames), parseInt(at(words, 2)),
            parseInt(at(words, 3))};
}

template <class Row>
std::vector<Row> readTable(const std::string& path, Row (*readRow)(const std::string&)) {
    std::vector<Row> rows;
    for (const std::string& line : split(readFile(path), '\n')) {
        // A remark needs its '#' as the very first character; after a space the line would be read
        // as a row.
        if (wordsOf(line).empty() || line.starts_with('#')) continue;
        try {
            rows.push_back(readRow(line));
        } catch (const Failure& failure) {
            fail(path + ": " + failure.what() + " in: " + line);
        }
    }
    return rows;
}

} // namespace

// buildWorld calls this before it resets the state, so a table that cannot be read leaves the
// present world as it was.
WorldTables readWorldTables(const std::string& worldFolder) {
    return {readTable(worldFolder + "/cast.txt", readCastRow), readTable(worldFolder + "/houses.txt", readHouseRow),
            readTable(worldFolder + "/feelings.txt", readFeelingRow)};
}
