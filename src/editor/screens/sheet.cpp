/*
 * Shows one character on the sheet and carries out what its controls ask. bindSheet attaches the
 * actions once, and most of them look up the character when pressed, so they serve whoever is on
 * the sheet by then. fillSheet changes that character and rewrites the whole sheet, while the
 * smaller show functions rewrite one part after a change. Text typed into the form fields stays
 * there until typedForm reads it for a save, whereas links, offices, places and tags change the
 * world at once. whenSheetLeft stands between the two, asking before typed text is lost.
 */
#include "editor/screens/sheet.h"

#include "base/log.h"
#include "characters/influence.h"
#include "characters/office_changes.h"
#include "editor/model/adders.h"
#include "editor/model/looks.h"
#include "editor/model/office_lists.h"
#include "editor/model/opening.h"
#include "editor/screens/controls.h"
#include "editor/screens/editor.h"
#include "editor/screens/panels.h"
#include "editor/screens/pickers.h"
#include "offices/titles.h"
#include "screens/portraits.h"
#include "state/persons.h"
#include "state/texts.h"
#include "state/vocabulary.h"
#include "state/words.h"

namespace addp {
namespace {

// Ties an input row to its caption and to its text in the form. Labelling, filling and reading the
// sheet all run over the table of these, so an entry added there takes part in all three.
struct FormField {
    const char* row;
    const char* key;
    std::string PersonForm::*text;
};

// The four name fields have to stay first, since drawNewName writes the first four entries. The
// row bt13 also belongs to the partner link: its input holds the wedding slot and its button the
// partner.
constexpr FormField formFields[] = {
    {"text1", "familyName", &PersonForm::familyName},
    {"text2", "givenName", &PersonForm::givenName},
    {"text23", "otherFamilyName", &PersonForm::otherFamilyName},
    {"text24", "otherGivenName", &PersonForm::otherGivenName},
    {"text3", "age", &PersonForm::age},
    {"text4", "alive", &PersonForm::alive},
    {"text13", "charm", &PersonForm::charm},
    {"text22", "infamy", &PersonForm::infamy},
    {"text6", "prestige", &PersonForm::prestige},
    {"text8", "desire", &PersonForm::desire},
    {"bt13", "weddingSlot", &PersonForm::weddingSlot},
};

/// The rows of the links and of the office slots, in the order of their enumerations.
constexpr std::array linkRows{"bt13", "bt14", "bt15", "bt16"};
constexpr std::array officeRows{"bt17", "bt10", "bt12"};
constexpr std::array links{Link::partner, Link::father, Link::mother, Link::mentor};
constexpr std::array officeSlots{OfficeSlot::job, OfficeSlot::pjob, OfficeSlot::hjob};

// These are the contents of scrolling lists; scrolling is done on the parent of each.
constexpr auto childList = "text12/content", apprenticeList = "text14/content", tagList = "text15/content",
               servantList = "text16/content";

Node sheet() { return ui::scene()["rrect/content"]; }
Node field(std::string_view row) { return sheet()[row]["InputField"]; }
Node rowOf(Link link) { return sheet()[linkRows[static_cast<int>(link)]]; }
Node rowOf(OfficeSlot slot) { return sheet()[officeRows[static_cast<int>(slot)]]; }

std::string orNone(const std::string& title) { return title.empty() ? say("none") : title; }

std::string titleText(int code, const person& p) {
    return code == Office::none ? say("none") : dns::rejobints(dns::jobtoi0(code, p));
}

// The number becomes part of the entry's name, so 12 gives bt12. It is a character's id or a tag's
// number.
Node addEntry(std::string_view list, int number, const std::string& caption) {
    return sheet()[list].add("ui/editor/personbt", keyOf("bt", number)).text(caption);
}

void listPerson(std::string_view list, int id) {
    onPress(addEntry(list, id, rename1(id)), [id] { showperson(id); });
}

void listPersons(std::string_view list, const IntSet& ids) {
    sheet()[list].clear();
    for (const int id : ids) listPerson(list, id);
}

/// Enters someone whom an adder has made on the sheet and in the roster.
void listNewcomer(std::string_view list, int id) {
    listPerson(list, id);
    // The new entry stands at the end of the list, so the list is scrolled there; fillSheet uses 1
    // to go to the top.
    sheet()[list].parent().scrollTo(0);
    // The roster gains a row, but the sheet and the marked row stay with the present character.
    addpbt(id);
}

void addChild(int sex) {
    const int id = creatson(shown().id, sex);
    // An id of -1 means that no child was made; refusing here keeps it out of the list and the
    // roster.
    if (id == -1) refuse("childless", rename1(infoid));
    listNewcomer(childList, id);
}

void showMaster() {
    sheet()["bt18/Button"].text(rename1(shown().master));
    field("bt18").text(std::to_string(shown().master));
}

void setTypedMaster() {
    const std::string typed = field("bt18").text();
    // An empty field changes nothing, so a master is not removed by clearing it.
    if (typed.empty()) return;
    changeMaster(shown(), wholeNumber(typed, say("master")));
    // Reached only when the change went through; after a refusal the typed number stays in the
    // field.
    showMaster();
}

// The character is renamed at once, without waiting for a save. Only the name fields are
// rewritten, so text typed for the age or other values survives.
void drawNewName() {
    randomname(shown());
    const PersonForm drawn = formOf(shown());
    for (const FormField& entry : std::span(formFields).first(4)) field(entry.row).text(drawn.*entry.text);
}

void bindLooks() {
    onPress(sheet()["bt00"], "randomFace", [] {
        randomface(shown(), Nation::home);
        refreshface();
    });
    onPress(sheet()["bt01"], "editFace", editface);
    onPress(sheet()["bt03"], "parentColours", [] {
        // The portraits are drawn again whether or not colours were found.
        if (!getfacecolor(shown())) tell(say("noColours"));
        refreshface();
    });
}

void bindTitlesAndPlaces() {
    for (const OfficeSlot slot : officeSlots) onPress(rowOf(slot), nameKey(slot), [slot] { choosejob(slot); });
    onPress(sheet()["bt11"], "spouseTitle", [] { sheet()["bt11/text0"].text(orNone(getmjob(shown().id))); });
    // No caption key is given for the two places, because showPlaces writes their text along with
    // the value.
    onPress(sheet()["bt7"], chooseprov);
    onPress(sheet()["bt8"], choosepos);
}

void bindKin() {
    for (const Link link : links) {
        onPress(rowOf(link), nameKey(link), [link] { chooseLink(link); });
        // The row itself opens the picker, and the button inside it goes to the linked person. The
        // link is read at the press, so a choice made since then counts.
        onPress(rowOf(link)["Button"], [link] { showperson(linked(shown(), link)); });
    }
    onPress(sheet()["bt18"], "setMaster", setTypedMaster);
    onPress(sheet()["bt18/Button"], [] { showperson(shown().master); });
    onPress(sheet()["bt3"], "addSon", [] { addChild(Sex::male); });
    onPress(sheet()["bt4"], "addDaughter", [] { addChild(Sex::female); });
    onPress(sheet()["bt6"], "addNew", [] { listNewcomer(apprenticeList, creatapp(shown().id)); });
    onPress(sheet()["bt19"], "addNew", [] { listNewcomer(servantList, createmploy(shown().id)); });
}

} // namespace

// Needs an opened world for its texts, and start calls it before the first fillSheet. No character
// is needed yet, since the actions look one up when pressed.
void bindSheet() {
    const auto label = [](std::string_view row, std::string_view key) { sheet()[row]["name"].text(say(key)); };
    for (const FormField& entry : formFields) label(entry.row, entry.key);
    label("text0", "id");
    label("bt18", "id");
    for (const auto heading : {"children", "apprentices", "tags", "servants"}) sheet()[heading].text(say(heading));

    onPress(sheet()["text0/Button"], "goTo", [] { showperson(wholeNumber(field("text0").text(), say("id"))); });
    onPress(sheet()["bt0"], "randomName", drawNewName);
    onPress(sheet()["bt02"], "chronicle", edithistory);
    onPress(sheet()["bt9"], "skills", editskill);
    onPress(sheet()["bt1"], "feelings", editfeel);
    onPress(sheet()["bt5"], "add", choosetag);
    bindLooks();
    bindTitlesAndPlaces();
    bindKin();
}

// The action may run at once, later after the question, or not at all if the user declines.
// Callers therefore put everything that depends on leaving inside it and capture by value.
void whenSheetLeft(Action then) {
    // The test for a character comes first, since shown would refuse without one.
    if (!dns::persons.contains(infoid) || !hasTypedEdits(shown(), typedForm())) return then();
    markInRoster(infoid); // until the user agrees, the sheet's character stays the one marked
    ask(say("dropEdits", rename1(infoid)), {}, std::move(then));
}

void showperson(int id) {
    // An id below 1 is no person, so a press on a link that holds one does nothing. An unknown id
    // above that is refused before any question about typed edits is asked.
    if (id < 1) return;
    if (!dns::persons.contains(id)) refuse("nobody", id);
    whenSheetLeft([id] { fillSheet(id); });
}

// Overwrites the fields without asking, so a caller that could lose typed edits goes through
// whenSheetLeft first.
void fillSheet(int id) {
    traceLine(keyOf("person", id));
    // Refusing before infoid changes leaves the sheet with its former character.
    if (!dns::persons.contains(id)) refuse("nobody", id);
    person& p = who(id);
    // Has to precede the calls below: the roster's mark, the portraits and the show functions all
    // find the character through infoid.
    infoid = id;
    refreshRoster();
    refreshface();

    field("text0").text(std::to_string(id));
    const PersonForm form = formOf(p);
    for (const FormField& entry : formFields) field(entry.row).text(form.*entry.text);
    sheet()["text5"].text(say("birthday", p.birthm, p.birthd));
    sheet()["text20"].text(say("influence", reseteff(p)));
    sheet()["text30"].text(say("generation", generationText(id)));

    for (const OfficeSlot slot : officeSlots) showOffice(slot);
    // Comes before the title is shown, as the next line reads the mjob that belongs to this call.
    setmjob(p, /*onedit=*/true);
    sheet()["bt11/text0"].text(titleText(p.mjob, p));
    for (const Link link : links) showLink(link);
    showMaster();
    showPlaces();

    listPersons(childList, p.cds);
    listPersons(apprenticeList, p.apps);
    sheet()[tagList].clear();
    // Tags are listed by rising number here, while one added later by choosetag stands at the end
    // until the sheet is filled again.
    for (int tag = 0; tag < person::tagCount; ++tag) {
        if (p.has(Tag{tag})) addtagbt(tag);
    }
    listPersons(servantList, p.employee);
    for (const auto list : {childList, apprenticeList, tagList, servantList}) sheet()[list].parent().scrollTo(1);
}

// The texts are taken exactly as typed, with no check of numbers; savegame has checkForm do that
// before anything is applied.
PersonForm typedForm() {
    PersonForm form;
    for (const FormField& entry : formFields) form.*entry.text = field(entry.row).text();
    return form;
}

void refreshface() {
    root::showPortraitAt(ui::scene()["faceCamera0"], infoid, PortraitAge::young);
    root::showPortraitAt(ui::scene()["faceCamera1"], infoid, PortraitAge::adult);
}

void showOffice(OfficeSlot slot) {
    const person& p = shown();
    refreshface(); // the robes follow the office
    // The job goes to rejobints as it is, while the codes of the other two slots pass through
    // jobtoi0 for this person first.
    rowOf(slot)["text0"].text(slot == OfficeSlot::job ? orNone(dns::rejobints(p.job()))
                                                      : titleText(slot == OfficeSlot::pjob ? p.pjob : p.hjob, p));
}

void showLink(Link link) { rowOf(link)["Button"].text(rename1(linked(shown(), link))); }

// Rewrites both places, whichever of them was chosen.
void showPlaces() {
    sheet()["bt7"].text(say("homeIs", dns::reposs(shown().prov)));
    sheet()["bt8"].text(say("placeIs", dns::reposs(shown().pos)));
}

// saveTyped calls this after applying the form, so that these two fields show what the character
// now holds and not what was typed.
void showOtherSpellings() {
    field("text23").text(formOf(shown()).otherFamilyName);
    field("text24").text(formOf(shown()).otherGivenName);
}

// Replaces whatever is typed in the field, so callers use it only when the prestige has really
// changed.
void showPrestige() { field("text6").text(formOf(shown()).prestige); }

void addtagbt(int tag) {
    const Node button = addEntry(tagList, tag, tagName(tag));
    // The id is captured when the button is made, so the tag is taken from the character it was
    // listed for.
    onPress(button, [button, tag, id = shown().id] {
        const float prestige = who(id).pre();
        who(id).removetag(Tag{tag});
        button.destroy();
        // A stale prestige field would undo the tag's prestige at the next save.
        if (who(id).pre() != prestige) showPrestige();
    });
}

// Tag 7 is looked up as tag7, with the bare number 7 as the fallback.
std::string tagName(int tag) { return dns::af.get(keyOf("tag", tag), std::to_string(tag)); }

} // namespace addp
