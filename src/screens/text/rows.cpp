#include "screens/text/rows.h"

#include "characters/names.h"
#include "platform/colour_tags.h"
#include "screens/panels.h"
#include "screens/widgets.h"
#include "state/calendar.h"
#include "state/persons.h"
#include "state/texts.h"

namespace root {
namespace {

constexpr int fontSize = 31; // Theme.chronicle

/// A name piece: the name, or the words the line calls the person by (皇上), which open the person's sheet alike.
void addName(const Node& container, TextFlow& flow, const Segment& segment, bool ispast, double height,
             bool markFollows, const NameAction& open) {
    const int id = *segment.person;
    const bool past = ispast || !dns::persons.contains(id);
    const person* named = dns::personsOf(past).find(id);
    if (!named) return;
    const std::string name = dns::shownName(segment, past) + (named->onstar() != Star::none ? "★" : "");
    for (const TextFlow::Piece& piece : flow.addName(name, markFollows)) {
        const Node button = container.add("ui/namebt0").place(piece.x, piece.y).resize(piece.width, height);
        button["Text"].text(piece.text);
        onPress(button, [id, past, open] { open(id, past); });
    }
}

/// The words of a plain segment, with the blanks that part it from its neighbours where its writer left them out.
std::string withBlanks(const Segments& text, std::size_t i) {
    const auto wordsOf = [](const Segment& segment) { return segment.isName() ? "Name" : segment.text; };
    std::string words = text[i].text;
    if (i > 0 && text[i - 1].isName() && typography::needsBlank("Name", words)) words.insert(words.begin(), ' ');
    if (i + 1 < text.size() && typography::needsBlank(words, wordsOf(text[i + 1]))) words += ' ';
    return words;
}

Node tinted(const Node& row, RowKind kind) { return kind == RowKind::feed ? row.tint(dns::btdisable) : row; }

} // namespace

void flowSegments(const Node& container, const Segments& text, bool ispast, const FlowMetrics& metrics,
                  const NameAction& open) {
    const auto measure = [](std::string_view line) { return ui::textWidth(line, fontSize); };
    TextFlow flow(container.width(), measure, typography::spaced(), metrics);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool markFollows =
            i + 1 < text.size() && !text[i + 1].isName() && TextFlow::beginsWithClosingMark(text[i + 1].text);
        if (text[i].isName()) {
            addName(container, flow, text[i], ispast, metrics.lineHeight, markFollows, open);
            continue;
        }
        for (const TextFlow::Piece& piece : flow.addText(withBlanks(text, i), markFollows))
            container.add("ui/text0").place(piece.x, piece.y).set("height", metrics.lineHeight).markup(piece.text);
    }
    container.set("height", flow.height());
}

void showtextwithbt(const Node& container, const Segments& text, bool ispast, bool clear) {
    if (clear) clearobj(container);
    flowSegments(container, text, ispast, {}, [](int id, bool past) { showinfo(id, past); });
}

Segments withPaleDate(Segments text, int slot) {
    const std::string date = dns::gettimes(slot, /*withtime=*/true, /*withblank=*/false, /*isnum=*/false);
    // The era's name is the player's own, and could close the tag.
    if (!text.empty() && text[0].text.starts_with(date) && date.find('<') == date.npos)
        text[0].text.replace(0, date.size(), ui::tagged({date, "#8c7a5e"}));
    return text;
}

Node gethistoty0(const std::string& text, RowKind kind) {
    const Node row = ui::create(kind == RowKind::feed ? "ui/allevent4" : "ui/allevent0");
    row.set("height", row["text1"].markup(text).preferredHeight() + 30);
    return tinted(row, kind);
}

Node gethistoty1(const Segments& text, bool ispast, RowKind kind) {
    const Node row = ui::create(kind == RowKind::feed ? "ui/allevent5" : "ui/allevent1");
    showtextwithbt(row["content"], text, ispast, /*clear=*/true);
    row.set("height", row["content"].height());
    return tinted(row, kind);
}

Node chronicleRow(const Segments& text, bool ispast, RowKind kind) {
    // A text that is one name alone still gets its button: a one-label row would show the raw token.
    return text.size() == 1 && !text[0].isName() ? gethistoty0(text[0].text, kind) : gethistoty1(text, ispast, kind);
}

} // namespace root
