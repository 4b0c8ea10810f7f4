#include "screens/sheet/sheet.h"

#include "characters/influence.h"
#include "characters/names.h"
#include "characters/office_changes.h"
#include "characters/titles.h"
#include "screens/dialogs.h"
#include "screens/panels.h"
#include "screens/portraits.h"
#include "screens/widgets.h"
#include "state/texts.h"
#include "state/vocabulary.h"
#include "state/words.h"

namespace root {
namespace {

using typography::join;

/// From this age on nobody knows for sure.
constexpr int untoldAge = 100;

/// A title that comes through the spouse is not also held in one's own right, and follows the spouse's present rank.
void repairTitles(person& p, bool ispast) {
    if (p.job() == p.mjob) p.setJob(Office::none);
    if (p.pjob == p.mjob) p.pjob = Office::none;
    if (p.hjob == p.mjob) p.hjob = Office::none;
    if (ispast || !dns::checklive1(p.par())) return;
    setmjob(who(p.par()));
    setmjob(p);
}

void showHeading(const Sheet& sheet) {
    const person& p = sheet.subject();
    showPortrait(sheet.page["face"], sheet.id, sheet.ispast);
    sheet.page["line/title"].text(dns::rename(sheet.id, sheet.ispast));
    const std::string_view status = sheet.ispast ? "infot02" : p.leave() ? "infot01" : !p.live ? "infot00" : "";
    if (!status.empty()) sheet.page["line/text0"].text(dns::af[status]).show();
    sheet.page.set("bygone", !status.empty());
}

/// The sheets that one opened from another lead back through, the last first: Back from a sheet opened on a name of
/// another sheet goes to that one, not to where the first was opened from.
std::vector<std::pair<int, bool>> sheetsBehind;

void bindNavigation(const Sheet& sheet) {
    onBack(sheet.page, sheet.page["backbt"], dns::af["backbt"], [sheet] {
        sheet.page.destroy();
        infoid = -1;
        if (sheetsBehind.empty()) return;
        const auto [id, ispast] = sheetsBehind.back();
        sheetsBehind.pop_back();
        showinfo(id, ispast, /*forward=*/false);
    });
    opensSheet(sheet.page["pastbt"], sheet.id, !sheet.ispast)
        .text(dns::af[sheet.ispast ? "pastbt1" : "pastbt0"])
        .show(dns::personsOf(!sheet.ispast).contains(sheet.id));
    onPress(sheet.page["historybt"], dns::af["logbt0"], [sheet] { showinfohistoryking(sheet); });
    onPress(sheet.page["famibt"], dns::af["famibt"], [sheet] { showinfofami(sheet); });
    onPress(sheet.page["skillbt"], dns::af["skillbt"], [sheet] { showinfoskill(sheet); });
}

void showParticulars(const Sheet& sheet) {
    using std::to_string;
    person& p = sheet.subject();
    const std::string age = p.age() < untoldAge ? to_string(p.age()) : typography::literal("？？？");
    sheet.page["text1"].text(join(dns::af["age"], age, dns::af["age1"]));
    sheet.page["text4"].text(dns::af["brith"] + ' ' + to_string(p.birthm) + dns::af["date2"] + to_string(p.birthd) +
                             dns::af["date3"]);

    label(sheet.content, {{"text7/Text", "infot7"}, {"text8/Text", "infot8"}});
    explains(sheet.content["text7"], "helppre")["text0"].text(to_string(static_cast<int>(p.pre())));
    explains(sheet.content["text8"], "helpeff")["text0"].text(hasInfluence(sheet) ? to_string(influenceNow(p)) : "---");
    sheet.page["text3"].text(join(dns::af["infot3"], dns::reposs(p.prov)) + "  " +
                             join(dns::af["infot9"], dns::reposs(p.pos)));

    std::string offices = dns::af["job0"];
    swallow("sheet offices", [&] { offices = dns::reinfo2(p, sheet.ispast); });
    if (const std::string late = lateTitle(p, sheet.ispast); !late.empty()) offices = late;
    // Someone without any office reads "None" rather than an empty line.
    sheet.page["text2"].text(dns::af["infot2"])["Text"].text(offices.empty() ? dns::af["pblank1"] : offices);
}

} // namespace

Node explains(const Node& button, const std::string& key) {
    return onPress(button, [key] { showtip(dns::af[key]); });
}

Node opensSheet(const Node& button, int id, bool ispast) {
    return onPress(button, [id, ispast] { showinfo(id, ispast); });
}

bool hasInfluence(const Sheet& sheet) {
    if (sheet.subject().live) return true;
    for (const int id : sheet.subject().cds) {
        // A child who names nobody is passed over rather than leaving the sheet half built.
        const person* child = sheet.persons().find(id);
        if (child && child->live) return true;
    }
    return false;
}

void showinfo(int id, bool ispast) { showinfo(id, ispast, /*forward=*/true); }

void showinfo(int id, bool ispast, bool forward) {
    const PersonTable& persons = dns::personsOf(ispast);
    person* asked = persons.find(id);
    if (!asked) return;
    repairTitles(*asked, ispast);
    const int shown = persons.contains(asked->toid) ? asked->toid : id;
    // A sheet opened over another, of someone else or of the other life, is one step further from where they began;
    // one opened with none on screen begins anew, and one drawn again over its own is no step.
    const Node open = this1().find("info");
    if (forward && !open) {
        sheetsBehind.clear();
    } else if (forward && (infoid != shown || open.flag("past") != ispast) && infoid != -1) {
        sheetsBehind.emplace_back(infoid, open.flag("past"));
    }
    infoid = shown;

    for (const char* name : {"infofami", "infolog"}) this1().find(name).destroy();
    const Node page = this1().replace("ui/info", "info").hide().set("past", ispast);
    const Sheet sheet{page, page["bg/content"], infoid, ispast};
    showHeading(sheet);
    showFeelings(sheet);
    bindNavigation(sheet);
    showActions(sheet);
    showParticulars(sheet);
    showKin(sheet);
    showLists(sheet);
    page.show().layOut();
}

} // namespace root
