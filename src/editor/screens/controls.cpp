/*
 * Runs the editor's button actions and its message panels. An action given to onPress is wrapped
 * by guarded, so a refusal thrown anywhere below it ends in the report panel instead of leaving
 * the handler. The question and the report are one scene node each, filled anew by every call, so
 * a new message replaces the last.
 */
#include "editor/screens/controls.h"

#include "screens/widgets.h"
#include "state/persons.h"

namespace addp {

person& shown() {
    if (!dns::persons.contains(infoid)) refuse("noneShown");
    return who(infoid);
}

Action guarded(Action action) {
    return [action = std::move(action)] {
        try {
            // Emptied before the action runs, so an old message goes while one that the action
            // tells stays.
            tell("");
            action();
        } catch (const Refusal& refusal) {
            report(refusal.what());
        } catch (const std::exception& error) {
            noteFailure("editor", error);
            report(say("failed", error.what()));
        }
    };
}

void onPress(const Node& button, Action action) { root::onPress(button, guarded(std::move(action))); }

void onPress(const Node& button, std::string_view key, Action action) {
    onPress(button.text(say(key)), std::move(action));
}

int pickedRow(const Node& list) { return static_cast<int>(list.number("picked")); }

Node openPanel(std::string_view name, const std::string& title) {
    const Node panel = ui::scene()[name].show();
    panel["title"].text(title);
    onPress(panel["backbt"], "back", [panel] { panel.hide(); });
    return panel;
}

void closeTopPanel() {
    // The order decides which panel counts as top: a call hides only the first one shown, so a
    // question closes before a list that is also open.
    for (const char* name :
         {"question", "report", "list", "list1", "editskill", "creatface", "edithistory", "runhistory", "generators"}) {
        const Node panel = ui::scene()[name];
        if (!panel.shown()) continue;
        panel.hide();
        return;
    }
}

bool answerWithMarkedButton() {
    // Both the question's marked answer and the message's one button leave everything as it was.
    for (const char* name : {"question", "report"}) {
        const Node panel = ui::scene()[name];
        if (!panel.shown()) continue;
        panel.hide();
        return true;
    }
    return false;
}

void tell(const std::string& text) { ui::scene()["status"].text(text); }

void report(const std::string& text, const Lines& details) {
    const Node panel = ui::scene()["report"].show();
    panel["Image/Text"].text(text);
    panel["Image/details"].set("rows", details).set("picked", -1);
    root::onPress(panel["Image/backbt"], say("ok"), [panel] { panel.hide(); });
}

} // namespace addp

namespace addp {

void ask(const std::string& text, const Lines& details, Action yes) {
    const Node panel = ui::scene()["question"].show();
    panel["Image/Text"].text(text);
    panel["Image/details"].set("rows", details).set("picked", -1);
    // Not wrapped in guarded, which would empty the status line: declining only hides the panel.
    root::onPress(panel["Image/nobt"], say("no"), [panel] { panel.hide(); });
    root::onPress(panel["Image/yesbt"], say("yes"), guarded([panel, yes = std::move(yes)] {
                      // Hidden first, because the action may call ask again, which shows this same
                      // panel; hiding it afterwards would close the new question.
                      panel.hide();
                      yes();
                  }));
}

} // namespace addp
