// A character's fourteen skills. The player can judge one only up to a level above her own.
#include "screens/dialogs.h"
#include "screens/sheet/sheet.h"
#include "screens/widgets.h"
#include "state/texts.h"

namespace root {
namespace {

constexpr int topLevel = 10;

// A hobby counts only once its own flag says the player has learned of it, so a match on the skill
// number alone must not reveal it.
bool isKnownHobby(const person& p, int skill) {
    return (p.has(Flag::firstHobbyKnown) && p.hobby0() == skill) ||
           (p.has(Flag::secondHobbyKnown) && p.hobby1 == skill);
}

void showSkill(const Node& row, const person& p, int skill) {
    // The hobby mark is set before the early return below, so it appears even for a skill whose
    // level stays hidden.
    row["img2"].text(dns::af["sheet_hobby"]).show(isKnownHobby(p, skill));
    const std::string name = typography::capitalised(textOf("skill", skill)) + ' ';
    const float attained = p.skill(skill);
    // The limit keeps its fraction: a player at 3.4 can judge up to 4.4, so 4.5 shows only the
    // name and the question mark.
    if (attained > thePlayer().skill(skill) + 1) {
        row.text(name + typography::literal("？"));
        row["img0"].hide();
        row["img1"].hide();
        return;
    }
    const int level = static_cast<int>(attained);
    row.text(name + std::to_string(level)).set("strength", 0.5 + 0.05 * level);
    // The bar shows the fraction toward the next level: 6.25 fills a quarter. At the top level the
    // fraction would be 0 and the bar empty, so it is drawn full instead.
    row["img1"].set("fill", level == topLevel ? 1.0 : attained - static_cast<float>(level));
}

} // namespace

void showinfoskill(const Sheet& sheet) {
    const Node panel = this1().replace("ui/skill", "skill");
    const Action close = withClickSound([panel] { panel.destroy(); });
    panel.onClick(close);
    onEscape(panel, close);
    explains(panel["bg/helpbt"], "helpskill");
    label(panel, {{"bg/title", "skillbt"},
                  {"bg/levels", "skilllevels"},
                  {"bg/progress", "skillprogress"},
                  {"bg/hint", "tiptapclose"}});
    for (int skill = 0; skill < person::skillCount; ++skill)
        showSkill(panel[keyOf("bg/text", skill)], sheet.subject(), skill);
}

} // namespace root
