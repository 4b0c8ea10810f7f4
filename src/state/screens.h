// The one way from the rules to the screens. This base class is the silent implementation that tests, the simulator
// and the editor use; the game's controller overrides it. Nothing that decides the world's course is kept behind it.
#pragma once

#include <string>

#include "base/ints.h"

struct LoadReport;
enum class SaveProblem;

class Screens {
public:
    virtual ~Screens() = default;

    /// Shows a tip that the player dismisses.
    virtual void showtip(const std::string& /*text*/) {}
    /// Queues a history record for the feed.
    virtual void addpasthis(IntSpan /*record*/) {}
    /// Shows the answer to a request of the player, from its effect list [slot, place, type, arguments...].
    virtual void showact2tip(IntSpan /*effectList*/) {}
    /// The rules have raised a prompt; `flow/prompts.h` holds it and takes the answer.
    virtual void showPrompt() {}
    /// The life is over and its epilogue recorded; `flow/ending.h` tells how.
    virtual void showEnding() {}
    /// The player has won and may end the life.
    virtual void showVictory() {}
    /// A month has begun: save, over the coming frames.
    virtual void startMonthlySave() {}

    // Redraws of the top bar and the open sheet.
    virtual void refreshtime() {}
    virtual void refreshage() {}
    virtual void refresheff() {}
    virtual void refreshface() {}
    virtual void refreshplay() {}
    virtual void refreshactbt() {}
    /// Redraws the money; `type` is 1 when it went down, else 0.
    virtual void refreshmoney(int /*type*/) {}

    // The panel of pending events, whose entries go by their pending key.
    virtual void addPendingRow(int /*key*/) {}
    virtual void removePendingRow(int /*key*/) {}
    virtual void refreshprehis(int /*key*/) {}
    virtual void refreshallprehis() {}

    /// The loader's status line, and how far it has come, from 0 to 1.
    virtual void showsavelog(const std::string& /*status*/, float /*done*/) {}
    /// The loader has ended.
    virtual void loadFinished(const LoadReport& /*report*/) {}
    /// A save has failed; the one before it still stands.
    virtual void showSaveError(SaveProblem /*problem*/) {}
    /// Sends an error report to the game's server, if there is one.
    virtual void posterr(const std::string& /*text*/) {}

    /// Changes the music to one of the game's pieces.
    virtual void playbgm(const std::string& /*file*/) {}
    /// The persons are gone: drop their cached portraits.
    virtual void clearPortraits() {}
};

namespace dns {
/// The screen controller; null when there is no window.
inline Screens* root0 = nullptr;
} // namespace dns

inline Screens& screens() {
    static Screens silent;
    return dns::root0 ? *dns::root0 : silent;
}
