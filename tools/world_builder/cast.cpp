// From the rows of the cast table to characters.
#include "base/random.h"
#include "characters/creation.h"
#include "characters/face_parts.h"
#include "characters/kin.h"
#include "characters/status.h"
#include "editor/model/adders.h"
#include "editor/model/office_lists.h"
#include "editor/model/relations.h"
#include "world_builder/steps.h"

namespace {

/// No month has a day 0, so a routine on it would skip the first ten days of every month.
void avoidDayZero(Schedule& schedule) {
    if (schedule.days[0].first == 0) std::swap(schedule.days[0].first, schedule.days[0].second);
}

// Makes the person alone, without tying it to kin: the others that a row points to may not exist
// until this has run for all rows.
void create(Population& people, const CastRow& row) {
    person& p = who(addp::creatperson(row.sex, row.get("nation"), row.id));
    if (p.has(Tag::plain)) dns::creatface(p.id, row.sex, row.get("nation"));
    p.setAge(row.age);
    p.pos = row.get("pos");
    p.setJob(row.get("job"));
    p.removeflag(Flag::removedFromOffice);
    p.pjob = row.get("pjob");
    p.hjob = row.get("hjob");
    p.setCha(row.get("cha", p.cha()));
    p.blacknum = row.get("infamy", p.blacknum);
    // What creation gave goes before the row's own tags are set; the check for plain above has to
    // come first, while that tag is still there.
    p.tagsClear();
    for (const Tag tag : row.tags) p.mark(tag);
    for (const Flag flag : row.flags) p.mark(flag);
    if (p.has(Flag::metPlayer)) p.mtime = 0;
    // The age stays what it would be today; only the age at death is put aside, until
    // Population::finishAges.
    if (row.has("died")) people.bury(p, row.get("died"));
    if (!row.family.chinese.empty()) people.setFamilyName(p, row.family);
    if (!row.given.chinese.empty()) people.setGivenName(p, row.given);
    avoidDayZero(*p.schedule);
}

void tie(const CastRow& row) {
    person& p = who(row.id);
    // Writes both ends of a tie: the other person's set gains p, and the id comes back for p's own
    // field, or -1 when the row names nobody.
    const auto link = [&](const std::string& attribute, IntSet person::*inverse) {
        if (row.has(attribute)) (who(row.get(attribute)).*inverse).add(p.id);
        return row.get(attribute, -1);
    };
    p.fa = link("fa", &person::cds);
    p.mo = link("mo", &person::cds);
    p.fa0 = link("fa0", &person::cds0);
    p.mo0 = link("mo0", &person::cds0);
    p.ma = link("ma", &person::apps);
    p.master = link("master", &person::employee);
    p.changeid = row.get("changeid", -1);
    if (row.has("par")) wed(p, who(row.get("par")));
}

/// What comes down from the parents, who must have had their turn.
void inherit(const CastRow& row) {
    person& p = who(row.id);
    if (p.fa != -1) {
        p.namel = who(p.fa).namel;
        p.namels = who(p.fa).namels;
        p.prov = who(p.fa).prov;
    }
    if (getfa(p) != -1 && getmo(p) != -1) dns::creatsonface(p.id);
    if (p.has(Tag::beautiful) || row.has("cha")) dns::beauty(p.id);
    addp::randomskill(p.id);
    for (const auto& [skill, level] : row.skillLevels) p.sete(skill, addp::drawExperience(level));
}

} // namespace

// Three passes, since a tie needs both persons to exist, and a child copies its father's family
// name and province, which he may himself have from his own father.
void addCast(Population& people, const std::vector<CastRow>& cast) {
    for (const CastRow& row : cast) create(people, row);
    for (const CastRow& row : cast) tie(row);
    // eldestFirst lists everybody in dns::persons, and each needs a row here, so this runs before
    // strangers are added.
    for (const int id : eldestFirst()) inherit(*std::ranges::find(cast, id, &CastRow::id));
}

void addCastFamilies(Population& people, const std::vector<CastRow>& cast) {
    for (const CastRow& row : cast) {
        if (row.has("seat")) people.officeSeekers.push_back(row.id);
        if (!row.has("sons") && !row.has("daughters")) continue;
        // A woman's children are added through her husband, so she must be married by now.
        person& father = row.sex == Sex::male ? who(row.id) : who(who(row.id).par());
        const bool servesState = !row.has("nation") && (!father.live || tjobl(father) <= 30);
        people.addChildren(father, row.get("sons"), row.get("daughters"),
                           servesState ? Breeding::great : Breeding::common);
    }
}

void settleLooks(const std::vector<CastRow>& cast) {
    for (person& p : dns::persons) {
        // The darker a skin, the more colour it needs not to look grey.
        const int darkness = 110 - p.face[FaceCell::skinValue];
        int& saturation = p.face[FaceCell::skinSaturation];
        // With a value of 90 the darkness is 20 and the floor 40 + 50 = 90; from a darkness of 34
        // on it stays at 125. A stronger colour is left alone.
        if (darkness > 0) saturation = std::max(saturation, std::min(125, 40 + darkness * 5 / 2));
        p.face[FaceCell::outfitValue] = std::clamp(p.face[FaceCell::outfitValue], 55, 135); // neither soot nor neon
        if (p.job() == Office::eunuch) {
            constexpr int neverBearded[] = {4, 9, 10, 15, 23, 24};
            // The remainder turns a mouth into one of the six: 8 gives entry 2, which is mouth 10.
            p.face[FaceCell::mouth] = neverBearded[p.face[FaceCell::mouth] % std::size(neverBearded)];
        }
    }
    // Last, so that the cells written in a row escape the limits above.
    for (const CastRow& row : cast) {
        for (const auto& [cell, value] : row.faceCells) who(row.id).face[cell] = value;
    }
}

void settleStanding(const std::vector<CastRow>& cast) {
    for (const int id : eldestFirst()) {
        person& p = who(id);
        addp::setpjob(p);
        // Whoever marries into a foreign house is one of its people.
        if (p.pjob == Office::none && p.job() == Office::none && p.pos > Place::lastProvince) {
            p.pjob = p.pos == Place::firstRealm ? Office::firstRealmNoble : Office::secondRealmNoble;
        }
    }
    addp::setpre();
    // The rows have the last word over what was worked out above; a row without an entry keeps the
    // derived value.
    for (const CastRow& row : cast) {
        person& p = who(row.id);
        p.pjob = row.get("pjob", p.pjob);
        if (row.has("pre")) p.setPre(static_cast<float>(row.get("pre")));
    }
}
