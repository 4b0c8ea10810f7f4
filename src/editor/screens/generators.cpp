// The generators' panel: a button for each, with a line on what it does, in an order that works for a new world.
#include "editor/model/office_lists.h"
#include "editor/model/relations.h"
#include "editor/screens/controls.h"
#include "editor/screens/panels.h"
#include "editor/screens/sheet.h"
#include "state/persons.h"

namespace addp {
namespace {

void befriend(const Node& panel) {
    const int id = wholeNumber(panel["friend/InputField"].text(), say("id"));
    const int amount = wholeNumber(panel["amount/InputField"].text(), say("amount"));
    if (!dns::persons.contains(id)) refuse("nobody", id);
    // The widest change that the range of loyalty has room for.
    addfr(shown().id, id, std::clamp(amount, -200, 200));
}

} // namespace

void showGenerators() {
    const Node panel = openPanel("generators", say("generators"));
    const auto offer = [&panel](const std::string& name, Action generate) {
        panel[name]["text0"].text(say(name + "Hint"));
        onPress(panel[name], name, [name, generate] {
            generate();
            showperson(infoid);
            tell(say("generated", say(name)));
        });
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
