#include "screens/life/creation_form.h"

#include <array>
#include <memory>

#include "base/random.h"
#include "base/utf.h"
#include "characters/face_parts.h"
#include "flow/life.h"
#include "screens/dialogs.h"
#include "screens/life/opening.h"
#include "screens/life/start_up.h"
#include "screens/portraits.h"
#include "screens/widgets.h"
#include "state/calendar.h"
#include "state/name_join.h"
#include "state/persons.h"
#include "state/texts.h"

namespace root {
namespace {

/// One slider of the colour panel.
struct Dial {
    const char* caption;
    int cell, least, most;
};

constexpr Dial skinDials[] = {{"facec1", FaceCell::skinSaturation, 20, 130}, {"facec2", FaceCell::skinValue, 50, 110}};
constexpr Dial eyeDials[] = {{"facec0", FaceCell::eyeHue, 0, 360},
                             {"facec1", FaceCell::eyeSaturation, 20, 200},
                             {"facec2", FaceCell::eyeValue, 20, 160}};
constexpr Dial hairDials[] = {{"facec0", FaceCell::hairHue, 0, 360},
                              {"facec1", FaceCell::hairSaturation, 20, 200},
                              {"facec2", FaceCell::hairValue, 20, 300}};

/// One row of the face: a part that two arrows step through, and for some the button of its colour.
struct Feature {
    const char* path;
    const char* caption;
    int cell, highest;
    const char* colourCaption = nullptr;
    std::span<const Dial> dials = {};
};

constexpr int girl = 1, woman = 3; // entries of the tables of part counts

constexpr Feature features[] = {
    {"bgbody/face0", "face0", FaceCell::body, dns::c_bodyn[woman], "face1", skinDials},
    {"bgeye/face0", "face2", FaceCell::eye, dns::c_eyen[woman], "face3", eyeDials},
    {"bgface/face0", "face4", FaceCell::brow, dns::c_brown[woman]},
    {"bgface/face1", "face5", FaceCell::mouth, dns::c_moun[woman]},
    {"bghair/face0", "face6", FaceCell::frontHair, dns::c_fhairn[woman], "face7", hairDials},
    {"bghair/face1", "face8", FaceCell::backHair, dns::c_bhairn[woman]},
    {"bghair/face2", "face9", FaceCell::youngFrontHair, dns::c_fhairn[girl]},
    {"bghair/face3", "face10", FaceCell::youngBackHair, dns::c_bhairn[girl]},
};

constexpr std::string_view familyField = "bgname/text0/InputField", givenField = "bgname/text1/InputField",
                           otherFamilyField = "bgname1/text0/InputField", otherGivenField = "bgname1/text1/InputField",
                           realmField = "bgname0/text0/InputField", eraField = "bgname0/text1/InputField";

/// Draws both portraits again.
void startface(const Node& content) {
    showPortraitAt(content["bgf0/Image"], Cast::player, PortraitAge::young);
    showPortraitAt(content["bgf1/Image"], Cast::player, PortraitAge::adult);
}

/// The tip for a name that cannot be taken as it stands, or "" for none. A name too long is kept whole, as the player
/// typed it, and she is told how long it may be; cut, it would become another name without a word.
std::string_view tipForName(std::string_view name) {
    if (typography::isMixedAndTooLong(name)) return "namemixed";
    return typography::isTooLong(name) ? "namelong" : "";
}

/// Leaving a field drops the blanks around its name.
void trimField(const Node& field) {
    const std::string typed = field.text(), name = typography::trimmedName(typed);
    if (name != typed) field.text(name);
}

/// The full name as the chronicle will write it, family name first: a name typed in the Western order reads otherwise.
void showFullName(const Node& content) {
    const std::string family = typography::trimmedName(content[familyField].text()),
                      given = typography::trimmedName(content[givenField].text());
    const std::string lead = dns::af["startfullname"] + (typography::spaced() ? " " : "");
    content["bgfullname"].text(family.empty() && given.empty() ? "" : lead + typography::joinName(family, given));
}

/// Whether the player has typed the family and the given name's other spelling herself; else it is worked out from the
/// name when she confirms, whatever the field last showed.
std::array<std::shared_ptr<bool>, 2> typedSpellings;

/// The field under a name that spells it in the other language follows the name as it is typed, until the player
/// types there herself; emptied and left, it follows again.
void followName(const Node& content, std::string_view shown, std::string_view other, bool family) {
    const Node name = content[shown], spelling = content[other];
    const auto own = std::make_shared<bool>(false);
    typedSpellings[family ? 0 : 1] = own;
    name.on("changed", [content, name, spelling, family, own] {
        showFullName(content);
        if (!*own) spelling.text(otherSpelling(typography::trimmedName(name.text()), family));
    });
    spelling.on("changed", [own] { *own = true; });
    spelling.on("edited", [name, spelling, family, own, told = std::make_shared<std::string>()] {
        trimField(spelling);
        if (spelling.text().empty()) {
            *own = false;
            spelling.text(otherSpelling(typography::trimmedName(name.text()), family));
        }
        const std::string_view tip = typography::nameRefusalIn(dns::sf["lan"] == "1" ? 0 : 1, spelling.text());
        if (!tip.empty() && *told != spelling.text()) showtip(dns::af[tip]);
        *told = tip.empty() ? "" : spelling.text();
    });
}

void fillNames(const Node& content) {
    const auto fill = [](const Node& field, const std::string& text) {
        // A field is left again when the tip is tapped away: the same name is told of once.
        field.text(text).on("edited", [field, text, told = std::make_shared<std::string>()] {
            if (field.text() == text) return;
            trimField(field);
            const std::string_view tip = tipForName(field.text());
            if (!tip.empty() && *told != field.text()) showtip(dns::af[tip]);
            *told = tip.empty() ? "" : field.text();
        });
    };
    const ChosenNames names = currentNames();
    fill(content[familyField], names.family);
    fill(content[givenField], names.given);
    content[otherFamilyField].text(names.otherFamily);
    content[otherGivenField].text(names.otherGiven);
    followName(content, familyField, otherFamilyField, /*family=*/true);
    followName(content, givenField, otherGivenField, /*family=*/false);
    showFullName(content);
    fill(content[realmField], names.realm);
    fill(content[eraField], names.era);
}

int daysOfBirthMonth() { return dns::montime.at(thePlayer().birthm - 1); }

/// The month and the day step both ways and wrap; a day beyond the month's length becomes its last.
void fillBirthday(const Node& row) {
    const auto show = [row] {
        row["mbt"].text(std::to_string(thePlayer().birthm));
        row["dbt"].text(std::to_string(thePlayer().birthd));
    };
    show();
    const auto month = [show](int step) {
        return [show, step] {
            person& player = thePlayer();
            player.birthm = (player.birthm - 1 + step + 12) % 12 + 1;
            player.birthd = std::min(player.birthd, daysOfBirthMonth());
            show();
        };
    };
    const auto day = [show](int step) {
        return [show, step] {
            person& player = thePlayer();
            const int days = daysOfBirthMonth();
            player.birthd = (player.birthd - 1 + step + days) % days + 1;
            show();
        };
    };
    for (const char* next : {"mbt", "mrbt"}) onPress(row[next], month(+1));
    onPress(row["mlbt"], month(-1));
    for (const char* next : {"dbt", "drbt"}) onPress(row[next], day(+1));
    onPress(row["dlbt"], day(-1));
}

void fillTitle(const Node& button) {
    const auto title = [] { return dns::aname0.at(thePlayer().hjob0) + dns::aname1.at(thePlayer().hjob1); };
    onPress(button, title(), [button, title] {
        thePlayer().hjob0 = drawInt(0, std::ssize(dns::aname0));
        thePlayer().hjob1 = drawInt(0, std::ssize(dns::aname1));
        button.text(title());
    });
}

void showColours(const Node& content, std::span<const Dial> dials) {
    const Node panel = content["colors"].show();
    panel["bg/face2"].show(dials.size() > 2);
    int row = 0;
    for (const Dial& dial : dials) {
        const Node slider = panel[keyOf("bg/face", row++)].text(dns::af[dial.caption])["Slider"];
        slider.set("from", dial.least).set("to", dial.most).set("value", thePlayer().face[dial.cell]);
        slider.on("changed", [content, slider, cell = dial.cell] {
            thePlayer().face[cell] = static_cast<int>(slider.number("value"));
            startface(content);
        });
    }
}

void fillFeature(const Node& content, const Feature& feature) {
    const Node row = content[feature.path].text(dns::af[feature.caption]);
    row["Text"].text(std::to_string(thePlayer().face[feature.cell]));
    for (const int step : {-1, +1}) {
        const Node arrow = row[step < 0 ? "lbt" : "rbt"];
        const Action turn = [content, row, &feature, step] {
            int& part = thePlayer().face[feature.cell];
            part += step;
            if (step < 0 && part < 0) part = feature.highest;
            if (step > 0 && part > feature.highest) part = 0;
            row["Text"].text(std::to_string(part));
            startface(content);
        };
        feature.cell == FaceCell::body ? onPress(arrow, turn) : arrow.onClick(turn);
    }
    if (feature.colourCaption)
        onPress(row["cbt"], dns::af[feature.colourCaption],
                [content, &feature] { showColours(content, feature.dials); });
}

/// Takes the four names and begins the life, or tells which of them is missing, blank or too long, as it is when the
/// player has not left its field.
void disstartgame(const Node& form) {
    for (const std::string_view field :
         {familyField, givenField, realmField, eraField, otherFamilyField, otherGivenField})
        trimField(form["content"][field]);
    const auto typed = [&form](std::string_view field) { return form["content"][field].text(); };
    const auto spelling = [&typed](std::string_view field, int name) {
        return typedSpellings[name] && *typedSpellings[name] ? typed(field) : std::string();
    };
    const std::string_view refusal =
        confirmCharacter({typed(familyField), typed(givenField), typed(realmField), typed(eraField),
                          spelling(otherFamilyField, 0), spelling(otherGivenField, 1)});
    if (!refusal.empty()) return showtip(dns::af[refusal]);
    form.destroy();
    startgame1();
}

void fillForm(const Node& form) {
    const Node content = form["content"];
    label(content, {{"bgtext/text0", "startgame_title"},
                    {"bgname/text0", "startnamel"},
                    {"bgname/text1", "startnamef"},
                    {"bgname1/text0", "startnamel1"},
                    {"bgname1/text1", "startnamef1"},
                    {"bgname0/text0", "dname0"},
                    {"bgname0/text1", "dname1"},
                    {"bgbirth/text0", "brith"},
                    {"bgbirth/text0/text0", "date2"},
                    {"bgbirth/text0/text1", "startbirthd"},
                    {"bgtitle/text0", "fief"},
                    {"bgf0/Text", "ty0"},
                    {"bgf1/Text", "ty1"},
                    {"colors/bg/hint", "tiptapclose"}});
    fillNames(content);
    fillBirthday(content["bgbirth/text0"]);
    fillTitle(content["bgtitle/text0/bt0"]);
    for (const Feature& feature : features) fillFeature(content, feature);
    const Action hideColours = withClickSound([content] { content["colors"].hide(); });
    content["colors"].onClick(hideColours);
    onEscape(content["colors"], hideColours);
    onPress(content["enterbt"], dns::af["enterbt"], [form] { disstartgame(form); });
    startface(content);
}

} // namespace

Routine startgame() {
    clearscreen();
    const Node form = this1().replace("ui/startgame", "startgame").hide();
    try {
        beginLife();
        fillForm(form);
    } catch (const std::exception& failure) {
        showenter(typography::join(dns::af["noworld"], failure.what()), al0);
        throw;
    }
    co_await nextFrame();
    co_await nextFrame();
    form.show();
}

} // namespace root
