// Compact JSON of int lists straight from and into the UTF-16LE bytes that the packed files hold, without the general
// JSON code and without a UTF-8 text in between. The saves and the preset world are mostly such lists, by the million.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ints.h"

namespace compact {

/// Reads the compact layout, and answers false at anything else; the general reader then judges the text.
class Reader {
public:
    explicit Reader(std::string_view utf16) : bytes_(utf16) {}

    /// Takes these ASCII characters, if they come next.
    bool take(std::string_view expected);
    /// Takes a list of ints such as `[1,-2,3]` and appends its cells.
    bool ints(Ints& list);
    /// Whether all has been read.
    bool done() const { return at_ == bytes_.size(); }

private:
    char peek() const;

    std::string_view bytes_;
    std::size_t at_ = 0;
};

/// Writes the compact layout: the same text as the general writer.
class Writer {
public:
    explicit Writer(std::size_t cells) { text_.reserve(cells * 6 + 64); }

    void put(std::string_view ascii) { text_.append(ascii); }
    void ints(IntSpan cells);
    /// The UTF-16LE bytes of all that was written.
    std::string utf16() const;

private:
    std::string text_;
};

/// A list of int lists, `[[1,2],[3]]`, from UTF-16LE bytes; any other layout goes to the general reader.
std::vector<Ints> readIntLists(std::string_view utf16);

} // namespace compact
