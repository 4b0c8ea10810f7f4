/*
 * Writes values out, reads them back and checks that nothing is lost, and that damaged input is
 * refused or replaced by a harmless value. The first half deals with persons, the chronicle in its
 * plain and sealed form, and the key stores. The second half covers ciphers and digests, the
 * sealed copies of skills and money, and the texts made from dates, sums, names and offices. The
 * text tests start in English and call useLanguage(0) for Chinese, so the lines after that call
 * expect Chinese.
 */
#include "base/json.h"
#include "state/cipher.h"
#include "state/history_list.h"
#include "state/purse.h"
#include "state/reset.h"
#include "state/texts.h"
#include "state/words.h"
#include "support/world_fixture.h"

using testing::ElementsAre;
using Records = WorldFixture;

TEST_F(Records, ACharacterSurvivesItsSaveRecordWithItsOrder) {
    person& p = add({.age = 41, .job = Office::premier});
    p.setPre(-37.459F);
    p.target = 9;
    p.sete(Skill::strategy, 12'000);
    p.mark(Tag::spare7);
    p.mark(Flag{144});
    p.loyalty = {{5, 1}, {6, 2}, {7, 3}};
    p.loyalty.remove(5);
    // The new entry takes the slot of the removed one, so the order to be saved is 8, 6, 7 and not
    // the order of insertion.
    p.loyalty.set(8, -4);
    p.apps = {9, 3};
    p.history = {0, 4};

    person loaded;
    // Goes through JSON text and back, so the written form is tested along with the record. The
    // face is saved apart and needs its own call.
    loaded.load(json::read<sp>(json::write(p.save())));
    loaded.loadface(p.saveface());
    EXPECT_EQ(loaded.save(), p.save());
    EXPECT_EQ(loaded.saveface(), p.saveface());
    EXPECT_THAT(loaded.loyalty.keys(), ElementsAre(8, 6, 7));
    const Ints cells = loaded.ni();
    // Fixes the numbers of some cells, which a mere round trip would not notice if they moved.
    // Prestige is kept in whole hundredths with the rest cut off: -37.459 becomes -3745.
    for (const auto& [cell, value] :
         IntMap{{3, p.id}, {4, 41}, {17, Office::premier}, {20, -3745}, {57, 9}, {73, 10300}, {109, 1}, {254, 1}}) {
        EXPECT_EQ(cells[cell], value) << "cell " << cell;
    }
}

TEST_F(Records, TheOldSaveFormStillLoads) {
    // Skills [70], one child, the first five cells, two tags, one flag and one record.
    const sp old = {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 2, 2, 2, 7, 9, 10},
                    {70, 12, -1, 0, 0, 55, 33, 17, 22, 0, 8}};
    person p;
    p.load(old, /*isold=*/true);
    EXPECT_EQ(p.id, 55);
    EXPECT_EQ(p.age(), 33);
    EXPECT_EQ(p.e(0), 70);
    EXPECT_TRUE(p.cds.contains(12) && p.has(Tag::sick) && p.has(Tag::awakened) && p.has(Flag::metPlayer));
    EXPECT_THAT(p.history, ElementsAre(8));
}

TEST_F(Records, DamagedSaveRecordsFail) {
    person& p = add();
    p.loyalty = {{5, 1}, {6, 2}};
    // Each spoils one thing in a valid record: a start missing, negative, past the end or out of
    // step with the others, or a single cell changed.
    const std::vector<void (*)(sp&)> damages = {
        [](sp& s) { s.k.pop_back(); }, [](sp& s) { s.k[0] = -1; }, [](sp& s) { s.k[15] = 9999; },
        [](sp& s) { s.k[3] = 1; },     [](sp& s) { s.k[1] = 3; },  [](sp& s) { s.c[1] = 5; },
        [](sp& s) { --s.k[15]; },
    };
    for (const auto damage : damages) {
        // Saved anew for each damage, so that they do not add up and hide one another.
        sp saved = p.save();
        damage(saved);
        EXPECT_THROW(person().load(saved), Failure);
    }
}

TEST_F(Records, TheChronicleReturnsAnyRecordWholeAndChecksItsStarts) {
    myhislist written, read;
    written.Add(Ints{1, 0, -1, 9}, Readable::known);
    written.Add(Ints(32, 7), Readable::concealed);
    read.assign(written.content, written.index, written.readable);
    EXPECT_EQ(read[1], Ints(32, 7));
    EXPECT_TRUE(read[2].empty() && read[-1].empty());
    // The list holds records 0 and 1. Asking beyond them gives an empty record or the time 0 and
    // no error.
    EXPECT_EQ(read.gettime(2), 0);
    // A cell past a record's end: the chronicle reads 0 there, a rule has asked for a cell that is not there.
    EXPECT_EQ(cellOf(read.st(0), RecordCell::firstArgument), 0);
    EXPECT_EQ(cellOf(read.st(0), RecordCell::type, PastTheEnd::fails), 9);
    EXPECT_THROW(cellOf(read.st(0), RecordCell::firstArgument, PastTheEnd::fails), Failure);
    // Two records with 4 and 32 cells start at 0 and 4. The wrong starts are one too few, one past
    // the 36 cells, a falling pair, a negative one, and a pair that leaves the first record only
    // two cells.
    for (const Ints& starts : {Ints{0}, Ints{0, 40}, Ints{4, 0}, Ints{-4, 4}, Ints{0, 2}}) {
        EXPECT_THROW(read.assign(written.content, starts, written.readable), Failure);
    }
}

TEST_F(Records, ASealedChronicleReadsAsThePlainOneWhereverItIsRead) {
    myhislist plain;
    // Four blocks more than are kept at hand, so that reading has to drop blocks and unpack them
    // again, and a last block with only 7 records.
    const int records = PackedRecords::recordsPerBlock * (PackedRecords::blocksAtHand + 4) + 7;
    for (int number = 0; number < records; ++number) {
        // Gives records of 4 to 26 cells with varied contents. Number 25 becomes 5, 4, 24, 112 and
        // then 8, 9, because 25 % 23 leaves two further cells.
        Ints record{number / 5, number % 7, number - 1, 100 + number % 13};
        for (int cell = 0; cell < number % 23; ++cell) record.push_back((number / 3 + cell) % 50);
        plain.Add(record, number % 3);
    }
    myhislist sealed = plain;
    sealed.seal();
    ASSERT_TRUE(sealed.sealed());
    EXPECT_EQ(sealed.Count(), records);
    // Has to come before the reads below, since unpacked blocks add to the size.
    EXPECT_LT(sealed.bytes(), plain.bytes() / 2) << "nothing unpacked yet";
    EXPECT_EQ(sealed.allCells(), Ints(IntSpan(plain.content)));
    EXPECT_EQ(sealed.allStarts(), Ints(IntSpan(plain.index)));
    EXPECT_EQ(sealed.allReadable(), Ints(IntSpan(plain.readable)));
    // In order, then leaping back and forth over more blocks than are kept at hand.
    for (const auto& [step, reads] : {std::pair(1, records), {4'099, 500}, {30'011, 500}}) {
        // The remainder keeps the number within the list, so the long steps wrap around and return
        // to blocks that were left earlier.
        for (int i = 0, number = 0; i < reads; ++i, number = (number + step) % records) {
            ASSERT_EQ(sealed[number], plain[number]) << number;
            ASSERT_EQ(sealed.gettime(number), plain.gettime(number));
            ASSERT_EQ(sealed.readableOf(number), plain.readableOf(number));
        }
    }
    EXPECT_TRUE(sealed.st(records).empty() && sealed.st(-1).empty());
    EXPECT_EQ(sealed.gettime(records), 0);
    // A sealed list takes no new records. readableOf also fails past the end, where st() and
    // gettime() give an empty record and 0.
    EXPECT_THROW(sealed.Add(Ints{1, 0, -1, 9}, Readable::known), Failure);
    EXPECT_THROW(sealed.readableOf(records), Failure);
    // Replaced as a whole, it is plain again.
    sealed.assign(plain.content, plain.index, plain.readable);
    EXPECT_FALSE(sealed.sealed());
    EXPECT_EQ(sealed[records - 1], plain[records - 1]);

    // What the packed form cannot hold leaves the list plain: a slot past its range, a block too long for its offsets.
    myhislist late;
    late.Add(Ints{70'000, 0, -1, 9}, Readable::known);
    myhislist longRecords;
    for (int number = 0; number < PackedRecords::recordsPerBlock; ++number) longRecords.Add(Ints(40, 1), 0);
    for (myhislist* list : {&late, &longRecords}) {
        const Ints cells = list->allCells();
        list->seal();
        EXPECT_FALSE(list->sealed());
        EXPECT_EQ(list->allCells(), cells);
    }
}

TEST_F(Records, ACopyKeepsItsIdAndSharesTheSchedule) {
    person &source = add({.age = 50, .sex = Sex::female}), &copy = add();
    source.history = {3};
    source.copyto(copy, /*withlog=*/false);
    EXPECT_EQ(copy.age(), 50);
    EXPECT_EQ(copy.sex(), Sex::female);
    // The copy was added right after the source, so its id is one higher. The source's history
    // stays behind because withlog is false.
    EXPECT_TRUE(copy.id == source.id + 1 && copy.face[0] == copy.id && copy.history.empty() &&
                dns::saveface.contains(copy.id));
    EXPECT_EQ(copy.schedule, source.schedule);
}

TEST_F(Records, StoresRebuildOnlyFromWhatFits) {
    mydicint store;
    // Keys and values are paired by position. The third value has no key and is dropped, as the
    // JSON below shows.
    EXPECT_TRUE(store.setre(R"({"r":["b","a"]})", R"({"r":[1,2,3]})"));
    // Reading a missing key gives 0 and does not store the key, otherwise it would appear in the
    // JSON.
    EXPECT_EQ(store["missing"], 0);
    EXPECT_EQ(store.keytojson() + store.valuetojson(), R"({"r":["b","a"]}{"r":[1,2]})");
    EXPECT_FALSE(store.setre("garbage", "{}"));
    // Text that cannot be read leaves the store as it was.
    EXPECT_EQ(store["a"], 2);
    EXPECT_FALSE(store.setre(R"({"r":["x","x"]})", R"({"r":[1,2]})"));
    // A repeated key makes setre report failure, but the first of the two values is in the store.
    EXPECT_EQ(store["x"], 1);
}

TEST_F(Records, CipherAndDigestMatchThePublishedVectors) {
    // The standard's example "Now is t" -> 3fa40e8a984d4815 under key 0123456789abcdef. Our vector is the key, so the
    // first block is given already mixed with it.
    const std::string key = "\x01\x23\x45\x67\x89\xab\xcd\xef";
    std::string block = "Now is t";
    // In chained mode the first block is mixed with the vector before it is encrypted. Mixing it
    // with the same bytes here cancels that, and the cipher sees the plain example.
    for (int i = 0; i < 8; ++i) block[i] ^= key[i];
    // Ten Base64 characters carry 60 of the block's 64 bits. The eleventh already mixes in bits of
    // the padding block, so the comparison stops before it.
    EXPECT_THAT(dns::EncryptDES(block, key), testing::StartsWith("P6QOiphNSB"));
    EXPECT_EQ(dns::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(dns::Md5Sum("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    EXPECT_EQ(dns::DecryptDES(dns::EncryptDES("永安", root::_uuid), root::_uuid), "永安");
    // Input that cannot be decoded, or a key of the wrong length, gives an empty text and no
    // exception.
    EXPECT_EQ(dns::DecryptDES("not Base64!", root::_uuid), "");
    EXPECT_EQ(dns::EncryptDES("text", "short"), "");
}

TEST_F(Records, ThePlayersSkillsAndMoneyAreReadFromTheirSealedCopies) {
    person& player = thePlayer();
    player.sete(Skill::music, 250);
    player.setPlainExperience(Skill::music, 9000);
    // The plain value was changed to 9000, yet the skill still reads 250, because the sealed copy
    // decides.
    EXPECT_EQ(player.e(Skill::music), 250);
    dns::helps.set("hide0", "tampered");
    // Once the sealed copy itself cannot be read, the call fails and does not fall back on the
    // plain value.
    EXPECT_THROW(player.e(Skill::music), Failure);

    root::setMoney(2'100'000'000);
    // The sum would be 4.1 billion, more than the 2,147,483,647 a 32-bit int can hold; the money
    // stops at moneymaxnum.
    root::addMoney(2'000'000'000);
    EXPECT_EQ(root::money(), dns::moneymaxnum);
    dns::varinit();
    EXPECT_EQ(root::money(), 0);
}

TEST_F(Records, DatesReadNativelyInBothLanguages) {
    // One full year and 72 full days, then the first slot of the next day: the morning of 14 March
    // in the second year.
    const int slot = slotsPerYear + (31 + 28 + 13) * slotsPerDay + 1;
    dns::ints.set("dyear0", 1);
    dns::helps.set("dyear0", "Yongan");
    EXPECT_EQ(dns::gettimes(slot, true, true, false), "Yongan 2, 3/14, morning ");
    EXPECT_EQ(typography::join("wife", "Wang Fang", "'s", "letter", ", late"), "wife Wang Fang's letter, late");
    EXPECT_EQ(typography::grouped(-1234567), "-1,234,567");

    useLanguage(0);
    dns::helps.set("dyear0", "永安");
    EXPECT_EQ(dns::gettimes(slot, false, true, false), "永安二年 三月十四日");
    // Slots count from 1, so the slot numbered slotsPerYear is still the last one of the first
    // year, the night of 31 December.
    EXPECT_EQ(dns::gettimes(slotsPerYear, true, false, true), "永安元年 12月31日 夜晚");
    EXPECT_EQ(dns::renum(110), "一百一十");
    EXPECT_EQ(typography::join("妻", "王芳"), "妻王芳");
    // January has 31 days of three slots, which makes 93. The second year's January begins after
    // 365 * 3 = 1095 slots, at 1096, and ends at 1188.
    EXPECT_THAT(dns::gettimestartandend(1, 1), ElementsAre(0, 93));
    EXPECT_THAT(dns::gettimestartandend(2, 1), ElementsAre(1096, 1188));
    // A day's evening is the last of its three slots, not the first of the next day's.
    EXPECT_EQ(dns::dayOf(1), dns::dayOf(3));
    EXPECT_EQ(dns::dayOf(4), dns::dayOf(3) + 1);
    EXPECT_EQ(dns::dayOf(slot), dns::getdaynum(slot) - 1 + 31 + 28 + slotsPerYear / slotsPerDay);
}

TEST_F(Records, SumsReadAsAChronicleWritesThem) {
    EXPECT_EQ(typography::numeral(14506), "14,506");
    useLanguage(0);
    // Zeros inside a number are said once, trailing ones never, and a leading ten is 十, not 一十.
    const std::pair<long long, std::string_view> sums[] = {
        {0, "零"},
        {15, "十五"},
        {100, "一百"},
        {1050, "一千零五十"},
        {14506, "一万四千五百零六"},
        {10203, "一万零二百零三"},
        {150000, "十五万"},
        {2000500, "二百万零五百"},
        {100000001, "一亿零一"},
    };
    // 10203 is one 万 and 203: the missing thousands are said as a single 零. In 150000 the fifteen
    // 万 open with 十五, and the zeros at the end are left out.
    for (const auto& [sum, words] : sums) EXPECT_EQ(typography::numeral(sum), words) << sum;
}

TEST_F(Records, NameListsAgreeBetweenTheLanguages) {
    // Measures whatever lists are loaded at the moment, so the same call serves both languages.
    const auto lengths = [] {
        return std::array{dns::namel.size(), dns::namef3.size(), dns::namef4.size(), dns::aname0.size(),
                          dns::aname1.size()};
    };
    const auto english = lengths();
    useLanguage(0);
    // With equal lengths, an index that is valid in one language is valid in the other too.
    EXPECT_EQ(lengths(), english);
    // A title code has two digits for each word.
    EXPECT_LE(std::max(dns::aname0.size(), dns::aname1.size()), 100U);
}

TEST_F(Records, TheSheetsTitleLineRanksOfficesAndNamesOneGrade) {
    person& p = add({.job = Office::magistrate + 100});
    p.pjob = Office::duke;
    const std::string line = dns::reinfo2(p);
    EXPECT_LT(line.find("Duke"), line.find("Magistrate")) << line;
    // Counting one byte is enough, as the bullet is a sequence of three bytes in UTF-8. Two
    // bullets part the line into three pieces.
    EXPECT_EQ(std::ranges::count(line, '\xa2'), 2) << line; // The last byte of each bullet.
}
