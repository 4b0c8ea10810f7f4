/*
 * Checks the preset world and the tools that validate, build, load and save it. The fixture loads
 * the world before each test; a test then changes a few records by id and asks validateWorld() for
 * the messages, or saves into a scratch folder and compares the files byte by byte. savef()
 * returns the validator's messages, so an empty result means a sound world, and it throws when it
 * cannot or must not write. Tests that go through several broken worlds load afresh for each,
 * since one breach would otherwise show up in the next.
 */
#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include "base/compression.h"
#include "base/json.h"
#include "base/log.h"
#include "base/resources.h"
#include "characters/love.h"
#include "characters/names.h"
#include "characters/status.h"
#include "editor/model/adders.h"
#include "editor/model/choices.h"
#include "editor/model/names.h"
#include "editor/model/person_form.h"
#include "editor/model/validator.h"
#include "editor/model/wording.h"
#include "editor/model/working_files.h"
#include "families/barred_kin.h"
#include "families/heads.h"
#include "families/wealth.h"
#include "offices/holders.h"
#include "offices/office_table.h"
#include "offices/throne.h"
#include "offices/titles.h"
#include "state/preset_world.h"
#include "state/reset.h"
#include "support/world_fixture.h"
#include "world_builder/world_builder.h"

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// How the validator speaks of someone: the name, and the id beside it.
std::string named(int id) { return keyOf(dns::rename(id), " (", id, ")"); }

class PresetWorld : public WorldFixture {
protected:
    // The log sink is set by a member initializer and is therefore in place before this loads the
    // world, which keeps the loader's lines out of the test output.
    PresetWorld() { load(); }
    ~PresetWorld() override {
        fs::remove_all(scratch);
        setLogSink(formerSink);
    }

    // Can be called again in the middle of a test to undo its changes. Clearing comes first, and
    // the list of the living is made last, from the persons just loaded. Tests hold on to ids
    // across a call and fetch the person anew with who().
    static void load() {
        dns::varinit();
        dns::loadPresetWorld();
        dns::cliveperson();
    }

    /// Gives `bearer` the full name of `model`, by the same entries or custom texts.
    static void nameAfter(int bearer, int model) {
        // The index and its flag belong together: the same number means a list entry or a custom
        // text depending on namels or namefs, so copying only one of them could give another name.
        who(bearer).namel = who(model).namel;
        who(bearer).namels = who(model).namels;
        who(bearer).namef = who(model).namef;
        who(bearer).namefs = who(model).namefs;
    }

    // Maps each file's path, relative to the folder, to its content, so that two folders can be
    // compared with ==. Directories are not listed, so an empty one makes no difference.
    static std::map<std::string, std::string> filesBelow(const std::string& folder) {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) files[fs::relative(entry, folder)] = readFile(entry.path());
        }
        return files;
    }

    LogSink formerSink = setLogSink([](std::string_view) {});
    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::string scratch = testing::TempDir() + "annals-world-" + std::to_string(getpid());
};

TEST_F(PresetWorld, IsSoundAndDense) {
    EXPECT_THAT(addp::validateWorld(), IsEmpty());
    EXPECT_TRUE(std::ranges::is_sorted(dns::persons.ids()));
    // With sorted ids, a last id equal to the number of persons means that they run from 1 upwards
    // without a gap.
    EXPECT_EQ(dns::persons.ids().back(), dns::persons.size());
    EXPECT_EQ(std::ssize(dns::presetFaces()), dns::persons.size());
    // Each office in this range has exactly as many holders as seats, neither vacant nor
    // overfilled.
    for (int job = Office::premier; job <= Office::lastDepartmentOffice; ++job)
        EXPECT_EQ(dns::jobpcount(job), dns::jobstate(job).capacity) << job;
    for (int record = 0; record < dns::allhistory.Count(); ++record) EXPECT_EQ(dns::allhistory.gettime(record), 0);
}

TEST_F(PresetWorld, SpeaksBothLanguages) {
    EXPECT_EQ(dns::rename(Cast::player), "Huangfu Mingzhao");
    EXPECT_GT(thePlayer().e(Skill::literature), 0);
    useLanguage(0);
    // The world is loaded again after the switch, so that its texts come in the new language.
    load();
    EXPECT_EQ(dns::rename(Cast::player), "皇甫明昭");
}

// Asks the game's own rule functions, such as checkcanlove and checkrich, whether the preset
// people meet the conditions for their storylines, so a change to the world's data that breaks one
// shows up here.
TEST_F(PresetWorld, SetsTheStorylinesUp) {
    EXPECT_EQ(dns::kingid(), Cast::ruler);
    EXPECT_EQ(dns::getkingdomboss(), Cast::dowager);
    EXPECT_GT(who(Cast::dowager).getloyalty(Cast::player), 69);
    EXPECT_EQ(dns::wangboss(), Cast::oldChancellor);
    EXPECT_EQ(who(dns::xiaoboss()).pjob, Office::marquis);
    EXPECT_THAT(dns::powerp, Contains(dns::xiaoboss()));
    EXPECT_TRUE(dns::checklive(dns::xieboss()) && dns::checklive(dns::yuanboss()));
    EXPECT_GE(who(Cast::commander).e(Skill::strategy), who(dns::rejobp(Office::secondRealmGeneral)).e(Skill::strategy));
    EXPECT_EQ(dns::rejobp(Office::grandTutor), Cast::tutor);
    EXPECT_GE(who(Cast::bestFriend).eff, 500);
    EXPECT_TRUE(dns::checkcanlovefami(Cast::player, Cast::ruler));
    EXPECT_TRUE(checkcanlove(who(Cast::elderSon), Cast::chancellorDaughter));
    EXPECT_TRUE(checkfallin0(who(Cast::firstMaid), Cast::firstMaidLover) &&
                checkfallin0(who(Cast::secondMaid), Cast::secondMaidLover));
    EXPECT_TRUE(dns::checkrich(Cast::firstPlaymate, 0) && dns::checkrich(Cast::secondPlaymate, 0));
    EXPECT_TRUE(isjian(who(Cast::informant)) && isqingyinfang(who(Cast::songstress)));
    for (const int id :
         {Cast::hostagePrince, Cast::spymaster, Cast::futureGeneral, Cast::trueRescuer, Cast::commander}) {
        EXPECT_EQ(who(id).pos, Place::capital) << id;
        EXPECT_NE(who(id).time0(0), 0) << id;
    }
}

TEST_F(PresetWorld, TheValidatorNamesPersonAndFault) {
    // The expected texts are put together while the world is still whole, because a breach may
    // change what they are made from.
    const std::string father = named(91), son = named(408);
    // Most links are kept on two people, and the entries break one side at a time. Taking 408 off
    // the father's list is reported under the son, who still points at him; adding 408 to the
    // apprentices is reported under 91, whose list is wrong. A removed person can only be called
    // by number, as there is no name left to look up.
    const std::pair<void (*)(), std::string> breaches[] = {
        {[] { who(91).ma = 99999; }, father + ": mentor 99999 has no record"},
        {[] { who(91).cds.remove(408); }, son + ": father " + father + " does not list them"},
        {[] { who(91).apps.add(408); }, father + ": lists " + son + ", who has no link back"},
        {[] { who(91).ma = 408; }, father + ": has no generation: a loop"},
        {[] { who(91).loyalty.set(92, 1); }, father + ": loyalty with " + named(92) + " is not mirrored"},
        {[] { who(91).face[4] = 24; }, father + ": face cell 4"},
        {[] { who(91).schedule->days[9].second = who(91).schedule->days[9].first; }, father + ": bad schedule"},
        {[] { who(91).pjob = 5018; }, father + ": office 5018 has no row"},
        {[] { who(408).setAge(28); }, son + ": father " + father + " is too young"},
        {[] { who(409).setJob(Office::singer); }, named(409) + ": is under 18"},
        {[] { who(409).pjob = Office::marquisHeirSpouse; }, named(409) + ": is under 18"},
        {[] { who(93).setAge(17); }, father + ": the partner is under 18"},
        {[] { dns::persons.remove(1018); }, "Person 1018: is missing"},
    };
    for (const auto& [breach, fault] : breaches) {
        // Reloading gives each breach a sound world. The matcher asks only that the expected
        // message is among the results, because one breach may cause several.
        load();
        breach();
        EXPECT_THAT(addp::validateWorld(), Contains(HasSubstr(fault)));
    }
}

TEST_F(PresetWorld, TheValidatorRefusesWhatTheRulesCannotHold) {
    const int man = 91, woman = 93, justice = dns::rejobp(Office::justiceMinister);
    const std::string him = named(man) + ": ";
    // These lambdas capture the ids above, which a plain function pointer cannot hold, hence
    // std::function.
    const std::pair<std::function<void()>, std::string> breaches[] = {
        {[&] { who(man).setAge(-5); }, him + "Age is -5, outside 0 to 120"},
        {[&] { who(man).setAge(200); }, him + "Age is 200, outside 0 to 120"},
        {[&] { who(man).setCha(1000); }, him + "Charm is 1000, outside 0 to 3"},
        {[&] { who(man).blacknum = -50; }, him + "Infamy is -50, outside 0 to 100"},
        {[&] { who(man).desire = 11; }, him + "Ambition is 11, outside 0 to 10"},
        {[&] { who(man).waitm = -3; }, him + "Wedding is -3, below 0"},
        {[] {
             for (person& p : dns::persons) p.waitm = p.par() == -1 ? 400 : p.waitm;
         },
         "has a wedding but no partner"},
        {[&] { who(man).setJob(Office::ruler); },
         him + dns::rejobs(Office::ruler) + " has 2 living holders for 1 seat"},
        {[&] { who(man).setJob(Office::justiceMinister); },
         named(justice) + ": " + dns::rejobs(Office::justiceMinister) + " has 2 living holders for 1 seat"},
        {[&] { who(man).setJob(Office::nobleConsort); },
         him + dns::rejobs(Office::nobleConsort) + " is for women only"},
        {[&] { who(woman).setJob(Office::warMinister); },
         named(woman) + ": " + dns::rejobs(Office::warMinister) + " is for men only"},
        {[&] {
             // The smallest loop of masters: each of the two serves the other.
             who(man).master = 92;
             who(92).master = man;
         },
         him + "is their own master, through a loop of masters"},
        {[] { thePlayer().live = false; }, named(Cast::player) + ": the player is dead or gone"},
        {[] { who(Cast::ruler).setJob(Office::none); }, named(Cast::ruler) + ": must reign"},
        {[] { who(Cast::ruler).live = false; }, named(Cast::ruler) + ": must reign"},
        {[] {
             dns::helps.set("hnamef77", "");
             thePlayer().namefs = true;
             thePlayer().namef = 77;
         },
         "(1): has an empty English surname or name"},
    };
    // The case of two holders for one seat needs someone in that office already.
    ASSERT_NE(justice, -1);
    for (const auto& [breach, fault] : breaches) {
        load();
        breach();
        EXPECT_THAT(addp::validateWorld(), Contains(HasSubstr(fault)));
    }
    // The same breach is reported in the other language, with its own punctuation, so the text
    // comes from the vocabulary and is not fixed in the validator.
    useLanguage(0);
    load();
    who(man).setAge(200);
    EXPECT_THAT(addp::validateWorld(), Contains(dns::rename(man) + "（91号）：年龄为200，须在0至120之间"));
}

TEST_F(PresetWorld, TheValidatorRefusesOneFullNameInOneFamily) {
    // 408 and 409 are brothers, sons of 91; 92 is their mother's brother; 427 is no kin of theirs.
    const struct { int bearer, model; } cases[] = {{409, 408}, {408, 91}, {408, 92}};
    for (const auto& each : cases) {
        load();
        nameAfter(each.bearer, each.model);
        const std::string name = dns::rename(each.bearer);
        // In each of the three cases the bearer has the higher id, and the message puts that one
        // first and the model second as the living relative.
        EXPECT_THAT(addp::validateWorld(), Contains(keyOf(name, " (", each.bearer, "): has the same full name as ",
                                                          name, " (", each.model, "), a living relative")));
    }
    load();
    nameAfter(427, 408);
    EXPECT_THAT(addp::validateWorld(), IsEmpty()) << "a namesake who is a stranger is no fault";
    load();
    nameAfter(409, 408);
    who(409).live = false;
    EXPECT_THAT(addp::validateWorld(), IsEmpty()) << "a son may be named after a dead brother";
}

// The rules know the Emperor by the story's ruler, so the throne is refused to anyone else, with the reason; he may
// leave it and take it again, and while he is off it the fault says who must reign and why.
TEST_F(PresetWorld, OnlyTheStorysRulerTakesTheThrone) {
    const int man = 91;
    // Kept to show that the refused appointment left the whole record as it was.
    const sp before = who(man).save();
    EXPECT_THAT([&] { addp::giveOffice(who(man), addp::OfficeSlot::job, Office::ruler); },
                testing::ThrowsMessage<addp::Refusal>(HasSubstr(named(Cast::ruler))));
    EXPECT_TRUE(who(man).save() == before);
    // Leaving the throne is accepted, and the validator reports the vacancy afterwards. Giving it
    // back must bring the world to no messages at all.
    addp::giveOffice(who(Cast::ruler), addp::OfficeSlot::job, Office::none);
    EXPECT_THAT(addp::validateWorld(), Contains(named(Cast::ruler) + ": " + addp::say("faultNoRuler")));
    addp::giveOffice(who(Cast::ruler), addp::OfficeSlot::job, Office::ruler);
    EXPECT_THAT(addp::validateWorld(), IsEmpty());
}

// A whole number too large for the record is out of range like any other, and said to be, not "not a whole number".
TEST_F(PresetWorld, ANumberTooLargeForTheRecordIsRefusedWithItsRange) {
    // The values overflow in both directions. The last one is 2 to the power of 64, which would
    // wrap to 0 in a 64-bit unsigned number and so slip into the range of 0 to 100.
    const struct {
        std::string addp::PersonForm::*field;
        const char* name;
        const char* typed;
        int lowest, highest;
    } cases[] = {
        {&addp::PersonForm::age, "age", "99999999999", 0, 120},
        {&addp::PersonForm::charm, "charm", "-99999999999", 0, 3},
        {&addp::PersonForm::infamy, "infamy", "18446744073709551616", 0, 100},
    };
    for (const auto& each : cases) {
        addp::PersonForm form = addp::formOf(who(91));
        form.*each.field = each.typed;
        // The message must repeat the text as it was typed, not a number it was cut down to.
        EXPECT_THAT([&] { addp::applyForm(who(91), form); },
                    testing::ThrowsMessage<addp::Refusal>(testing::Eq(
                        addp::say("outsideRange", addp::say(each.name), each.typed, each.lowest, each.highest))));
    }
}

// The editor's own "+ Son" makes a child that its validator takes: both parents were adults when it was born, also
// when the younger is just 18 and when it follows a brother. With a parent under 18 it says why it makes none.
TEST_F(PresetWorld, TheEditorsOwnChildHasTwoAdultParents) {
    // The child's age is drawn, so several seeds are tried. A mother of 18 is the tightest case:
    // each of the three children can only be 0 years old, since 18 - 1 would already make her too
    // young.
    for (int seed = 1; seed <= 12; ++seed) {
        load();
        seedRandom(seed);
        person &father = add({.age = 40}), &mother = add({.age = 18, .sex = Sex::female});
        wed(father, mother);
        for (int child = 0; child < 3; ++child) {
            // Asks through the father, the mother and the father again, as either parent may be
            // the one selected in the editor.
            const int id = addp::creatson(child % 2 ? mother.id : father.id, Sex::male);
            EXPECT_FALSE(addp::isTooYoungAParent(mother, who(id))) << seed << " aged " << who(id).age();
            // Following an elder brother of age 0 must not push the next child below 0.
            EXPECT_GE(who(id).age(), 0);
        }
    }
    // As in a world whose files give a partner under 18, which the validator names.
    person &father = add({.age = 40}), &girl = add({.age = 18, .sex = Sex::female});
    wed(father, girl);
    // Set directly and only after the wedding, so the world holds a couple that the editor would
    // not have made.
    girl.setAge(17);
    // The count shows that the refusal comes before a child is added to the world.
    const int persons = dns::persons.size();
    EXPECT_THROW(addp::creatson(father.id, Sex::female), addp::Refusal);
    EXPECT_EQ(dns::persons.size(), persons);
}

// The player's family name is the imperial house's, as the creation form makes it: set in the editor, her father
// and the Emperor bear it too, in both languages, rather than the princess standing outside her own house.
TEST_F(PresetWorld, ThePlayersFamilyNameIsTheImperialHouses) {
    const int father = thePlayer().fa;
    // If the two names differed from the start, the later checks would say nothing about the edit
    // carrying over.
    ASSERT_EQ(dns::renamel(father), dns::renamel(Cast::player));
    addp::PersonForm form = addp::formOf(thePlayer());
    form.familyName = "Ouyang";
    form.otherFamilyName = "欧阳";
    addp::applyForm(thePlayer(), form);
    for (const int id : {Cast::player, father, Cast::ruler}) {
        EXPECT_EQ(addp::familyNameIn(who(id), 1), "Ouyang") << id;
        EXPECT_EQ(addp::familyNameIn(who(id), 0), "欧阳") << id;
    }
    EXPECT_THAT(addp::validateWorld(), IsEmpty());
}

// A stranger may share a courtier's name, but one who bears the player's or a story character's full name would
// make the chronicle's lines about either unreadable: the editor warns of it, whichever of the two is renamed.
TEST_F(PresetWorld, ANamesakeOfThePlayerOrTheCastIsWarnedOf) {
    const int stranger = 427;
    EXPECT_THAT(addp::castNamesakes(who(stranger)), IsEmpty());
    nameAfter(stranger, Cast::player);
    EXPECT_THAT(addp::castNamesakes(who(stranger)), Contains(HasSubstr(named(Cast::player))));
    // The warning works from both ends: asked about the player, it names the stranger.
    EXPECT_THAT(addp::castNamesakes(thePlayer()), Contains(HasSubstr(named(stranger))));
    load();
    // Now the member of the cast takes the stranger's name, the reverse of the case above.
    nameAfter(Cast::tutor, stranger);
    EXPECT_THAT(addp::castNamesakes(who(Cast::tutor)), Contains(HasSubstr(named(stranger))));
    load();
    // Picks a living person outside the cast from the world itself, so no further id has to be
    // fixed here.
    const int other = *std::ranges::find_if(dns::persons.ids(), [](int id) {
        return id > 100 && id != stranger && !addp::isStoryCast(id) && who(id).live;
    });
    nameAfter(stranger, other);
    EXPECT_THAT(addp::castNamesakes(who(stranger)), IsEmpty()) << "neither is of the cast";
}

// The office picker's last column counts holders against seats; an office without a fixed number says so.
TEST_F(PresetWorld, AnOfficeWithoutASeatLimitSaysSoInThePicker) {
    // Both counters must end above 0; otherwise a change in the office table could leave one of
    // the two wordings untested.
    int unlimited = 0, limited = 0;
    for (const int code : {Office::servant, Office::doctor, Office::justiceMinister, Office::ruler, Office::singer}) {
        // A capacity of 0 stands for no limit and not for an office without seats. The ruler's
        // row, with one holder for one seat, ends in "1/1".
        const int seats = dns::officeRow(code).capacity;
        const std::string cells = addp::officeRowText(code);
        const std::string held = keyOf(dns::jobpcount(code), "/");
        EXPECT_TRUE(cells.ends_with(held + (seats == 0 ? addp::say("noSeatLimit") : std::to_string(seats)))) << cells;
        ++(seats == 0 ? unlimited : limited);
    }
    EXPECT_GT(unlimited, 0);
    EXPECT_GT(limited, 0);
}

TEST_F(PresetWorld, ThePrologueNamesTheOfficeHeldNow) {
    // Finds the record in which the ruler raises this person, who stands in cell 6, and returns
    // its index or -1. Cell 7 of the same record holds the office.
    const auto raise = [](int id) {
        for (int record = 0; record < dns::allhistory.Count(); ++record) {
            const Ints cells = dns::allhistory[record];
            if (cells[RecordCell::type] == Event::rulerRaisesAlly && cells[6] == id) return record;
        }
        return -1;
    };
    const int id = Cast::oldChancellor, record = raise(id);
    ASSERT_NE(record, -1);
    for (person& holder : dns::persons)
        if (holder.job() == Office::warMinister) holder.setJob(Office::none); // its one seat is freed first
    addp::giveOffice(who(id), addp::OfficeSlot::job, Office::warMinister);
    EXPECT_EQ(dns::allhistory[record][7], Office::warMinister);
    // Giving an office rewrites the record in place. Taking it away hides the record but keeps it,
    // as it then has no office to name.
    EXPECT_EQ(dns::allhistory.readable[record], Readable::known);
    addp::giveOffice(who(id), addp::OfficeSlot::job, Office::none);
    EXPECT_EQ(dns::allhistory.readable[record], Readable::concealed);
}

TEST_F(PresetWorld, TheSameSeedGivesTheSameBytes) {
    // Each round builds the world from nothing but the folder and the default seed, so anything
    // carried over from the first build, or an order that changes between runs, would make the two
    // folders differ.
    for (const char* name : {"/first", "/second"}) {
        buildWorld(ANNALS_WORLD_FOLDER);
        EXPECT_THAT(addp::savef(scratch + name), IsEmpty());
    }
    EXPECT_TRUE(filesBelow(scratch + "/first") == filesBelow(scratch + "/second"));
}

TEST_F(PresetWorld, APopulatedWorldIsSoundAndAsManyTimesAsLarge) {
    const int shipped = dns::persons.size();
    for (const int multiple : {2, 4}) {
        buildWorld(ANNALS_WORLD_FOLDER, shippedWorldSeed, multiple);
        EXPECT_THAT(addp::validateWorld(), IsEmpty()) << multiple;
        // The size may be off by a tenth: for a multiple of 2, the number must lie within a tenth
        // of twice the shipped count.
        EXPECT_NEAR(dns::persons.size(), multiple * shipped, multiple * shipped / 10) << multiple;
    }
}

TEST_F(PresetWorld, TheWorkingFilesAreTheShippedWorld) {
    dns::varinit();
    addp::loadf(ANNALS_WORLD_FOLDER);
    addp::savef(scratch);
    // Loading and saving without an edit must give back the very same working files, or each save
    // would bury real changes under noise.
    EXPECT_TRUE(filesBelow(scratch + "/presave") == filesBelow(ANNALS_WORLD_FOLDER "/presave"));
    // What the build made of the working files is what the editor's save leaves beside them.
    const auto saved = filesBelow(scratch + "/resources");
    EXPECT_EQ(saved.size(), 10);
    // Resources are read by name without an extension: the saved "preperson/fperson.bytes" is
    // compared with the resource "preperson/fperson".
    for (const auto& [name, bytes] : saved)
        EXPECT_TRUE(bytes == resources::read(fs::path(name).replace_extension().string())) << name;
    EXPECT_THAT(resources::read("preperson/hk"), testing::Not(HasSubstr("hide")));
}

TEST_F(PresetWorld, TheClocksSaveIsTheEditorsAndTheFaceListingNamesEachSavedFace) {
    EXPECT_THAT(addp::savehis(scratch + "/clock"), IsEmpty());
    addp::savef(scratch + "/editor");
    // The clock and the editor each have their own save function, and both must write the same
    // files with the same bytes.
    EXPECT_TRUE(filesBelow(scratch + "/clock") == filesBelow(scratch + "/editor"));

    std::string faces;
    // Each face is followed by a comma, the last one too, with no brackets around the whole; the
    // listing has to cope with that form.
    for (const int id : {Cast::ruler, Cast::player}) faces += json::write(who(id).saveface()) + ',';
    fs::create_directories(scratch + "/1");
    writeFile(scratch + "/1/persons_face.sa", packText(faces));
    std::vector<std::string> logged;
    // Replaces the silent sink of the fixture, since this listing gives its result through the
    // log, one line with the id for each face.
    setLogSink([&](std::string_view line) { logged.emplace_back(line); });
    addp::showfacesavecontent(scratch);
    EXPECT_THAT(logged, testing::ElementsAre(std::to_string(Cast::ruler), std::to_string(Cast::player)));
}

TEST_F(PresetWorld, AnEditChangesOneLineOfTheWorkingFiles) {
    dns::varinit();
    addp::loadf(ANNALS_WORLD_FOLDER);
    who(91).setAge(46);
    addp::savef(scratch);
    const auto lines = [](const std::string& path) {
        std::vector<std::string> all;
        std::istringstream text(readFile(path));
        for (std::string line; std::getline(text, line);) all.push_back(line);
        return all;
    };
    // Compares the shipped file with the saved one, line by line, after a single change of age.
    const auto before = lines(ANNALS_WORLD_FOLDER "/presave/fperson.txt"),
               after = lines(scratch + "/presave/fperson.txt");
    // ASSERT stops here when the lengths differ, because the loop below uses one index for both.
    ASSERT_EQ(before.size(), after.size());
    // Each person has a line of their own, and two more lines surround them; this is what keeps an
    // edit to one line.
    EXPECT_EQ(before.size(), dns::persons.size() + 2);
    int changed = 0;
    for (std::size_t line = 0; line < before.size(); ++line) changed += before[line] != after[line] ? 1 : 0;
    EXPECT_EQ(changed, 1);
}

TEST_F(PresetWorld, AFailedOrUnsoundSaveSparesTheFiles) {
    addp::savef(scratch);
    const auto saved = filesBelow(scratch);
    who(91).setAge(46);
    // A folder under the name of the draft file, and with something in it, so that it can be
    // neither opened for writing nor simply removed. filesBelow() lists files only, so the
    // obstacle does not disturb the comparison.
    const std::string obstacle = scratch + "/resources/preperson/al.txt.draft";
    fs::create_directories(obstacle + "/in the way");
    EXPECT_THROW(addp::savef(scratch), Failure);
    // The working files are compared too: although the age had changed, nothing may be put in
    // place once one file has failed, and no draft may be left lying about.
    EXPECT_TRUE(filesBelow(scratch) == saved);

    fs::remove_all(obstacle);
    // A mentor without a record makes the world unsound. The save then returns messages instead of
    // throwing, still writes the working files so that the edits are kept, and leaves the finished
    // resources as they were.
    who(91).ma = 99999;
    EXPECT_FALSE(addp::savef(scratch).empty());
    EXPECT_TRUE(readFile(scratch + "/resources/preperson/fperson.bytes") ==
                saved.at("resources/preperson/fperson.bytes"));
    EXPECT_FALSE(readFile(scratch + "/presave/fperson.txt") == saved.at("presave/fperson.txt"));
}

TEST_F(PresetWorld, AHalfLoadedWorldIsNeverSavedBack) {
    addp::savef(scratch);
    // Cuts the JSON off in the middle of an array, so the load fails after other files may already
    // have been read.
    writeFile(scratch + "/presave/alog_run_index.txt", "[0,");
    dns::varinit();
    EXPECT_THAT([&] { addp::loadf(scratch); }, testing::ThrowsMessage<Failure>(HasSubstr("alog_run_index.txt")));
    // Saving now would overwrite good files with the part that was read, so it is refused until a
    // load succeeds.
    EXPECT_THROW(addp::savef(scratch), Failure);

    fs::remove_all(scratch);
    // A folder that does not exist counts as an empty world and not as a failed load, and this
    // lifts the refusal.
    addp::loadf(scratch);
    EXPECT_NO_THROW(addp::savef(scratch));
}

TEST_F(PresetWorld, AWorkingFileLargerThanItsKindIsRefusedAndNamed) {
    // Each planted one byte past what a world's file of its kind can hold, and sparse, so it costs no disk.
    const std::pair<const char*, std::uintmax_t> planted[] = {
        {"fperson", 200'000'001}, {"fpersonf", 400'000'001}, {"alog_run", 16'000'001}, {"helps_value", 16'000'001}};
    for (const auto& [name, size] : planted) {
        const std::string world = scratch + "/" + name, path = world + "/presave/" + name + ".txt";
        load();
        addp::savef(world);
        // Stretches the file after a proper save, so that everything else in the folder is in
        // order and only the size can be the reason.
        fs::resize_file(path, size);
        dns::varinit();
        // Integer division drops the rest: 200'000'001 gives 200, so the message speaks of 201
        // against a limit of 200.
        const std::string told = addp::say("tooLarge", path, size / 1'000'000 + 1, size / 1'000'000);
        EXPECT_THAT([&] { addp::loadf(world); }, testing::ThrowsMessage<addp::Refusal>(told)) << name;
        EXPECT_THROW(addp::savef(world), Failure) << name << ": what was read is only a part of the world";
    }
    // Uses the folder that the first round left behind. The texts can also be loaded by
    // themselves, and the limit has to hold on that path too.
    const std::string texts = scratch + "/fperson/presave/afs.txt";
    writeFile(texts, "{}");
    fs::resize_file(texts, 16'000'001);
    EXPECT_THAT([&] { addp::loadWorkingTexts(scratch + "/fperson"); },
                testing::ThrowsMessage<addp::Refusal>(addp::say("tooLarge", texts, 17, 16)));
}

TEST_F(PresetWorld, ALinkInTheWorldIsNamedAndNothingIsReadOrWrittenThroughIt) {
    // A folder or a file of the world moved elsewhere, and a link to it left in its place. Where the editor would
    // save through it, what it leads to is emptied first, so that anything written there shows.
    const std::pair<const char*, bool> linked[] = {
        {"resources", true}, {"resources/chstext", true},     {"presave/fperson.txt", true},
        {"presave", false},  {"presave/fpersonf.txt", false}, {"presave/helps_key.txt", false}};
    int number = 0;
    for (const auto& [part, saving] : linked) {
        const std::string world = keyOf(scratch, "/world", number), here = world + "/" + part;
        // The path is made absolute because a relative link target would be looked up from the
        // folder that holds the link. The number goes up only here, so world and outside get the
        // same one.
        const fs::path outside = fs::absolute(keyOf(scratch, "/outside", number++)), moved = outside / "moved";
        load();
        addp::savef(world);
        fs::create_directories(outside);
        // Asked before the move, as nothing is left at this path afterwards.
        const bool folder = fs::is_directory(here);
        fs::rename(here, moved);
        if (saving) {
            fs::remove_all(moved);
            // Both branches need the same type for the conditional operator, so the result of
            // create_directory is cast to void.
            folder ? void(fs::create_directory(moved)) : writeFile(moved, "");
        }
        fs::create_symlink(moved, here);
        // Taken after the emptying, so any difference later on was written through the link.
        const auto kept = filesBelow(outside);
        const auto refused = testing::ThrowsMessage<addp::Refusal>(addp::say("notOwnFile", here));
        if (saving) {
            EXPECT_THAT([&] { addp::savef(world); }, refused) << part;
        } else {
            dns::varinit();
            EXPECT_THAT([&] { addp::loadf(world); }, refused) << part;
        }
        EXPECT_TRUE(filesBelow(outside) == kept) << part;
    }

    // A pipe, which would hold the editor for as long as nothing writes to it.
    const std::string world = scratch + "/pipe", pipe = world + "/presave/cases.txt";
    load();
    addp::savef(world);
    // mkfifo fails when the path exists, so the saved file has to go first.
    fs::remove(pipe);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The load has to look at the kind of file before opening it, because opening a pipe for
    // reading waits for a writer; a missing check would show as a test that hangs and not as one
    // that fails.
    EXPECT_THAT([&] { addp::loadf(world); }, testing::ThrowsMessage<addp::Refusal>(addp::say("notOwnFile", pipe)));
}

} // namespace
