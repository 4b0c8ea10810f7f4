/*
 * Turns the text of the phrase files into named lists and decodes the notes beside the phrases.
 * The first request for a list reads and parses its whole file and caches every list in it, so
 * later requests for the same file are answered from memory. Notes stay plain text until
 * partsOfDay or months turns them into bits. Malformed data ends in fail instead of being passed
 * over.
 */
#include "proofreading/phrases.h"

#include <mutex>

#include "base/failure.h"
#include "base/ints.h"
#include "base/resources.h"
#include "proofreading/words.h"
#include "state/calendar.h"
#include "state/stores.h"

namespace proofreading {
namespace {

// The words stand a second time on their own so that phrases can hand out a reference without
// building a vector at each call.
struct List {
    std::vector<Phrase> entries;
    std::vector<std::string> words;
};

// The lock covers both the search and the reading, so two threads cannot fill the cache at once.
// The references returned outlive the lock because nodes of a std::map do not move and no list is
// changed or erased once stored.
const List& list(std::string_view file, std::string_view name) {
    static std::map<std::string, List, std::less<>> lists;
    static std::mutex guard;
    const std::lock_guard lock(guard);
    const std::string key = keyOf(file, "/", name);
    if (const auto found = lists.find(key); found != lists.end()) return found->second;
    const std::string path = keyOf("developer/proofreading/", file, ".txt");
    for (auto& [each, entries] : parsePhrases(resources::read(path))) {
        List read{std::move(entries), {}};
        for (const Phrase& phrase : read.entries) read.words.push_back(phrase.words);
        // emplace leaves a list already stored as it is, so parsing a file again, as happens when
        // a missing name is asked for, does not disturb references given out earlier.
        lists.emplace(keyOf(file, "/", each), std::move(read));
    }
    const auto found = lists.find(key);
    if (found == lists.end()) fail(keyOf("the phrase list [", name, "] is missing from ", path));
    return found->second;
}

/// The words of a note, split at commas and blanks.
std::vector<std::string_view> itemsOf(std::string_view note) {
    std::vector<std::string_view> items;
    while (!note.empty()) {
        const std::size_t end = note.find_first_of(", ");
        // A blank after a comma gives an empty item, which is dropped: "11-2, 6" yields "11-2" and
        // "6". The items are views into the note and live no longer than it does.
        if (end != 0) items.push_back(note.substr(0, end));
        if (end == std::string_view::npos) break;
        note.remove_prefix(end + 1);
    }
    return items;
}

} // namespace

std::map<std::string, std::vector<Phrase>, std::less<>> parsePhrases(std::string_view text) {
    std::map<std::string, std::vector<Phrase>, std::less<>> lists;
    std::vector<Phrase>* current = nullptr;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // The comment is cut before quotes are looked at, so a phrase cannot contain '#', even
        // inside quotes.
        if (const std::size_t comment = line.find('#'); comment != std::string_view::npos)
            line = line.substr(0, comment);
        line = trimmed(line);
        if (line.empty()) continue;
        if (line.starts_with('[') && line.ends_with(']')) {
            // A name that comes twice goes on filling the same list. The pointer stays good while
            // other lists are added, since map nodes keep their place.
            current = &lists[std::string(trimmed(line.substr(1, line.size() - 2)))];
            continue;
        }
        if (!current) fail(keyOf("a phrase before the name of its list: ", line));
        const std::size_t bar = line.find(" | ");
        std::string_view words = trimmed(line.substr(0, bar));
        // Quotes keep the blanks at a phrase's ends: " mile " is the word, not a part of "smiles".
        if (words.size() >= 2 && words.starts_with('"') && words.ends_with('"'))
            words = words.substr(1, words.size() - 2);
        const std::string_view note = bar == std::string_view::npos ? "" : trimmed(line.substr(bar + 3));
        current->push_back({std::string(words), std::string(note)});
    }
    return lists;
}

const std::vector<Phrase>& phraseList(std::string_view file, std::string_view name) { return list(file, name).entries; }

const std::vector<std::string>& phrases(std::string_view file, std::string_view name) { return list(file, name).words; }

int partsOfDay(std::string_view note) {
    int parts = 0;
    for (const std::string_view item : itemsOf(note)) {
        if (item == "morning") {
            parts |= 1 << DayPart::morning;
        } else if (item == "afternoon") {
            parts |= 1 << DayPart::noon;
        } else if (item == "evening") {
            parts |= 1 << DayPart::evening;
        } else {
            fail(keyOf("a part of day is morning, afternoon or evening, not ", item));
        }
    }
    return parts;
}

int months(std::string_view note) {
    int bits = 0;
    for (const std::string_view item : itemsOf(note)) {
        const std::size_t dash = item.find('-');
        const int first = parseInt(item.substr(0, dash));
        const int last = dash == std::string_view::npos ? first : parseInt(item.substr(dash + 1));
        // Both ends must be checked before the loop, which stops only on reaching `last` and would
        // never meet a month outside 1 to 12.
        if (!inRange(first, 1, 12) || !inRange(last, 1, 12)) fail(keyOf("a month is 1 to 12, not ", item));
        // The step goes from 12 to 1, so "11-2" sets bits 11, 12, 1 and 2, while a single month
        // leaves after one pass.
        for (int month = first;; month = month % 12 + 1) {
            bits |= 1 << month;
            if (month == last) break;
        }
    }
    return bits;
}

} // namespace proofreading
