// Paints characters of the preset world side by side:  contact-sheet OUT.png [ID...]
// Without ids it shows the story cast, and then forty others who are all dressed differently.
#include <QImage>
#include <QPainter>
#include <iostream>
#include <set>

#include "portraits/painter.h"
#include "state/persons.h"
#include "state/preset_world.h"

namespace {

using portraits::Layer;
using portraits::side;

// Portraits to a row, the pixels between them, and how many are added to the story cast.
constexpr int columns = 10, gap = 6, others = 40;
constexpr int moonInset = 15; ///< The ground is that of a portrait's frame in the game.

// The order here is the order on the sheet. These fifty fill the first five rows.
const std::vector<int> storyCast = {Cast::player,
                                    Cast::ruler,
                                    Cast::dowager,
                                    Cast::protector,
                                    Cast::bestFriend,
                                    Cast::youngGeneral,
                                    Cast::elderSon,
                                    Cast::commander,
                                    Cast::tutor,
                                    Cast::oldChancellor,
                                    Cast::chancellorDaughter,
                                    Cast::hiddenSon,
                                    Cast::classmate,
                                    Cast::marshalSon,
                                    Cast::hostagePrince,
                                    Cast::falseHeiress,
                                    Cast::trueHeiress,
                                    Cast::heiressMother,
                                    Cast::stranger,
                                    Cast::informant,
                                    Cast::spymaster,
                                    Cast::avenger,
                                    Cast::attendant,
                                    Cast::physician,
                                    Cast::futureGeneral,
                                    Cast::captive,
                                    Cast::firstMaid,
                                    Cast::songstress,
                                    Cast::zitherMaster,
                                    Cast::firstGrandee,
                                    Cast::secondGrandee,
                                    Cast::nextClanHead,
                                    Cast::chancellorKinsman,
                                    Cast::firstElder,
                                    Cast::secondElder,
                                    Cast::danceMaster,
                                    Cast::trueRescuer,
                                    Cast::falseRescuer,
                                    Cast::heiressFather,
                                    Cast::firstPlaymate,
                                    Cast::secondPlaymate,
                                    Cast::firstMaidLover,
                                    Cast::secondMaid,
                                    Cast::secondMaidLover,
                                    Cast::smittenGuard,
                                    Cast::firstRetainer,
                                    Cast::secondRetainer,
                                    Cast::thirdRetainer,
                                    Cast::dynastyFounder,
                                    Cast::firstClanFounder};

// A key for comparing clothes: two persons count as dressed alike when the sprites of both cloth
// layers are the same.
std::string outfitOf(person& p) {
    const portraits::Composition look = portraits::showface(p);
    return look[Layer::cloth].sprite + look[Layer::cloth_c].sprite;
}

std::vector<int> castAndOthers() {
    std::vector<int> ids = storyCast, candidates;
    std::set<std::string> worn;
    // The outfits of the cast are taken first, so nobody is chosen below for clothes already on
    // the sheet.
    for (const int id : ids) worn.insert(outfitOf(who(id)));
    for (person& p : dns::persons) {
        // `live` is tested first, so that the dead do not use up an outfit. The insertion succeeds
        // only for the first wearer of each.
        if (p.live && worn.insert(outfitOf(p)).second) candidates.push_back(p.id);
    }
    // Spreads the picks evenly over the candidates instead of taking the first forty: out of 100
    // it takes numbers 0, 2, 5 and so on up to 97. With no candidates at all, `at` throws and
    // `main` reports it.
    for (int i = 0; i < others; ++i) ids.push_back(candidates.at(i * candidates.size() / others));
    return ids;
}

} // namespace

// The handler covers the whole body, so an id that is not a number, for one, ends with a message
// and status 1.
int main(int argc, char** argv) try {
    if (argc < 2) fail("usage: contact-sheet OUT.png [ID...]");
    // Has to come before any id is looked up, since the persons come from this world.
    dns::loadPresetWorld();
    std::vector<int> ids;
    for (int i = 2; i < argc; ++i) ids.push_back(std::stoi(argv[i]));
    if (ids.empty()) ids = castAndOthers();

    const int count = static_cast<int>(ids.size()), step = side + gap;
    // Rows are rounded up: the usual 90 portraits take 9 rows, and 91 would take 10. The extra gap
    // is the margin on the right and at the bottom.
    QImage sheet(columns * step + gap, (count + columns - 1) / columns * step + gap, QImage::Format_RGB32);
    sheet.fill(0x5a2a24);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    // Without a pen the moon has no outline. The brush colours only the moon, as `fillRect` is
    // given its own colour.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xece3ca));
    for (int i = 0; i < count; ++i) {
        // Fills the sheet row by row: portrait 12 stands in column 2 of row 1, both counted from
        // 0.
        const QRect cell(gap + i % columns * step, gap + i / columns * step, side, side);
        // The `QImage` below only wraps this buffer without copying it, so the pixels must be kept
        // until they are drawn.
        const auto pixels = portraits::paint(portraits::showface(who(ids[i])));
        // Painted from back to front: the ground, the moon, and then the portrait, whose
        // transparent parts let both show through.
        painter.fillRect(cell, 0xd6c7a2);
        painter.drawEllipse(cell.adjusted(moonInset, moonInset, -moonInset, -moonInset));
        painter.drawImage(cell, QImage(pixels.data(), side, side, QImage::Format_RGBA8888));
    }
    // The painter is still in scope, so it is ended by hand before the image is written.
    painter.end();
    // Qt chooses the format by the ending of the file name, and an ending it cannot write fails
    // here too.
    if (!sheet.save(argv[1])) fail("cannot write the sheet");
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
