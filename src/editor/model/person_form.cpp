#include "editor/model/person_form.h"

#include <charconv>
#include <cmath>

#include "base/random.h"
#include "characters/names.h"
#include "editor/model/names.h"
#include "editor/model/validator.h"
#include "editor/model/wording.h"
#include "editor/model/working_files.h"
#include "state/persons.h"
#include "state/texts.h"
#include "state/vocabulary.h"
#include "state/words.h"

namespace addp {
namespace {

using Names = std::vector<std::string>;

const Names& givenNames(const person& p) { return p.sex() == Sex::male ? dns::namef3 : dns::namef4; }

int drawName(const Names& names) { return static_cast<int>(drawFloat(0, static_cast<float>(names.size()) - 0.01F)); }

/// The typed prestige, moved half a hundredth outward, since the record cuts off what is below a hundredth. A fraction
/// is taken as typed: the sheet shows prestige in hundredths, so a whole number alone would refuse many a shown value.
float typedPrestige(const std::string& typed) {
    double value = 0;
    const char* const end = typed.data() + typed.size();
    const auto [stop, error] = std::from_chars(typed.data(), end, value, std::chars_format::fixed);
    if (error != std::errc() || stop != end || !std::isfinite(value)) refuse("notNumber", say("prestige"), typed);
    const double hundredths = std::round(std::clamp(value, -100.0, 100.0) * 100);
    return static_cast<float>((hundredths + std::copysign(0.5, hundredths)) / 100);
}

} // namespace

std::string renamel1(int id) { return dns::renamel(id); }

std::string renamef1(int id, bool ispast) { return dns::renamef(id, ispast); }

std::string rename1(int id) { return dns::rename(id); }

PersonForm formOf(const person& p) {
    return {.familyName = renamel1(p.id),
            .givenName = renamef1(p.id),
            .charm = std::to_string(p.cha()),
            .alive = p.live ? "1" : "0",
            .age = std::to_string(p.age()),
            .infamy = std::to_string(p.blacknum),
            .prestige = decimalText(p.pre()),
            .weddingSlot = std::to_string(p.waitm),
            .desire = std::to_string(p.desire),
            .otherFamilyName = familyNameIn(p, 1 - shownLanguage()),
            .otherGivenName = givenNameIn(p, 1 - shownLanguage())};
}

namespace {

struct FormNumbers {
    int charm, age, infamy;
    float prestige;
    int weddingSlot, desire;
};

/// Every number of the fields, or a refusal that says which is mistyped.
FormNumbers numbersOf(const person& p, const PersonForm& form) {
    const auto number = [](const std::string& typed, std::string_view field) {
        return wholeNumberIn(typed, say(field), rangeOf(field));
    };
    const FormNumbers numbers{.charm = number(form.charm, "charm"),
                              .age = number(form.age, "age"),
                              .infamy = number(form.infamy, "infamy"),
                              .prestige = typedPrestige(form.prestige),
                              .weddingSlot = number(form.weddingSlot, "weddingSlot"),
                              .desire = number(form.desire, "desire")};
    // No minor is betrothed, and an adult with a partner, a child, a love or an adults-only office stays an adult.
    if (numbers.age < person::adultAge && (numbers.weddingSlot > 0 || (isAdult(p) && hasAdultTies(p))))
        refuse("adultAge", rename1(p.id));
    return numbers;
}

} // namespace

void checkForm(const person& p, const PersonForm& form) { numbersOf(p, form); }

void applyForm(person& p, const PersonForm& form) {
    const PersonForm before = formOf(p);
    // Every field is read before any is stored: a mistyped one leaves the character as it was and says which it is.
    const auto [charm, age, infamy, prestige, weddingSlot, desire] = numbersOf(p, form);

    storeFamilyName(p, {form.familyName, form.otherFamilyName}, {before.familyName, before.otherFamilyName});
    storeGivenName(p, {form.givenName, form.otherGivenName}, {before.givenName, before.otherGivenName});
    p.setCha(charm);
    p.live = form.alive == "1";
    p.setAge(age);
    p.blacknum = infamy;
    p.setPre(prestige);
    p.waitm = weddingSlot;
    p.desire = desire;
}

std::vector<std::string> nameChangeNotes(const person& p, const PersonForm& form) {
    const PersonForm before = formOf(p);
    const TypedName family{form.familyName, form.otherFamilyName}, given{form.givenName, form.otherGivenName};
    const TypedName familyBefore{before.familyName, before.otherFamilyName},
        givenBefore{before.givenName, before.otherGivenName};
    std::vector<std::string> notes;
    // Each note names the spelling typed anew, then the one in the other script that stays.
    const auto note = [&notes](std::string_view key, const TypedName& typed, const TypedName& before) {
        if (!leavesOtherSpelling(typed, before)) return;
        const bool shownTyped = typed.shown != before.shown;
        notes.push_back(say(key, shownTyped ? typed.shown : typed.other, shownTyped ? typed.other : typed.shown));
    };
    note("otherFamilyStays", family, familyBefore);
    note("otherGivenStays", given, givenBefore);
    const std::vector<int> others = renamedWith(p, family, familyBefore);
    if (!others.empty()) notes.push_back(say("familyShared", others.size()));
    for (const int id : others) notes.push_back(say("faultPerson", rename1(id), id));
    return notes;
}

bool hasTypedEdits(const person& p, const PersonForm& form) { return form != formOf(p); }

void randomname(person& p) {
    p.namel = p.fa == -1 ? drawName(dns::namel) : who(p.fa).namel;
    p.namels = p.fa != -1 && who(p.fa).namels;
    p.namef = drawName(givenNames(p));
    p.namefs = false;
}

} // namespace addp
