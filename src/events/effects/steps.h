// The words in which the effect rows are written. Every step takes person ids, fails when the person it acts on does
// not exist, and does nothing about a feeling toward someone who does not. The order of steps matters: a first
// meeting, like every "may", draws a chance.
#pragma once

#include <initializer_list>
#include <string_view>

#include "base/random.h"
#include "characters/love.h"
#include "characters/loyalty.h"
#include "events/effects/effect.h"
#include "state/calendar.h"
#include "state/persons.h"
#include "state/stores.h"

namespace effects {

constexpr int player = Cast::player;
/// The usual notice for a party, an offer or an invitation, and the shortest time in jail.
constexpr int tenDays = 10 * slotsPerDay;

// Questions

/// Ends the row unless the person exists.
void lookUp(int id);
/// Whether someone bears a tag.
bool has(int id, Tag tag);
/// Whether someone bears a flag.
bool has(int id, Flag flag);
/// Whether someone is a man or a boy.
bool isMale(int id);
/// Alive, present and not busy in this slot.
bool isFree(int id);
/// One person's loyalty toward another.
int loyaltyOf(int id, int toward);
/// One person's love toward another.
int loveOf(int id, int toward);
/// Whether that love has become a passion.
bool inLove(int id, int with);
/// Whom someone who is present is in love with, or -1.
int belovedOf(int id);
/// Draws whether someone falls for another.
bool fallsFor(int id, int other);
/// Someone who is not fickle, not in love with a suitor and not after them.
bool isUnmovedBy(int id, int suitor);
/// Whether the player attends the running party and is none of those in a scene.
bool playerLooksOn(std::initializer_list<int> involved);
/// The court physician whom the player would need for a case of this difficulty, or -1; nobody treats themselves.
int physicianFor(int patient, int difficulty);
/// Those listed at a place; nobody at a place without a list.
Ints residentsOf(int place);
/// Someone young, free and outside the palace, who could take in a stranger.
bool mayShelter(int id);
/// An argument of the plan with this key, numbered as in `Effect::arg`.
int planArg(int key, int index);

// Feelings

/// A loss that stops short of enmity.
constexpr LoyaltyOptions mild{.canheat = false};
/// A change that counts toward the attachment to the player.
constexpr LoyaltyOptions personal{.check47 = true};
/// Both at once.
constexpr LoyaltyOptions mildPersonal{.canheat = false, .check47 = true};

/// Changes a loyalty; kin, mentors and pupils share in the change.
void loyalty(int id, int toward, int amount, LoyaltyOptions options = {});
/// Changes a loyalty and nobody else's.
void ownLoyalty(int id, int toward, int amount, LoyaltyOptions options = {});
/// Changes the loyalty of the first toward the second, then the reverse.
void mutual(int one, int other, int amount, LoyaltyOptions options = {});
/// A personal gain of loyalty toward the player.
void gratitude(int id, int amount);
/// Changes a love, which may displace the present beloved.
void love(int id, int toward, int amount);
/// Changes a love, which does not displace the present beloved.
void fondness(int id, int toward, int amount);
/// Changes loyalty, then love, by the same amount.
void adore(int id, int toward, int amount);
/// Changes loyalty, then fondness, by the same amount.
void warm(int id, int toward, int amount);
/// Adds love if the person falls for the other.
void mayLove(int id, int toward, int amount);
/// Adds fondness if the person falls for the other.
void mayGrowFond(int id, int toward, int amount);
/// Adds love if the two may love each other and are of an age.
void loveIfSuited(int id, int toward, int amount);
/// A partner turns against the unfaithful one and against the lover, if that is known (not -1).
void resentAffair(int partner, int unfaithful, int lover);

// Standing and marks

/// Changes someone's prestige.
void prestige(int id, int amount);
/// Changes someone's infamy.
void infamy(int id, int amount);
/// Sets a flag, with its consequences.
void mark(int id, Flag flag);
/// Clears a flag.
void unmark(int id, Flag flag);
/// Takes a trait or condition away.
void untag(int id, Tag tag);
/// Each in turn has met the player, and may love her at first sight.
void meet(auto... ids) { (mark(ids, Flag::metPlayer), ...); }
/// Someone has met the player, without any love at first sight.
void meetQuietly(int id);
/// Each in turn is taken up by an incident of the running party.
void involve(auto... ids) { (mark(ids, Flag::partyIncident), ...); }
/// Each in turn has had a meeting of hearts at the running party.
void pairOff(auto... ids) { (mark(ids, Flag::partyPaired), ...); }
/// Notes that a story has passed a step.
void storyFlag(std::string_view key);

// Health and family

/// Ends an illness.
void cure(int id);
/// The court physician has had a share in a cure, unless he is -1.
void aftercare(int patient, int physician);
/// The aftercare, then the cure.
void treat(int patient, int physician);
/// Two adults are husband and wife at once.
void wed(int one, int other);
/// A couple may conceive.
void conceive(int one, int other);
/// A couple may conceive a child that counts as born of an affair.
void conceiveIllicitly(int one, int other);

// Work and money

/// Gives an office; anyone under age gets the pupil's place instead of an entertainer's.
void takeOffice(int id, int office);
/// Enters a servant in a master's household, without taking them out of any other.
void employ(int servant, int master);
/// Practises a skill.
void practise(int id, int skill, int amount);
/// The ruler gains experience in statecraft.
void rulerLearns();
/// The player pays, as far as her money goes.
void pay(int price);
/// A censor may charge the player with meddling in government.
void riskMeddlingCharge(int eventnum = -1);

} // namespace effects
