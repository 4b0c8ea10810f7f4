/*
 * Answers questions about office codes from two constant arrays built at compile time, one with a
 * row of worth and one with class bits, both indexed by the code minus the lowest code. Provincial
 * and army posts share template rows, so a code is folded with `rejobstate` before `findJobstate`
 * looks it up; class bits are set on the unfolded codes. The functions for level and department
 * take unfolded codes too. The lists of offices hold codes of posts, whoever fills them.
 * `setjobstate` alone writes shared state, and it must run before residents and holders are
 * entered, since it empties both.
 */
#include "offices/office_table.h"

#include <array>
#include <cstdint>

#include "offices/holders.h"
#include "state/persons.h"
#include "state/tables.h"
#include "state/vocabulary/offices.h"
#include "state/vocabulary/places.h"
#include "state/vocabulary/relations.h"

namespace {

/// A run of codes that share one row.
struct Run {
    // Both ends belong to the run, so a single office gives its code twice.
    int first;
    int last;
    OfficeRow row;
};

// clang-format off
/// Every office but the honorary titles: {first, last, {level, power, favour, capacity, grade}}.
constexpr Run runs[] = {
    // Outside the ranks
    {-3, -1, {98, 0, 0, 0, 0}},           {0, 0, {99, 1, 0, 0, 0}},             {1, 2, {97, 10, 5, 0, 0}},
    {3, 3, {97, 5, 3, 0, 0}},             {4, 4, {98, 3, 0, 0, 0}},             {5, 5, {97, 0, 3, 0, 0}},
    {6, 8, {98, 0, 0, 0, 0}},             {9, 9, {32, 60, 0, 0, 0}},            {10, 10, {97, 5, 3, 0, 0}},
    // Department of State Affairs
    {11, 11, {3, 100, 0, 1, 8}},          {12, 13, {4, 550, 100, 1, 8}},        {14, 14, {7, 350, 59, 1, 6}},
    {15, 15, {8, 350, 56, 1, 6}},         {16, 16, {13, 250, 49, 1, 5}},        {17, 17, {13, 250, 46, 1, 5}},
    {18, 18, {17, 150, 39, 1, 4}},        {19, 19, {17, 150, 36, 1, 4}},        {20, 20, {21, 75, 29, 6, 3}},
    {21, 21, {21, 75, 26, 6, 3}},         {22, 22, {26, 45, 19, 6, 2}},         {23, 23, {26, 45, 16, 6, 2}},
    // Secretariat
    {24, 24, {3, 500, 99, 1, 8}},         {25, 25, {5, 400, 78, 2, 7}},         {26, 26, {6, 400, 75, 2, 7}},
    {27, 27, {8, 300, 55, 4, 6}},         {28, 28, {11, 200, 45, 4, 5}},        {29, 29, {21, 70, 25, 4, 3}},
    {30, 30, {26, 40, 15, 4, 2}},         {31, 31, {21, 70, 25, 6, 3}},         {32, 32, {25, 40, 15, 6, 2}},
    {33, 33, {17, 100, 33, 2, 4}},        {34, 34, {30, 20, 5, 2, 1}},          {35, 36, {17, 100, 30, 4, 4}},
    // Chancellery
    {37, 37, {3, 500, 100, 1, 8}},        {38, 38, {5, 400, 67, 2, 7}},         {39, 39, {11, 200, 44, 6, 5}},
    {40, 40, {21, 70, 25, 4, 3}},         {41, 41, {26, 40, 15, 4, 2}},         {42, 42, {6, 400, 64, 2, 7}},
    {43, 43, {8, 300, 54, 4, 6}},         {44, 44, {17, 100, 33, 2, 4}},        {45, 45, {17, 100, 33, 16, 4}},
    {46, 46, {21, 70, 24, 6, 3}},         {47, 47, {25, 40, 14, 6, 2}},
    // Ministry of Personnel
    {48, 48, {5, 400, 66, 1, 7}},         {49, 49, {7, 300, 56, 2, 6}},         {50, 50, {11, 200, 46, 2, 5}},
    {51, 51, {17, 100, 36, 2, 4}},        {52, 52, {13, 200, 46, 1, 5}},        {53, 53, {17, 100, 36, 1, 4}},
    {54, 54, {13, 200, 46, 1, 5}},        {55, 55, {17, 100, 36, 2, 4}},        {56, 56, {13, 200, 46, 1, 5}},
    {57, 57, {17, 100, 36, 1, 4}},        {58, 58, {23, 40, 16, 4, 2}},         {59, 59, {23, 40, 16, 2, 2}},
    {60, 60, {23, 40, 16, 4, 2}},         {61, 61, {23, 40, 16, 3, 2}},
    // Ministry of Revenue
    {62, 62, {5, 400, 66, 1, 7}},         {63, 63, {7, 300, 56, 2, 6}},         {64, 64, {11, 200, 46, 1, 5}},
    {65, 65, {17, 100, 36, 1, 4}},        {66, 66, {13, 200, 46, 1, 5}},        {67, 67, {17, 100, 36, 1, 4}},
    {68, 68, {13, 200, 46, 1, 5}},        {69, 69, {17, 100, 36, 1, 4}},        {70, 70, {13, 200, 46, 1, 5}},
    {71, 71, {17, 100, 36, 1, 4}},        {72, 72, {20, 70, 26, 2, 3}},         {73, 73, {23, 40, 16, 4, 2}},
    {74, 74, {23, 40, 16, 2, 2}},         {75, 76, {23, 40, 16, 3, 2}},
    // Ministry of Rites
    {77, 77, {5, 330, 60, 1, 7}},         {78, 78, {7, 230, 50, 1, 6}},         {79, 79, {11, 130, 40, 1, 5}},
    {80, 80, {17, 80, 30, 1, 4}},         {81, 81, {13, 130, 40, 1, 5}},        {82, 82, {17, 80, 30, 1, 4}},
    {83, 83, {13, 130, 40, 1, 5}},        {84, 84, {17, 80, 30, 1, 4}},         {85, 85, {13, 130, 40, 1, 5}},
    {86, 86, {17, 80, 30, 1, 4}},         {87, 90, {23, 30, 10, 2, 2}},
    // Ministry of War
    {91, 91, {5, 400, 65, 1, 7}},         {92, 92, {7, 300, 55, 2, 6}},         {93, 93, {11, 200, 45, 2, 5}},
    {94, 94, {17, 100, 35, 2, 4}},        {95, 95, {13, 200, 45, 1, 5}},        {96, 96, {17, 100, 35, 1, 4}},
    {97, 97, {13, 200, 45, 1, 5}},        {98, 98, {17, 100, 35, 1, 4}},        {99, 99, {13, 200, 45, 1, 5}},
    {100, 100, {17, 100, 35, 1, 4}},      {101, 101, {23, 40, 15, 4, 2}},       {102, 104, {23, 40, 15, 2, 2}},
    // Ministry of Justice
    {105, 105, {5, 360, 63, 1, 7}},       {106, 106, {7, 260, 53, 1, 6}},       {107, 107, {11, 160, 43, 1, 5}},
    {108, 108, {17, 90, 33, 1, 4}},       {109, 109, {13, 160, 43, 1, 5}},      {110, 110, {17, 90, 33, 1, 4}},
    {111, 111, {13, 160, 43, 1, 5}},      {112, 112, {17, 90, 33, 1, 4}},       {113, 113, {13, 160, 43, 1, 5}},
    {114, 114, {17, 90, 33, 1, 4}},       {115, 115, {23, 35, 13, 4, 2}},       {116, 116, {23, 35, 13, 2, 2}},
    {117, 117, {23, 35, 13, 4, 2}},       {118, 118, {23, 35, 13, 2, 2}},
    // Ministry of Works
    {119, 119, {5, 330, 60, 1, 7}},       {120, 120, {7, 230, 50, 1, 6}},       {121, 121, {11, 130, 40, 1, 5}},
    {122, 122, {17, 80, 30, 1, 4}},       {123, 123, {13, 130, 40, 1, 5}},      {124, 124, {17, 80, 30, 1, 4}},
    {125, 125, {13, 130, 40, 1, 5}},      {126, 126, {17, 80, 30, 1, 4}},       {127, 127, {13, 130, 40, 1, 5}},
    {128, 128, {17, 80, 30, 1, 4}},       {129, 129, {23, 30, 10, 3, 2}},       {130, 132, {23, 30, 10, 2, 2}},
    // Censorate
    {133, 133, {5, 360, 61, 1, 7}},       {134, 134, {8, 260, 51, 2, 6}},       {135, 135, {18, 90, 31, 6, 5}},
    {136, 136, {22, 80, 21, 1, 3}},       {137, 137, {30, 20, 5, 2, 1}},        {138, 138, {22, 80, 21, 9, 4}},
    {139, 139, {24, 60, 11, 15, 4}},
    // The guards
    {140, 140, {4, 380, 80, 1, 7}},       {141, 141, {6, 280, 60, 2, 5}},       {142, 142, {7, 180, 50, 2, 4}},
    {143, 143, {17, 100, 30, 1, 2}},      {144, 144, {23, 40, 15, 2, 1}},       {145, 145, {24, 40, 15, 2, 1}},
    {146, 148, {24, 40, 15, 1, 1}},       {149, 149, {15, 100, 30, 2, 1}},      {150, 150, {20, 80, 20, 3, 1}},
    {151, 151, {24, 60, 15, 5, 1}},       {152, 152, {28, 20, 5, 5, 1}},        {153, 153, {4, 380, 80, 1, 7}},
    {154, 154, {6, 280, 60, 2, 5}},       {155, 155, {7, 180, 50, 2, 4}},       {156, 156, {17, 100, 30, 1, 2}},
    {157, 157, {23, 40, 15, 2, 1}},       {158, 158, {24, 40, 15, 2, 1}},       {159, 161, {24, 40, 15, 1, 1}},
    {162, 162, {15, 100, 30, 2, 1}},      {163, 163, {20, 80, 20, 3, 1}},       {164, 164, {24, 60, 15, 5, 1}},
    {165, 165, {28, 20, 5, 5, 1}},
    // High Court
    {166, 166, {6, 320, 70, 1, 7}},       {167, 168, {14, 140, 45, 2, 5}},      {169, 170, {17, 120, 35, 6, 3}},
    {171, 171, {21, 100, 15, 2, 2}},      {172, 172, {26, 30, 10, 8, 1}},       {173, 173, {30, 15, 5, 2, 1}},
    // Tutors and scholars
    {174, 174, {3, 300, 0, 0, 0}},        {175, 175, {5, 200, 0, 0, 0}},        {176, 176, {11, 100, 0, 0, 0}},
    {177, 177, {18, 50, 0, 0, 0}},        {178, 178, {30, 20, 0, 0, 0}},        {179, 179, {31, 10, 0, 0, 4}},
    {180, 180, {31, 10, 0, 0, 2}},
    // The academy
    {188, 188, {6, 400, 70, 1, 3}},       {189, 189, {98, 9, 10, 0, 3}},        {190, 190, {98, 8, 10, 0, 2}},
    {191, 191, {98, 7, 10, 0, 1}},
    // The imperial household
    {192, 192, {6, 300, 60, 1, 3}},       {193, 193, {13, 180, 50, 1, 2}},      {194, 194, {14, 180, 50, 1, 2}},
    // The regent and the Hanlin
    {196, 196, {1, 5000, 0, 1, 0}},       {197, 197, {17, 30, 30, 0, 5}},       {198, 199, {30, 10, 5, 0, 3}},
    // The posts of a province
    {200, 200, {6, 400, 80, 1, 7}},       {201, 201, {10, 280, 60, 0, 6}},      {202, 202, {13, 180, 50, 0, 5}},
    {203, 203, {14, 180, 50, 0, 5}},      {204, 204, {19, 60, 30, 1, 3}},       {205, 205, {30, 8, 10, 0, 1}},
    {206, 207, {20, 60, 30, 1, 3}},       {208, 208, {21, 60, 30, 2, 3}},       {209, 209, {21, 60, 30, 1, 3}},
    {210, 210, {22, 60, 30, 1, 3}},       {211, 211, {22, 60, 30, 2, 3}},       {212, 213, {22, 60, 30, 1, 3}},
    {214, 214, {25, 40, 20, 4, 2}},       {215, 215, {29, 8, 10, 0, 1}},        {216, 216, {30, 8, 10, 0, 1}},
    {217, 217, {26, 8, 20, 0, 2}},        {218, 218, {30, 8, 10, 0, 1}},        {219, 219, {17, 70, 40, 0, 4}},
    {220, 220, {26, 50, 30, 0, 3}},       {221, 221, {28, 30, 20, 0, 2}},       {222, 222, {30, 5, 10, 0, 1}},
    // The posts of an army
    {2000, 2000, {2, 550, 150, 1, 8}},    {2001, 2001, {6, 300, 70, 0, 7}},     {2002, 2002, {12, 150, 50, 0, 5}},
    {2003, 2003, {21, 50, 30, 0, 4}},
    // Callings and service
    {3003, 3003, {31, 200, 0, 0, 0}},     {3005, 3005, {97, 30, 0, 0, 0}},      {3006, 3006, {98, 0, 0, 0, 0}},
    {3008, 3008, {98, 0, 0, 0, 0}},       {3009, 3012, {31, 100, 0, 0, 0}},     {3013, 3015, {98, 0, 0, 0, 0}},
    {3100, 3100, {97, 0, 0, 0, 0}},       {3101, 3101, {98, 0, 0, 0, 0}},       {3110, 3110, {97, 0, 0, 0, 0}},
    {3111, 3111, {98, 0, 0, 0, 0}},
    // The first foreign realm
    {3200, 3200, {0, 1000, 0, 1, 8}},     {3201, 3202, {3, 300, 0, 0, 4}},      {3203, 3203, {3, 200, 0, 1, 0}},
    {3204, 3204, {3, 200, 0, 1, 5}},      {3205, 3205, {0, 200, 0, 0, 4}},      {3206, 3206, {30, 100, 0, 0, 5}},
    {3207, 3208, {30, 100, 0, 0, 0}},     {3209, 3210, {0, 1000, 0, 1, 8}},
    // The second foreign realm, and the land beyond
    {3300, 3300, {0, 1000, 0, 1, 8}},     {3301, 3302, {3, 300, 0, 0, 4}},      {3303, 3303, {3, 200, 0, 1, 0}},
    {3304, 3304, {3, 200, 0, 1, 5}},      {3305, 3305, {0, 200, 0, 0, 4}},      {3306, 3306, {30, 100, 0, 0, 5}},
    {3307, 3308, {30, 100, 0, 0, 0}},     {3309, 3310, {0, 1000, 0, 1, 8}},     {3400, 3400, {30, 100, 0, 0, 0}},
    // The ruling house and granted titles
    {5000, 5000, {1, 700, 0, 1, 0}},      {5001, 5001, {0, 2000, 0, 1, 0}},     {5002, 5002, {1, 500, 0, 0, 0}},
    {5003, 5003, {0, 1400, 0, 1, 0}},     {5004, 5004, {1, 1100, 100, 1, 5}},   {5005, 5005, {2, 700, 90, 1, 3}},
    {5006, 5006, {3, 400, 30, 0, 1}},     {5007, 5007, {13, 400, 0, 1, 0}},     {5008, 5008, {1, 1100, 100, 1, 0}},
    {5009, 5009, {3, 600, 100, 1, 0}},    {5010, 5010, {3, 550, 50, 0, 0}},     {5011, 5011, {3, 500, 50, 0, 0}},
    {5012, 5012, {4, 400, 30, 0, 0}},     {5013, 5013, {14, 400, 30, 0, 0}},    {5014, 5014, {21, 300, 10, 0, 0}},
    {5015, 5015, {22, 200, 10, 0, 0}},    {5016, 5017, {98, 0, -50, 0, 0}},     {5020, 5025, {1, 1000, 60, 1, 0}},
    {5026, 5026, {1, 1500, 60, 8, 0}},    {5027, 5027, {30, 10, 50, 0, 0}},     {5028, 5028, {3, 500, 0, 0, 0}},
    {5029, 5029, {14, 400, 0, 0, 0}},     {5030, 5030, {3, 450, 70, 0, 0}},     {5031, 5031, {4, 300, 60, 0, 0}},
    {5032, 5032, {3, 400, 70, 0, 0}},     {5033, 5033, {5, 200, 50, 0, 0}},     {5034, 5034, {7, 150, 45, 0, 0}},
    {5035, 5035, {11, 100, 40, 0, 0}},    {5036, 5036, {15, 80, 30, 0, 0}},     {5037, 5037, {3, 550, 70, 0, 0}},
    {5038, 5038, {5, 300, 60, 0, 0}},     {5039, 5039, {1, 700, 0, 1, 0}},      {5040, 5040, {13, 400, 0, 1, 0}},
    {5041, 5041, {3, 500, 0, 0, 0}},      {5042, 5042, {14, 400, 0, 0, 0}},
    // The titled houses
    {5100, 5100, {1, 1000, 70, 0, 0}},    {5101, 5101, {2, 500, 70, 0, 0}},     {5102, 5102, {2, 800, 70, 0, 0}},
    {5103, 5103, {3, 450, 70, 0, 0}},     {5104, 5104, {2, 500, 70, 0, 0}},     {5200, 5200, {2, 800, 60, 0, 0}},
    {5201, 5201, {3, 350, 60, 0, 0}},     {5202, 5202, {3, 650, 60, 0, 0}},     {5203, 5203, {4, 300, 60, 0, 0}},
    {5204, 5204, {3, 350, 60, 0, 0}},     {5300, 5300, {5, 600, 50, 0, 0}},     {5301, 5301, {6, 250, 50, 0, 0}},
    {5302, 5302, {6, 450, 50, 0, 0}},     {5303, 5303, {7, 200, 50, 0, 0}},     {5304, 5304, {6, 250, 50, 0, 0}},
    {5400, 5400, {6, 450, 40, 0, 0}},     {5401, 5401, {7, 200, 40, 0, 0}},     {5402, 5402, {7, 300, 40, 0, 0}},
    {5403, 5403, {8, 150, 40, 0, 0}},     {5404, 5404, {9, 200, 40, 0, 0}},
};

/// Power and favour of the honorary titles, from level 2 down to level 30.
constexpr std::array<int, 2> honours[] = {
    {350, 60}, {300, 50}, {280, 45}, {260, 42}, {240, 39}, {220, 36}, {200, 33}, {180, 30}, {160, 27}, {140, 24},
    {120, 21}, {100, 18}, {90, 16}, {80, 14}, {70, 12}, {60, 10}, {50, 9}, {40, 8}, {30, 7}, {20, 6},
    {15, 5}, {13, 4}, {12, 3}, {11, 2}, {10, 1}, {8, 0}, {7, 0}, {6, 0}, {5, 0},
};
// clang-format on

constexpr int lowestCode = Office::outcast;
// With `lowestCode` this fixes the size of both arrays and the bounds of each lookup. A run or a
// mark beyond it would index past the end, which a constant expression may not do, so the build
// stops instead of a wrong row being written.
constexpr int highestCode = Office::earlWidow;
constexpr int noRow = -1;

/// The rows by code, counted from the lowest; a gap has the level `noRow`.
constexpr auto table = [] {
    std::array<OfficeRow, highestCode - lowestCode + 1> rows{};
    // Comes before the runs, which then overwrite their own codes. Left at zero, codes that no run
    // covers, such as 181 to 187, would pass for offices of level 0, a level that real rows such
    // as 5001 have.
    for (OfficeRow& row : rows) row = {noRow, 0, 0, 0, 0};
    for (const Run& run : runs) {
        // Subtracting `lowestCode` keeps the index from going negative, since the runs start at
        // code -3. Runs must not overlap, because a later one would silently replace an earlier
        // one.
        for (int code = run.first; code <= run.last; ++code) rows[code - lowestCode] = run.row;
    }
    for (int level = 2; level <= 30; ++level) {
        // The index is the level less 2, so level 8 reads the seventh pair, power 200 and favour
        // 33. Capacity 0 sets no limit, and each title has grade 1. The list needs one pair for
        // each level from 2 to 30, 29 in all.
        const OfficeRow row{level, honours[level - 2][0], honours[level - 2][1], 0, 1};
        // Level 2 has a military title only; the civil titles start at level 3.
        if (level > 2) rows[Office::civilHonour + level - lowestCode] = row;
        rows[Office::militaryHonour + level - lowestCode] = row;
    }
    return rows;
}();

/// The classes of every code of the table, a bit for each `OfficeClass`, counted from the lowest code like the rows.
constexpr auto classes = [] {
    // Eleven classes take bits 0 to 10, so the enumeration can grow to sixteen before the type
    // must widen.
    std::array<std::uint16_t, highestCode - lowestCode + 1> bits{};
    const auto mark = [&](OfficeClass officeClass, std::initializer_list<int> codes) {
        // Or-ing lets one code gather several classes: `adultsOnly` is the third enumerator and
        // adds 4 to whatever bits are there, and marking a code twice does no harm.
        for (const int code : codes) bits[code - lowestCode] |= 1U << static_cast<int>(officeClass);
    };
    // A run goes by the numbers, not the names, so a title given a code between `first` and `last`
    // joins the class unasked.
    const auto markRun = [&](OfficeClass officeClass, int first, int last) {
        for (int code = first; code <= last; ++code) mark(officeClass, {code});
    };
    // A titled house numbers its head 0 and heir 2, their spouses 1 and 3, and the widow 4.
    const auto markHouses = [&](OfficeClass officeClass, std::initializer_list<int> forms) {
        // The step is the distance between the first two heads, so the houses must stay evenly
        // spaced. The rows show them a hundred apart, 5100 to 5400, and form 2 then reaches the
        // heirs 5102, 5202, 5302 and 5402.
        for (int head = Office::housePrince; head <= Office::earl; head += Office::duke - Office::housePrince) {
            for (const int form : forms) mark(officeClass, {head + form});
        }
    };
    using enum OfficeClass;
    using namespace Office;

    // The titled houses get neither this mark nor the one for men, so `sexOfOffice` returns 0 for
    // their codes.
    mark(forWomen, {palaceMaid,
                    royalPrincess,
                    empressDowager,
                    dowagerConsort,
                    empress,
                    nobleConsort,
                    consort,
                    crownPrincess,
                    princess,
                    princeSpouse,
                    disownedPrincess,
                    elderPrincess,
                    grandRoyalPrincess,
                    grandPrincess,
                    firstRealmPrincess,
                    firstRealmQueen,
                    firstRealmOldQueen,
                    secondRealmPrincess,
                    secondRealmQueen,
                    secondRealmOldQueen});
    markRun(forWomen, commanderyPrincess, villageMistress);
    // The court's departments, the provinces and the armies take no women.
    mark(forMen, {eunuch, ruler, royalConsort, crownPrince, prince, princessSpouse, disownedPrince, elderPrincessSpouse,
                  grandRoyalConsort, grandPrincessSpouse, firstRealmKing, firstRealmPrince, firstRealmHeir,
                  secondRealmKing, secondRealmPrince, secondRealmHeir, regent, hanlinScholar});
    markRun(forMen, premier, householdAide);
    // This and the next run cover every block, not just the template, which is why `officeIs` can
    // take the code of a post as it stands.
    markRun(forMen, governor, lastProvincial);
    markRun(forMen, firstArmyCommander, lastArmy);

    markRun(adultsOnly, musician, dancer);
    markRun(adultsOnly, empress, consort);
    mark(adultsOnly, {favourite, firstRealmQueen, firstRealmOldQueen, secondRealmQueen, secondRealmOldQueen,
                      empressDowager, dowagerConsort, royalConsort, crownPrincess, princeSpouse, princessSpouse,
                      clansmanSpouse, elderPrincessSpouse, grandRoyalConsort, grandPrincessSpouse});
    // Head and heir, forms 0 and 2, are left out, so a child may hold those titles.
    markHouses(adultsOnly, {1, 3, 4});

    markRun(imperialFamily, empressDowager, consort);
    markRun(imperialFamily, crownPrince, princessSpouse);
    mark(imperialFamily, {disownedPrince, disownedPrincess, elderPrincess, elderPrincessSpouse});
    markRun(imperialFamily, grandRoyalPrincess, grandPrincessSpouse);

    mark(nobility, {clansman, clansmanSpouse});
    markRun(nobility, firstDignity, lastDignity);
    markRun(nobility, commanderyPrincess, lifeMarquis);
    markHouses(nobility, {0, 1, 2, 3, 4});

    mark(royalKin, {dowagerConsort, empress, nobleConsort, consort, royalConsort, crownPrince, crownPrincess, prince,
                    princess, princeSpouse, princessSpouse, clansman, clansmanSpouse, elderPrincess,
                    elderPrincessSpouse, grandRoyalPrincess, grandRoyalConsort, grandPrincess, grandPrincessSpouse});
    markHouses(royalKin, {1, 3, 4});

    // The player's title under a later ruler, and her husband's, are of his family but not on the panel's roll.
    mark(rulingHouseRoll, {empressDowager, dowagerConsort, empress, nobleConsort, consort, crownPrince, crownPrincess,
                           prince, princess, princeSpouse, princessSpouse, disownedPrince, disownedPrincess,
                           elderPrincess, elderPrincessSpouse, grandPrincess, grandPrincessSpouse});

    mark(judgedAsRoyal,
         {dowagerConsort, empress, crownPrince, crownPrincess, prince, princess, princeSpouse, royalConsort,
          princessSpouse, elderPrincess, elderPrincessSpouse, grandRoyalConsort, grandPrincess, grandPrincessSpouse});
    // The elder princess's spouse also has `judgedAsRoyal`, so the two classes overlap, and a
    // caller that stops at the first match depends on the order of its tests.
    mark(judgedAsClan, {clansman, clansmanSpouse, elderPrincessSpouse});
    markRun(judgedAsPeer, firstDignity, lastDignity);
    markRun(judgedAsPeer, commanderyPrincess, lifeMarquis);
    markHouses(judgedAsPeer, {0, 2});
    mark(judgedAsLady, {nobleConsort, consort});
    // These are the three forms that `judgedAsPeer` leaves out, so each member of a titled house
    // is judged under exactly one of the two.
    markHouses(judgedAsLady, {1, 3, 4});
    return bits;
}();

/// The codes `first`..`last`.
Ints codesFrom(int first, int last) {
    Ints codes;
    for (int code = first; code <= last; ++code) codes.push_back(code);
    return codes;
}

/// Appends the posts of a province that are filled by appointment.
void appendProvince(Ints& codes, int province, bool withGovernor) {
    // Province 3 starts 300 above the governor's template code, and its post 15 lies 315 above it;
    // `rejobstate` folds that back to the template row at offset 15.
    const int block = 100 * province + Office::governor;
    if (withGovernor) codes.push_back(block);
    // Offsets 4 and 6 to 14 have rows but are left out, so this list is not the whole block.
    for (const int post : {1, 2, 3, 5, 15, 16, 17, 18, 19, 20, 21, 22}) codes.push_back(block + post);
}

} // namespace

const OfficeRow* dns::findJobstate(int code) {
    // Tested before the code is used as an index; a code out of range and a gap inside it both
    // come back as null.
    if (!inRange(code, lowestCode, highestCode)) return nullptr;
    // A reference into the constant table, so the pointer handed out stays valid for the whole run
    // of the program.
    const OfficeRow& row = table[code - lowestCode];
    return row.level == noRow ? nullptr : &row;
}

const OfficeRow& dns::jobstate(int code) {
    const OfficeRow* row = findJobstate(code);
    if (!row) fail("no office", code);
    return *row;
}

// Adding the last two digits to the start of the template works because blocks are a hundred codes
// wide and start on round hundreds: 2101 gives 2001 and borrows its row. A code already folded
// comes back unchanged, so folding twice is harmless. No row is promised: 2150 becomes 2050, which
// has none.
int dns::rejobstate(int job) {
    if (inRange(job, Office::governor, Office::lastProvincial)) return Office::governor + job % 100;
    if (inRange(job, Office::firstArmyCommander, Office::lastArmy)) return Office::firstArmyCommander + job % 100;
    return job;
}

bool dns::officeIs(int code, OfficeClass officeClass) {
    // The range test guards the index, and `<<` binds tighter than `&`, so the shifted bit is
    // built before the masking.
    return inRange(code, lowestCode, highestCode) &&
           (classes[code - lowestCode] & 1U << static_cast<int>(officeClass)) != 0;
}

int dns::sexOfOffice(int code) {
    if (officeIs(code, OfficeClass::forWomen)) return Sex::female;
    // 0 stands both for an office open to either sex and for a code outside the table, so it does
    // not prove that an office exists.
    return officeIs(code, OfficeClass::forMen) ? Sex::male : 0;
}

Ints dns::officeCodes() {
    Ints codes = codesFrom(lowestCode, highestCode);
    // Drops the gaps. Of provinces and armies only the template posts remain, because the posts of
    // the other blocks have no row of their own.
    std::erase_if(codes, [](int code) { return !findJobstate(code); });
    return codes;
}

void dns::setjobstate() {
    for (int place = Place::capital; place <= Place::lastProvince; ++place) posperson.set(place, {});
    // The loop ends at the last province, so the two foreign realms are emptied separately.
    posperson.set(Place::firstRealm, {});
    posperson.set(Place::secondRealm, {});
    clearHolders();
}

int dns::getjobl(int job) {
    // The whole span from the first province to the end of the second army is folded, and a code
    // in it without a row gets level 30. An army post at offset 50 therefore counts as the lowest
    // rank, also for `tocjob`, while 195 lies outside the span, has no row and gives 99.
    const bool folded = inRange(job, Office::governor, Office::secondArmyCommander + 99);
    if (const OfficeRow* row = findJobstate(folded ? rejobstate(job) : job)) return row->level;
    return folded ? 30 : 99;
}

int dns::getjobt(int job) {
    for (int department = Department::stateAffairs; department <= Department::household; ++department) {
        if (inRange(job, jobtmin[department], jobtmax[department])) return department;
    }
    // Integer division drops the last two digits: post 2103 gives 2100. `downjob` compares this
    // number with the first army's to tell army posts from the rest.
    if (inRange(job, Office::governor, Office::lastArmy)) return job / 100 * 100;
    if (oneOf(job, {Office::palaceDoctor, Office::palaceMaid, Office::palaceGuard})) return Department::guards;
    return -1;
}

Ints dns::getalljob(int jobt) {
    if (inRange(jobt, Department::stateAffairs, Department::household)) return codesFrom(jobtmin[jobt], jobtmax[jobt]);
    // Expects the block code that `getjobt` returns; a post's own code would shift the span by its
    // offset.
    if (jobt >= Office::firstGovernor) return codesFrom(jobt, jobt + Office::countyClerk - Office::governor);
    // Reached by the -1 that `getjobt` gives for an office without a department; the empty list
    // makes `downjob` fall back to an honorary title.
    return {};
}

// `gethj` asks here whether the title it gives is civil or military. The last range lets a holder
// of a military title keep it: the title of level 8 has level 8 in the table and leads back to
// itself.
bool dns::isgen(int job) {
    return inRange(job, Office::leftGuardGeneral, Office::lastGuardOfficer) ||
           inRange(job, Office::firstArmyCommander, Office::lastArmy) ||
           inRange(job, Office::militaryHonour + 1, Office::lastHonour);
}

int dns::jobltocloth(int jobl) {
    if (!inRange(jobl, 1, 30)) return 0;
    // Levels 1 to 6 share a grade in pairs and later ones in fours: level 5 gives 3, level 7 gives
    // 4, level 14 gives 5 and level 30 gives 4 + 23 / 4 = 9.
    return jobl <= 6 ? (jobl + 1) / 2 : 4 + (jobl - 7) / 4;
}

// This is not a comparison of numbers. From the bottom the order is 0, then the numbers above 5,
// then 2 to 5, then 1; 6 also stands below 19. Other pairs are unordered, so false does not mean
// that `pjob0` stands higher.
bool dns::islpjob(int pjob0, int pjob1) {
    if (pjob0 == pjob1) return false;
    if (pjob0 == 0 && pjob1 > 0) return true;
    if (pjob0 >= 1 && pjob1 == 0) return false;
    if (pjob1 == 1) return true;
    if (pjob0 == 1) return false;
    // Works in one direction between the groups, so 7 stands below 3, while 3 against 7, and 3
    // against 2 either way, fall through to false.
    if (pjob0 > 5 && inRange(pjob1, 2, 5)) return true;
    return pjob0 == 6 && pjob1 == 19;
}

// The order of the list counts, because `lowestCourtOffice` takes the first office with room.
// Level 30 occurs here at 34, 137 and 173, tried in that order. The guards are left out, being
// military, and the High Court is added separately because its codes come after theirs.
Ints dns::realljob00() {
    Ints codes = codesFrom(Office::leftVicePremier, Office::lastCensor);
    codes.append(getalljob(Department::highCourt));
    codes.push_back(Office::academyHead);
    return codes;
}

Ints dns::realljob0() {
    Ints codes = realljob00();
    for (int province = Place::firstProvince; province <= Place::lastProvince; ++province) {
        // Twelve posts and the governor, so each province adds thirteen codes.
        appendProvince(codes, province, /*withGovernor=*/true);
    }
    return codes;
}

Ints dns::realljob01(int prov) {
    Ints codes;
    if (prov != -1) {
        appendProvince(codes, prov, /*withGovernor=*/true);
        return codes;
    }
    for (int province = Place::firstProvince; province <= Place::lastProvince; ++province) {
        appendProvince(codes, province, /*withGovernor=*/false);
    }
    return codes;
}

Ints dns::realljob10() { return getalljob(Department::guards); }

Ints dns::realljob1() {
    Ints codes = realljob10();
    codes.append(realljob11(0));
    codes.append(realljob11(1));
    return codes;
}

Ints dns::realljob11(int prov) {
    // Here -1 means the first army, unlike in `realljob01`, where it means all provinces. Any
    // number but -1, 0 and 1 ends in an empty list.
    if (prov == -1 || prov == 0) return codesFrom(Office::firstArmyCommander, Office::firstArmyCaptain);
    if (prov == 1) return codesFrom(Office::secondArmyCommander, Office::secondArmyCaptain);
    return {};
}
