// Event types come in bands. A base event has variants that are derived from its number: the same event with the
// player's part in it, or changed by a character who remembers the past life. Notices and deferred happenings have
// bands of their own, and anything recorded during a party is raised by a further offset.
#pragma once

namespace Band {
constexpr int withPlayer = 1500;
constexpr int notice = 3000;
constexpr int deferred = 4000;
constexpr int awakened = 5000;
constexpr int awakenedOther = 6000;
constexpr int atParty = 10000;
} // namespace Band

/// The event as it turns out when the player takes part.
constexpr int withPlayer(int type) { return type + Band::withPlayer; }
/// The event as an awakened character changes it.
constexpr int awakened(int type) { return type + Band::awakened; }
/// The event when it is the other of its two persons who is awakened.
constexpr int awakenedOther(int type) { return type + Band::awakenedOther; }
/// The event as it is stored when it happens at a party.
constexpr int atParty(int type) { return type + Band::atParty; }

constexpr int withoutParty(int type) { return type >= Band::atParty ? type - Band::atParty : type; }
constexpr bool isWithPlayer(int type) { return type >= Band::withPlayer && type < Band::notice; }
constexpr bool isNotice(int type) { return type >= Band::notice && type < Band::deferred; }

/// The base type of any recorded or planned type.
constexpr int baseType(int type) {
    type = withoutParty(type);
    if (isWithPlayer(type)) return type - Band::withPlayer;
    if (type >= Band::awakened && type < Band::awakenedOther + 1000) return type % 1000;
    return type;
}
