// Turns the text sources into the game's two compressed dictionaries and its language list.
//
//     pack-texts OUTPUT_FOLDER SOURCE...
//
// A source line is `key | Chinese | English`, where the key may carry marks in brackets (`key [grown(p5)]`, see
// chronicle/marks.h); an unknown mark fails the build. In a text `\n` is a line break, `\s` a blank that survives the
// trimming, and `\|` and `\\` stand for themselves.
#include <iostream>
#include <sstream>

#include "base/compression.h"
#include "base/json.h"
#include "base/ordered.h"
#include "base/resources.h"
#include "chronicle/marks.h"

namespace {

using Dictionary = OrderedMap<std::string, std::string>;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string unescaped(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            result += text[i];
        } else {
            const char escape = text[++i];
            result += escape == 'n' ? '\n' : escape == 's' ? ' ' : escape;
        }
    }
    return result;
}

std::vector<std::string> fieldsOf(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i + 1 < line.size() && line[i] == '\\') {
            ++i;
        } else if (i == line.size() || line[i] == '|') {
            fields.push_back(unescaped(trimmed(line.substr(start, i - start))));
            start = i + 1;
        }
    }
    return fields;
}

/// Adds one source file and answers how many of its lines are at fault.
int addSource(const std::string& path, Dictionary& chinese, Dictionary& english, Dictionary& marks,
              Dictionary& sources) {
    std::istringstream source(readFile(path));
    int faults = 0, number = 0;
    for (std::string line; std::getline(source, line);) {
        ++number;
        if (trimmed(line).empty() || trimmed(line).front() == '#') continue;
        const auto fields = fieldsOf(line);
        chronicle::MarkedKey key;
        try {
            key = chronicle::parseMarkedKey(fields[0]);
        } catch (const chronicle::MarkError& error) {
            std::cerr << path << ':' << number << ": error: " << error.what() << '\n';
            ++faults;
            continue;
        }
        const char* fault = fields.size() != 3          ? "needs exactly one text for each language"
                            : chinese.contains(key.key) ? "is doubled"
                                                        : nullptr;
        if (fault) {
            std::cerr << path << ':' << number << ": error: key \"" << key.key << "\" " << fault << '\n';
            ++faults;
            continue;
        }
        chinese.add(key.key, fields[1]);
        english.add(key.key, fields[2]);
        marks.add(key.key, chronicle::marksText(key.marks));
        const std::size_t data = path.rfind("data/texts/");
        sources.add(key.key, (data == std::string::npos ? path : path.substr(data)) + ":" + std::to_string(number));
    }
    return faults;
}

} // namespace

int main(int argc, char** argv) try {
    if (argc < 3) fail("usage: pack-texts OUTPUT_FOLDER SOURCE...");
    Dictionary chinese, english, marks, sources;
    int faults = 0;
    for (int i = 2; i < argc; ++i) faults += addSource(argv[i], chinese, english, marks, sources);
    if (faults > 0) return 1;

    // The chooser is shown before a language is known, so its list stands apart from the dictionaries.
    Dictionary languages;
    for (const char* key : {"lan0", "lan1"}) languages.add(key, chinese.at(key));
    const std::string folder = argv[1];
    writeFile(folder + "/lan", json::write(languages));
    writeFile(folder + "/preperson/afs", packText(json::write(chinese)));
    writeFile(folder + "/preperson/afz", packText(json::write(english)));
    writeFile(folder + "/preperson/marks", json::write(marks));
    // Where each key is written, for the reader that names a text to mend.
    writeFile(folder + "/preperson/sources", json::write(sources));
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
