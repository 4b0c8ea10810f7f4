/*
 * Turns stores into a pair of JSON lists and back, matching keys to values by position, and gives
 * typed access to two single entries.
 */
#include "state/stores.h"

#include "base/json.h"

template <class Value>
std::string Store<Value>::keytojson() const {
    return json::write(mylist<std::vector<std::string>>{re.keys()});
}

template <class Value>
std::string Store<Value>::valuetojson() const {
    mylist<std::vector<Value>> values;
    for (const auto& entry : re) values.r.push_back(entry.second);
    return json::write(values);
}

template <class Value>
bool Store<Value>::setre(std::string_view keys, std::string_view values) {
    return swallow("store", [&] {
        const auto keyList = json::read<mylist<std::vector<std::string>>>(keys).r;
        const auto valueList = json::read<mylist<std::vector<Value>>>(values).r;
        // Both texts are parsed before the old contents go, so an unreadable one leaves the store
        // as it was. Three keys with two values fail at the third key, and the result is false.
        re.clear();
        for (std::size_t i = 0; i < keyList.size(); ++i) {
            if (i >= valueList.size()) fail("a store has fewer values than keys");
            re.add(keyList[i], valueList[i]);
        }
    });
}

// The member templates are defined here and not in the header, so a store of another value type
// needs its own line to link.
template class Store<int>;
template class Store<float>;
template class Store<bool>;
template class Store<std::string>;

namespace dns {
namespace {
const HotKey lifenumKey{"lifenum"}, onloveKey{"onlove"};
}

int lifenum() {
    const std::string& text = sf[lifenumKey];
    return text.empty() ? 0 : parseInt(text);
}

void setLifenum(int value) { sf.set(lifenumKey.name, std::to_string(value)); }

int onlove() { return ints[onloveKey]; }

void setOnlove(int id) { ints.set(onloveKey.name, id); }

} // namespace dns
