/*
 * Clears the global state in widening steps: `varinit` empties this life, `varinit_past` the past
 * one, and `resetAll` runs both, then clears the settings, flags and registered caches. `varinit`
 * alone leaves those caches as they are.
 */
#include "state/reset.h"

#include "families/heads.h"
#include "flow/ending.h"
#include "flow/prompts.h"
#include "flow/tick.h"
#include "offices/holders.h"
#include "parties/guests.h"
#include "pending/notices.h"
#include "pending/store.h"
#include "state/calendar.h"
#include "state/history_list.h"
#include "state/persons.h"
#include "state/plans.h"
#include "state/screens.h"
#include "state/stores.h"

namespace dns {
namespace {

void clearEach(auto&... containers) { (containers.clear(), ...); }

std::vector<std::function<void()>>& forgetters() {
    // Made at the first call, so that a static object in another source file can register during
    // start-up, whatever the order of initialization. Entries are never taken out, so whatever a
    // callback refers to must live as long as the program.
    static std::vector<std::function<void()>> all;
    return all;
}

} // namespace

bool forgetOnReset(std::function<void()> forget) {
    forgetters().push_back(std::move(forget));
    return true;
}

void varinit() {
    emon = eyear = etime = eday = eday10_0 = eday10_1 = 0;
    clearEach(tf, ints, helps, flags, floats, onstars, onstars1, onstars2);
    clearEach(preparties, prehis, partiesp, sch, tohappen, fpasthistory, cases[0], cases[1]);
    clearEach(persons, saveface, savedead, liveperson, livepersonwithleave);
    allhistory.Clear();
    root::forgetPendingRows();
    screens().clearPortraits();
}

void varinit_past() {
    clearEach(ints_past, helps_past, flags_past, persons_past);
    allhistory_past.Clear();
}

void resetAll() {
    varinit();
    varinit_past();
    forgetClanHeads();
    // Must follow `varinit`, which sets the year to 0.
    eyear = 1;
    clearEach(sf, usedid, onstars_past, onstars1_past, onstars2_past, posperson, powerp, didchangepos, pregpersons);
    clearEach(prehisnow, tempapply, didparties, partycontent, partyp);
    clearHolders();
    root::lotexts.clear();
    root::ending.reset();
    root::openPrompt.reset();
    root::_onpause = true;
    root::onsave = root::onsave1 = root::contrlpause = false;
    ongame = onedit = didact = onparty = withhid = marrychange1 = marrychange2 = false;
    // Run last, so that a value worked out from the old world during the clearing is forgotten
    // too.
    for (const auto& forget : forgetters()) forget();
}

} // namespace dns
