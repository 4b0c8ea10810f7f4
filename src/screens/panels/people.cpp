// The people tab and the chooser of a letter's subject: twelve rows, one of which can be unfolded into portrait tiles.
#include <memory>

#include "characters/love.h"
#include "characters/names.h"
#include "characters/titles.h"
#include "offices/holders.h"
#include "screens/dialogs.h"
#include "screens/panels.h"
#include "screens/panels/categories.h"
#include "screens/portraits.h"
#include "screens/shell/main_screen.h"
#include "screens/text/live_labels.h"
#include "screens/widgets.h"
#include "state/persons.h"
#include "state/texts.h"
#include "state/vocabulary/marks.h"

namespace root {
namespace {

constexpr int allFolded = -1;
constexpr int tilesAtOnce = 12, tilesPerFrame = 4;
constexpr ui::Color deadPortrait{195, 195, 195, 195};

using Choice = std::function<void(int id)>;

/// Whether a tile shows the person's love for the player: only where love between the two could be, never with a minor
/// on either side, and for the ruler once his love has been accepted.
bool showsLove(const person& p) {
    if (p.id == dns::kingid() && dns::flags[StoryMark::rulersLoveAccepted]) return bothAdults(p, Cast::player);
    return checkcanlove(p, Cast::player, /*withlowlo=*/true);
}

void showchoosemapeopleface(int id, const Node& grid, const Choice& choose) {
    person& p = who(id);
    const Node tile = grid.add("ui/choosemapeopleface", keyOf("face", id));
    if (showsLove(p)) {
        showlove(tile["text4"], id);
    } else {
        tile["heart"].hide();
        tile["text4"].hide();
    }
    showloyalty(tile["text5"], id);
    showTilePortrait(tile["Image"], id);
    if (!p.live) tile.set("dead", true)["Image"].tint(deadPortrait);
    tile["namebt/Text"].text(dns::rename(id));
    const std::string late = lateTitle(p);
    tile["text1"].text(late.empty() ? typography::capitalised(rejobints(p)) : late);
    onPress(tile["namebt"], [choose, id] { choose(id); });
}

/// A category can hold hundreds, so tiles are made only as the view comes within a screen of the last one.
void fillWithTiles(const Node& view, const Node& grid, Ints ids, Choice choose) {
    grid.clear();
    const auto addTiles = [grid, ids = std::move(ids), choose = std::move(choose),
                           next = std::make_shared<int>(0)](int count) {
        for (; count > 0 && *next < ids.count(); --count) showchoosemapeopleface(ids[(*next)++], grid, choose);
    };
    addTiles(tilesAtOnce);
    grid.everyFrame([view, grid, addTiles] {
        const double belowView = grid.number("y") + grid.height() - view.number("contentY") - view.height();
        if (belowView < view.height()) addTiles(tilesPerFrame);
    });
}

/// The rows of one open list. Its buttons keep it alive.
class PeopleList : public std::enable_shared_from_this<PeopleList> {
public:
    enum class Use { tab, chooser };

    PeopleList(Use use, Node view, Categories groups, Choice choose)
        : use_(use), view_(std::move(view)), groups_(std::move(groups)), choose_(std::move(choose)) {}

    /// Adds the twelve rows, all folded.
    void build() {
        for (int row = 0; row < Category::count; ++row) {
            const Node header = view_["content"].add("ui/choosechabt0", keyOf("bt", row)).set("category", row);
            onPress(header, textOf("choosecha", row),
                    [self = shared_from_this(), row] { self->refrechoosema(row == self->open_ ? allFolded : row); });
            view_["content"].add("ui/choosechabg0", keyOf("bg", row));
        }
        refrechoosema(allFolded);
    }

    /// Drops the tiles that were kept, and fills the open row again (`refreshhiddead`).
    void refill() {
        if (!view_) return;
        filled_ = {};
        refrechoosema(open_);
    }

private:
    /// Unfolds one row and folds the others, which keep their tiles.
    void refrechoosema(int page) {
        open_ = page;
        for (int row = 0; row < Category::count; ++row) {
            // The player may have changed her marks on a sheet that lay over the tab.
            if (use_ == Use::tab && row <= Category::disliked) {
                groups_[row] = markedPeople(row);
                filled_[row] = false;
            }
            const Node header = view_[keyOf("content/bt", row)], body = view_[keyOf("content/bg", row)];
            const Ints ids = listed(row);
            header.set("open", row == page).set("count", ids.count());
            body.show(row == page);
            if (row == page && !std::exchange(filled_[row], true)) fillWithTiles(view_, body, ids, choose_);
        }
        if (page != allFolded) keepInView(view_[keyOf("content/bt", page)]);
    }

    /// Those of a row who get a tile.
    Ints listed(int row) const {
        const bool withDead = use_ == Use::tab && !hiddead;
        Ints ids = groups_[row].items();
        std::erase_if(ids, [withDead](int id) { return !dns::persons.contains(id) || !(who(id).live || withDead); });
        return ids;
    }

    /// Brings an unfolded header to the top, as far as the view scrolls.
    void keepInView(const Node& header) const {
        const double overflow = view_.layOut()["content"].height() - view_.height();
        if (overflow > 0) view_.scrollTo(1 - std::min(header.number("y"), overflow) / overflow);
    }

    Use use_;
    Node view_;
    Categories groups_;
    Choice choose_;
    /// Which rows have their tiles (`choosemabool`).
    std::array<bool, Category::count> filled_{};
    int open_ = allFolded;
};

const std::string& toggleCaption() { return dns::af[hiddead ? "peoplebt1" : "peoplebt0"]; }

} // namespace

void showpeople() {
    clearcrect();
    const auto list = std::make_shared<PeopleList>(PeopleList::Use::tab, screen().add("ui/people"), peopleCategories(),
                                                   [](int id) { showinfo(id, /*ispast=*/false); });
    list->build();
    const Node toggle = screen()["top/peoplebt"];
    onPress(toggle, toggleCaption(), [toggle, list] {
        hiddead = !hiddead;
        toggle.text(toggleCaption());
        list->refill();
    });
}

void choosePerson(int addressee, std::function<void(int id)> chosen) {
    const Node page = this1().replace("ui/chooselist1", "chooselist1");
    label(page, {{"title", "people_choose"}});
    onBack(page, page["backbt"], dns::af["backbt"], [page] { page.destroy(); });
    const auto choose = [page, chosen = std::move(chosen)](int id) {
        chosen(id);
        page.destroy();
    };
    std::make_shared<PeopleList>(PeopleList::Use::chooser, page["bg"], letterSubjects(addressee), choose)->build();
}

} // namespace root
