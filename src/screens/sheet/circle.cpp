// The lower half of a sheet: the character's traits and the people around them. Every name leads to its own sheet.
#include <algorithm>

#include "characters/names.h"
#include "characters/pregnancy.h"
#include "screens/sheet/sheet.h"
#include "screens/widgets.h"
#include "state/calendar.h"
#include "state/past_life.h"
#include "state/tables.h"
#include "state/texts.h"
#include "state/vocabulary.h"

namespace root {
namespace {

/// Two conditions that are listed among the traits, by the numbers of their texts.
constexpr int jailedTrait = 98, mourningTrait = 99;
/// A birth is near when the pregnancy's last slot is less than this far ahead.
constexpr int nearHerTime = 270;
constexpr int mostSupporters = 3, leastLoyalty = 31, leastSupport = 50;

/// Makes a button the name of someone; the dead of this life are faded.
Node nameOn(const Node& button, const Sheet& sheet, int id) {
    button["Text"].text(dns::rename(id, sheet.ispast));
    button["Text"].tint(sheet.ispast || sheet.persons()[id].live ? dns::colorw : dns::colorg);
    return opensSheet(button, id, sheet.ispast);
}

/// A kin line. Its caption is the kin word as it stands before a name ("mother Wang Fang"), so here it takes a capital.
Node kinLine(const Sheet& sheet, std::string_view line, std::string_view caption, int id, std::string_view nobody) {
    const Node node = sheet.content[line].text(typography::capitalised(dns::af[caption])).show();
    if (sheet.persons().contains(id)) {
        nameOn(node["namebt"], sheet, id);
    } else {
        node["namebt"].text(dns::af[nobody]).interactable(false);
    }
    return node;
}

void showBetrothed(const Sheet& sheet) {
    const person& p = sheet.subject();
    const Node line = kinLine(sheet, "text14", p.sex() == Sex::male ? "srela13" : "srela18", p.par(), "pblank1");
    const bool lives = sheet.persons()[p.par()].live;
    const std::string wedding = dns::gettimes(p.waitm, /*withtime=*/false, /*withblank=*/true, /*isnum=*/false);
    line["namebt/Text"].tint(lives ? dns::colorw : dns::colorg);
    // The wedding's date follows its words with a blank in English; in Chinese the two run on.
    line["Text"].text(lives ? typography::join(dns::af["infot14"], wedding) : dns::af["infot141"]);
}

/// Opens a block, whose blank label stays until something is listed.
Node block(const Sheet& sheet, std::string_view name, std::string_view caption) {
    const Node group = sheet.content[name].text(dns::af[caption]).show();
    group["Text"].text(dns::af["pblank1"]);
    return group;
}

Node addEntry(const Node& group, int number) {
    group["Text"].hide();
    return group["tags/content"].add("ui/namebt1", keyOf("tagbt", number));
}

Node listPersons(const Sheet& sheet, std::string_view name, std::string_view caption, const Ints& ids) {
    const Node group = block(sheet, name, caption);
    for (const int id : ids)
        if (sheet.persons().contains(id)) nameOn(addEntry(group, id), sheet, id);
    return group;
}

void listTraits(const Sheet& sheet) {
    person& p = sheet.subject();
    p.removetag(Tag::pregnant);
    if (checkpreg(p, /*c20=*/false, /*c3=*/false)) p.addtag(Tag::pregnant);

    const Node group = block(sheet, "group0", "infog2");
    const auto add = [&group](int trait, std::string_view variant = "") {
        explains(addEntry(group, trait), keyOf("tag", trait, "c"))
            .text(textOf("tag", trait, variant))
            .set("trait", true);
    };
    for (int trait = 0; trait < dns::tagnum; ++trait) {
        const Tag tag = static_cast<Tag>(trait);
        if (p.has(tag)) add(trait, tag == Tag::pregnant && p.pregnum < dns::time() + nearHerTime ? "_1" : "");
    }
    if (sheet.ispast) return;
    if (dns::time() < p.mourning) add(mourningTrait);
    if (dns::time() < p.jailtime()) add(jailedTrait);
}

/// The player knows her own servants, and of another's only those whom she has found out.
void listServants(const Sheet& sheet) {
    const person& p = sheet.subject();
    Ints known = p.employee.items();
    std::erase_if(known, [&](int id) {
        const person* servant = sheet.persons().find(id);
        return !servant || !(p.isPlayer() || servant->has(Flag::serviceKnown));
    });
    const Node group = listPersons(sheet, "group3", "infog3", known);
    if (!p.employee.empty()) group["Text"].text(dns::af["pblank0"]);
}

/// The weightiest of those who are loyal to the character, the player aside.
Ints supportersOf(const Sheet& sheet) {
    struct Supporter {
        int id, weight;
    };
    std::vector<Supporter> supporters;
    // The past life keeps no mirrors of feelings: there its supporters are found by a walk over everyone.
    std::vector<std::pair<int, int>> loyal;
    if (sheet.ispast) {
        loyal = dns::pastLoyaltyToward(sheet.id);
    } else {
        for (const auto& [id, loyalty] : sheet.subject().reloyalty) loyal.emplace_back(id, loyalty);
    }
    for (const auto& [id, loyalty] : loyal) {
        if (id == Cast::player || loyalty < leastLoyalty || !dns::checklive(id, {.ispast = sheet.ispast})) continue;
        supporters.push_back({id, static_cast<int>(sheet.persons()[id]._jobeff1 * loyalty)});
    }
    std::ranges::stable_sort(supporters, std::greater(), &Supporter::weight);
    Ints chief;
    for (const auto& [id, weight] : supporters)
        if (weight >= leastSupport && chief.count() < mostSupporters) chief.push_back(id);
    return chief;
}

} // namespace

void showKin(const Sheet& sheet) {
    const person& p = sheet.subject();
    kinLine(sheet, "text10", "srela7", p.mo, "pblank0");
    kinLine(sheet, "text12", "srela6", p.fa, "pblank0");
    kinLine(sheet, "text11", "srela5", p.ma, "pblank1");
    if (sheet.persons().contains(p.master) && (p.has(Flag::serviceKnown) || p.master == Cast::player))
        kinLine(sheet, "text5", "srela72", p.master, "pblank1");
    if (p.waitm >= 1 && sheet.persons().contains(p.par()) && !p.has(Flag::betrothalShownAsMatch)) {
        showBetrothed(sheet);
    } else {
        kinLine(sheet, "text13", "sheet_spouse", p.par(), "pblank1");
    }
}

void showLists(const Sheet& sheet) {
    const person& p = sheet.subject();
    listTraits(sheet);
    listPersons(sheet, "group1", "infog0", p.cds.items())["Text"].show(p.cds.empty());
    listPersons(sheet, "group2", "infog1", p.apps.items())["Text"].show(p.apps.empty());
    listServants(sheet);
    if (hasInfluence(sheet)) listPersons(sheet, "group4", "infog4", supportersOf(sheet));
}

} // namespace root
