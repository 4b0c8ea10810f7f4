#include "chronicle/composer.h"
#include "chronicle/history.h"
#include "chronicle/sentence.h"
#include "state/calendar.h"
#include "state/texts.h"
#include "state/vocabulary/offices.h"
#include "state/vocabulary/parties.h"
#include "support/spelt_line.h"
#include "support/world_fixture.h"

namespace {

constexpr int slot = 40;

std::string spelt(const Segments& segments, std::string_view separator) { return ::spelt(segments, separator, slot); }

using EnglishTitles = WorldFixture;

TEST_F(EnglishTitles, ACallingTakesTheArticleUnlessThePhraseHasOneAlready) {
    useLanguage(1);
    const person& page = add({.age = 13, .job = Office::servant});
    const struct {
        std::string before, title, line;
    } cases[] = {
        {"called on", "the page", "called on the page #"},
        {"called to ask after the ailing", "the page", "called to ask after the ailing page #"},
        {"called to ask after the ailing", "the Minister's wife", "called to ask after the ailing Minister's wife #"},
        {"went to the", "the page", "went to the page #"},
        {"found a stranger,", "the page", "found a stranger, the page #"},
        {"called to ask after the ailing", "Minister", "called to ask after the ailing Minister #"},
    };
    for (const auto& each : cases) {
        chronicle::Sentence sentence;
        sentence.text(each.before).title(each.title).name(page.id);
        EXPECT_EQ(spelt(sentence.segments(), "").substr(1), each.line.substr(1) + std::to_string(page.id));
    }
}

TEST_F(EnglishTitles, AgainFollowsAnAuxiliaryAndStandsBeforeAVerb) {
    // A composition puts "again" before the verb, as Chinese wants 又; English moves it after "was" or a "had" that
    // makes a past perfect, and leaves it before "had" as a verb of its own.
    useLanguage(1);
    const person& consort = add();
    const struct {
        std::string again, rest, line;
    } cases[] = {
        {"again", "was allowed a family visit", "# was again allowed a family visit"},
        {"once more", "had set a new tune", "# had once more set a new tune"},
        {"again", "had brought a small present", "# had again brought a small present"},
        {"again", "had been saving up jokes", "# had again been saving up jokes"},
        {"again", "had the servant keep watch", "# again had the servant keep watch"},
        {"again", "had an hour to spare", "# again had an hour to spare"},
        {"again", "was not at home", "# again was not at home"},
        {"again", "wandered the streets", "# again wandered the streets"},
        {"", "was allowed a family visit", "# was allowed a family visit"},
    };
    for (const auto& each : cases) {
        chronicle::Sentence sentence;
        sentence.name(consort.id).text(each.again).text(each.rest);
        std::string expected = each.line;
        expected.replace(0, 1, "#" + std::to_string(consort.id));
        EXPECT_EQ(spelt(sentence.segments(), ""), expected) << each.rest;
    }
    // Only the word that a composition inserts moves, not one that a fragment writes for itself.
    chronicle::Sentence own;
    own.name(consort.id).text("came back again,").text("was tired");
    EXPECT_EQ(spelt(own.segments(), ""), "#" + std::to_string(consort.id) + " came back again, was tired");
}

TEST_F(EnglishTitles, AHostWhoseTitleHoldsAPossessiveIsNamedAfterTheParty) {
    // "at the Minister's wife Kong Ruorui's flower-viewing party" stacks two possessives; Chinese has no such stack.
    person& guest = add();
    person& minister = add({.job = Office::warMinister});
    person& wife = add({.sex = Sex::female});
    wed(minister, wife);
    const int ministersWife = 10000 + 10 * Office::warMinister;
    const struct {
        int language, hostTitle, host;
        std::string expected;
    } cases[] = {
        {1, ministersWife, wife.id, keyOf("the flower-viewing party of #", wife.id, ", wife of the Minister of War")},
        {1, Office::warMinister, minister.id, keyOf("Minister of War #", minister.id, "'s flower-viewing party")},
        {0, ministersWife, wife.id, keyOf("兵部尚书之妻|#", wife.id, "|所设的赏花宴")},
    };
    for (const auto& each : cases) {
        useLanguage(each.language);
        Ints record{slot, 0, -1, 166, 0, guest.id, PartyKind::flowerViewing, each.hostTitle, each.host, 0, guest.id};
        const std::string line = spelt(history::re(record), each.language == 1 ? "" : "|");
        EXPECT_NE(line.find(each.expected), std::string::npos) << line;
    }
}

TEST_F(EnglishTitles, AWeddingFeastIsNamedByItsHostAsTheOneWhoGaveIt) {
    // "at Minister Li Wei's wedding feast" reads as his own wedding; he gave it, for a child. In the morning, before
    // the table is laid, the guests are at the rites.
    person& guest = add();
    person& minister = add({.job = Office::warMinister});
    useLanguage(1);
    const int morning = slot - slot % slotsPerDay + DayPart::morning, afternoon = morning + 1;
    for (const auto& [at, name] :
         {std::pair{afternoon, "the wedding feast"}, std::pair{morning, "the wedding rites"}}) {
        const Ints record{at,          0, -1,      166, 0, guest.id, PartyKind::wedding, Office::warMinister,
                          minister.id, 0, guest.id};
        const std::string line = spelt(history::re(record), "");
        EXPECT_NE(line.find(keyOf(name, " given by Minister of War #", minister.id)), std::string::npos) << line;
    }
}

class WhoIsWho : public WorldFixture {
protected:
    WhoIsWho() {
        wed(minister, wife);
        minister.mo = grandmother.id;
    }

    static constexpr int ministersWife = 10000 + 10 * Office::warMinister, ministersMother = ministersWife + 2,
                         ministersDaughter = ministersWife + 4;
    person& grandmother = add({.age = 70, .sex = Sex::female});
    person& minister = add({.age = 45, .job = Office::warMinister});
    person& wife = add({.age = 40, .sex = Sex::female});
    person& daughter = add({.age = 15, .sex = Sex::female, .fa = minister.id, .mo = wife.id});
    person& otherMinister = add({.age = 50, .job = Office::warMinister});
};

TEST_F(WhoIsWho, ABorrowedTitleGoesWhereItWouldMakeAStrangerKin) {
    // "Minister of War Zhao Min met the Minister of War's wife Kong Ruorui" makes her his wife; she is another's.
    const int minister = Office::warMinister;
    const struct {
        Ints arguments;
        std::string english, chinese;
    } cases[] = {
        {{ministersWife, wife.id, minister, otherMinister.id},
         keyOf("D #", wife.id, " met Minister of War #", otherMinister.id),
         keyOf("D |#", wife.id, "|met兵部尚书|#", otherMinister.id)},
        {{minister, otherMinister.id, ministersWife, wife.id},
         keyOf("D Minister of War #", otherMinister.id, " met #", wife.id),
         keyOf("D 兵部尚书|#", otherMinister.id, "|met|#", wife.id)},
        {{ministersWife, wife.id, minister, this->minister.id},
         keyOf("D #", wife.id, " met her husband, #", this->minister.id),
         keyOf("D |#", wife.id, "|met其夫|#", this->minister.id)},
        {{ministersMother, grandmother.id, ministersDaughter, daughter.id},
         keyOf("D #", grandmother.id, ", mother of the Minister of War, met #", daughter.id,
               ", daughter of the Minister of War"),
         keyOf("D 兵部尚书之母|#", grandmother.id, "|met兵部尚书之女|#", daughter.id)},
    };
    for (const auto& each : cases) {
        for (const int language : {1, 0}) {
            useLanguage(language);
            dns::af.set("eventt110", "met");
            dns::af.set("eventt111", "!");
            Ints record{slot, 0, -1, 11};
            record.insert(record.end(), each.arguments.begin(), each.arguments.end());
            const std::string line = spelt(history::re(record), language == 1 ? "" : "|");
            EXPECT_EQ(line, language == 1 ? each.english + "!" : each.chinese + "|!");
        }
    }
}

TEST_F(WhoIsWho, AHostNamedLaterInTheLineIsNotNamedForTheParty) {
    // "at wife Qiao Bizhen's welcome banquet, kept wife Qiao Bizhen company" names her twice.
    const Ints record{
        slot,          0,      -1, 143, Office::warMinister, minister.id, PartyKind::welcome, ministersWife, wife.id,
        ministersWife, wife.id};
    for (const int language : {1, 0}) {
        useLanguage(language);
        const Segments line = history::re(record);
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(std::ranges::count_if(line, [&](const Segment& segment) { return segment.person == wife.id; }), 1)
            << spelt(line, "|");
    }
}

} // namespace

TEST_F(WhoIsWho, ATitleGoesWhereTheRowNamesItsLenderLaterByTheRelation) {
    // "The Minister of War's wife Kong Ruorui surprised husband Li Wei" makes a stranger of her own husband, where the
    // row writes the kin word itself. Only the one who opens the line is whom a bare "husband" is read for, so a wife
    // named later keeps her title, and so does one with someone else named between; a stranger's husband is no lender
    // of hers.
    person& stranger = add({.age = 40, .sex = Sex::female});
    wife.marryyear = minister.marryyear = 20;
    const std::vector<chronicle::Row> rows = chronicle::parseRows(
        "11 | p8=0 | D+J4 · N5 · K0+qizi(p6) · N6 · K1\n11 | p8=1 | D · N7 · K0 · J4 · N5 · K1+qizi(p6) · N6\n"
        "11 | p8=2 | D+J4 · N5 · K0 · N7 · K1+qizi(p6) · N6",
        "rows.txt");
    const struct {
        int bearer, lender, opens;
        std::string english, chinese;
    } cases[] = {
        {wife.id, minister.id, 0, keyOf("D #", wife.id, " met her husband, #", minister.id, "!"),
         keyOf("D |#", wife.id, "|met丈夫|#", minister.id, "|!")},
        {stranger.id, minister.id, 0,
         keyOf("D #", stranger.id, ", wife of the Minister of War, met her husband, #", minister.id, "!"),
         keyOf("D 兵部尚书之妻|#", stranger.id, "|met丈夫|#", minister.id, "|!")},
        {wife.id, minister.id, 1,
         keyOf("D #", daughter.id, " met #", wife.id, ", wife of the Minister of War! her husband, #", minister.id),
         keyOf("D |#", daughter.id, "|met|兵部尚书之妻|#", wife.id, "|!丈夫|#", minister.id)},
        {wife.id, minister.id, 2,
         keyOf("D #", wife.id, ", wife of the Minister of War, met #", daughter.id, "! her husband, #", minister.id),
         keyOf("D 兵部尚书之妻|#", wife.id, "|met|#", daughter.id, "|!丈夫|#", minister.id)},
    };
    for (const auto& each : cases) {
        for (const int language : {1, 0}) {
            useLanguage(language);
            dns::af.set("eventt110", "met");
            dns::af.set("eventt111", "!");
            const Ints record{slot, 0, -1, 11, ministersWife, each.bearer, each.lender, daughter.id, each.opens};
            const chronicle::Composer composer(record, false);
            const auto row = std::ranges::find_if(rows, [&](const chronicle::Row& r) { return composer.applies(r); });
            ASSERT_NE(row, rows.end());
            EXPECT_EQ(spelt(composer.compose(*row).segments, language == 1 ? "" : "|"),
                      language == 1 ? each.english : each.chinese);
        }
    }
}
