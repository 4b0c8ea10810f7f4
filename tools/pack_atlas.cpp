// Cuts a sheet of sprites into an atlas:  pack-atlas SHEET.png NAMES.txt ATLAS
// The sheet is a grid of whole portraits, and the names follow it row by row.
#include <QImage>
#include <fstream>
#include <iostream>

#include "base/resources.h"
#include "portraits/atlas.h"

namespace {

using portraits::side;

/// The painted part of a cell.
portraits::Sprite trimmed(const QImage& cell) {
    QRect painted;
    for (int y = 0; y < side; ++y) {
        const uchar* row = cell.constScanLine(y);
        int left = 0, right = side - 1;
        while (left <= right && row[left * 4 + 3] == 0) ++left;
        while (left <= right && row[right * 4 + 3] == 0) --right;
        if (left <= right) painted |= QRect(left, y, right - left + 1, 1);
    }
    if (painted.isEmpty()) return {};
    const QImage part = cell.copy(painted);
    return {painted.x(), painted.y(), part.width(), part.height(),
            std::string(reinterpret_cast<const char*>(part.constBits()), part.sizeInBytes())};
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 4) fail("usage: pack-atlas SHEET.png NAMES.txt ATLAS");
    const QImage sheet = QImage(argv[1]).convertToFormat(QImage::Format_RGBA8888);
    std::ifstream names(argv[2]);
    if (sheet.width() < side || !names) fail("cannot read the sheet or its names");
    const int columns = sheet.width() / side;
    portraits::Atlas atlas;
    int index = 0;
    for (std::string name; names >> name; ++index) {
        const auto sprite = trimmed(sheet.copy(index % columns * side, index / columns * side, side, side));
        if (sprite.rgba.empty()) fail("nothing is drawn in " + name);
        atlas.add(name, sprite);
    }
    writeFile(argv[3], atlas.bytes());
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
