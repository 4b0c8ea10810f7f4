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
    std::vector<sp> records;
    compact::Reader in(utf16);
    bool sound = in.take("[");
    if (sound && !in.take("]")) {
        do {
            sp& record = records.emplace_back();
            sound =
                in.take(R"({"k":)") && in.ints(record.k) && in.take(R"(,"c":)") && in.ints(record.c) && in.take("}");
        } while (sound && in.take(","));
        sound = sound && in.take("]");
    }
    if (sound && in.done()) return records;
    return json::read<std::vector<sp>>(utf::fromUtf16(utf16));
}
