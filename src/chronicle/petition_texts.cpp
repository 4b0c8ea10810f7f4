#include "chronicle/petition_texts.h"

#include <algorithm>

#include "base/failure.h"
#include "chronicle/composer.h"
#include "state/calendar.h"
#include "state/persons.h"
#include "state/texts.h"
#include "state/vocabulary/justice.h"
#include "state/vocabulary/parties.h"

namespace chronicle {
namespace {

/// The fixed requests to the throne.
namespace Request {
constexpr int retirement = 0, namingOfHeir = 1, recommendation = 2, houseHeir = 3, transfer = 4, reinforcements = 5,
              campaign = 6, amnesty = 7, pardon = 8, reward = 9;
}

bool isOneOf(int value, std::initializer_list<int> values) { return std::ranges::find(values, value) != values.end(); }

const std::string& partyName(int kind) { return textOf("apply2", kind, "0"); }

/// The festivals, which have no host.
bool isFestival(int kind) { return kind < PartyKind::flowerViewing; }

/// The parties that are given for somebody, weddings and welcomes aside.
bool honoursSomeone(int kind) {
    using namespace PartyKind;
    return isOneOf(kind, {jubilee, victory, firstBirthday, funeral, hairpinRite, cappingRite});
}

Sentence& add(Sentence& sentence, TitledPerson person) { return sentence.titled(person.title, person.id); }

/// Adds a person whom the record may leave out, or else the text under `standIn`.
Sentence& addOr(Sentence& sentence, TitledPerson person, std::string_view standIn) {
    return person.id >= 1 ? add(sentence, person) : sentence.text(textOf(standIn));
}

/// Adds the article that English wants before a party's bare name.
Sentence& article(Sentence& sentence, std::string_view key) {
    return typography::spaced() ? sentence.text(textOf(key)) : sentence;
}

/// Whether the title before a name holds a possessive already, so that English cannot put the party's after the name:
/// "at the Governor's son Guo Xiujun's wine party" stacks two.
bool holdsPossessive(const Sentence& sentence, TitledPerson person) {
    if (!typography::spaced() || person.id < 1) return false;
    const TitleWords titled = sentence.titles ? sentence.titles(person.title, person.id) : TitleWords{};
    // A title that English sets after the name cannot stand between the name and the party's "'s" either.
    if (titled.apposition.kind == Apposition::Kind::after) return true;
    const std::string words =
        sentence.titles ? titled.words : titleFor(person.title, dns::persons.find(person.id), unknownAge);
    // A plural takes the bare apostrophe: "the Director of Accounts' wife".
    const std::string& possessive = textOf("de");
    return !possessive.empty() && (words.find(possessive) != std::string::npos ||
                                   words.find(possessive.substr(0, 1) + ' ') != std::string::npos);
}

/// Adds a party whose host's title holds a possessive, naming the party first: "the wine party of the Governor's son
/// Guo Xiujun", "the wedding feast of the Minister's son Li Jun and Wang Fang".
Sentence& partyOf(Sentence& sentence, int kind, TitledPerson host, TitledPerson partner = {},
                  const std::string& name = {}) {
    article(sentence, "articlethe").text(name.empty() ? partyName(kind) : name).text(textOf("partyof"));
    add(sentence, host);
    if (partner.id >= 1) add(sentence.text(textOf("he")), partner);
    return sentence;
}

void officialCharge(Sentence& sentence, const Petition& charge, std::string_view verb) {
    add(sentence.text(textOf(verb)), charge.second).text(textOf("apply0", charge.code, "0"));
    if (charge.code == Offence::murder) addOr(sentence, charge.third, "applysomeone");
}

void haremCharge(Sentence& sentence, const Petition& charge) {
    using namespace HaremOffence;
    const bool closesAfterVictim = isOneOf(charge.code, {poisoning, witchcraft, theft, adultery, framing});
    add(sentence.text(textOf("applyt1")), charge.second).text(textOf("apply1", charge.code, "0"));
    if (closesAfterVictim || (charge.code >= assault && charge.code <= quarrelling)) {
        addOr(sentence, charge.third, "applysomeone");
    }
    if (closesAfterVictim) sentence.text(textOf("apply1", charge.code, "1"));
}

void partyHeld(Sentence& sentence, const Petition& party) {
    const int kind = party.code;
    // Here the verb comes before the host, so it is "holds", not the possessive that follows a host elsewhere.
    sentence.text(textOf(kind == PartyKind::hunt ? "reapplyholds1" : "reapplyholds"));
    const bool named = kind == PartyKind::wedding || kind == PartyKind::welcome || honoursSomeone(kind);
    if (named && (holdsPossessive(sentence, party.second) ||
                  (kind == PartyKind::wedding && holdsPossessive(sentence, party.third)))) {
        partyOf(sentence, kind, party.second, kind == PartyKind::wedding ? party.third : TitledPerson{});
        return;
    }
    if (kind == PartyKind::wedding) {
        add(add(sentence, party.second).text(textOf("he")), party.third).text(textOf("de"));
    } else if (kind == PartyKind::welcome || honoursSomeone(kind)) {
        add(sentence, party.second).text(textOf("de"));
    } else {
        article(sentence, isFestival(kind) ? "articlethe" : "articlea");
    }
    sentence.text(partyName(kind));
}

void request(Sentence& sentence, const Petition& petition) {
    const auto line = [&](int number) -> const std::string& { return textOf("apply3", petition.code, number); };
    switch (petition.code) {
    case Request::retirement:
    case Request::namingOfHeir:
    case Request::amnesty: sentence.text(line(0)); break;
    case Request::recommendation:
    case Request::pardon:
    case Request::reward: add(sentence.text(line(0)), petition.second).text(line(1)); break;
    case Request::houseHeir: sentence.text(line(0)).name(petition.second.id).text(line(1)); break;
    case Request::transfer:
        add(add(sentence.text(line(0)), petition.second).text(line(1)), petition.third).text(line(2));
        break;
    case Request::reinforcements:
    case Request::campaign:
        sentence.text(textOf("apply351")).text(typography::grouped(petition.third.id));
        sentence.text(line(petition.code == Request::reinforcements ? 2 : 1)).name(petition.second.id);
        break;
    }
}

} // namespace

const std::string& occasionName(int kind, int dayPart, bool hosted) {
    // A hunt is over by dark: what happens in the evening happens round the bonfire after it, told with the host or
    // without. Nobody sits down to drink in the morning: a drinking party given then is a tea party.
    if (kind == PartyKind::hunt && dayPart == DayPart::evening) return textOf("apply2", kind, hosted ? "0_1" : "0_2");
    // A feast is not sat down to before noon either: what a record of the morning finds is the reception, the rites
    // or the gathering that comes before the table is laid.
    if (dayPart == DayPart::morning &&
        isOneOf(kind, {PartyKind::revel, PartyKind::welcome, PartyKind::wedding, PartyKind::jubilee, PartyKind::victory,
                       PartyKind::firstBirthday, PartyKind::privateFeast}))
        return textOf("apply2", kind, "0_1");
    return partyName(kind);
}

void reapply0s(Sentence& sentence, const Petition& charge) {
    officialCharge(add(sentence, charge.first), charge, "applyt01");
}

void reapplys0(Sentence& sentence, const Petition& petition) {
    if (petition.kind < PetitionKind::official || petition.kind > PetitionKind::request) {
        fail("no such kind of petition", petition.kind);
    }
    if (petition.kind == PetitionKind::request &&
        (petition.code < Request::retirement || petition.code > Request::reward)) {
        fail("no such request", petition.code);
    }
    swallow("petition text", [&] {
        Sentence longer = sentence;
        switch (petition.kind) {
        case PetitionKind::official: officialCharge(longer, petition, "applyt0"); break;
        case PetitionKind::harem: haremCharge(longer, petition); break;
        case PetitionKind::party: partyHeld(longer, petition); break;
        default: request(longer, petition);
        }
        sentence = longer;
    });
}

void reapplys2(Sentence& sentence, const Petition& petition) {
    if (petition.kind == PetitionKind::party && isFestival(petition.code)) {
        sentence.text(textOf("eventt1301"));
    } else if (petition.kind == PetitionKind::official || petition.kind == PetitionKind::harem) {
        addOr(sentence, petition.first, "applynoaccuser");
    } else {
        add(sentence, petition.first);
    }
    reapplys0(sentence.cut(), petition);
}

void reapply2s(Sentence& sentence, int partytype, TitledPerson presider, int dayPart) {
    const bool hunt = partytype == PartyKind::hunt;
    if (partytype >= PartyKind::newYear && isFestival(partytype)) {
        article(sentence, "articlethe");
    } else if (partytype == PartyKind::wedding && typography::spaced()) {
        // "at husband Gu Shouzhuo's wedding feast" reads as his own wedding: he gave it, for a child or a ward.
        article(sentence, "articlethe").text(occasionName(partytype, dayPart, /*hosted=*/true)).text(textOf("givenby"));
        add(sentence, presider);
        return;
    } else if (holdsPossessive(sentence, presider)) {
        partyOf(sentence, partytype, presider, {}, occasionName(partytype, dayPart, /*hosted=*/true));
        return;
    } else if (honoursSomeone(partytype)) {
        add(sentence, presider).text(textOf("de"));
    } else {
        const bool afterDark = dayPart == DayPart::evening;
        add(sentence, presider).text(textOf(!hunt ? "reapply3s" : afterDark ? "reapply3s2" : "reapply3s1"));
    }
    sentence.text(occasionName(partytype, dayPart, /*hosted=*/true));
}

void namelessOccasion(Sentence& sentence, int partytype, int dayPart) {
    article(sentence, "articlethe").text(occasionName(partytype, dayPart, /*hosted=*/false));
}

void reapply2_1s(Sentence& sentence, int partytype, int p1id, int p2id) {
    using namespace PartyKind;
    if (partytype < welcome || isOneOf(partytype, {revel, hunt, dowagerBirthday})) {
        article(sentence, "articlethe");
    } else {
        sentence.name(p1id);
        if (partytype == wedding) sentence.text(textOf("he")).name(p2id);
        sentence.text(textOf("de"));
    }
    sentence.text(partyName(partytype));
}

} // namespace chronicle
