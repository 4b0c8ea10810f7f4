/*
 * Nothing is cached: every call reads or writes the shared stores, so lists with the same stem are
 * the same list, and const methods still change it.
 */
#include "player/stored_list.h"

#include "state/stores.h"

int StoredList::get(int position) const { return dns::ints[keyOf(stem_, position)]; }

void StoredList::set(int position, int entry) const { dns::ints.set(keyOf(stem_, position), entry); }

Ints StoredList::entries() const {
    Ints list;
    for (int entry = get(0); entry >= 1; entry = get(list.count())) list.push_back(entry);
    return list;
}

void StoredList::append(int entry) const { set(entries().count(), entry); }

void StoredList::removeAt(int position) const {
    // Copies the end mark down too: 5, 7, 9 without position 0 becomes 7, 9 and then the old end
    // value.
    for (; get(position) >= 1; ++position) set(position, get(position + 1));
}

void StoredList::move(int position, int direction) const {
    // This copy keeps both old values while the swap overwrites the store.
    const Ints list = entries();
    const int neighbour = position + direction;
    if (!inRange(position, 0, list.count() - 1) || !inRange(neighbour, 0, list.count() - 1)) return;
    set(neighbour, list[position]);
    set(position, list[neighbour]);
}

bool StoredList::isOff(int entry) const { return dns::flags[keyOf(stem_, entry)]; }

// The flag belongs to the entry's value, so it survives moves and even removal.
void StoredList::toggle(int entry) const { dns::flags.set(keyOf(stem_, entry), !isOff(entry)); }
