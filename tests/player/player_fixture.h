// The small world of the player's tests: a day past the opening scenes, and short ways to set up her relations.
#pragma once

#include "characters/love.h"
#include "characters/loyalty.h"
#include "flow/prompts.h"
#include "state/purse.h"
#include "support/world_fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

class PlayerFixture : public WorldFixture {
protected:
    /// Fractions that pass, and that fail, every chance.
    static constexpr float yes = 0.0F, no = 0.999F;
    /// Experience that makes exactly level 4, 5 and 10.
    static constexpr int level4 = 150, level5 = 310, level10 = 10230;

    PlayerFixture() {
        add({.id = Cast::hostagePrince});
        add({.id = Cast::elderSon, .age = 10});
        setDate(2, 6, 6);
    }

    /// Someone who has met the player and has these feelings for her.
    static person& known(int loyalty, int love = 0, PersonSketch sketch = {}) {
        person& p = add(sketch);
        p.mark(Flag::metPlayer);
        setloyalty0(p, Cast::player, loyalty);
        if (love > 0) setlove(p, Cast::player, love);
        return p;
    }

    /// The fraction for which `drawInt(0, count)` gives `value`.
    static float rolls(int value, int count) { return (static_cast<float>(value) + 0.5F) / static_cast<float>(count); }

    /// The kind of the open prompt; -1 for none.
    static int promptKind() { return root::openPrompt ? root::openPrompt->kind : -1; }
};
