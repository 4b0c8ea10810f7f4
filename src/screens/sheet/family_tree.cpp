// The family tree: a tile with portrait and name for each relative, joined by lines.
#include <algorithm>

#include "characters/names.h"
#include "screens/dialogs.h"
#include "screens/portraits.h"
#include "screens/sheet/family_placement.h"
#include "screens/sheet/sheet.h"
#include "screens/widgets.h"
#include "state/texts.h"

namespace root {
namespace {

constexpr int columnPitch = 163, rowPitch = 258, rows = 5, margins = 200, barThickness = 14;
constexpr ui::Color deadOrGone{255, 255, 255, 130};

// The bar spans `reach` column pitches and its own thickness more, so a reach of 2 gives 2 * 163 +
// 14 = 340. A reach below 1 hides it.
void showBar(const Node& bar, int reach) {
    bar.show(reach >= 1).resize(reach * columnPitch + barThickness, barThickness);
}

void addTile(const Node& area, const Sheet& sheet, int id, const FamilyTile& place) {
    const Node tile = area.add("ui/famiface", keyOf("bt", id)).set("central", id == sheet.id);
    // Rows count upward while their offset is subtracted, so row 2 is placed at half the height
    // minus 645 and row -2 at half the height plus 387. The half pitch puts column 0 at 81.5 left
    // of the middle.
    tile.place(area.width() / 2 + (place.column - 0.5) * columnPitch, area.height() / 2 - (place.row + 0.5) * rowPitch);
    opensSheet(tile["namebt"], id, sheet.ispast)["Text"].text(dns::rename(id, sheet.ispast));
    showPortrait(tile["Image"], id, sheet.ispast);
    tile["Image"].tint(dns::checklive(id, {.ispast = sheet.ispast}) ? dns::colorw : deadOrGone);
    tile["line"].show(place.up);
    tile["line1"].show(place.down);
    showBar(tile["line1r"], place.rightReach);
    showBar(tile["line1l"], place.leftReach);
    tile["line2"].show(place.partnerLine);
}

} // namespace

void showinfofami(const Sheet& sheet) {
    const Node page = this1().replace("ui/infofami", "infofami").set("bygone", sheet.ispast);
    page["title"].text(typography::join(dns::rename(sheet.id, sheet.ispast), dns::af["sheet_family_of"]));
    onBack(page, page["backbt"], dns::af["backbt"], [page] { page.destroy(); });

    const FamilyTree tree = placeFamily(sheet.persons(), sheet.id);
    // Starting from 0 keeps the centre character's column within the span even when relatives
    // stand on one side only.
    int firstColumn = 0, lastColumn = 0;
    for (const auto& tile : tree.tiles) {
        firstColumn = std::min(firstColumn, tile.second.column);
        lastColumn = std::max(lastColumn, tile.second.column);
    }
    page.set("firstColumn", firstColumn).set("lastColumn", lastColumn);
    // The size must be set before the tiles are added, since addTile measures from the middle of
    // the area. Five columns give a width of 5 * 163 + 200 = 1015.
    const Node area = page["content"].resize(tree.columns * columnPitch + margins, rows * rowPitch + margins);
    for (const auto& tile : tree.tiles) swallow("family tile", [&] { addTile(area, sheet, tile.first, tile.second); });
}

} // namespace root
