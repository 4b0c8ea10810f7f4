// The builder's hands: it makes people under dense ids, names them, and lets families grow.
#pragma once

#include <map>

#include "state/persons.h"
#include "world_builder/tables.h"

/// How a family grows, and whether its sons serve the state.
enum class Breeding {
    great, ///< a house of officials: two children or so in each generation
    selfMade, ///< an official without a house behind him: few children
    common, ///< townsfolk and foreigners, whose sons seek no office
};

class Population {
public:
    Population();

    /// The lowest id that nobody has.
    int freeId();
    /// A stranger of the given age, with skills to match.
    person& addStranger(int sex, int age, int place = Place::capital, int nation = Nation::home);
    /// A child of a married man, whose own family will grow in turn.
    person& addChild(person& father, int sex, int age, Breeding breeding);
    /// Gives a man further children, and first a wife if he has none. A child that the parents' ages rule out is left out.
    void addChildren(person& father, int sons, int daughters, Breeding breeding);
    /// Finds a man a wife: a daughter of an official's family where one fits, else a stranger.
    void findWife(person& man, Breeding breeding);
    /// Notes that a man may marry and have children when `growFamilies` runs.
    void letGrow(const person& man, Breeding breeding);
    /// Lets every man so noted found a family, the eldest first, and their sons after them.
    void growFamilies();

    /// Marks someone as dead. They keep the age they would be until `finishAges`.
    void bury(person& p, int ageAtDeath);
    /// Puts children in order of birth and gives the dead the age at which they died.
    void finishAges();

    /// Gives a hand-written name.
    void setFamilyName(person& p, const Name& name);
    void setGivenName(person& p, const Name& name);

    /// The grown sons of official families, who compete for the offices of the court.
    Ints officeSeekers;
    /// The younger sons of those families.
    Ints youths;

private:
    void foundFamily(person& man, Breeding breeding);
    void buryIfAncient(person& p);
    int yearsDead(const person& p) const;

    int lastId_ = 0;
    std::vector<std::pair<int, Breeding>> growing_;
    Ints brides_;
    IntMap agesAtDeath_;
    std::map<std::string, int> familyNames_;
    int givenNames_ = 0;
};

/// Stores a custom text in both languages.
void setCustomText(const std::string& key, const Name& text);
/// Makes two adults man and wife, with some years of marriage behind them.
void wed(person& man, person& wife);
/// Raises a skill into a level drawn from `low` to `high`, unless it is higher already.
void train(person& p, int skill, int low, int high);
/// Everyone's id, the eldest first.
Ints eldestFirst();
