#include "flow/ending.h"
#include "flow/life.h"
#include "flow/tick.h"
#include "sim/simulation.h"
#include "state/words.h"
#include "support/world_fixture.h"

TEST(Lives, OneSeedGivesOneDigest) {
    const auto digest = [](int seed) {
        return sim::run({.seed = seed, .lives = 2, .years = 1, .randomPlayer = true}).digest;
    };
    const std::string first = digest(4);
    EXPECT_NE(digest(5), first);
    EXPECT_EQ(digest(4), first);
}

TEST(Lives, TheNextLifeInheritsNamesLooksSkillsAndStars) {
    sim::startGame(1, 1);
    EXPECT_EQ(root::confirmCharacter({"Yun", "", "Liang", "Taihe"}), "noname1");
    EXPECT_EQ(root::confirmCharacter({"Yun", "Anexceedinglylongname", "Liang", "Taihe"}), "");
    thePlayer().sete(Skill::chess, 777);
    thePlayer().face[4] = 9;
    who(Cast::tutor).setOnstar(Star::disliked);
    for (int slot = 0; slot < 30; ++slot) root::addtime();
    root::gameover(Ending::timeLimit);
    const int pastRecords = dns::allhistory.Count(), chess = thePlayer().e(Skill::chess);

    sim::startNextLife();
    EXPECT_EQ(dns::lifenum(), 2);
    EXPECT_EQ(dns::time(), 1);
    EXPECT_EQ(dns::allhistory_past.Count(), pastRecords);
    EXPECT_EQ(dns::renamef(Cast::player), "Anexceedingl");
    EXPECT_EQ(dns::helps["dyear0"], "Taihe");
    EXPECT_EQ(thePlayer().e(Skill::chess), chess);
    EXPECT_EQ(thePlayer().face[4], 9);
    EXPECT_TRUE(thePlayer().has(Tag::awakened));
    EXPECT_EQ(who(Cast::tutor).onstar(), Star::disliked);
    EXPECT_TRUE(root::onpause());
    EXPECT_FALSE(root::ending || root::lifeHasEnded());
}
