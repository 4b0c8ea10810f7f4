// Many choices at court go to whoever weighs most: a host, a head, an heir.
#pragma once

#include "state/person.h"

/// Keeps the most influential of the persons offered to it; of equals, the first.
class MostInfluential {
public:
    /// Only someone with more influence than `floor` can be chosen.
    explicit MostInfluential(int floor) : influence_(floor) {}

    /// Puts a person up for the choice.
    void offer(const person& candidate) {
        if (candidate.eff <= influence_) return;
        id_ = candidate.id;
        influence_ = candidate.eff;
    }
    /// The one chosen, or `otherwise`.
    int chosen(int otherwise = -1) const { return id_ != -1 ? id_ : otherwise; }

private:
    int id_ = -1;
    int influence_;
};
