// The steps that make the world, in the order in which `buildWorld` takes them.
#pragma once

#include "world_builder/population.h"

/// Makes the hand-written characters and ties them to each other.
void addCast(Population& people, const std::vector<CastRow>& cast);
/// Adds the further children that the cast table asks for.
void addCastFamilies(Population& people, const std::vector<CastRow>& cast);
/// Raises one lesser house from its founder.
void addHouse(Population& people, const HouseRow& house);
/// Staffs the guards, the armies, the counties and the imperial household.
void addOfficers(Population& people);
/// Gives the officials as many apprentices as it takes to fill the civil offices.
void addApprentices(Population& people);
/// The palace's servants, the music house, the temples, and the common people of every place.
void addTownsfolk(Population& people);
/// Gives the heads and the children of great families a servant each.
void addServants(Population& people);

/// Gives the later of two living relatives who share one full name the next given name of the list that no relative
/// bears, so that no line of the chronicle names two of a family alike.
void nameKinApart();
/// Derives ranks and prestige, and lets the cast table have the last word on them.
void settleStanding(const std::vector<CastRow>& cast);
/// Fills the civil offices from the office seekers, sends the youths to school and moves households to their posts.
void fillOffices(const Population& people);
/// Teaches the holders of every office their trade.
void trainOfficeHolders();
/// Friendships, feuds and loves, and last the cast's own feelings.
void settleFeelings(const WorldTables& tables);
/// Tempers colours drawn too ashen or too loud, shaves the eunuchs, and gives the cast the faces written for them.
void settleLooks(const std::vector<CastRow>& cast);
/// Writes the chronicle of what went before the first day.
void writePrologue(const std::vector<CastRow>& cast);
