// The face panel: arrows step through the variants of each part, and sliders set its colour.
#include "editor/model/looks.h"
#include "editor/screens/controls.h"
#include "editor/screens/panels.h"
#include "editor/screens/sheet.h"
#include "state/persons.h"

namespace addp {
namespace {

/// Binds the controls of one block of the panel to the cells of a face.
class Block {
public:
    // The key names the caption of the block, and the person is held by reference, so a step or
    // slide changes the character itself.
    Block(const Node& block, std::string_view key, person& p) : block_(block), p_(p) { block["name"].text(say(key)); }

    /// A pair of arrows. Without a cell they are disabled.
    Block& steps(std::string_view name, std::string_view key, int cell, int highest) {
        const Node row = block_[name];
        // FaceCell::id stands for no cell here: such a row shows a dash instead of a number, and
        // its arrows are disabled.
        const bool offered = cell != FaceCell::id;
        row["name"].text(say(key));
        row["Text"].text(offered ? std::to_string(p_.face[cell]) : "–");
        for (const int direction : {-1, +1}) {
            // The action outlives this block, which lasts for one statement in editface. It
            // therefore copies the row and the numbers and refers to the person directly, not
            // through the block.
            onPress(row[direction < 0 ? "lbt" : "rbt"].interactable(offered), [=, &p = p_] {
                stepFace(p, cell, highest, direction);
                row["Text"].text(std::to_string(p.face[cell]));
                refreshface();
            });
        }
        return *this;
    }

    Block& hue(int cell) { return slide("face01", "hue", cell); }
    /// The saturation in `cell`, and the value in the cell after it.
    Block& shade(int cell) { return slide("face02", "saturation", cell).slide("face03", "value", cell + 1); }
    Block& garment(const ClothRow& row) { return steps("face0", "style", row.style, row.highest).hue(row.hue); }

private:
    Block& slide(std::string_view name, std::string_view key, int cell) {
        block_[name]["name"].text(say(key));
        const Node slider = block_[name]["Slider"].set("value", p_.face[cell]);
        slider.on("changed", guarded([slider, cell, &p = p_] {
                      // The slider's number loses its fraction, so 41.2 and 41.9 both give 41. The
                      // exchange stores the new value and yields the old one, and the portraits
                      // are drawn again only when the whole number has moved.
                      const int value = static_cast<int>(slider.number("value"));
                      if (std::exchange(p.face[cell], value) != value) refreshface();
                  }));
        return *this;
    }

    Node block_;
    person& p_;
};

} // namespace

// Asking for the character comes before showing the panel, so without a character the refusal
// leaves the panel closed.
void editface() {
    using namespace FaceCell;
    person& p = shown();
    const Node panel = ui::scene()["creatface"].show(), content = panel["content"];
    const auto block = [&](std::string_view name, std::string_view key) { return Block(content[name], key, p); };
    // Both are places in the tables of highest variants. For a sex() of 3 they are 2 and 0, so
    // grown and young hair read the same tables two places apart.
    const int grown = p.sex() - 1, young = p.sex() - 3;
    content["title"].text(say("faceOf", rename1(p.id)));

    block("bg2", "body").steps("face0", "style", body, at(dns::c_bodyn, grown)).shade(skinSaturation);
    block("bg3", "eyes").steps("face0", "style", eye, at(dns::c_eyen, grown)).hue(eyeHue).shade(eyeSaturation);
    block("bg4", "brows").steps("face0", "style", brow, at(dns::c_brown, grown));
    block("bg5", "mouth").steps("face0", "style", mouth, at(dns::c_moun, grown));
    block("bg6", "hair")
        .steps("face0", "frontHair", frontHair, at(dns::c_fhairn, grown))
        .steps("face1", "backHair", backHair, at(dns::c_bhairn, grown))
        .steps("face2", "youngFrontHair", youngFrontHair, at(dns::c_fhairn, young))
        .steps("face3", "youngBackHair", youngBackHair, at(dns::c_bhairn, young))
        .hue(hairHue)
        .shade(hairSaturation);
    const Clothes clothes = getclothnum(p);
    block("bg7", "outfit").garment(clothes.outfit).shade(outfitSaturation);
    block("bg8", "headwear").garment(clothes.headwear);
    block("bg9", "youngOutfit").garment(clothes.youngOutfit);
    // The arrows and sliders have already written to the face, so this button has nothing to apply
    // and hiding the panel undoes nothing.
    onPress(content["enterbt"], "done", [panel] { panel.hide(); });
}

} // namespace addp
