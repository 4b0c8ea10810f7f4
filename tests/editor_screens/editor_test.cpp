// The editor in a window off screen, on a temporary copy of the preset world.
#include "editor/screens/editor.h"

#include <gmock/gmock.h>
#include <set>
#include <sstream>

#include "base/log.h"
#include "base/random.h"
#include "base/resources.h"
#include "characters/face_parts.h"
#include "characters/names.h"
#include "editor/model/names.h"
#include "editor/model/opening.h"
#include "editor/model/validator.h"
#include "editor/screens/controls.h"
#include "editor/screens/panels.h"
#include "editor/screens/sheet.h"
#include "flow/life.h"
#include "flow/preset_names.h"
#include "offices/office_table.h"
#include "offices/titles.h"
#include "platform/testing/robot.h"
#include "sim/simulation.h"
#include "state/calendar.h"
#include "state/history_list.h"
#include "state/name_join.h"
#include "state/persons.h"
#include "state/reset.h"
#include "state/texts.h"
#include "state/vocabulary.h"

namespace fs = std::filesystem;
using namespace addp;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// How the editor speaks of someone: the name, and the id beside it.
std::string personLabelForTest(int id) { return say("faultPerson", dns::rename(id), id); }

/// The parameter is the language. A warning of QML or an unforeseen failure fails the test.
class Editor : public testing::TestWithParam<int> {
protected:
    // The world is copied before the editor starts, so a save writes to the copy and
    // ANNALS_WORLD_FOLDER stays as the standard that tests compare with. Failures left over from
    // earlier are cleared first, so TearDown counts those of this test alone.
    void SetUp() override {
        fs::create_directories(scratch);
        fs::create_directories(world);
        fs::copy(ANNALS_WORLD_FOLDER "/presave", world + "/presave", fs::copy_options::recursive);
        robot::open(editorWindow());
        // A fixed seed makes what is drawn at random, such as a new character's name, the same
        // from run to run.
        seedRandom(1);
        clearSwallowedFailures();
        start(world, GetParam());
        robot::frames();
    }
    // The window closes first and the two expectations come last, so a warning raised while
    // closing still fails the test. The resource folder and the log sink are process-wide, so they
    // are reset here for the next test.
    void TearDown() override {
        robot::close();
        resources::setFolder("");
        dns::resetAll();
        fs::remove_all(scratch);
        setLogSink(formerSink);
        EXPECT_THAT(robot::takeWarnings(), IsEmpty());
        EXPECT_THAT(swallowedFailures(), IsEmpty());
    }

    static Node at(std::string_view path) { return ui::scene()[path]; }
    // Paths given here, and to press, type and pickLink, start inside the character's sheet. Those
    // given to at and click start at the root of the scene.
    static Node sheet(std::string_view path) { return at("rrect/content")[path]; }
    static void click(std::string_view path) { robot::click(at(path)); }
    static void press(std::string_view path) { robot::click(sheet(path)); }
    static void type(std::string_view row, std::string_view text) { robot::type(sheet(row)["InputField"], text); }
    /// Types a family and a given name, each in Chinese and in English, the shown language's into the first fields.
    static void typeName(const std::array<std::string, 2>& family, const std::array<std::string, 2>& given) {
        // Both arrays are indexed by language, 0 for Chinese and 1 for English. In an English run
        // text1 takes family[1] and text23 takes family[0]; in a Chinese run it is the other way
        // round.
        type("text1", family[GetParam()]);
        type("text23", family[1 - GetParam()]);
        type("text2", given[GetParam()]);
        type("text24", given[1 - GetParam()]);
    }
    // The suffix keeps the pictures of the two languages from overwriting each other.
    static void shot(const std::string& name) { robot::screenshot("editor-" + name + (GetParam() ? "-en" : "-zh")); }

    /// Scrolls a long list to a row.
    static Node row(std::string_view list, int number) {
        // The list acts on the new "picked" while the frames run, and only then is the row looked
        // up by its key, such as "row5" for number 5. A Node of a row should be fetched anew after
        // each scroll.
        at(list).set("picked", number);
        robot::frames();
        return at(list)[keyOf("row", number)];
    }
    static void pick(int number) { robot::click(row("list/rect/content", number)); }
    // The row to click is the place of the id in candidatesFor, so this holds as long as the
    // picker lists its rows in the order of that function. The button is pressed first because it
    // fills the list.
    static void pickLink(std::string_view button, Link link, int id) {
        press(button);
        pick(candidatesFor(shown(), link).indexOf(id));
    }
    // Offices have a picker of their own, list1, whose rows follow officeChoices. A refused office
    // leaves that picker open, so the caller has to close it before using the sheet again.
    static void pickOffice(int code) {
        press("bt17");
        robot::click(row("list1/rect/content", officeChoices(OfficeSlot::job).indexOf(code)));
    }
    // With typed edits on the sheet this ends with a question on screen and the old character
    // still shown. The caller then has to answer it.
    static void goTo(int id) {
        type("text0", std::to_string(id));
        press("text0/Button");
    }

    /// Adds the texts of a list's line, or of its head, that do not fit their cells.
    static void addClipped(const Node& line, std::set<std::string>& clipped) {
        // The cells are the children of the line's last child. Texts go into a set, so a row met
        // again after scrolling adds nothing new.
        for (const Node& cell : line.children().back().children()) {
            try {
                // Reading a property that an item lacks throws Failure. The repeater sits among
                // the cells and has no "truncated", so it is passed over instead of ending the
                // test.
                if (cell.flag("truncated")) clipped.insert(cell.text());
            } catch (const Failure&) { // the repeater that makes the cells
            }
        }
    }

    /// Dismisses the message on screen and returns it; empty when there is none.
    static std::string message() {
        if (!at("report").shown()) return "";
        click("report/Image/backbt");
        // The text is read after the click, so the report must keep its text when it is hidden.
        return at("report/Image/Text").text();
    }

    /// Answers the question on screen and returns it; empty when there is none.
    static std::string answer(bool yes) {
        if (!at("question").shown()) return "";
        // The question is read before the click, because the click carries out the answer.
        const std::string question = at("question/Image/Text").text();
        click(yes ? "question/Image/yesbt" : "question/Image/nobt");
        return question;
    }

    // Maps each file's relative path to a hash of its contents, so two folders compare equal when
    // they hold the same file names with the same bytes, wherever they lie. Empty folders don't
    // count.
    static std::map<std::string, std::size_t> digests(const std::string& folder) {
        std::map<std::string, std::size_t> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file())
                files[fs::relative(entry, folder)] = std::hash<std::string>()(readFile(entry.path()));
        }
        return files;
    }

    /// Puts the saved resources in the place of the shipped ones, as a build does.
    void installWorld() {
        // Needs a save that wrote resources, since iterating a missing folder throws. Call it once
        // in a test: afterwards resources::folder() is the share itself, and copying that onto
        // itself throws too.
        const fs::path share = scratch + "/share", saved = world + "/resources";
        fs::copy(resources::folder(), share, fs::copy_options::recursive);
        for (const auto& entry : fs::recursive_directory_iterator(saved)) {
            if (!entry.is_regular_file()) continue;
            // Saved files carry one extension more than the resources they replace, so "a/b.txt"
            // goes over "a/b". Their folders must already exist in the share, as copy_file creates
            // none.
            fs::copy_file(entry, (share / fs::relative(entry, saved)).replace_extension(),
                          fs::copy_options::overwrite_existing);
        }
        resources::setFolder(share);
    }

    // The sink is replaced when the fixture is constructed, before SetUp runs, which keeps the log
    // quiet during the start as well. The former one is kept for TearDown to put back.
    LogSink formerSink = setLogSink([](std::string_view) {});
    // The process id keeps test processes that run side by side out of each other's folder.
    const std::string scratch = testing::TempDir() + "annals-editor-" + std::to_string(getpid());
    // Declared after scratch because members are initialised in the order of declaration and this
    // one is built from it.
    const std::string world = scratch + "/world";
};

// The empty prefix and the name generator give test names that end in "/Chinese" or "/English".
INSTANTIATE_TEST_SUITE_P(, Editor, testing::Values(0, 1),
                         [](const auto& run) { return run.param ? "English" : "Chinese"; });

TEST_P(Editor, SavingWithoutAnEditChangesNothing) {
    shot("start");
    click("savebt");
    // An empty message means that no report came up, so the validator had nothing to say about the
    // preset world.
    EXPECT_EQ(message(), "");
    EXPECT_EQ(at("status").text(), say("saved", world));
    EXPECT_EQ(digests(world + "/presave"), digests(ANNALS_WORLD_FOLDER "/presave"));
    for (const auto& entry : fs::recursive_directory_iterator(world + "/resources")) {
        const fs::path name = fs::relative(entry, world + "/resources");
        if (entry.is_regular_file()) {
            // The shipped resource is looked up by the saved name without its last extension.
            // Comparing inside EXPECT_TRUE prints the name on a mismatch and not two whole files.
            EXPECT_TRUE(readFile(entry.path()) == resources::read(fs::path(name).replace_extension().string())) << name;
        }
    }
}

// Every name of the world stands whole in the roster, a typed one of the longest too, and no column's text runs into
// the next one's.
TEST_P(Editor, TheRosterShowsEveryNameWholeAndItsColumnsApart) {
    goTo(Cast::player);
    type("text1", "Montgomeryan");
    type("text2", "Alexandrinas");
    click("savebt");
    const int rows = static_cast<int>(rosterOrder().size());
    std::set<std::string> clipped, crowded;
    // Checks one line in two ways: addClipped finds texts cut off in their cell, and the loop
    // below finds texts that reach into the next column. Blank cells are left out, so each text is
    // measured against the next one that shows something.
    const auto look = [&](const Node& line) {
        addClipped(line, clipped);
        std::vector<Node> cells;
        for (const Node& cell : line.children().back().children()) {
            try {
                if (!cell.text().empty()) cells.push_back(cell);
            } catch (const Failure&) { // the repeater
            }
        }
        for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
            // Eight units must stay free between two texts. A cell at x 40 with a text 60 wide
            // needs the next one at 108 or beyond; at 107 the pair is reported.
            if (cells[i].number("x") + cells[i].number("contentWidth") + 8 > cells[i + 1].number("x"))
                crowded.insert(cells[i].text() + "|" + cells[i + 1].text());
        }
    };
    look(at("lrect/head"));
    for (int number = 0; number < rows; number += 16) {
        row("lrect/content", number);
        for (int near = number; near < std::min(rows, number + 16); ++near) {
            // A long list needn't hold items for rows out of view, so find is used, which gives an
            // empty Node for a missing row where a lookup by path would fail.
            if (const Node line = at("lrect/content").find(keyOf("row", near))) look(line);
        }
    }
    look(row("lrect/content", rosterOrder().indexOf(Cast::player)));
    shot("roster-long-name");
    EXPECT_THAT(clipped, IsEmpty());
    EXPECT_THAT(crowded, IsEmpty());
}

TEST_P(Editor, ANewCharacterIsFoundInANewLife) {
    click("addp0");
    const int id = infoid;
    // The roster puts a new character last: with 200 persons, row 199 is the picked one.
    EXPECT_EQ(at("lrect/content").number("picked"), dns::persons.size() - 1);
    type("text2", "Yunque");
    type("text24", ""); // the list's spelling of the name drawn follows the new one only when cleared
    type("text3", "20");
    type("text6", "-12.29");
    click("savebt");

    pickLink("bt14", Link::father, Cast::commander);
    // The mother is whoever the commander's partner is in the preset world, so the test names no
    // second id.
    pickLink("bt15", Link::mother, who(Cast::commander).par());
    press("bt13");
    shot("partners");
    click("list/backbt");
    pickOffice(Office::doctor);
    // The servants' button makes one at once, and says so: it is no picker to type an id into.
    EXPECT_EQ(sheet("bt19").text(), say("addNew"));
    press("bt19");
    press("bt00");
    press("bt01");
    // The eye is read before the click because the arrow's effect is relative to the value that
    // was drawn for this character.
    const int eye = shown().face[FaceCell::eye];
    click("creatface/content/bg3/face0/rbt");
    robot::drag(at("creatface/content/bg6/face01/Slider"), 400, 0);
    shot("face");
    click("creatface/content/enterbt");
    const Ints face = shown().face;
    // The arrow steps through 17 eyes and wraps round: 4 becomes 5, and 16 becomes 0.
    EXPECT_EQ(face[FaceCell::eye], (eye + 1) % 17);
    // The drag of 400 is meant to overshoot, so the slider has to stop at its end, 359.
    EXPECT_EQ(face[FaceCell::hairHue], 359);
    click("savebt");
    EXPECT_EQ(message(), "");

    installWorld();
    for (const int language : {0, 1}) {
        // Each round starts a new life from the installed resources, so what is checked below has
        // gone through the save and the load and isn't left over from the editor's memory. The
        // character must still have the same id.
        sim::startGame(/*seed=*/1, language);
        const person& found = who(id);
        EXPECT_THAT(dns::rename(id), testing::EndsWith("Yunque"));
        EXPECT_EQ(dns::rename(Cast::ruler).starts_with("Huangfu"), language == 1);
        EXPECT_EQ(found.age(), 20);
        // Compared as floats because -12.29 has no exact binary value.
        EXPECT_FLOAT_EQ(found.pre(), -12.29F);
        EXPECT_EQ(found.job(), Office::doctor);
        EXPECT_EQ(found.face, face);
        EXPECT_EQ(found.employee.size(), 1);
        // The links were set on the child's sheet only, yet both parents must list the child: the
        // editor keeps the two ends of a link in step.
        EXPECT_TRUE(who(Cast::commander).cds.contains(id));
        EXPECT_TRUE(who(found.mo).cds.contains(id));
    }
}

TEST_P(Editor, BadInputGetsAMessageAndChangesNothing) {
    goTo(Cast::commander);
    shot("sheet");
    const sp before = shown().save();
    // Each case is a field, the text typed into it and the button that submits it. "17" is a
    // well-formed number that is refused all the same, and 99999999999 is beyond the 2147483647
    // that a 32-bit int can hold.
    const std::array<const char*, 3> cases[] = {
        {"text3", "4o", "savebt"},           {"text3", "17", "savebt"},
        {"text6", "nan", "savebt"},          {"text8", "", "savebt"},
        {"text13", "99999999999", "savebt"}, {"bt18", "99999", "rrect/content/bt18"},
        {"bt18", "x", "rrect/content/bt18"}, {"text0", "99999", "rrect/content/text0/Button"},
    };
    for (const auto& [field, text, button] : cases) {
        SCOPED_TRACE(keyOf(field, " = ", text));
        // Refills the sheet from the stored character, which drops what the case before typed,
        // without a question.
        fillSheet(Cast::commander);
        // A good edit goes along with the bad one. It must not be stored either, which shows that
        // the form is checked as a whole before anything is applied.
        type("text1", "Another");
        type(field, text);
        click(button);
        EXPECT_NE(message(), "");
        EXPECT_EQ(infoid, Cast::commander);
        // save() gives the character's whole record, so this also catches a change in a field that
        // the case never touched.
        EXPECT_TRUE(shown().save() == before);
    }
    EXPECT_EQ(digests(world + "/presave"), digests(ANNALS_WORLD_FOLDER "/presave"));
}

TEST_P(Editor, TypedEditsAreDroppedOnlyWhenTheUserAgrees) {
    // Three ways to leave a character whose sheet has typed edits. Each is tried twice, first
    // refused and then agreed to.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"roster", [] { robot::click(row("lrect/content", rosterOrder().indexOf(Cast::tutor))); }},
        {"id field", [] { goTo(Cast::tutor); }},
        {"new character", [] { click("addp1"); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        fillSheet(Cast::commander);
        const int characters = dns::persons.size();
        type("text2", "Changed");
        leave();
        shot("question");
        // The button marked as the one to take keeps the work.
        EXPECT_TRUE(at("question/Image/nobt").flag("primary"));
        EXPECT_FALSE(at("question/Image/yesbt").flag("primary"));
        EXPECT_EQ(answer(/*yes=*/false), say("dropEdits", rename1(Cast::commander)));
        EXPECT_EQ(infoid, Cast::commander);
        // The click had moved towards another row, so after No the roster's mark has to be back on
        // the character whose sheet stays.
        EXPECT_EQ(at("lrect/content").number("picked"), rosterOrder().indexOf(Cast::commander));
        EXPECT_EQ(sheet("text2/InputField").text(), "Changed");
        EXPECT_EQ(dns::persons.size(), characters);
        // The typed text survived the refusal, so leaving again must ask again.
        leave();
        EXPECT_NE(answer(/*yes=*/true), "");
        EXPECT_NE(infoid, Cast::commander);
    }
    // Counterpart to the loop: a freshly filled sheet has no edits, so leaving asks nothing and
    // answer returns an empty text.
    fillSheet(Cast::commander);
    goTo(Cast::tutor);
    EXPECT_EQ(answer(/*yes=*/false), "");
    EXPECT_EQ(infoid, Cast::tutor);
}

TEST_P(Editor, AGeneratorSaysWhatItWillChangeAndRunsOnlyWhenAgreed) {
    click("generatorsbt");
    for (const char* generator : {"setpjob", "setpre", "setlo", "setjob", "setfriends", "sethis"}) {
        SCOPED_TRACE(generator);
        click(keyOf("generators/", generator));
        ASSERT_TRUE(at("question").shown());
        EXPECT_THAT(at("question/Image/Text").text(), HasSubstr(say(generator)));
        // The details list what would change, so an empty list would mean a question about
        // nothing.
        EXPECT_GT(at("question/Image/details").number("count"), 0);
        // The loop variable is a const char*, and == between two of those compares addresses. The
        // string_view makes it compare the letters.
        if (generator == std::string_view("setpre")) {
            shot("generator-question");
            // The message text is used as a pattern: "[0-9]+" takes the place of the numbers, so
            // the test doesn't depend on how many characters the generator touches.
            EXPECT_THAT(robot::texts(at("question")), testing::ContainsRegex(say("amongPlayerAndCast", "[0-9]+")));
        }
        answer(/*yes=*/false);
    }
    robot::back();
    // Saving after six refusals and comparing the files shows that merely preparing a generator's
    // question alters no character.
    click("savebt");
    EXPECT_EQ(message(), "");
    EXPECT_EQ(digests(world + "/presave"), digests(ANNALS_WORLD_FOLDER "/presave"));

    const float prestige = thePlayer().pre();
    click("generatorsbt");
    click("generators/setpre");
    answer(/*yes=*/true);
    EXPECT_NE(thePlayer().pre(), prestige);
}

TEST_P(Editor, EnterTakesTheMarkedAnswerWhichKeepsTheWork) {
    fillSheet(Cast::commander);
    type("text2", "Changed");
    goTo(Cast::tutor);
    ASSERT_TRUE(at("question").shown());
    robot::enter();
    EXPECT_FALSE(at("question").shown());
    EXPECT_EQ(infoid, Cast::commander);
    EXPECT_EQ(sheet("text2/InputField").text(), "Changed");

    const float prestige = thePlayer().pre();
    click("generatorsbt");
    click("generators/setpre");
    ASSERT_TRUE(at("question").shown());
    // The keypad's Enter is a key of its own, so it is tried apart from the main one.
    robot::enter(/*keypad=*/true);
    EXPECT_FALSE(at("question").shown());
    EXPECT_EQ(thePlayer().pre(), prestige);
    EXPECT_TRUE(at("generators").shown()) << "Enter answers the question, and closes nothing below it";

    robot::back();
    // Typing the stored given name again leaves no edit on the sheet, so the save below goes
    // straight to the validator without a question about names.
    type("text2", renamef1(Cast::commander));
    // Plants a link to a mentor that no character has, written straight into the world because the
    // sheet would refuse it.
    who(Cast::tutor).ma = 99999;
    click("savebt");
    ASSERT_TRUE(at("report").shown()) << "the validator's faults";
    robot::enter();
    EXPECT_FALSE(at("report").shown());
}

TEST_P(Editor, ClosingAsksWhileWorkIsUnsaved) {
    type("text2", "Changed");
    EXPECT_FALSE(robot::requestClose());
    EXPECT_EQ(answer(/*yes=*/false), say("closeUnsaved"));
    fillSheet(Cast::player);
    // The sheet was just refilled, so nothing typed is pending here. The world itself was changed,
    // and closing must notice that as well.
    who(Cast::tutor).setAge(50);
    EXPECT_FALSE(robot::requestClose());
    EXPECT_EQ(answer(/*yes=*/false), say("closeUnsaved"));
    click("savebt");
    // Dismisses a report if the save raised one; either way the work now counts as saved and the
    // window may close.
    message();
    EXPECT_TRUE(robot::requestClose());
}

// A spelling in the other language that was set stays when only the shown one is typed anew, and a long name shows
// from its first letter once its field is left.
TEST_P(Editor, ASetSpellingStaysAndALongNameShowsFromItsFirstLetter) {
    goTo(Cast::commander);
    const std::array<std::string, 2> families{"林", "Lin"}, givens{"美玉", "Meiyu"};
    // Both spellings are typed together, so this save asks nothing and gives the test a known name
    // to start from.
    typeName(families, givens);
    click("savebt");
    EXPECT_EQ(message(), "");
    type("text1", "Montgomery");
    type("text2", "Alexandrina");
    click("savebt");
    EXPECT_EQ(answer(/*yes=*/true), say("nameChanges")) << "a spelling left as it was is asked about";
    EXPECT_EQ(message(), "");
    // The second save typed only the shown language's fields. The other two must still hold what
    // the first save set, on the sheet and, as checked below, in the stored name.
    EXPECT_EQ(sheet("text23/InputField").text(), families[1 - GetParam()]);
    EXPECT_EQ(sheet("text24/InputField").text(), givens[1 - GetParam()]);
    EXPECT_EQ(addp::familyNameIn(shown(), 1 - GetParam()), families[1 - GetParam()]);
    // A cursor at position 0 is what makes a field show the start of a text that is wider than it.
    for (const char* row : {"text1", "text2"}) EXPECT_EQ(sheet(row)["InputField/input"].number("cursorPosition"), 0);
    shot("spellings");
}

// Retyped in the other script alone, a spelling that differed from the shown one is asked about as well: 守岳 stays
// while the English becomes "Shouyang". No keeps the name; both typed anew are one name again, and not asked about.
TEST_P(Editor, ASpellingRetypedOnlyInTheOtherScriptIsAskedAbout) {
    goTo(Cast::commander);
    const std::array<std::string, 2> families{"林", "Lin"}, givens{"守岳", "Shouyue"};
    typeName(families, givens);
    click("savebt");
    EXPECT_EQ(message(), "");
    // The text goes into the field of the language not shown, so an English run types the Chinese
    // spelling and a Chinese run the English one.
    const std::string retyped = GetParam() ? "守阳" : "Shouyang";
    type("text24", retyped);
    // nameChangeNotes works on the form as typed, before any save. ElementsAre demands exactly one
    // note: no family name changed, so nobody else is renamed.
    EXPECT_THAT(nameChangeNotes(shown(), typedForm()),
                testing::ElementsAre(say("otherGivenStays", retyped, givens[GetParam()])));
    click("savebt");
    EXPECT_THAT(robot::texts(at("question")), HasSubstr(say("otherGivenStays", retyped, givens[GetParam()])));
    shot("retyped-other-script");
    EXPECT_EQ(answer(/*yes=*/false), say("nameChanges"));
    EXPECT_EQ(addp::givenNameIn(shown(), 1 - GetParam()), givens[1 - GetParam()]) << "No keeps the name as it was";
    // Now text2 gets the matching spelling in the shown language. With both fields typed there is
    // no leftover spelling to report.
    type("text2", GetParam() ? "Shouyang" : "守阳");
    type("text24", retyped);
    EXPECT_THAT(nameChangeNotes(shown(), typedForm()), IsEmpty());
    click("savebt");
    EXPECT_EQ(message(), "");
    EXPECT_EQ(addp::givenNameIn(shown(), 1 - GetParam()), retyped);
}

// The player's family name is one entry that her house shares: the editor says whom a new one renames, and that the
// other spelling stays, before it saves; No leaves every name as it was.
TEST_P(Editor, ANewFamilyNameSaysWhomItRenamesAndWhichSpellingStays) {
    goTo(Cast::player);
    const int father = shown().fa;
    // The father's names are copied now, because the checks after No compare with the state before
    // anything was typed.
    const std::string fathersName = rename1(father), otherSpelling = familyNameIn(who(father), 1 - GetParam());
    const std::string typed = GetParam() ? "Lin" : "林";
    type("text1", typed);
    // Contains leaves room for further notes, since the house has more members than the two named
    // here.
    EXPECT_THAT(nameChangeNotes(shown(), typedForm()),
                AllOf(Contains(say("otherFamilyStays", typed, otherSpelling)), Contains(personLabelForTest(father)),
                      Contains(personLabelForTest(Cast::ruler))));
    click("savebt");
    EXPECT_THAT(robot::texts(at("question")), HasSubstr(say("otherFamilyStays", typed, otherSpelling)));
    shot("shared-family-name");
    EXPECT_EQ(answer(/*yes=*/false), say("nameChanges"));
    EXPECT_EQ(rename1(father), fathersName) << "No changes nobody's name";
    EXPECT_EQ(familyNameIn(who(father), 1 - GetParam()), otherSpelling);

    // With both spellings given, only whom it renames is asked about; yes renames the house in both.
    const std::string other = GetParam() ? "林" : "Lin";
    // The second spelling removes only the note about the spelling that stays. The father is still
    // renamed, so the save still has to ask.
    type("text23", other);
    EXPECT_THAT(nameChangeNotes(shown(), typedForm()),
                AllOf(testing::Not(Contains(say("otherFamilyStays", typed, otherSpelling))),
                      Contains(personLabelForTest(father))));
    click("savebt");
    EXPECT_EQ(answer(/*yes=*/true), say("nameChanges"));
    EXPECT_EQ(message(), "");
    EXPECT_EQ(std::pair(familyNameIn(who(father), GetParam()), familyNameIn(who(father), 1 - GetParam())),
              std::pair(typed, other));
    // The typed name now equals the stored one, so the same form saved again raises no question.
    click("savebt");
    EXPECT_EQ(answer(/*yes=*/true), "") << "a name that stands is not asked about again";
}

// A new character's family name typed in one script over the drawn one, the other left, is asked about; his son takes
// the name as it is saved, in both spellings.
TEST_P(Editor, ASonTakesHisFathersNameAsItStandsInBothSpellings) {
    click("addp1");
    const int father = shown().id;
    // The drawn name's other spelling is kept because the question has to quote it, and the later
    // typing replaces it.
    const std::string drawnOther = familyNameIn(shown(), 1 - GetParam());
    const std::array<std::string, 2> xiao{"萧", "Xiao"};
    type("text1", xiao[GetParam()]);
    type("text3", "40");
    click("savebt");
    EXPECT_THAT(robot::texts(at("question")), HasSubstr(say("otherFamilyStays", xiao[GetParam()], drawnOther)));
    // No leaves the typed text on the sheet, so only the missing spelling is typed before the next
    // save.
    answer(/*yes=*/false);
    type("text23", xiao[1 - GetParam()]);
    click("savebt");
    EXPECT_EQ(answer(/*yes=*/true), "") << "both spellings typed: nothing to ask";
    message();
    // A child needs a partner first, and any will do, so the first candidate is taken.
    pickLink("bt13", Link::partner, candidatesFor(shown(), Link::partner).front());
    press("bt3");
    // The father is new, so the child just made is his only one and begin() finds him. If bt3 made
    // no child the set would be empty, and reading begin() would be invalid.
    const int son = *who(father).cds.begin();
    for (const int language : {0, 1}) EXPECT_EQ(familyNameIn(who(son), language), xiao[language]);
}

// Saving a character under the player's full name, or a story character's, is warned of.
TEST_P(Editor, ANamesakeOfThePlayerIsWarnedOfOnSave) {
    const std::string family = renamel1(Cast::player), given = renamef1(Cast::player);
    click("addp0");
    type("text1", family);
    type("text2", given);
    click("savebt");
    answer(/*yes=*/true); // typed in one script: the drawn name's other spelling stays
    shot("namesake");
    EXPECT_THAT(robot::texts(at("report")), HasSubstr(personLabelForTest(Cast::player)));
    EXPECT_EQ(message(), say("savedNamesake"));
    // The warning doesn't stand in the way of saving and isn't remembered as given: each save with
    // the name still in place repeats it.
    click("savebt");
    EXPECT_EQ(message(), say("savedNamesake")) << "as long as the name stands";
}

TEST_P(Editor, ANameTypedInBothScriptsShowsInEach) {
    goTo(Cast::commander);
    const std::array<std::string, 2> spellings{"明远", "Mingyuan"};
    type("text2", spellings[GetParam()]);
    type("text24", spellings[1 - GetParam()]);
    click("savebt");
    EXPECT_EQ(message(), "");
    EXPECT_EQ(sheet("text24/InputField").text(), spellings[1 - GetParam()]);
    installWorld();
    for (const int language : {0, 1}) {
        sim::startGame(/*seed=*/1, language);
        EXPECT_THAT(dns::rename(Cast::commander), testing::EndsWith(spellings[language]));
    }
}

TEST_P(Editor, ThePlayersNameKeepsBothSpellingsInEveryNewLife) {
    goTo(Cast::player);
    // All three arrays are indexed by language. The full names show the two ways of joining:
    // Chinese puts the parts together without a space, English sets one between them.
    const std::array<std::string, 2> names{"欧阳明玥", "Ouyang Mingyue"}, families{"欧阳", "Ouyang"},
        givens{"明玥", "Mingyue"};
    typeName(families, givens);
    click("savebt");
    EXPECT_EQ(answer(/*yes=*/true), say("nameChanges")) << "her house bears the family name";
    EXPECT_EQ(message(), "");
    installWorld();
    // The life is started in one language and then read in the other, once in each direction.
    for (const int started : {0, 1}) {
        SCOPED_TRACE(started);
        sim::startGame(/*seed=*/1, started);
        // The player confirms the form as it stands, and later reads her name in the other language.
        ASSERT_EQ(root::confirmCharacter(root::currentNames()), "");
        // Follows a change of language within a life: the setting is stored, setlan takes it up,
        // and only then are the preset names translated. An empty return from confirmCharacter
        // above means that the form was accepted.
        dns::sf.set("lan", std::to_string(1 - started));
        dns::setlan();
        root::translatePresetNames();
        EXPECT_EQ(dns::rename(Cast::player), names[1 - started]);
        // A family name typed in the form is hers.
        sim::startGame(/*seed=*/1, started);
        ASSERT_EQ(root::confirmCharacter({"Lin", givens[started], "Sheng", "Yongan"}), "");
        // joinName builds the expected name because the English family name may meet a Chinese
        // given name here, and joining depends on the script.
        EXPECT_EQ(dns::rename(Cast::player), typography::joinName("Lin", givens[started]));
    }
}

TEST_P(Editor, TheRosterAndThePickersShowIdsAndFollowEdits) {
    // Splits the text of a line at its line breaks, one entry for each cell, in the order of the
    // columns.
    const auto cells = [](const Node& line) {
        std::vector<std::string> found;
        std::istringstream text(robot::texts(line));
        for (std::string cell; std::getline(text, cell);) found.push_back(cell);
        return found;
    };
    goTo(Cast::tutor);
    type("text2", "Wenyuan");
    type("text4", "0");
    click("savebt");
    answer(/*yes=*/true);
    message();
    const auto roster = cells(row("lrect/content", rosterOrder().indexOf(Cast::tutor)));
    // Id, name, a column that isn't checked, and the 0 typed into text4: the row has to follow the
    // edit without the world being opened again.
    EXPECT_THAT(roster, testing::ElementsAre(std::to_string(Cast::tutor), rename1(Cast::tutor), testing::_, "0"));
    EXPECT_THAT(rename1(Cast::tutor), testing::HasSubstr("Wenyuan"));

    press("bt16");
    const int first = candidatesFor(shown(), Link::mentor)[0];
    EXPECT_EQ(cells(row("list/rect/content", 0)).at(0), std::to_string(first));
}

TEST_P(Editor, AChildIsRefusedWhatIsForAdults) {
    // The whole record is kept, because the test ends by showing that none of the refusals below
    // left a trace on the player.
    const sp before = thePlayer().save();
    press("bt13");
    shot("refusal");
    EXPECT_THAT(message(), HasSubstr("18"));
    // Here the button itself is refused, so no picker opens. The offices are refused later, at the
    // row, which leaves their picker open and is why robot::back() follows each of them.
    EXPECT_FALSE(at("list").shown());
    pickOffice(Office::consort);
    EXPECT_THAT(message(), HasSubstr("18"));
    shot("offices");
    robot::back();
    // A ruler's mother, and a former ruler's consort abroad, are places of grown women too.
    pickOffice(Office::empressDowager);
    EXPECT_THAT(message(), HasSubstr("18"));
    robot::back();
    press("bt10");
    robot::click(row("list1/rect/content", officeChoices(OfficeSlot::pjob).indexOf(Office::firstRealmOldQueen)));
    shot("adults-office");
    EXPECT_THAT(message(), HasSubstr("18"));
    robot::back();
    press("bt5");
    shot("tags");
    pick(missingTags(shown()).indexOf(static_cast<int>(Tag::pregnant)));
    EXPECT_THAT(message(), HasSubstr("18"));
    EXPECT_TRUE(thePlayer().save() == before);
}

// Every office's title, level and seats fit their cells, in the rows as in the head of the list.
TEST_P(Editor, TheOfficePickersClipNoCell) {
    std::set<std::string> clipped;
    for (const auto& [button, slot] : {std::pair("bt17", OfficeSlot::job), std::pair("bt10", OfficeSlot::pjob),
                                       std::pair("bt12", OfficeSlot::hjob)}) {
        press(button);
        const int rows = std::ssize(officeChoices(slot));
        // Scrolls by eight rows at a time and then tries every row number, so whichever rows exist
        // at that moment are measured, however many fit the view.
        for (int shown = 0; shown < rows; shown += 8) {
            row("list1/rect/content", shown);
            for (int number = 0; number < rows; ++number) {
                if (const Node line = at("list1/rect/content").find(keyOf("row", number))) addClipped(line, clipped);
            }
        }
        addClipped(at("list1/head"), clipped);
        if (slot == OfficeSlot::job) {
            row("list1/rect/content", officeChoices(slot).indexOf(Office::justiceMinister) + 12);
            shot("office-picker");
        }
        robot::back();
    }
    EXPECT_THAT(clipped, IsEmpty());
}

TEST_P(Editor, PickersChangeTheCharacterAndTheSheet) {
    const int id = Cast::tutor;
    robot::click(row("lrect/content", rosterOrder().indexOf(id)));
    ASSERT_EQ(infoid, id);
    person& p = shown();

    press("bt8");
    shot("places");
    pick(10);
    EXPECT_EQ(p.pos, Place::firstRealm);

    p.setPre(50);
    press("bt5");
    pick(missingTags(p).indexOf(static_cast<int>(Tag::scarred)));
    // The tag costs 20 of the 50, and the sheet shows it at once. Taking the tag off must give the
    // same 20 back.
    EXPECT_EQ(sheet("text6/InputField").text(), "30");
    press("text15/content/bt13");
    EXPECT_FALSE(p.has(Tag::scarred));
    EXPECT_EQ(sheet("text6/InputField").text(), "50");

    press("bt9");
    click("editskill/bg/bt4/Button");
    pick(10);
    // A level is stored 1024 times as large as it is shown: the 10 picked is kept as 10240, and
    // the button still reads 10.
    EXPECT_EQ(p.e(4), 10240);
    EXPECT_EQ(at("editskill/bg/bt4/Button").text(), "10");
    click("editskill/bg/bt6");
    click("editskill/bg/hbt/Button");
    pick(7);
    EXPECT_EQ(p.hobby1, 6);
    EXPECT_EQ(p.hobby1l(), 7);
    shot("skills");
    click("editskill/bg/backbt");

    // The order matters: the first round makes the commander the master, and the second, with -1
    // for no master, has to take the character out of the commander's employees again.
    for (const int master : {Cast::commander, -1}) {
        type("bt18", std::to_string(master));
        press("bt18");
        EXPECT_EQ(p.master, master);
        EXPECT_EQ(who(Cast::commander).employee.contains(id), master != -1);
    }
    press("bt13/Button");
    // p still refers to the tutor here, while shown() would already give the partner whose sheet
    // the button opened.
    EXPECT_EQ(infoid, p.par());
}

// An office whose seats are all taken by the living is refused when it is picked, not at the next save.
TEST_P(Editor, AFullOfficeIsRefusedWhenPicked) {
    goTo(Cast::commander);
    const int held = who(Cast::tutor).job();
    // The message expected below counts one seat taken of one, so the test can go on only if the
    // office has a single seat.
    ASSERT_EQ(dns::officeRow(held).capacity, 1);
    const int former = shown().job();
    pickOffice(held);
    EXPECT_EQ(message(), say("officeTaken", dns::rejobs(held), 1, 1));
    EXPECT_EQ(shown().job(), former);
    EXPECT_TRUE(at("list1").shown()) << "another office may be picked";
    // Closes the picker that the refusal left open, so that pickOffice can open it afresh.
    click("list1/savebt");
    who(Cast::tutor).live = false;
    pickOffice(held);
    EXPECT_EQ(message(), "") << "a dead holder leaves the seat free";
    EXPECT_EQ(shown().job(), held);
}

// A picker of hundreds of rows keeps those with what is typed above it, so that a new character, listed last, is
// found by name or id; the row picked is the one shown.
TEST_P(Editor, ALongPickerFindsARowByNameOrId) {
    click("addp0");
    const int newcomer = shown().id;
    type("text3", "30");
    click("savebt");
    answer(/*yes=*/true);
    message();
    goTo(Cast::player);
    press("bt16");
    // The search field belongs to long lists, so the test first makes sure that this one is long.
    ASSERT_GT(candidatesFor(shown(), Link::mentor).size(), 100U);
    ASSERT_TRUE(at("list/find").onScreen());
    for (const std::string& sought : {rename1(newcomer), std::to_string(newcomer)}) {
        robot::type(at("list/find"), sought);
        EXPECT_EQ(at("list/rect/content").number("count"), 1) << sought;
    }
    shot("picker-found");
    // Row 0 of the list as filtered. If the click were matched against the unfiltered list, the
    // first candidate would be linked in place of the newcomer.
    pick(0);
    EXPECT_EQ(shown().ma, newcomer);
    press("bt8");
    EXPECT_FALSE(at("list/find").onScreen()) << "a short list needs no search";
}

TEST_P(Editor, FeelingsAreAppliedAllOrNone) {
    goTo(Cast::tutor);
    const std::vector<TypedLoyalty> lines = loyaltiesOf(shown());
    // Row 1500 lies far below the first one, so the list has to scroll away from row 0 and back.
    // What was typed there must outlive its row's leaving the view.
    const int first = lines[0].id, farDown = 1500;
    const auto typeInto = [](int number, std::string_view text) {
        robot::type(row("list/rect/feelings", number)["InputField"], text);
    };
    press("bt1");
    typeInto(0, "-150");
    shot("feelings");
    typeInto(farDown, "much");
    click("list/savebt");
    EXPECT_THAT(message(), HasSubstr("much"));
    // The first line was a good number, but the bad one further down holds back the whole list, so
    // the old value stands.
    EXPECT_EQ(std::to_string(shown().getloyalty(first)), lines[0].value);
    EXPECT_EQ(row("list/rect/feelings", 0)["InputField"].text(), "-150");

    typeInto(farDown, "-40");
    click("list/savebt");
    // Feelings stop at -100, so the -150 typed is stored as -100.
    EXPECT_EQ(shown().getloyalty(first), -100);
    // A line this far down is about someone else's feeling for the tutor. It is stored with that
    // other person, under the tutor's id, and not on the tutor.
    EXPECT_EQ(who(lines[farDown].id).reloyalty.get(Cast::tutor), -40);
    // Opening the list again shows the stored value, where the typed -150 stood before.
    press("bt1");
    robot::frames();
    EXPECT_EQ(at("list/rect/feelings/row0/InputField").text(), "-100");
}

TEST_P(Editor, AnUnsoundWorldKeepsItsResources) {
    goTo(Cast::ruler);
    pickOffice(Office::none);
    goTo(Cast::dowager);
    type("text3", "25");
    click("savebt");
    shot("faults");
    EXPECT_THAT(robot::texts(at("report")), HasSubstr(say("faultNoRuler"))) << "a life without a ruler";
    std::set<std::string> clipped;
    // The report's rows are numbered from 0 without a gap, so the loop ends at the first number
    // that has no row.
    for (int number = 0; const Node line = at("report/Image/details").find(keyOf("row", number)); ++number)
        addClipped(line, clipped);
    EXPECT_THAT(clipped, IsEmpty());
    // The working files hold the world as it stands, and the build, which checks them as the editor does, stops:
    // the message says so.
    EXPECT_EQ(message(), say("savedWithFaults"));
    EXPECT_EQ(at("status").text(), say("savedUnsound", world));
    EXPECT_FALSE(fs::exists(world + "/resources"));
    // Reading the world back from its files and finding the same fault shows that the working
    // files were written although the resources were held back.
    openWorld(world, GetParam());
    EXPECT_THAT(validateWorld(), Contains(HasSubstr(say("faultNoRuler"))));
    click("lovebt");
    EXPECT_THAT(robot::texts(at("report")), HasSubstr("126_1"));
}

TEST_P(Editor, AChronicleCountsItsYearsAndChangesNothing) {
    goTo(Cast::commander);
    // The last page follows from the year of the latest record, so the chronicle opens at the end.
    // The commander needs at least one record for back() to be valid.
    const int pages = dns::getyearnum(dns::allhistory.gettime(shown().history.back()));
    const Ints records = shown().history;
    const int count = dns::allhistory.Count();
    press("bt02");
    shot("chronicle");
    EXPECT_FALSE(ui::scene().find("edithistory/rect")) << "the records are read in the game, not listed here";
    EXPECT_EQ(at("edithistory/text0").text(), dns::rename(Cast::commander));
    EXPECT_EQ(pagenum, pages);
    click("edithistory/btr");
    // The pages form a ring: one step right from the last leads to the first, and one step left
    // from there back to the last.
    EXPECT_EQ(pagenum, 1);
    click("edithistory/btl");
    EXPECT_EQ(pagenum, pages);
    robot::type(at("edithistory/addhistory"), "A line");
    click("edithistory/addhistory/Button");
    // The button empties the field, yet the character's records and the common list stay as they
    // were.
    EXPECT_EQ(at("edithistory/addhistory").text(), "");
    EXPECT_EQ(shown().history, records);
    EXPECT_EQ(dns::allhistory.Count(), count);
}

TEST_P(Editor, AChronicleLineLeadsToItsCharacters) {
    goTo(Cast::commander);
    click("runbt");
    const Node list = at("runhistory/rect/content");
    // The line is built by hand to mix plain text, an id that no character has and a real one. The
    // unknown id must not break the line or keep the last segment from being clicked.
    const Node line = gethistoty1({"a", Segment::name(99999), Segment::name(Cast::tutor)}).moveTo(list);
    EXPECT_EQ(line.height(), 36 + 60);
    robot::frames();
    robot::click(line["content"].children().back());
    EXPECT_EQ(infoid, Cast::tutor);
}

TEST_P(Editor, TheClockSavesFirstAndThenRunsOneSlot) {
    click("generatorsbt");
    click("generators/setpre");
    shot("generators");
    robot::back();
    // A change made straight in the world and not yet saved. The end of the test looks for it in
    // the files.
    who(Cast::oldChancellor).setJob(Office::none);
    // The panel is opened, closed and opened again, so what follows also holds for a second
    // opening.
    for (int opening = 0; opening < 2; ++opening) {
        robot::back();
        click("runbt");
    }
    EXPECT_FALSE(at("runhistory/runbt").flag("red") || at("runhistory/savebt").flag("red"))
        << "a run empties the chronicle: it is not urged";
    click("runhistory/runbt");
    shot("clock");
    EXPECT_EQ(dns::time(), 1);
    EXPECT_GT(at("runhistory/rect/content").children().size(), 1U);

    openWorld(world, GetParam());
    // The clock stood at 1 after the run, but the files say 0 and hold the vacated office: the
    // world was saved before the slot was run, and the run itself wasn't written.
    EXPECT_EQ(dns::time(), 0);
    EXPECT_EQ(who(Cast::oldChancellor).job(), Office::none);
}

TEST_P(Editor, AFolderWithoutAWorldIsRefusedAndAnEmptyWorldCanBeFilled) {
    // Told in the editor's window, in its language alone, with a button.
    robot::reopen(editorWindow());
    // The scratch folder holds the world one level down and has no presave of its own, so it isn't
    // a world.
    start(scratch, GetParam());
    EXPECT_EQ(at("report/Image/Text").text(), say("noWorld", scratch));
    EXPECT_EQ(at("report/Image/backbt/Text").text(), say("ok"));
    shot("no-world");

    fs::create_directory(scratch + "/presave");
    // A world with a single family name to draw from and no characters at all, so the name drawn
    // below is certain.
    writeFile(scratch + "/presave/afs.txt", R"({"allnamel": "Only"})");
    robot::reopen(editorWindow());
    start(scratch, GetParam());
    // With no characters there is no one on the sheet, and a button that works on a character has
    // to say so.
    press("bt9");
    EXPECT_EQ(message(), say("noneShown"));
    click("addp1");
    EXPECT_EQ(dns::persons.size(), 1);
    EXPECT_EQ(sheet("text1/InputField").text(), "Only");
}

TEST_P(Editor, APlantedWorldIsToldWhichFileItRefusesAndWhy) {
    // A file of characters far larger than any world's, sparse: refused before a byte of it is read.
    const std::string records = world + "/presave/fperson.txt";
    // Shifting a uintmax_t matters, as 3 << 30 overflows a 32-bit int. The size is 3221225472
    // bytes, which the message gives in millions, rounded up to 3,222.
    fs::resize_file(records, std::uintmax_t{3} << 30);
    robot::reopen(editorWindow());
    start(world, GetParam());
    EXPECT_EQ(at("report/Image/Text").text(), say("tooLarge", records, typography::grouped(3'222), 200));
    shot("file-too-large");

    // The resources a link to a folder elsewhere: the save writes nothing there, nor in the world.
    fs::copy_file(ANNALS_WORLD_FOLDER "/presave/fperson.txt", records, fs::copy_options::overwrite_existing);
    const fs::path elsewhere = fs::absolute(scratch + "/elsewhere");
    fs::create_directory(elsewhere);
    fs::create_directory_symlink(elsewhere, world + "/resources");
    robot::reopen(editorWindow());
    start(world, GetParam());
    // Taken after the start and before the save, so a difference can come from the save alone. The
    // refusal has to come before the working files are written, not just before the resources.
    const auto before = digests(world + "/presave");
    click("savebt");
    shot("linked-resources");
    EXPECT_EQ(message(), say("notOwnFile", world + "/resources"));
    EXPECT_TRUE(fs::is_empty(elsewhere));
    EXPECT_TRUE(digests(world + "/presave") == before);
}

} // namespace
