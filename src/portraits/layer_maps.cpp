/*
 * Builds the tables that tell which layers a piece of headwear or an outfit fills, by its number.
 * The tables are written the other way round, as groups of numbers that share a set of layers, and
 * are turned into maps when the program starts. Code that runs during the start-up of another
 * source file must therefore not rely on them.
 */
#include "portraits/layer_maps.h"

namespace dns {
namespace {

using enum portraits::Layer;

struct Group {
    std::vector<portraits::Layer> layers;
    std::vector<int> numbers;
};

// Each number gets its own copy of the group's layers. A number listed in two groups would
// silently keep the later one, so list it once per table.
LayerMap byNumber(std::initializer_list<Group> groups) {
    LayerMap map;
    for (const Group& group : groups) {
        for (const int number : group.numbers) map[number] = group.layers;
    }
    return map;
}

} // namespace

// Piece 3 is the only entry, and it needs a part behind the head as well as one above.
const LayerMap hair1h = byNumber({{{acch_u, acch_b}, {3}}});

// The order of layers within a group has no effect on the picture. Piece 20 consists of a dyed
// part alone, while 13 adds a dyed part to a fixed one.
const LayerMap hair3h = byNumber({
    {{acch}, {2, 9, 10, 11, 19, 37, 38, 81, 82, 93, 101, 102}},
    {{acch_u, acch_b}, {3, 90, 121}},
    {{acch, acch_b}, {12, 36, 100, 120}},
    {{acch, acch_c}, {13, 15, 17, 25, 26, 28, 29, 31, 32, 33, 60, 64}},
    {{acch, acch_u_c}, {14, 16, 18}},
    {{acch_c}, {20, 21, 22, 23, 24, 27, 61, 63, 66, 112, 113}},
    {{acch_c, acch_b_c}, {30, 62, 65}},
    {{acch_u}, {80, 83, 91, 92, 110}},
    {{acch, acch_u, acch_b}, {111}},
});

// A number need not have the same layers as in the men's table: 17 has a dyed part behind the head
// here, but not there.
const LayerMap hair4h = byNumber({
    {{acch}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 37, 38, 81, 84, 102}},
    {{acch, acch_c}, {13, 54, 60, 61, 62, 111, 112, 113}},
    {{acch_c}, {14, 15, 18, 19, 41, 42, 43, 44, 50, 51, 52, 53, 63, 64}},
    {{acch_c, acch_b_c}, {16, 17}},
    {{acch, acch_c, acch_b, acch_b_c}, {40}},
    {{acch_u, acch_b}, {91, 94}},
    {{acch, acch_b}, {100}},
    {{acch_u}, {101, 110}},
});

const LayerMap cloth1h = byNumber({
    {{cloth}, {3, 9, 10, 13, 16, 17, 18, 19, 81, 91, 103, 110, 122}},
    {{cloth_c}, {60, 70, 71, 72, 73, 74}},
    {{cloth, cloth_c}, {61, 62, 63, 64}},
});

const LayerMap cloth2h = byNumber({
    {{cloth}, {2, 11, 13, 81, 91, 110}},
    {{cloth_c}, {60, 70, 71, 72, 73, 74}},
    {{cloth, cloth_c}, {61, 62, 63, 64}},
});

// Outfit 60 has a fixed part and a dyed one here, but only a dyed one in the other three tables.
const LayerMap cloth3h = byNumber({
    {{cloth}, {2,  3,  9,  10, 11, 12, 16, 17, 18, 19, 20, 21, 22, 23, 24,  25,  26,  27,  28,  29,  30,
               31, 32, 33, 36, 37, 38, 80, 81, 82, 83, 90, 91, 92, 93, 100, 101, 102, 103, 110, 120, 121}},
    {{cloth_c}, {13, 65, 70, 71, 72, 73, 74, 111, 112, 113, 115, 116, 117}},
    {{cloth, cloth_c}, {14, 15, 60, 61, 62, 63, 64, 66, 67, 68}},
});

// A woman in holy orders wears the habit, 103, as a man does; without it her portrait could not be drawn.
const LayerMap cloth4h = byNumber({
    {{cloth}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 19, 37, 38, 81, 84, 91, 94, 100, 101, 102, 103, 110}},
    {{cloth_c}, {13, 16, 42, 43, 44, 50, 52, 53, 54, 60, 63, 64, 70, 71, 72, 73, 74, 115, 116, 117}},
    {{cloth, cloth_c}, {14, 15, 17, 18, 40, 41, 51, 61, 62, 111, 112, 113}},
});

} // namespace dns
