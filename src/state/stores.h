// The keyed stores: counters, story flags, custom names and settings. A missing key reads as 0, false or the empty
// text, so any rule may test a key that nothing has written yet.
//
//     if (!dns::flags[StoryMark::dowagerPoisoned]) dns::ints.add(keyOf("item", kind), 1);
#pragma once

#include <string>
#include <string_view>

#include "base/ordered.h"

inline void appendKeyPiece(std::string& key, std::string_view piece) { key += piece; }
inline void appendKeyPiece(std::string& key, int piece) { key += std::to_string(piece); }

/// A key made of stems and numbers: `keyOf("item", 3)` is "item3".
template <class... Pieces>
std::string keyOf(const Pieces&... pieces) {
    std::string key;
    (appendKeyPiece(key, pieces), ...);
    return key;
}

/// A key that is read very often; it remembers where it was last found.
struct HotKey {
    std::string_view name;
    mutable int slot = -1;
};

template <class Value>
class Store {
public:
    OrderedMap<std::string, Value> re;

    const Value& operator[](std::string_view key) const { return valueAt(re.slotOf(key)); }
    const Value& operator[](const HotKey& key) const {
        if (!re.holds(key.slot, key.name)) key.slot = re.slotOf(key.name);
        return valueAt(key.slot);
    }
    bool contains(std::string_view key) const { return re.contains(key); }
    void set(std::string_view key, Value value) { re.set(key, std::move(value)); }
    void add(std::string_view key, Value amount) requires std::is_same_v<Value, int> { re.ensure(key) += amount; }
    void clear() { re.clear(); }

    /// The keys as `{"r":[...]}`; `valuetojson` gives the values in the same order.
    std::string keytojson() const;
    /// The values, in the order of the keys, as `{"r":[...]}`.
    std::string valuetojson() const;
    /// Rebuilds the store from such a pair; false when it does not fit.
    bool setre(std::string_view keys, std::string_view values);

private:
    const Value& valueAt(int slot) const { return slot < 0 ? neutral : re.entryAt(slot).second; }
    static inline const Value neutral{};
};

using mydicint = Store<int>;
using mydicfloat = Store<float>;
using mydicbool = Store<bool>;
using mydicstring = Store<std::string>;

namespace dns {

inline mydicint ints;
/// The past life's store of numbers by name.
inline mydicint ints_past;
inline mydicbool flags;
/// The past life's store of switches by name.
inline mydicbool flags_past;
/// This life's store of texts by name: custom names, the enciphered money and skills, and the texts of the storylines.
inline mydicstring helps;
/// The past life's store of texts by name.
inline mydicstring helps_past;
inline mydicfloat floats;
inline mydicstring sf; ///< The settings, kept across lives.
inline mydicstring tf; ///< Scratch texts of the account and shop screens.

/// The number of this life, from 0; fails when the setting is not a number.
int lifenum();
void setLifenum(int value);
/// The player's beloved; below 1 for nobody.
int onlove();
void setOnlove(int id);

} // namespace dns
