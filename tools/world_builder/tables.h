// The hand-written sources of the world in data/world/. Each file explains its own format at its top.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "state/vocabulary.h"

/// A name in both languages; empty when it is left to chance.
struct Name {
    std::string chinese, english;
};

/// One hand-written character.
struct CastRow {
    int id = 0, sex = 0, age = 0;
    Name family, given;
    std::map<std::string, int> numbers;
    std::vector<Tag> tags;
    std::vector<Flag> flags;
    std::map<int, int> skillLevels;
    std::map<int, int> faceCells;

    bool has(const std::string& attribute) const { return numbers.contains(attribute); }
    int get(const std::string& attribute, int otherwise = 0) const {
        return has(attribute) ? numbers.at(attribute) : otherwise;
    }
};

/// One lesser house of officials.
struct HouseRow {
    Name family;
    int office = 0, rank = 0;
};

/// One hand-set loyalty.
struct FeelingRow {
    enum Reach { oneWay, bothWays, families };
    int holder = 0;
    Reach reach = oneWay;
    int target = 0, loyalty = 0;
};

struct WorldTables {
    std::vector<CastRow> cast;
    std::vector<HouseRow> houses;
    std::vector<FeelingRow> feelings;
};

/// Reads the three tables; fails with the line that it cannot read.
WorldTables readWorldTables(const std::string& worldFolder);
