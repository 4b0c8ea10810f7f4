// What the rules work out from one world and keep is read afresh from the next after the one reset.
#include "state/reset.h"

#include "base/compression.h"
#include "base/resources.h"
#include "chronicle/precedents.h"
#include "flow/preset_names.h"
#include "state/cipher.h"
#include "state/purse.h"
#include "state/texts.h"
#include "support/scratch_folder.h"
#include "support/world_fixture.h"

namespace {

class Reset : public WorldFixture {
protected:
    ~Reset() override { resources::setFolder(""); }

    /// A second world's resources, whose family names are `names`.
    void useWorldWithFamilyNames(std::string_view names) const {
        for (const char* kept : {"preperson/hk", "chstext/hv", "chztext/hv"})
            writeFile(worldB.path() + "/" + kept, resources::read(kept));
        const std::string lists = packText(keyOf(R"({"allnamel":")", names, R"(","allnamef":"m","allnamef1":"f"})"));
        for (const char* name : {"/preperson/afs", "/preperson/afz"}) writeFile(worldB.path() + name, lists);
        resources::setFolder(worldB.path());
    }

    /// Whether the player's family name, as she typed it, is an entry of a name list.
    static int listedAs(const std::string& typed) {
        dns::helps.set("hnamel0", typed);
        root::keepListedName("hnamel0");
        return dns::ints["listedname:hnamel0"];
    }

    ScratchFolder worldB;
};

TEST_F(Reset, WhatIsWorkedOutFromOneWorldIsReadAfreshFromTheNext) {
    const Ints record = {1, 0, -1, Event::fallsIll, 0, Cast::informant, 0, -1, 0};
    dns::allhistory.Add(record, Readable::known);
    dns::allhistory.Add(record, Readable::known);
    root::setMoney(500);
    ASSERT_EQ(listedAs("Qa"), 0);
    ASSERT_EQ(chronicle::precedentOf(record, /*ispast=*/false).ordinal, 2);
    ASSERT_EQ(root::money(), 500);

    dns::resetAll();
    useWorldWithFamilyNames("Qb,Qa");
    add({.id = Cast::player, .sex = Sex::female});
    dns::allhistory.Add(record, Readable::known);
    dns::helps.set("m5", SealedInt::seal(70));
    EXPECT_EQ(listedAs("Qa"), 2) << "the name lists of the world before";
    EXPECT_EQ(chronicle::precedentOf(record, /*ispast=*/false).ordinal, 1) << "the chronicle of the world before";
    EXPECT_EQ(root::money(), 70);
}

// Reading leaves the dictionary's revision as it is, so that what is worked out from its texts may be kept.
TEST_F(Reset, TheDictionaryIsRevisedOnlyWhenItsTextsChange) {
    const std::uint64_t loaded = dns::af.revision();
    std::size_t walked = 0;
    for (const auto& entry : dns::af) walked += entry.first.size();
    EXPECT_TRUE(dns::af.find("again1") && !dns::af["again1"].empty() && walked > 0);
    EXPECT_EQ(dns::af.revision(), loaded);
    dns::af.set("again1", "anew");
    const std::uint64_t edited = dns::af.revision();
    EXPECT_NE(edited, loaded);
    useLanguage(0);
    EXPECT_NE(dns::af.revision(), edited);
}

} // namespace
