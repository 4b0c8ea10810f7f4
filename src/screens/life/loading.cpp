#include "screens/life/loading.h"

#include "screens/account/account.h"
#include "screens/dialogs.h"
#include "screens/life/endings.h"
#include "screens/life/start_up.h"
#include "state/texts.h"

namespace root {

void showsavelog(const std::string& text, float done) {
    canvas4().show().set("done", static_cast<double>(done))["Text"].text(text);
}

void afterLoading(LoadResult result, const std::string& message) {
    canvas4().hide();
    switch (result) {
    case LoadResult::loaded:
        loadsceen();
        requestStatus();
        break;
    case LoadResult::newGame: showenter(dns::af["nosavedate"], newgame); break;
    case LoadResult::restartLife: showenter(dns::af["nosavedate2"], newgame1); break;
    case LoadResult::brokenResource: showenter(dns::af["brokenresource"] + "\n\n" + message, al0); break;
    }
}

void showSaveError() {
    showenter(dns::af["saveerr"], [] {});
}

} // namespace root
