// Each ending is played for from the first morning, with nothing but what the screens let a player do.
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
    prefer(Outing::court);
    prefer(thePlayer().skill(Skill::intrigue) < 8 ? Outing::dowagerPalace : Outing::lakeside);
}

struct Ambition {
    const char* name;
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
        if (getenv("TRACE") && dns::time() % 1095 == 0) {
            printf(
                "L%d y%d eff %d top %d ruler %d intr %.1f m1 %d tok %d%d%d prot %d(%d) c0 %d c1 %d | prince %d/%d gen "
                "%d/%d places %d par %d\n",
                dns::lifenum(), dns::eyear, thePlayer().eff, who(dns::powerp[0]).eff, rulerInfluence(),
                thePlayer().skill(12), dns::ints["m1"], dns::ints["pitem0"], dns::ints["pitem1"], dns::ints["pitem2"],
                regardOf(who(Cast::protector)), who(Cast::protector).has(Flag::metPlayer),
                dns::army0id() > 0 ? regardOf(who(dns::army0id())) : 0,
                dns::army1id() > 0 ? regardOf(who(dns::army1id())) : 0, regardOf(who(1084)), who(1084).getlove(1),
                regardOf(who(409)), who(409).getlove(1), outingList().count(), thePlayer().par());
        }
    }
    return *root::ending;
}

using Endings = testing::TestWithParam<Ambition>;

TEST_P(Endings, CanBeReached) {
    constexpr int mostLives = 3;
    sim::startGame(/*seed=*/1, /*language=*/1);
    while (live(GetParam()) != GetParam().ending && dns::lifenum() < mostLives) sim::startNextLife();
    EXPECT_EQ(root::ending, GetParam().ending);
}

INSTANTIATE_TEST_SUITE_P(, Endings,
                         testing::Values(Ambition{"WithThePrince", Ending::withThePrince, Prompt::princeCoup,
                                                  [] { court(Cast::hostagePrince); }},
                                         Ambition{"WithTheExile", Ending::withTheExile, Prompt::leaveWithGeneral,
                                                  [] { court(Cast::youngGeneral); }},
                                         Ambition{"OnTheThrone", Ending::victory, Prompt::armyTally, gatherPower}),
                         [](const auto& run) { return run.param.name; });

} // namespace
