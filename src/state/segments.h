// A line as a screen shows it: plain texts and, between them, names that can be clicked. Since a segment says which
// of the two it is, nothing that a player has typed can pass for a name.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct Segment {
    std::string text;
    /// Set for a name. Its text is then empty, or holds the words that a line calls the person by in place of the
    /// name (皇上 for the reigning Emperor): the words are still the piece the player taps to see him.
    std::optional<int> person;

    Segment(std::string words) : text(std::move(words)) {}
    Segment(const char* words) : text(words) {}
    /// The name of person `id`; an id without a person shows as nothing.
    static Segment name(int id) {
        Segment segment("");
        segment.person = id;
        return segment;
    }
    /// Person `id`, called by `words` in place of the name.
    static Segment styled(int id, std::string words) {
        Segment segment(std::move(words));
        segment.person = id;
        return segment;
    }
    bool isName() const { return person.has_value(); }
    bool operator==(const Segment&) const = default;
};

using Segments = std::vector<Segment>;
