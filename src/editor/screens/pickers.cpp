/*
 * Shows the choices for one value of the sheet's character as rows and applies the one that is
 * clicked. Each picking function fills a Picker, and open turns it into a panel, keeps row numbers
 * matched to values while a search narrows the list, and passes the clicked value to the picker's
 * own action. That action changes the character first and then rewrites the part of the sheet or
 * panel that shows the value. The character is fixed when the list opens. Feelings take another
 * path: typed values gather in a shared copy and reach the character together when the button is
 * pressed.
 */
#include "editor/screens/pickers.h"

#include "editor/model/adders.h"
#include "editor/model/opening.h"
#include "editor/screens/controls.h"
#include "editor/screens/panels.h"
#include "editor/screens/sheet.h"
#include "state/persons.h"
#include "state/texts.h"
#include "state/words.h"

namespace addp {
namespace {

/// What a picker offers and does.
struct Picker {
    std::string title;
    Ints values;
    // Runs once for each value as the list opens; the search works on the finished texts.
    std::function<std::string(int value)> rowText;
    std::function<void(int value)> choose;
    std::string head; ///< The names of the columns, for rows that have several.
    std::string_view panel = "list";
};

/// From this many rows on, a list can be searched.
constexpr std::size_t searchedFrom = 20;

/// Opens a list panel on its rows to click or on those to type in.
Node openList(std::string_view name, const std::string& title, const std::string& head, bool typing) {
    // The same scene panel serves several lists, so both modes are set at each opening and nothing
    // of the former list's mode remains.
    const Node panel = openPanel(name, title).set("typing", typing).set("finding", false);
    panel["head"].text(head);
    return panel;
}

/// A text in lower case, where it is written in the Latin alphabet.
std::string folded(std::string text) {
    // Only the bytes A to Z change. Accented and non-Latin letters pass as they are, so the search
    // matches them exactly as written.
    for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text;
}

void open(const Picker& picker) {
    Lines rows;
    for (const int value : picker.values) rows.push_back(picker.rowText(value));
    const Node panel = openList(picker.panel, picker.title, picker.head, /*typing=*/false);
    const Node list = panel["rect/content"].set("picked", -1).set("rows", rows).scrollTo(1);
    // The values of the rows that the search keeps, in their order.
    const auto listed = std::make_shared<Ints>(picker.values);
    if (rows.size() >= searchedFrom) {
        const Node find = panel.set("finding", true)["find"].text("").set("placeholder", say("find"));
        // The full rows and values are copied into the handler, so each change searches all of
        // them again and shortening the sought text brings rows back.
        find.on("changed", [list, find, listed, rows, values = picker.values] {
            const std::string sought = folded(find.text());
            Lines kept;
            listed->clear();
            for (std::size_t row = 0; row < rows.size(); ++row) {
                // The whole row is searched, so an id or an age matches as well as a name. An
                // empty text is found in every row and restores the full list.
                if (folded(rows[row]).find(sought) == std::string::npos) continue;
                kept.push_back(rows[row]);
                listed->push_back(values[row]);
            }
            list.set("picked", -1).set("rows", kept).scrollTo(1);
        });
    }
    list.on("picked", guarded([=] {
                // The row number counts the rows now showing. If a search has kept just the values
                // 8 and 12, row 1 means 12, whatever stood second in the full list.
                const int value = listed->at(pickedRow(list));
                // The mark goes before the choice is applied. If choose refuses, the panel stays
                // open with no row marked, ready for another click.
                list.set("picked", -1);
                picker.choose(value);
                panel.hide();
            }));
    onPress(panel["savebt"], "done", [panel] { panel.hide(); });
}

// The pointer to a member lets the home and the residence share one picker.
void choosePlace(std::string_view key, int person::*place) {
    open({say(key), Ints(IntSpan(placeChoices)), [](int code) { return typography::capitalised(dns::reposs(code)); },
          [&p = shown(), place](int code) {
              p.*place = code;
              showPlaces();
          }});
}

void chooseAnyLevel(const std::string& subject, const std::function<void(int level)>& store) {
    open({say("levelOf", subject),
          {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
          [](int level) { return std::to_string(level); },
          [store](int level) {
              // The level is stored first because editskill fills the skills panel from the
              // character.
              store(level);
              editskill();
          }});
}

} // namespace

// The keys stand in the order of the enumeration, whose number is the index, so a change to one
// has to be made in the other.
std::string_view nameKey(Link link) {
    return std::array{"partner", "father", "mother", "mentor"}[static_cast<int>(link)];
}

std::string_view nameKey(OfficeSlot slot) { return std::array{"office", "rank", "dignity"}[static_cast<int>(slot)]; }

void chooseLink(Link link) {
    person& p = shown();
    // A mentor is listed without a generation: the last column stays empty, and the heading
    // changes to match.
    const bool withGeneration = link != Link::mentor;
    const auto rowText = [withGeneration](int id) {
        return keyOf(id, "\t", rename1(id), "\t", who(id).age(), "\t", withGeneration ? generationText(id) : "");
    };
    const auto choose = [&p, link](int id) {
        setLink(p, link, id);
        showLink(link);
    };
    open({say(nameKey(link)), candidatesFor(p, link), rowText, choose, say(withGeneration ? "kinHead" : "mentorHead")});
}

void choosejob(OfficeSlot slot) {
    const auto choose = [&p = shown(), slot](int code) {
        giveOffice(p, slot, code);
        showOffice(slot);
    };
    // Holders are counted among the living, so the index of the living is brought up to date before the counts.
    dns::cliveperson();
    open({say(nameKey(slot)), officeChoices(slot), officeRowText, choose, say("officeHead"), "list1"});
}

void chooseprov() { choosePlace("home", &person::prov); }

void choosepos() { choosePlace("place", &person::pos); }

void choosetag() {
    open({say("tags"), missingTags(shown()), tagName, [&p = shown()](int tag) {
              // Taken before the tag is given, to tell whether the tag moved it. If it did not,
              // the field is left alone, with whatever the user has typed there.
              const float prestige = p.pre();
              giveTag(p, Tag{tag});
              addtagbt(tag);
              // A stale prestige field would undo the tag's prestige at the next save.
              if (p.pre() != prestige) showPrestige();
          }});
}

void chooselevel(int skill) {
    // A skill is stored as experience, so the chosen level is first turned into an amount of it;
    // the hobby below takes its level directly.
    chooseAnyLevel(textOf("skill", skill), [&p = shown(), skill](int level) { p.sete(skill, drawExperience(level)); });
}

void chooselevel0() {
    chooseAnyLevel(say("hobby"), [&p = shown()](int level) { p.setHobby1l(level); });
}

void editfeel() {
    person& p = shown();
    const auto lines = std::make_shared<std::vector<TypedLoyalty>>(loyaltiesOf(p));
    Lines names, values;
    for (const auto& [id, value] : *lines) {
        names.push_back(keyOf(id, "  ", rename1(id)));
        values.push_back(value);
    }
    const Node panel = openList("list", say("feelingsOf", rename1(p.id)),
                                say(p.isPlayer() ? "playerFeelings" : "feelingsHead"), /*typing=*/true);
    // The old rows are removed before the new values are set, and the names come last, so the
    // values do not stand beside another character's names.
    const Node list = panel["rect/feelings"].set("rows", Lines()).set("values", values).set("rows", names);
    list.on("typed", [list, lines] { lines->at(pickedRow(list)).value = list.string("typed"); });
    onPress(panel["savebt"], "apply", [&p, panel, lines] {
        // If applying refuses, the panel is not hidden, and the typed values are still there to be
        // corrected.
        applyLoyalties(p, *lines);
        panel.hide();
    });
}

} // namespace addp
