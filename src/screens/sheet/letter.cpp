// Writing a letter: whom it is about, and whether it speaks well or ill of them.
#include <memory>

#include "characters/names.h"
#include "flow/tick.h"
#include "player/letters.h"
#include "screens/dialogs.h"
#include "screens/panels.h"
#include "screens/sheet/sheet.h"
#include "screens/widgets.h"
#include "state/texts.h"

namespace root {
namespace {

struct Draft {
    /// Whom it is about (`lettercha`).
    int subject = -1;
    /// Praise or slander (`letternum`).
    LetterKind kind = LetterKind::praise;
};

void refreshletter(const Node& paper, LetterKind kind) {
    const bool praises = kind == LetterKind::praise;
    paper["bg1/bt0"].sprite(praises ? "ui/starbtd2" : "ui/starbt2").selected(praises);
    paper["bg1/bt1"].sprite(praises ? "ui/starbt4" : "ui/starbtd4").selected(!praises);
}

} // namespace

void showinfoact0(const Sheet& sheet) {
    // Read before the pause is set, so that closing puts back whatever state held before: a game
    // already paused stays paused.
    const bool wasPaused = onpause();
    setOnpause(true);
    const Node dialog = this1().replace("ui/letter", "letter"), paper = dialog["Image"];
    const auto close = [dialog, wasPaused] {
        setOnpause(wasPaused);
        dialog.destroy();
    };
    // The button handlers run after this function has returned, so they share ownership of one
    // draft, and a choice made by one is seen by the others.
    const auto draft = std::make_shared<Draft>();
    // Stores the kind in the draft and redraws both buttons from the stored value.
    const auto turnTo = [paper, draft](LetterKind kind) { return [=] { refreshletter(paper, draft->kind = kind); }; };
    const auto writeAbout = [paper, draft](int subject) {
        draft->subject = subject;
        // The paper may be gone by the time a person is chosen; the draft takes the subject either
        // way.
        if (paper) paper["bg0/bt0"].text(dns::addressedName(subject));
    };
    const int reader = sheet.id;

    paper["title"].text(typography::join(dns::af["sheet_letter_to"], dns::addressedName(reader)));
    label(paper, {{"bg0/Text", "letter0"}, {"bg1/Text", "letter1"}});
    refreshletter(paper, draft->kind);
    onPress(paper["bg0/bt0"], dns::af["selectbt"], [=] { choosePerson(reader, writeAbout); });
    onPress(paper["bg1/bt0"], dns::af["letter2"], turnTo(LetterKind::praise));
    onPress(paper["bg1/bt1"], dns::af["letter3"], turnTo(LetterKind::slander));
    onBack(dialog, paper["backbt"], dns::af["backbt"], close);
    onPress(paper["enterbt"], dns::af["letter4"], [=] {
        // Without a subject the letter stays open and nothing is sent. The kind needs no such
        // check, since the draft starts as praise.
        if (draft->subject == -1) return showtip(dns::af["nolettercha"]);
        close();
        sendletter(reader, draft->subject, draft->kind);
    });
}

} // namespace root
