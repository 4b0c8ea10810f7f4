// What the character feels for the player, and the star with which the player marks the character.
#include "characters/love.h"
#include "characters/names.h"
#include "offices/holders.h"
#include "screens/dialogs.h"
#include "screens/sheet/sheet.h"
#include "screens/text/live_labels.h"
#include "screens/widgets.h"
#include "state/texts.h"
#include "state/vocabulary.h"

namespace root {
namespace {

/// The marks, in the order of their buttons.
constexpr std::array stars{Star::beloved, Star::close, Star::followed, Star::none, Star::disliked};

/// Whether there can be love between the character and the player: never while either is a minor, so the sheet shows
/// no love and offers no beloved star then. With the ruler it takes a turn of the story.
bool loveIsPossible(const Sheet& sheet) { return mayBePlayersBeloved(sheet.subject(), sheet.ispast); }

void showLoyaltyAndLove(const Sheet& sheet) {
    label(sheet.content, {{"lo/Text", "sheet_loyalty"}, {"heart/Text", "sheet_love"}});
    const Node loyalty = explains(sheet.content["lo"], "helplo").show(sheet.id != Cast::player)["text0"];
    const Node love = explains(sheet.content["heart"], "helplove").show(loveIsPossible(sheet))["text0"];
    if (sheet.ispast) {
        loyalty.text(std::to_string(sheet.subject().getloyalty(Cast::player)));
        love.text(std::to_string(sheet.subject().getlove(Cast::player)));
    } else {
        showloyalty(loyalty, sheet.id);
        showlove(love, sheet.id);
    }
}

/// Marks the button of the star that the character has.
void refreshinfostar(const Sheet& sheet) {
    for (int k = 0; k < std::ssize(stars); ++k) {
        const bool marked = stars[k] == sheet.subject().onstar();
        sheet.content[keyOf("starbt", k)].sprite(keyOf(marked ? "ui/starbtd" : "ui/starbt", k)).selected(marked);
    }
}

void giveStar(const Sheet& sheet, int star) {
    const int former = dns::onlove();
    if (star == Star::beloved && former == sheet.id) return;
    if (star == Star::beloved && former >= 1) {
        showtip(typography::join(dns::rename(sheet.id), dns::af["changelove0"], dns::rename(former),
                                 dns::af["changelove1"]));
    }
    sheet.subject().setOnstar(star);
    refreshinfostar(sheet);
}

/// One bears no open grudge against the throne or one's mother.
bool isAboveGrudges(const person& p) {
    return p.job() == Office::ruler || oneOf(p.id, {Cast::dowager, thePlayer().mo, dns::kingid()});
}

void showStars(const Sheet& sheet) {
    const bool present = dns::checklive(sheet.id);
    for (int k = 0; k < std::ssize(stars); ++k) {
        const int star = stars[k];
        const bool offered =
            present ? star != Star::beloved || loveIsPossible(sheet) : oneOf(star, {Star::followed, Star::none});
        const bool softened = star == Star::disliked && isAboveGrudges(sheet.subject());
        onPress(sheet.content[keyOf("starbt", k)], softened ? dns::af["starbt5"] : textOf("starbt", k), [sheet, star] {
            giveStar(sheet, star);
        }).show(offered);
    }
    explains(sheet.content["helpbt"], "helpstar");
    refreshinfostar(sheet);
}

} // namespace

void showFeelings(const Sheet& sheet) {
    showLoyaltyAndLove(sheet);
    const bool markable = !sheet.ispast && sheet.id != Cast::player;
    sheet.page.set("markable", markable);
    if (markable) showStars(sheet);
}

} // namespace root
