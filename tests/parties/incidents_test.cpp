// What happens among the guests, by chance and as foretold.
#include "parties/incidents.h"

#include "parties/conception.h"
#include "parties/party_fixture.h"
#include "state/tables.h"

using testing::ElementsAre;

namespace {

// The helper below runs an attack in isolation, so that a single scripted draw decides what
// happens to the bystander.
class PartyIncidents : public PartyFixture {
protected:
    /// What an assassin's attack on `target` does to the one bystander, when the draw for the harm is `luck`.
    static int harmTo(person& bystander, person& target, float luck) {
        // The target needs an enemy for there to be an attack, but the enemy is not seated, which
        // leaves the bystander as the only other guest.
        addEnemyOf(target);
        parties::Party party = seat(PartyKind::loversFestival, {target.id, bystander.id});
        dns::powerp = {target.id};
        // Three draws of 0 carry the attack as far as the harm, the fourth is the one under test,
        // and 0.999 afterwards keeps anything further from happening.
        scriptDraws({0, 0, 0, luck}, 0.999F);
        parties::assassinStrikes(party);
        const Ints hurt = argumentsOf(Event::hurtInAttack);
        // The harm in cell 4 belongs to the person in cell 1, so the result means something only
        // if that is the bystander.
        EXPECT_EQ(hurt[1], bystander.id);
        return hurt[4];
    }
};

TEST_F(PartyIncidents, AForetoldTauntIsReplayedOnlyWhileItStillFits) {
    person &victim = add(), &enemy = addEnemyOf(victim), &weakling = addEnemyOf(victim), &defender = add();
    setloyalty(defender, victim.id, 70);
    const auto taunt = [&](const person& taunter) {
        return foretell(
            eventList(Event::tauntsGuest, 0, taunter.id, PartyKind::poetry, 0, 0, 0, victim.id, 0, defender.id));
    };
    // Both plans are foretold before anyone's influence is set, so whether they fit is judged when
    // they are replayed. The enemy outweighs the victim by 101 to 100 and may taunt. The weakling
    // only equals her at 100, and that plan stays open.
    const int fits = taunt(enemy), stale = taunt(weakling);
    parties::Party party = seat(PartyKind::poetry, {victim.id, enemy.id, weakling.id, defender.id});
    victim.eff = weakling.eff = 100;
    enemy.eff = 101;
    // At 102 the defender outweighs the taunter's 101, so the foretold taunt is recorded as one
    // that was answered.
    defender.eff = 102;

    parties::foretoldTaunts(party);

    EXPECT_THAT(argumentsOf(Event::tauntAnswered),
                areArguments(titled(enemy), party.occasion(), titled(victim), titled(defender)));
    EXPECT_FALSE(isOpen(fits));
    EXPECT_TRUE(isOpen(stale));
}

TEST_F(PartyIncidents, RivalsFightForThemselvesWhenTheForetoldChampionIsMissing) {
    person &guest = add({.age = 20}), &rival = add({.age = 20}), &beloved = addWoman();
    setlove(guest, beloved.id, 90);
    setlove(beloved, rival.id, 90);
    // The champion 2999 belongs to nobody in this test. The rival's own id takes that cell in the
    // recorded event, and the outcome and the last cell are filled in anew. The beloved is not
    // seated either, which does not stop the contest.
    foretell(eventList(Event::rivalsCompete, 0, guest.id, PartyKind::hunt, 0, beloved.id, 0, rival.id, 2999, 2, 0));
    parties::Party party = seat(PartyKind::hunt, {guest.id, rival.id});

    parties::foretoldContests(party);

    EXPECT_THAT(argumentsOf(Event::rivalsCompete), areArguments(titled(guest), party.kind, titled(beloved),
                                                                titled(rival), rival.id, 1, party.presider.id));
}

// The party is held without asking for the player. The accepted plan alone brings her in, so the
// event appears in its variant with the player and the day's action counts as spent.
TEST_F(PartyIncidents, AnAcceptedPlanBringsThePlayerToTheParty) {
    person &host = add(), &guest = add();
    foretell(eventList(Event::mannersJudged, 0, guest.id, PartyKind::dowagerBirthday, 0, host.id, 1),
             Pending::accepted);
    hold(PartyKind::dowagerBirthday, {host.id}, {guest.id});
    EXPECT_EQ(timesRecorded(withPlayer(Event::mannersJudged)), 1);
    EXPECT_TRUE(dns::didact);
}

TEST_F(PartyIncidents, ChanceTauntsStopAtFiveAndNeverComeAtAForetoldParty) {
    const auto tauntsAmongEightPairs = [](bool foretold) {
        const int host = add().id;
        Ints guests;
        for (int pair = 0; pair < 8; ++pair) {
            const person& victim = add();
            guests.append(Ints{victim.id, addEnemyOf(victim).id});
        }
        // Guests alternate between victim and enemy, so even places get no influence and odd ones
        // get 1000. Each of the eight pairs could therefore produce a taunt.
        for (int i = 0; i < guests.count(); ++i) who(guests[i]).eff = i % 2 == 0 ? 0 : 1000;
        dns::didparties.set(0, foretold);
        // The same draw of 0.45 serves for everything, low enough for taunts to occur, so it is
        // the limit of five and not luck that stops them.
        scriptDraws({}, 0.45F);
        hold(PartyKind::dowagerBirthday, {host}, guests);
        return timesRecorded(Event::tauntsGuest);
    };
    // The foretold party has to come first. The count covers the whole test, so after the other
    // party it would already stand at five.
    EXPECT_EQ(tauntsAmongEightPairs(/*foretold=*/true), 0);
    EXPECT_EQ(tauntsAmongEightPairs(/*foretold=*/false), 5);
}

TEST_F(PartyIncidents, MournersMeetWithWhatBefallsTheGuestsOfAnyParty) {
    // Counts three groups of events. Courtship can end in any of four events and a slight in
    // either of two, so these are summed and the test does not depend on which one chance picks.
    const auto tally = [] {
        return std::array{timesRecorded(Event::showsLoveOpenly) + timesRecorded(Event::servantCarriesNote) +
                              timesRecorded(Event::noteIntercepted) + timesRecorded(Event::fallsForGuest),
                          timesRecorded(Event::tauntsGuest) + timesRecorded(Event::tauntAnswered),
                          timesRecorded(Event::strikesRivalsServant)};
    };
    // What a party of this kind brings about between a suitor and his beloved, between a victim and her enemy, and
    // between a young woman with her servant at hand and her rival.
    const auto scenes = [&](int kind) {
        // Every call brings a new cast, so marks and feelings from the previous kind of party
        // cannot influence the next.
        person &host = add({.age = 50}), &deceased = add({.age = 70});
        deceased.live = false;
        person &suitor = add({.age = 25}), &beloved = addWoman(22), &victim = addWoman(), &enemy = addEnemyOf(victim);
        setlove(suitor, beloved.id, 90);
        suitor.setCha(3);
        person &mistress = addWoman(24), &servant = add({.job = Office::servant}), &rival = addWoman(26);
        // The servant must be listed with her mistress as well as being a guest, since the scene
        // needs a servant known to be hers.
        mistress.employee.add(servant.id);
        setloyalty(mistress, rival.id, -20);
        victim.eff = 0;
        enemy.eff = 1000;
        alwaysByChance();
        // The tally is taken just before the party, and the differences returned below leave out
        // what earlier calls recorded.
        const auto before = tally();
        const Ints named = kind == PartyKind::revel ? Ints{host.id} : Ints{host.id, deceased.id};
        hold(kind, named, {suitor.id, beloved.id, victim.id, enemy.id, mistress.id, servant.id, rival.id});
        const auto after = tally();
        return std::array{after[0] - before[0], after[1] - before[1], after[2] - before[2]};
    };
    for (const int kind : {PartyKind::revel, PartyKind::funeral}) {
        const auto seen = scenes(kind);
        EXPECT_GT(seen[0], 0) << "the suitor courts at kind " << kind;
        EXPECT_GT(seen[1], 0) << "a slight passes at kind " << kind;
        EXPECT_GT(seen[2], 0) << "a rival's servant is punished at kind " << kind;
    }
    EXPECT_EQ(scenes(PartyKind::privateFeast)[2], 0) << "a private feast has no crowd for a grudge";
}

TEST_F(PartyIncidents, ThePlayerDefendsAFavouriteBeforeAnAdmirerWhoOutweighsTheTaunter) {
    person &victim = addWoman(), &enemy = addEnemyOf(victim), &equal = add(), &mightier = add();
    for (person* admirer : {&equal, &mightier}) setlove(*admirer, victim.id, 70);
    // This closeness to the player is what makes the victim a favourite whom she will defend.
    victim.setOnstar(Star::close);
    seat(PartyKind::poetry, {victim.id, enemy.id, equal.id, mightier.id});
    // An admirer must outweigh the taunter, not merely equal him: with the enemy at 100, the one
    // at 100 is passed over and the one at 101 is chosen.
    enemy.eff = equal.eff = 100;
    mightier.eff = 101;
    alwaysByChance();

    EXPECT_EQ(dns::resaviour(victim.id, enemy.id, /*withhid=*/true), Cast::player);
    EXPECT_EQ(dns::resaviour(victim.id, enemy.id, /*withhid=*/false), mightier.id);
    // Once the stronger admirer has taken part in an incident he is no longer available, and the
    // equal one still does not qualify, so the answer is -1.
    mightier.addflag(Flag::partyIncident);
    EXPECT_EQ(dns::resaviour(victim.id, enemy.id, /*withhid=*/false), -1);
}

TEST_F(PartyIncidents, TheAttendantRescuesThePlayerOnlyAliveAndGrown) {
    person& attendant = add({.id = Cast::attendant});
    const auto rescuer = [&](int age, bool alive) {
        attendant.setAge(age);
        attendant.live = alive;
        parties::Party party = seat(PartyKind::flowerViewing, {add({.age = 20}).id});
        dns::withhid = true;
        // Four draws of 0 bring about the fall into the pond and the rescue, so each of the three
        // runs is sure to record a rescuer.
        scriptDraws({0, 0, 0, 0}, 0.999F);
        parties::encounters(party);
        return argumentsOf(Event::rescuedFromPond)[1];
    };
    EXPECT_EQ(rescuer(18, true), Cast::attendant);
    // When the attendant is 17, or dead, somebody else is still recorded as rescuer. Who that is
    // does not matter here, so only the attendant is ruled out.
    EXPECT_NE(rescuer(17, true), Cast::attendant);
    EXPECT_NE(rescuer(18, false), Cast::attendant);
}

// The admirer is 20 in both rounds, so only the girl's age differs. At 17 both the crush and the
// rescue stay open, at 18 both are used up.
TEST_F(PartyIncidents, AForetoldRomanceWithSomeoneUnderEighteenIsLeftAlone) {
    for (const int age : {17, 18}) {
        person &admirer = add({.age = 20}), &girl = addWoman(age);
        parties::Party party = seat(PartyKind::flowerViewing, {admirer.id, girl.id});
        const int crush = foretell(eventList(Event::fallsForGuest, 0, girl.id, party.occasion(), 0, admirer.id));
        const int rescue = foretell(
            eventList(Event::rescuedFromPond, 0, admirer.id, party.occasion(), 0, girl.id, 0, 0, 0, 0, -1, 0, 0, 0, 0));
        parties::foretoldCrushes(party);
        parties::encounters(party);
        EXPECT_EQ(isOpen(crush), age < 18);
        EXPECT_EQ(isOpen(rescue), age < 18);
    }
}

TEST_F(PartyIncidents, AnAssassinSparesBystandersWhomTheStoryNeeds) {
    constexpr int wounded = 1, missing = 5, killed = 6;
    // The ruler is gone, and there is only one official.
    dns::persons.remove(Cast::ruler);
    add({.age = 60, .sex = Sex::female, .job = Office::empressDowager});
    person& needed = add({.id = dns::cantdead.back()});
    // For someone the story needs, 0.81 and 0.9 both end in a wound. The same draws kill an
    // ordinary bystander or make them go missing, which shows that the person and not the draw
    // made the difference.
    EXPECT_EQ(harmTo(needed, add(), 0.81F), wounded);
    EXPECT_EQ(harmTo(needed, add(), 0.9F), wounded);
    EXPECT_EQ(harmTo(add(), add(), 0.81F), killed);
    EXPECT_EQ(harmTo(add(), add(), 0.9F), missing);
    // The attacks above left this mark on the person, and it would keep them out of a further
    // incident, now as the target.
    needed.removeflag(Flag::partyIncident);
    // Here the bystander is an ordinary guest and the target is the one who is needed. A draw of
    // 0.81 still only wounds, so the target's standing limits the harm as well.
    EXPECT_EQ(harmTo(add(), needed, 0.81F), wounded);
}

TEST_F(PartyIncidents, AForetoldHarmToAFriendAsksTheMedicineItsGravityNeeds) {
    constexpr int medicineLevel5 = 310;
    thePlayer().sete(Skill::medicine, medicineLevel5);
    dns::withhid = true;
    // At level 5 the player tends a wound (level 3) and a foretold death (none) herself, but not a scar (level 7)
    // nor the gravest harm a past life can have written (level 8).
    struct Case {
        int harm;
        bool tendedByPlayer;
    };
    // Harm 1 is the wound, 4 the scar, 6 the death and 9 the gravest one. The player must tend the
    // first and third and leave the other two.
    for (const auto [harm, tendedByPlayer] : {Case{1, true}, Case{4, false}, Case{6, true}, Case{9, false}}) {
        person &target = add(), &friendOfPlayer = add();
        addEnemyOf(target);
        friendOfPlayer.setOnstar(Star::close);
        parties::Party party = seat(PartyKind::loversFestival, {target.id, friendOfPlayer.id});
        dns::powerp = {target.id};
        foretell(eventList(Event::hurtInAttack, 0, friendOfPlayer.id, 0, 0, harm));
        // Earlier rounds remain on record, so each case looks only at the increase over this
        // count.
        const int byPlayer = timesRecorded(withPlayer(Event::hurtInAttack));
        // Two draws are enough here, where the helper above scripts four, because the harm comes
        // from the plan and is not drawn.
        scriptDraws({0, 0}, 0.999F);
        parties::assassinStrikes(party);
        EXPECT_EQ(timesRecorded(withPlayer(Event::hurtInAttack)) - byPlayer, tendedByPlayer ? 1 : 0) << "harm " << harm;
    }
}

TEST_F(PartyIncidents, ThePlayerIsRankedWithTheYoungWomenThoughAbsent) {
    Ints women, men;
    for (int i = 0; i < 5; ++i) women.push_back(addWoman().id);
    for (int i = 0; i < 6; ++i) men.push_back(add({.age = 20}).id);
    Ints guests = women;
    guests.append(men);
    parties::Party party = seat(PartyKind::flowerViewing, guests);
    for (const int id : guests) who(id).eff = 100;
    // Her influence of 120 exceeds everyone's 100, yet she comes second: the beautiful woman is
    // placed above her. The plain man drops out of the four places for men, and guests who are
    // equal keep the order in which they were seated.
    thePlayer().eff = 120;
    who(women[4]).addtag(Tag::beautiful);
    who(men[0]).addtag(Tag::plain);

    parties::rankYoungGuests(party);

    const Ints arguments = argumentsOf(Event::youngGuestsRanked);
    Ints ranked;
    // Ids stand in every second cell from cell 1 on, each followed by the title that goes with it,
    // so a step of two collects the ids alone.
    for (int cell = 1; cell < arguments.count(); cell += 2) ranked.push_back(arguments[cell]);
    EXPECT_THAT(ranked, ElementsAre(women[4], Cast::player, women[0], women[1], men[1], men[2], men[3], men[4]));
}

TEST_F(PartyIncidents, AChildConceivedOutsideMarriageRemembersItsFather) {
    person &husband = add(), &wife = addWoman(), &unwed = addWoman(), &girl = addWoman(17);
    wed(husband, wife);
    // The couple may be passed in either order: the woman comes first here and second in the next
    // call. Only the child of the unmarried woman gets its father stored in par0 and sets the mark
    // of an illicit pregnancy.
    EXPECT_TRUE(dns::getpreg(wife, husband, 0));
    EXPECT_EQ(wife.pregnum, dns::time() + 1080);
    EXPECT_FALSE(wife.has(Flag::illicitPregnancy));
    EXPECT_TRUE(dns::getpreg(husband, unwed, 0));
    EXPECT_EQ(unwed.par0, husband.id);
    EXPECT_TRUE(unwed.has(Flag::illicitPregnancy));
    // A girl of 17 and the player are both refused, and the refusal must leave the date of birth
    // untouched at 0.
    for (person* refused : {&girl, &thePlayer()}) {
        EXPECT_FALSE(dns::getpreg(husband, *refused, 0));
        EXPECT_EQ(refused->pregnum, 0);
    }
}

} // namespace
