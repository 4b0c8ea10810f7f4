// English phrasings and titles that a reader stops at.
#include "proofreading/made_up_lines.h"
#include "proofreading/phrases.h"
#include "state/texts.h"
#include "state/vocabulary/offices.h"
#include "support/world_fixture.h"

namespace {

using EnglishPhrasing = WorldFixture;

// Sets wordings that must be counted beside close ones that must not, so a rule that grows too
// broad fails here just as one that stops matching does. Each row gives the line's segments, the
// class and the count expected of that class.
TEST_F(EnglishPhrasing, TitlesAndPhrasesThatReadWrongAreCountedByTheirClass) {
    useLanguage(1);
    // Here name is a person's id, while Segment::name turns an id into a piece of the line. The
    // pronoun rows depend on sex: name and other are added with the same defaults, and third is
    // explicitly female, so only other can make a pronoun for name ambiguous.
    const int name = add().id, other = add().id, third = add({.sex = Sex::female}).id;
    // Classes are looked up by their text, so a label has to be spelled just as the proofreader
    // reports it. The rows leave off the "all: " prefix that the direct call to counted in the
    // next test spells out.
    const std::string bare = "a title standing bare where English wants an article",
                      pronoun = "a name repeated where a pronoun would do", again = "again before an auxiliary",
                      twice = "again twice in one line", either = "either closing a clause that answers nothing",
                      word = "a marked word said twice in one line", scene = "an ending that its scene contradicts";
    // The zero rows mark where a class ends. "again had the servant keep watch" passes because
    // "had" is the main verb there, and "again and again" is one idiom rather than two uses.
    // Marked words match through their inflections, so "bowed" with "bows" and "air" with "airs"
    // count, yet "hair" and "fair" do not contain a marked "air", nor "smiled" a mile. "it" counts
    // only after the pair it stands for: "found it, and took a pair of shoes" gives 0.
    const Case cases[] = {
        {{dated(1) + "Servant's daughter ", Segment::name(name), " spent some idle hours"}, bare, 1},
        {{dated(1) + "Li Wei called on Maid ", Segment::name(name)}, bare, 1},
        {{dated(1) + "Heir to the Duke of Shule's daughter ", Segment::name(name), " sang"}, bare, 1},
        {{dated(1) + "The servant's daughter ", Segment::name(name), " sang"}, bare, 0},
        {{dated(1) + "Palace Servant ", Segment::name(name), " sang"}, bare, 0},
        {{dated(1) + "Li Wei asked after the ailing Director of Frontiers' wife ", Segment::name(name)}, bare, 0},
        {{dated(1) + "For their child's sake, ", Segment::name(name), " sang"}, bare, 0},
        {{dated(1) + "Li Wei, at the Governor's son ", Segment::name(name), "'s wine party, sang"},
         "two possessives stacked on one name",
         1},
        {{dated(1) + "Li Wei, at the wine party of the Governor's son ", Segment::name(name), ", sang"},
         "two possessives stacked on one name",
         0},
        {{dated(1) + "Li Wei asked after the ailing the page ", Segment::name(name)},
         "two articles before one title",
         1},
        {{dated(1) + "Li Wei learned that wife ", Segment::name(name), " had left"},
         "a bare kin word after \"that\"",
         1,
         {},
         {},
         {{1, "wife"}}},
        {{dated(1) + "Li Wei learned that elder brother ", Segment::name(name), " had left"},
         "a bare kin word after \"that\"",
         1,
         {},
         {},
         {{1, "elder brother"}}},
        // A title that ends in a kin word is no kin word.
        {{dated(1) + "Li Wei learned that the Minister's wife ", Segment::name(name), " had left"},
         "a bare kin word after \"that\"",
         0},
        {{dated(1), Segment::name(name), " again was caught in the rain"}, again, 1},
        {{dated(1), Segment::name(name), " was again caught in the rain"}, again, 0},
        {{dated(1), Segment::name(name), " once more had set a new tune"}, again, 1},
        {{dated(1), Segment::name(name), " again had the servant keep watch"}, again, 0},
        {{dated(1), Segment::name(name), " had again been saving up jokes"}, again, 0},
        {{dated(1), Segment::name(name), " again wandered the streets, and agreed to go again"}, twice, 1},
        {{dated(1), Segment::name(name), " once more came to ask again"}, twice, 1},
        {{dated(1), Segment::name(name), " looked back again and again"}, twice, 0},
        {{dated(1), Segment::name(name), " had eyes for no one but ", Segment::name(other), " either, and sang"},
         either,
         1},
        {{dated(1), Segment::name(name), " talked longer than either had meant to"}, either, 0},
        {{dated(1), Segment::name(name), " took either road"}, either, 0},
        {{dated(1), Segment::name(name), " tried an old air, playing one air over and over"}, word, 1},
        {{dated(1), Segment::name(name), " bowed to ", Segment::name(other), ", and they parted with many bows"},
         word,
         1},
        {{dated(1), Segment::name(name), " outshone everyone, and praised it to everyone"}, word, 1},
        {{dated(1), Segment::name(name), " took the air, and put on airs"}, word, 1},
        {{dated(1), Segment::name(name), " made ", Segment::name(other), " a pair of new shoes, and handed it over"},
         "it for a pair of things",
         1},
        {{dated(1), Segment::name(name), " made ", Segment::name(other),
          " a pair of new shoes, and handed the gift over"},
         "it for a pair of things",
         0},
        {{dated(1), Segment::name(name), " found it, and took a pair of shoes"}, "it for a pair of things", 0},
        {{dated(1), Segment::name(name), " combed out the hair in the fair"}, word, 0},
        {{dated(1), Segment::name(name), " rode a few rounds of the paddock, and went a long way before turning back"},
         scene,
         1},
        {{dated(1), Segment::name(name), " galloped outside the walls, and went a long way before turning back"},
         scene,
         0},
        {{dated(1), Segment::name(name), " pressed it into a hand"},
         "an article where English says whose body it is",
         1},
        {{dated(1), Segment::name(name), " did well, and the elders praised ", Segment::name(name)}, pronoun, 1},
        // Another of the same sex between the two, or before them both, makes the name needed.
        {{dated(1), Segment::name(name), " did well, and ", Segment::name(other), " praised ", Segment::name(name)},
         pronoun,
         0},
        {{dated(1), Segment::name(other), " wrote to ", Segment::name(third), " in praise of ", Segment::name(name),
          "; from then on ", Segment::name(third), " thought of ", Segment::name(name), " more kindly"},
         pronoun,
         0},
        {{dated(1), Segment::name(name), " was only a mere Singer"}, "a calling capitalised after a mere", 1},
        {{dated(1), Segment::name(name), " walked three miles home"}, "a mile where the chronicle measures in li", 1},
        {{dated(1), Segment::name(name), " smiled at the smiles"}, "a mile where the chronicle measures in li", 0},
        // Two fragments that meet and say one word twice; "had had" is meant, and a name is no word of the line.
        {{dated(1), Segment::name(name), " went down to the the lake"}, "a word said twice in a row", 1},
        {{dated(1), Segment::name(name), " sang, and Sang ", Segment::name(other), " listened"},
         "a word said twice in a row",
         0},
        {{dated(1), Segment::name(name), " had had enough of the lake"}, "a word said twice in a row", 0},
        {{dated(1) + "Fang ", Segment::name(name), " sang"}, "a word said twice in a row", 0},
    };
    // One record serves all the rows. Its leading 1 is the slot that the rows write out with
    // dated(1), and name, the person it records, appears in each of them, so changing either here
    // means changing the rows too.
    expectCounts(cases, {1, 0, -1, 99, 0, name});
}

// Runs one sentence twice with only the second person changed. Two people hold the same office:
// beside the unrelated holder the wife's borrowed title is counted, and beside her own husband,
// from whom she has it, it is not.
TEST_F(EnglishPhrasing, ABorrowedTitleBesideAnotherHolderOfItIsCounted) {
    useLanguage(1);
    const person& minister = add({.age = 45, .job = Office::warMinister});
    const person& wife = add({.age = 40, .sex = Sex::female});
    // The marriage is what separates the two expected counts, so it must be in place before any
    // line is proofread. The casts are sound because add returns a modifiable person; only these
    // local references are const.
    wed(const_cast<person&>(minister), const_cast<person&>(wife));
    const person& otherMinister = add({.age = 50, .job = Office::warMinister});
    // The wife's title is a number built from her husband's office, distinct from the plain office
    // number that the record gives for the holder.
    const int ministersWife = 10000 + 10 * Office::warMinister;
    for (const person* holder : {&otherMinister, &minister}) {
        // Titles and persons alternate after the event number: the wife's borrowed title and her
        // id, then the office and the holder's id. They follow the order of the text below, and
        // slot 40 agrees with dated(40).
        const Ints record{40, 0, -1, 11, ministersWife, wife.id, Office::warMinister, holder->id};
        const Segments line{dated(40) + "The Minister of War's wife ", Segment::name(wife.id), " met Minister of War ",
                            Segment::name(holder->id)};
        EXPECT_EQ(counted({{record, line}}, "all: a borrowed title beside another holder of it"),
                  holder == &otherMinister ? 1 : 0);
    }
}

/// A reciprocal after one subject, and a trade capitalised as an office, each with a line that does not show it.
TEST_F(EnglishPhrasing, AReciprocalAfterOneAndATradeCapitalisedAreCounted) {
    useLanguage(1);
    const int man = add().id, other = add().id;
    // Taken from the proofreader's own phrase list, so the row keeps up with changes to that list,
    // which must have at least one entry for front. The phrase is joined straight onto "lake", so
    // any space or comma between them has to come with it.
    const std::string reciprocal = proofreading::phrases("english", "reciprocal endings").front();
    std::string trade;
    // Takes the first trade in the loaded texts whose name starts without a capital, which is why
    // the language is set beforehand. A trade already capitalised would be useless: the row
    // expecting 0 needs the plain spelling.
    for (const auto& [key, text] : dns::af) {
        // The cast to unsigned char matters because isupper is undefined for negative values,
        // which a byte outside ASCII can give where char is signed.
        if (!key.starts_with("jobtrade") || text.empty() || std::isupper(static_cast<unsigned char>(text[0]))) continue;
        trade = text;
        break;
    }
    // Stops the test when no trade was found; otherwise both trade rows would hold the same text,
    // "The 's son", and could not be told apart.
    ASSERT_FALSE(trade.empty());
    std::string capitalised = trade;
    // Raises the first letter of each word set off by a space, so "silk merchant" would become
    // "Silk Merchant", while a letter after a hyphen stays as it is. Testing for position 0 first
    // keeps at - 1 from wrapping round.
    for (std::size_t at = 0; at < capitalised.size(); ++at) {
        if (at == 0 || capitalised[at - 1] == ' ')
            capitalised[at] = static_cast<char>(std::toupper(static_cast<unsigned char>(capitalised[at])));
    }
    const auto name = Segment::name;
    // The two trade rows differ in capitals alone, so nothing but the case of the letters can
    // account for their different counts.
    const Case cases[] = {
        {{"", name(man), " went to the lake" + reciprocal}, "each other after one person", 1},
        {{"", name(man), " and ", name(other), " went to the lake, and talked"}, "each other after one person", 0},
        {{"The " + capitalised + "'s son ", name(man), " sang"}, "a trade capitalised as an office", 1},
        {{"The " + trade + "'s son ", name(man), " sang"}, "a trade capitalised as an office", 0},
    };
    expectCounts(cases);
}

} // namespace
