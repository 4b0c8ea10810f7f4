// The schedule tab: the player's outings and lessons, each of which she can switch off and move up or down.
#include "characters/names.h"
#include "player/lessons.h"
#include "player/outings.h"
#include "screens/dialogs.h"
#include "screens/panels.h"
#include "screens/shell/main_screen.h"
#include "screens/widgets.h"
#include "state/persons.h"
#include "state/plans.h"
#include "state/texts.h"
#include "state/vocabulary.h"

namespace root {
namespace {

using typography::capitalised;

void describeOuting(const Node& row, int place) {
    const bool ownMansion = place == Outing::home && isAdult(thePlayer());
    row["text0"].text(ownMansion ? dns::af["location1_1"] : textOf("location", place));
    row["text1"].text(textOf("location", place, "c"));
    row["bt"].show(place != Outing::home);
}

void describeLesson(const Node& row, int index) {
    const Ints& lesson = at(dns::sch, index);
    // A skill's name is stored as it stands inside a line ("dance"), so as the row's title it takes a capital; the
    // timing is joined from its pieces with the blanks English needs between words and digits, which Chinese does not.
    row["text0"].text(capitalised(textOf("skill", lesson[LessonCell::skill])));
    row["text1"].text(typography::join(dns::af[lesson[LessonCell::recurrence] == 0 ? "sch1t1" : "sch1t2"],
                                       std::to_string(lesson[LessonCell::day]), dns::af["sch1t3"],
                                       textOf("time", lesson[LessonCell::partOfDay])));
    row["text2"].text(dns::af["sch1t0"]);
    row["text2/namebt/Text"].text(dns::rename(lesson[LessonCell::tutor]));
    onPress(row["text2/namebt"], [index] { showinfo(at(dns::sch, index)[LessonCell::tutor], /*ispast=*/false); });
}

/// One of the two lists. An entry is a place, or the index of a lesson.
struct Block {
    int number; ///< in the names of its heading, container, rows and texts
    Ints (*entries)();
    bool (*isOff)(int entry);
    void (*toggle)(int entry);
    void (*move)(int position, int direction);
    void (*describe)(const Node& row, int entry);
};

constexpr Block outings{0, outingList, isOutingOff, toggleOuting, moveOuting, describeOuting};
constexpr Block lessons{1, lessonList, isLessonOff, toggleLesson, moveLesson, describeLesson};

void showSwitch(const Node& row, bool off) {
    row.set("off", off)["bt"].selected(!off).text(dns::af[off ? "schoff" : "schon"]);
}

void arrangeRows(const Block& block);

Node addRow(const Block& block, const Node& container, const std::string& name, int entry) {
    const Node row = container.add(keyOf("ui/schbt", block.number), name);
    block.describe(row, entry);
    showSwitch(row, block.isOff(entry));
    onPress(row["bt"], [&block, row, entry] {
        block.toggle(entry);
        showSwitch(row, block.isOff(entry));
    });
    // Time runs on under the tab and may change the list, so the entry's position is looked up at the press.
    const auto mover = [&block, entry](int direction) {
        return [&block, entry, direction] {
            if (const int position = block.entries().indexOf(entry); position >= 0) block.move(position, direction);
            arrangeRows(block);
        };
    };
    onPress(row["upbt"], mover(-1));
    onPress(row["downbt"], mover(+1));
    return row;
}

/// Makes the rows follow the list, keeping those that are there (`refreshsch0` for the outings, `refreshsch1` for the
/// lessons).
void arrangeRows(const Block& block) {
    const Node container = screen()[keyOf("sch/content/bg", block.number)];
    std::vector<Node> unlisted = container.children();
    const Ints entries = block.entries();
    for (int position = 0; position < entries.count(); ++position) {
        const std::string name = keyOf("sch", block.number, "bt", entries[position]);
        Node row = container.find(name);
        if (!row) row = addRow(block, container, name, entries[position]);
        std::erase(unlisted, row);
        row.set("position", position);
        row["upbt"].interactable(position > 0);
        row["downbt"].interactable(position < entries.count() - 1);
    }
    for (const Node& row : unlisted) row.destroy();
    container.set("rows", entries.count());
}

} // namespace

void showsch() {
    clearcrect();
    const Node content = screen().add("ui/sch")["content"];
    dns::clearsubject();
    for (const Block* block : {&outings, &lessons}) {
        const Node heading = content[keyOf("bt", block->number)];
        heading["Text"].text(textOf("schbt", block->number));
        onPress(heading["helpbt"], [block] { showtip(textOf("helpsch", block->number)); });
        arrangeRows(*block);
    }
}

} // namespace root
