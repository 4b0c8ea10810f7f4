#include "characters/loyalty_spread.h"

#include <vector>

#include "characters/loyalty.h"
#include "offices/holders.h"
#include "state/persons.h"

namespace {

/// One change of loyalty on its way through a circle. The dead take no share, and pass on only half.
///
/// The circle is walked first and the shares are handed out after, in the same order. That changes nothing: the walk
/// reads who is alive and how each relative stands toward the source, and a share changes only feelings toward the
/// target. It lets the shares ask the memory for each relative's feelings a few steps ahead, where a party's thousand
/// spreads would otherwise wait for every one in turn.
class Spread {
public:
    Spread(const person& source, int target, int change, bool heat)
        : source_(source), target_(target), change_(change), heat_(heat), ruler_(dns::kingid()) {
        if (!spareLists_.empty()) {
            shares_ = std::move(spareLists_.back());
            spareLists_.pop_back();
        }
    }
    Spread(const Spread&) = delete;
    Spread& operator=(const Spread&) = delete;
    ~Spread() {
        shares_.clear();
        spareLists_.push_back(std::move(shares_));
    }

    void run() {
        try {
            walk();
        } catch (...) {
            // What came before a failure is handed out, as if each share had been given where it was found.
            handOut();
            throw;
        }
        handOut();
    }

private:
    /// A share found on the walk; one that `mustBeLoyal` is given only to a living relative who is not hostile.
    struct Share {
        person* relative;
        int amount;
        bool mustBeLoyal;
    };

    void walk() {
        if (leads(source_.fa) && source_.fa != ruler_) throughParent(who(source_.fa), /*allPupils=*/true);
        if (leads(source_.mo)) throughParent(who(source_.mo), /*allPupils=*/false);
        if (leads(source_.ma)) throughMentor(who(source_.ma));
        if (leads(source_.par())) throughPartner(who(source_.par()));
        for (const int child : source_.cds) {
            if (follows(child)) throughChild(who(child));
        }
        for (const int pupil : source_.apps) {
            if (follows(pupil)) throughPupil(who(pupil));
        }
        forEachSibling(source_, [&](int sibling, bool full) {
            if (sibling != source_.id && follows(sibling)) throughSibling(who(sibling), full);
        });
    }

    bool leads(int id) const { return id != -1 && id != target_; }
    bool isLoyal(const person& relative) const { return relative.getloyalty(source_.id) >= 0; }
    bool follows(int id) const { return id != target_ && id != ruler_ && isLoyal(who(id)); }
    static int passedOn(const person& head, int amount) { return head.live ? amount : shareOf(amount, 0.5F); }

    void apply(person& relative, int share) { shares_.push_back({&relative, share, false}); }
    /// Gives a share to a relative who is not hostile to the source, be it the ruler.
    void giveAnyone(int id, int base, float factor) {
        if (id != -1) shares_.push_back({&who(id), shareOf(base, factor), true});
    }

    /// Gives the shares in the order they were found. Each relative's feelings toward the source and the target are
    /// asked for in three steps: the record, then the hash buckets it points to, then the slots they point to.
    void handOut() {
        constexpr std::size_t record = 8, buckets = 4, slots = 2;
        const std::size_t count = shares_.size();
        for (std::size_t index = 0; index < count; ++index) {
            if (index + record < count) {
                const person* ahead = shares_[index + record].relative;
                __builtin_prefetch(&ahead->live);
                __builtin_prefetch(&ahead->loyalty);
            }
            if (index + buckets < count) {
                const IntMap& feelings = shares_[index + buckets].relative->loyalty;
                feelings.prefetchBucket(source_.id);
                feelings.prefetchBucket(target_);
            }
            if (index + slots < count) {
                const IntMap& feelings = shares_[index + slots].relative->loyalty;
                feelings.prefetchSlot(source_.id);
                feelings.prefetchSlot(target_);
            }
            const Share& share = shares_[index];
            if (share.mustBeLoyal && !(share.relative->live && isLoyal(*share.relative))) continue;
            if (share.amount == 0 && keepsFeeling(*share.relative)) continue;
            shiftLoyalty(*share.relative, target_, share.amount, heat_);
        }
        shares_.clear();
    }
    /// Whether a share of nothing leaves the relative's feeling toward the target as it is: so when there is one and it
    /// is within bounds. Nearly half of all shares are nothing, and in a party's busiest slots more than half go to
    /// someone who already has a feeling toward the target. The target's mirror of a feeling held by one of the living
    /// holds the same value (the simulator checks it every year), so it is left alone too without a look. A share of
    /// nothing to someone without a feeling still enters an indifferent one on both sides.
    bool keepsFeeling(const person& relative) const {
        const int* feeling = relative.loyalty.find(target_);
        return feeling && inRange(*feeling, -100, 100);
    }
    /// The same, but the ruler keeps his own mind.
    void give(int id, int base, float factor) {
        if (id != ruler_) giveAnyone(id, base, factor);
    }
    void give(const IntSet& ids, int base, float factor) {
        for (const int id : ids) give(id, base, factor);
    }
    void givePartner(const person& head, int base, float married, float engaged) {
        if (head.par() != -1) give(head.par(), base, who(head.par()).waitm < 1 ? married : engaged);
    }
    void giveSiblings(const person& head, int base) {
        forEachSibling(head, [&](int sibling, bool full) { give(sibling, base, full ? 0.3F : 0.15F); });
    }

    /// Visits the children of both parents once each, `p` among them; the target's children are left out.
    void forEachSibling(const person& p, auto&& visit) const {
        const IntSet* paternal = leads(p.fa) ? &who(p.fa).cds : nullptr;
        const auto visitOne = [&](int id) { visit(id, who(id).fa == p.fa && who(id).mo == p.mo); };
        if (paternal) std::for_each(paternal->begin(), paternal->end(), visitOne);
        if (!leads(p.mo)) return;
        for (const int id : who(p.mo).cds) {
            if (!paternal || !paternal->contains(id)) visitOne(id);
        }
    }

    /// A father's pupils follow him whatever they think of his child.
    void throughParent(const person& parent, bool allPupils) {
        const int base = passedOn(parent, change_);
        give(parent.id, change_, 0.7F);
        give(parent.fa, base, 0.49F);
        giveAnyone(parent.mo, base, 0.49F);
        giveAnyone(parent.ma, base, 0.25F);
        for (const int pupil : parent.apps) {
            if (pupil != ruler_ && (allPupils || isLoyal(who(pupil)))) apply(who(pupil), shareOf(base, 0.3F));
        }
        giveSiblings(parent, base);
    }

    void throughMentor(const person& mentor) {
        const int base = passedOn(mentor, change_);
        give(mentor.id, change_, 0.5F);
        give(mentor.fa, base, 0.25F);
        giveAnyone(mentor.mo, base, 0.25F);
        giveAnyone(mentor.ma, base, 0.2F);
        for (const int pupil : mentor.apps) {
            if (pupil != source_.id) give(pupil, base, 0.3F);
        }
        give(mentor.par(), base, 0.3F);
        give(mentor.cds, base, 0.2F);
    }

    void throughPartner(const person& partner) {
        int base = passedOn(partner, change_);
        if (source_.waitm >= 1) base = shareOf(base, 0.8F);
        give(partner.id, base, 0.8F);
        give(partner.fa, base, 0.49F);
        giveAnyone(partner.mo, base, 0.49F);
        give(partner.ma, base, 0.25F);
        give(partner.apps, base, 0.2F);
        giveSiblings(partner, base);
    }

    void throughChild(person& child) {
        const int base = passedOn(child, change_);
        apply(child, shareOf(change_, 0.7F));
        give(child.ma, base, 0.2F);
        give(child.apps, base, 0.25F);
        give(child.cds, base, 0.25F);
        givePartner(child, base, 0.6F, 0.4F);
    }

    void throughPupil(person& pupil) {
        const int base = passedOn(pupil, change_);
        apply(pupil, shareOf(change_, 0.6F));
        give(pupil.fa, base, 0.2F);
        giveAnyone(pupil.mo, base, 0.2F);
        give(pupil.apps, base, 0.2F);
        give(pupil.cds, base, 0.2F);
        givePartner(pupil, base, 0.25F, 0.2F);
    }

    void throughSibling(person& sibling, bool full) {
        const int share = shareOf(change_, full ? 0.4F : 0.2F);
        const int base = passedOn(sibling, share);
        apply(sibling, share);
        give(sibling.ma, base, 0.1F);
        givePartner(sibling, base, 0.1F, 0.08F);
        give(sibling.apps, base, 0.1F);
        give(sibling.cds, base, 0.1F);
    }

    const person& source_;
    int target_, change_;
    bool heat_;
    int ruler_;
    std::vector<Share> shares_;
    /// Lists of shares that a spread before has grown: a party's slot hands out thousands of spreads.
    static inline std::vector<std::vector<Share>> spareLists_;
};

} // namespace

void spreadLoyalty(const person& p, int target, int change, bool heat) { Spread(p, target, change, heat).run(); }
