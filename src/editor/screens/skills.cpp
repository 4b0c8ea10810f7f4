// The skill panel: a click on a skill makes it the second hobby, and one on its level offers the levels.
#include "editor/model/adders.h"
#include "editor/screens/controls.h"
#include "editor/screens/panels.h"
#include "editor/screens/pickers.h"
#include "editor/screens/sheet.h"
#include "state/persons.h"
#include "state/texts.h"

namespace addp {
namespace {

std::string skillName(int skill) { return skill == -1 ? say("none") : typography::capitalised(textOf("skill", skill)); }

} // namespace

// Fills the whole panel anew for the character shown at this moment, so a change that touches many
// rows, such as rolling random skills, simply calls it again. Picking a hobby rewrites just the
// hobby's caption.
void editskill() {
    person& p = shown();
    const Node panel = ui::scene()["editskill"].show(), rows = panel["bg"];
    rows["title"].text(say("skillsOf", rename1(p.id)));
    for (int skill = 0; skill < person::skillCount; ++skill) {
        const Node row = rows[keyOf("bt", skill)].text(skillName(skill));
        // The handler outlives this loop, so the skill number is copied into it. The character is
        // held by reference and stays the one the panel was filled for, while the random button
        // asks for `shown()` when it is pressed.
        onPress(row, [&p, rows, skill] {
            p.hobby1 = skill;
            rows["hbt/Text"].text(skillName(skill));
        });
        onPress(row["Button"].text(decimalText(p.skill(skill))), [skill] { chooselevel(skill); });
    }
    onPress(rows["randombt"], "randomSkills", [] {
        randomskill(shown().id);
        editskill();
    });
    onPress(rows["backbt"], "back", [panel] { panel.hide(); });
    rows["hint"].text(say("hobbyHint"));
    rows["hbt/name"].text(say("hobby"));
    rows["hbt/Text"].text(skillName(p.hobby1));
    onPress(rows["hbt/Button"].text(std::to_string(p.hobby1l())), chooselevel0);
}

} // namespace addp
