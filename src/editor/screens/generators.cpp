// The generators' panel: a button for each, with a line on what it does, in an order that works for a new world.
#include "editor/model/office_lists.h"
#include "editor/model/person_form.h"
#include "editor/model/relations.h"
#include "editor/model/trials.h"
#include "editor/screens/controls.h"
#include "editor/screens/editor.h"
#include "editor/screens/panels.h"
#include "editor/screens/sheet.h"
#include "state/persons.h"
#include "state/texts.h"

namespace addp {
namespace {

void befriend(const Node& panel) {
    const int id = wholeNumber(panel["friend/InputField"].text(), say("id"));
    const int amount = wholeNumber(panel["amount/InputField"].text(), say("amount"));
    if (!dns::persons.contains(id)) refuse("nobody", id);
    // The widest change that the range of loyalty has room for.
    addfr(shown().id, id, std::clamp(amount, -200, 200));
}

/// Some of the story cast by name, for a line of the question.
std::string namesOf(const Ints& ids) {
    constexpr int shownNames = 4;
    std::string names = "    ";
    for (int i = 0; i < std::min(shownNames, ids.count()); ++i) {
        if (i > 0) names += typography::spaced() ? ", " : say("nameSeparator");
        typography::append(names, rename1(ids[i]));
    }
    if (ids.count() > shownNames) typography::append(names, say("andOthers", ids.count() - shownNames));
    return names;
}

/// Tries a generator, says what it would change, and runs it if the user agrees.
void offerToRun(const std::string& name, const Action& generate) {
    const Trial trial = tryOut(generate);
    if (trial.characters == 0) return tell(say("changesNothing", say(name)));
    Lines details;
    for (const ChangedAspect& aspect : trial.aspects) {
        Ints cast = aspect.storyCast;
        const bool player = cast.indexOf(Cast::player) != -1;
        if (player) cast.erase(std::ranges::find(cast, Cast::player));
        const std::string among = cast.empty() ? (player ? say("amongPlayer") : "")
                                               : say(player ? "amongPlayerAndCast" : "amongCast", cast.count());
        details.push_back(say(aspect.key, typography::grouped(aspect.characters), among));
        if (!cast.empty()) details.push_back(namesOf(cast));
    }
    if (dns::persons.contains(infoid) && hasTypedEdits(shown(), typedForm())) details.push_back(say("andTypedEdits"));
    ask(say("willChange", say(name), typography::grouped(trial.characters)), details, [name, generate, trial] {
        runAsTried(trial, generate);
        if (dns::persons.contains(infoid)) fillSheet(infoid);
        refreshRoster();
        tell(say("generated", say(name)));
    });
}

} // namespace

void showGenerators() {
    const Node panel = openPanel("generators", say("generators"));
    const auto offer = [&panel](const std::string& name, Action generate) {
        panel[name]["text0"].text(say(name + "Hint"));
        onPress(panel[name], name, [name, generate] { offerToRun(name, generate); });
    };
    offer("setpjob", [] {
        for (person& p : dns::persons) setpjob(p);
    });
    offer("setpre", setpre);
    offer("setlo", setlo);
    offer("setjob", setjob);
    offer("setfriends", setfriends);
    offer("sethis", sethis);
    offer("addfr", [panel] { befriend(panel); });
    panel["friend/name"].text(say("id"));
    panel["amount/name"].text(say("amount"));
}

} // namespace addp
