#include "flow/preset_names.h"

#include "base/resources.h"
#include "state/stores.h"

namespace {

mydicstring presetNames(bool english) {
    mydicstring names;
    if (!names.setre(resources::read("preperson/hk"), resources::read(english ? "chztext/hv" : "chstext/hv")))
        fail("the preset world's names are damaged");
    return names;
}

} // namespace

void root::translatePresetNames() {
    const bool english = dns::sf["lan"] == "1";
    const mydicstring chosen = presetNames(english), other = presetNames(!english);
    for (mydicstring* names : {&dns::helps, &dns::helps_past}) {
        for (const auto& [key, name] : other.re)
            if (names->contains(key) && (*names)[key] == name) names->set(key, chosen[key]);
    }
}
