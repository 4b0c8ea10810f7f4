/*
 * Fills the stores, persons and chronicle from packaged resources, and stops with an error when a
 * store's keys and values do not fit. Persons are registered first, then given their faces by id,
 * and last the player's skills are written again from their plain values.
 */
#include "state/preset_world.h"

#include "base/compact_json.h"
#include "base/compression.h"
#include "base/json.h"
#include "base/resources.h"
#include "state/history_list.h"
#include "state/persons.h"
#include "state/stores.h"

namespace dns {
namespace {

template <class Value>
void loadStore(Store<Value>& store, std::string_view keys, std::string_view values) {
    if (!store.setre(resources::read(keys), resources::read(values)))
        fail("the preset world's \"" + std::string(values) + "\" is damaged");
}

std::string readPacked(std::string_view name) { return unpackText(resources::read(name)); }

Ints readInts(std::string_view name) { return json::read<Ints>(resources::read(name)); }

} // namespace

void loadPresetPersons(std::string_view records, std::string_view faces) {
    for (const sp& saved : json::read<std::vector<sp>>(records)) {
        auto p = std::make_unique<person>();
        p->load(saved);
        // The id is copied out first, because `p` hands over its person in the next call.
        const int id = p->id;
        persons.set(id, std::move(p));
    }
    for (const Ints& face : json::read<std::vector<Ints>>(faces)) who(face[2 * Schedule::periods]).loadface(face);
    if (person* player = persons.find(hid)) {
        for (int skill = 0; skill < person::skillCount; ++skill) player->sete(skill, player->plainExperience(skill));
    }
}

void loadPresetWorld() {
    loadStore(ints, "preperson/ik", "preperson/iv");
    // The language setting must be in place by now. This load replaces all of `helps`, so it comes
    // before the persons, whose loading makes the player's enciphered skills that are kept there.
    loadStore(helps, "preperson/hk", sf["lan"] == "1" ? "chztext/hv" : "chstext/hv");
    loadPresetPersons(readPacked("preperson/fperson"), readPacked("preperson/fpersonf"));
    allhistory.assign(readInts("preperson/al"), readInts("preperson/al_index"), readInts("preperson/al_readable"));
    allhistory.saveindex = 0;
}

std::vector<Ints> presetFaces() { return compact::readIntLists(unpackUtf16(resources::read("preperson/fpersonf"))); }

} // namespace dns
