// Each ending is played for from the first morning, by what the screens let a player do.
#include <gtest/gtest.h>

#include "characters/status.h"
#include "flow/ending.h"
#include "flow/prompts.h"
#include "flow/tick.h"
#include "offices/armies.h"
#include "pending/notices.h"
#include "pending/panel.h"
#include "pending/store.h"
#include "player/encounter.h"
#include "player/gifts.h"
#include "player/outings.h"
#include "player/visits.h"
#include "sim/simulation.h"
#include "state/calendar.h"
#include "state/plans.h"
#include "state/reset.h"
#include "state/stores.h"

namespace {

/// Buys whatever is for sale, and goes on the outings that may show her a new place.
void takeOffers() {
    for (const int key : dns::prehis.keys()) {
        if (key > 0 || !root::hasPendingRow(key) || rowFace(key).choices.empty()) continue;
        const Ints& offer = dns::prehis[key];
        const bool forSale = oneOf(offer[PendingCell::type], {Event::estateOffer, Event::itemOffer});
        const bool outing = offer[PendingCell::type] == Event::dateInvitation && outingList().count() < 10;
        if (forSale || (outing && offer[PendingCell::state] == Pending::open)) pressRowButton(key, RowButton::accept);
    }
}

void prefer(int place) {
    const Ints places = outingList();
    if (!places.contains(place)) return;
    for (auto at = std::ranges::find(places, place) - places.begin(); at > 0; --at)
        moveOuting(static_cast<int>(at), -1);
}

void mark(int id, int star) {
    if (dns::checklive(id) && who(id).has(Flag::metPlayer) && who(id).onstar() < star) who(id).setOnstar(star);
}

void giveSomething(int id) {
    if (!mayGiveTo(id) || who(id).desire < 1) return;
    for (int item = 0; item < itemKinds; ++item) {
        if (hasSpareItem(item)) return giveItem(id, item);
    }
}

bool visit(int id) {
    if (!mayVisit(id) || !canact1(who(id)) || dns::etime != DayPart::morning) return false;
    root::showinfoact1(id);
    return true;
}

void court(int id) {
    if (!dns::checklive(id)) return;
    mark(id, bothAdults(id, Cast::player) ? Star::beloved : Star::close);
    if (regardOf(who(id)) < 100) giveSomething(id);
    visit(id);
    prefer(Outing::lakeside);
}

/// Those whose devotion the throne needs, then everyone else by what their support is worth.
Ints peopleToWin() {
    Ints people = dns::liveperson;
    const Ints commanders{dns::army0id(), dns::army1id()};
    const auto worth = [&](int id) {
        const person& p = who(id);
        if (id == Cast::protector || commanders.contains(id)) return 1000.0;
        const bool backsCommander = std::ranges::any_of(commanders, [&](int c) { return p.getloyalty(c) >= 31; });
        return p._jobeff1 * (backsCommander ? 3 : 1);
    };
    std::erase_if(people, [](int id) { return !mayVisit(id) || regardOf(who(id)) >= 100; });
    std::ranges::stable_sort(people, std::greater(), worth);
    return people;
}

void gatherPower() {
    if (dns::etime != DayPart::morning) return;
    for (const int id : {Cast::dowager, Cast::protector, dns::army0id(), dns::army1id()}) mark(id, Star::close);
    for (const int id : peopleToWin()) {
        giveSomething(id);
        if (regardOf(who(id)) >= 0 && visit(id)) break;
    }
    for (const int place : outingList()) {
        if (isOutingOff(place)) toggleOuting(place);
    }
    prefer(Outing::court);
    prefer(Outing::lakeside);
}

/// The protector parts with the testament only at this level of intrigue.
constexpr float statecraftNeeded = 8;

/// Only the dowager teaches intrigue, a point at a time, so the player goes nowhere else.
void studyStatecraft() {
    mark(Cast::dowager, Star::close);
    for (const int place : outingList()) {
        if (isOutingOff(place) == (place == Outing::dowagerPalace)) toggleOuting(place);
    }
    prefer(Outing::dowagerPalace);
}

struct Ambition {
    Ending ending;
    int prompt; ///< The one question to which she says yes.
    void (*pursue)();
};

/// Plays one life and tells how it ended.
Ending live(const Ambition& ambition) {
    while (!root::ending) {
        takeOffers();
        ambition.pursue();
        root::addtime();
        if (root::openPrompt) root::answerPrompt(root::openPrompt->kind == ambition.prompt);
        if (thePlayer().has(Tag::reborn) && root::hasWon()) root::gameover(Ending::victory);
        root::lotexts.clear();
    }
    return *root::ending;
}

constexpr Ambition throne{Ending::victory, Prompt::armyTally, gatherPower};

class Endings : public testing::Test {
protected:
    void SetUp() override { sim::startGame(/*seed=*/1, /*language=*/1); }

    /// Whether she gets there in this life or one of the next two.
    static bool reaches(const Ambition& ambition) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (live(ambition) == ambition.ending) return true;
            sim::startNextLife();
        }
        return false;
    }
};

TEST_F(Endings, WithThePrince) {
    EXPECT_TRUE(reaches({Ending::withThePrince, Prompt::princeCoup, [] { court(Cast::hostagePrince); }}));
}

TEST_F(Endings, WithTheExile) {
    EXPECT_TRUE(reaches({Ending::withTheExile, Prompt::leaveWithGeneral, [] { court(Cast::youngGeneral); }}));
}

TEST_F(Endings, OnTheThroneWithTheStatecraftOfEarlierLives) {
    while (thePlayer().skill(Skill::intrigue) < statecraftNeeded) thePlayer().adde(Skill::intrigue, 1);
    EXPECT_TRUE(reaches(throne));
}

// The same with those lives played out. The dowager dies in the eighth year of every life, so the statecraft takes
// some six lives to learn, and the test some minutes to run.
TEST_F(Endings, OnTheThroneAfterLivesOfStudy) {
    while (thePlayer().skill(Skill::intrigue) < statecraftNeeded && dns::lifenum() < 20) {
        ASSERT_EQ(live({Ending::timeLimit, /*prompt=*/-1, studyStatecraft}), Ending::timeLimit);
        sim::startNextLife();
    }
    EXPECT_TRUE(reaches(throne));
    std::cout << "on the throne in life " << dns::lifenum() << ", year " << dns::eyear << '\n';
}

} // namespace
