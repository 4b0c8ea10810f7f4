#include "persistence/person_files.h"

#include "base/compact_json.h"
#include "base/compression.h"
#include "base/json.h"
#include "base/utf.h"

std::string packPersons(std::span<const sp> records) {
    std::size_t cells = 0;
    for (const sp& record : records) cells += record.k.size() + record.c.size();
    compact::Writer out(cells);
    out.put("[");
    for (std::size_t i = 0; i < records.size(); ++i) {
        out.put(i == 0 ? R"({"k":)" : R"(,{"k":)");
        out.ints(records[i].k);
        out.put(R"(,"c":)");
        out.ints(records[i].c);
        out.put("}");
    }
    out.put("]");
    // Not at the smallest level: there a late save takes some 1.4 s to write instead of 0.4 s, far past the half
    // second that its notice leaves it, and the player would wait each month. At the fast level a save writes about a
    // twentieth more, and any level reads the same.
    return compress(out.utf16(), packing::fast);
}

std::vector<sp> parsePersons(std::string_view utf16) {
    if (std::optional<std::vector<sp>> records = parsePersonPiece(utf16, /*first=*/true, /*last=*/true))
        return std::move(*records);
    return json::read<std::vector<sp>>(utf::fromUtf16(utf16));
}

std::vector<std::string_view> cutPersons(std::string_view utf16, std::size_t pieceSize) {
    // Where one record ends and the next begins: nothing else in the compact layout holds a closing brace.
    static constexpr char between[] = {'}', 0, ',', 0, '{', 0, '"', 0, 'k', 0, '"', 0, ':', 0};
    const std::string_view boundary(between, sizeof between);
    std::vector<std::string_view> pieces;
    std::size_t from = 0;
    for (std::size_t at = from + pieceSize; at < utf16.size(); at = from + pieceSize) {
        at = utf16.find(boundary, at);
        // Only at a whole character.
        while (at != std::string_view::npos && at % 2 != 0) at = utf16.find(boundary, at + 1);
        if (at == std::string_view::npos) break;
        pieces.push_back(utf16.substr(from, at + 2 - from));
        from = at + 4;
    }
    pieces.push_back(utf16.substr(from));
    return pieces;
}

std::optional<std::vector<sp>> parsePersonPiece(std::string_view piece, bool first, bool last) {
    std::vector<sp> records;
    compact::Reader in(piece);
    bool sound = !first || in.take("[");
    if (sound && !(first && last && in.take("]"))) {
        do {
            sp& record = records.emplace_back();
            sound =
                in.take(R"({"k":)") && in.ints(record.k) && in.take(R"(,"c":)") && in.ints(record.c) && in.take("}");
        } while (sound && in.take(","));
        sound = sound && (!last || in.take("]"));
    }
    if (sound && in.done()) return records;
    return std::nullopt;
}
