// A character as it is saved and copied.
#include <tuple>

#include "characters/creation.h"
#include "state/person.h"
#include "state/persons.h"

namespace {

// Turns a character into its saved forms and back, and copies one character onto another. `save`
// and `load` handle the record of segments, `ni` and `setNi` the row of 255 cells that forms one
// of those segments, and `saveface` and `loadface` the schedules and the face, which the record
// leaves out. `visitProperties` gives the order of the named cells to both directions, and
// `copyto` reuses the row of cells. Segments carry no names, so writer and reader must go through
// them in the same order.
constexpr int firstSkillCell = 60, firstTagCell = 80, firstFlagCell = 110;
// The cells run: 0 to 57 named properties, 58 and 59 spare, 60 to 73 skills, 74 to 79 spare, 80 to
// 109 tags, 110 to 254 flags.
constexpr int spareCell[] = {58, 59, 74, 75, 76, 77, 78, 79};
// Sixteen are two for each of four maps, `didwife`, `didsave`, four sets, the cells and the
// history. The old form has the skills apart, and three segments in place of the cells.
constexpr int segmentCount = 16, oldSegmentCount = 19;

/// Hands out the segments of a save record in order, after checking where they start.
class SegmentReader {
public:
    SegmentReader(const sp& saved, int count) : saved_(saved) {
        if (saved.k.count() < count) fail("a saved person has too few segments:", saved.k.count());
        // With the starts in rising order, testing the first and the last bounds them all, so
        // `next` can cut spans without further checks.
        if (saved.k.front() < 0 || saved.k.back() > saved.c.count() ||
            !std::is_sorted(saved.k.begin(), saved.k.end())) {
            fail("a saved person has a segment out of place");
        }
    }

    IntSpan next() {
        const int start = saved_.k[index_++];
        // A segment ends where the next one starts, the last at the end of `c`. With starts 0, 2,
        // 2 and five cells, the lengths are 2, 0 and 3.
        const int end = index_ < saved_.k.count() ? saved_.k[index_] : saved_.c.count();
        return IntSpan(saved_.c).subspan(start, end - start);
    }

    // An empty segment leaves its target as it is.
    void read(IntMap& map) {
        // Both segments are taken even when the keys are empty; otherwise every later read would
        // be one segment off.
        const IntSpan keys = next();
        const IntSpan values = next();
        if (!keys.empty()) map.assign(keys, values);
    }
    void read(IntSet& set) {
        if (const IntSpan members = next(); !members.empty()) set.assign(members);
    }
    void read(Ints& list) {
        if (const IntSpan values = next(); !values.empty()) list = Ints(values);
    }

private:
    // Only a reference, as are the spans handed out, so the record must outlive them.
    const sp& saved_;
    int index_ = 0;
};

/// The old form keeps the named cells, the skills and the numbers of the set marks apart.
Ints joinOldCells(Ints cells, IntSpan skills, SegmentReader& in) {
    // Named cells replace the whole row, zeros included; without them the row passed in stays as
    // the base.
    if (const IntSpan named = in.next(); !named.empty()) {
        cells.assign(person::cellCount, 0);
        for (std::size_t i = 0; i < named.size(); ++i) cells[i] = named[i];
    }
    if (skills.empty()) fail("a saved person has no skills");
    for (std::size_t i = 0; i < skills.size(); ++i) cells[firstSkillCell + i] = skills[i];
    const std::span<int> all(cells);
    // Marks are listed by number here: tag 4 sets cell 84, flag 3 sets cell 113.
    for (const int tag : in.next()) at(all.subspan(firstTagCell, person::tagCount), tag) = 1;
    for (const int flag : in.next()) at(all.subspan(firstFlagCell), flag) = 1;
    return cells;
}

} // namespace

// The place in this list is the cell number in every save, so `id` is cell 3. Inserting or moving
// a property shifts all that follow and misreads existing saves.
void person::visitProperties(auto& self, auto&& visit) {
    const auto each = [&visit](auto&... properties) { (visit(properties), ...); };
    each(self.toid, self.namel, self.namef, self.id, self.age_, self.birthm, self.birthd, self.nid, self.qingyinfangnum,
         self.namels, self.namefs, self.live, self.prov, self.pos, self.leave_, self.master, self.mjob, self.job_,
         self.pjob, self.hjob, self.pre_, self.hjob1, self.illmonth, self.fa, self.mo, self.ma, self.fa0, self.mo0,
         self.par_, self.waitm, self.par0, self.desire, self.marryyear, self.blacknum, self.lostmemoryid, self.mourning,
         self.beforlostid, self.beforlostmemoryid, self.dparn, self.rfa, self.mourning0, self.lookinto, self.fakeid,
         self.fakeid1, self.onstarevnum, self.ben, self.mtime, self.pregnum, self.hobby1, self.hobby1l_, self.hjob0,
         self.changeid, self.onstartime, self.jailtime_, self.fakeben, self.beforleaveid, self.leavetime, self.target);
}

Ints person::ni() const {
    Ints cells(cellCount, 0);
    int* cell = cells.data();
    visitProperties(*this, [&cell](int property) { *cell++ = property; });
    for (int i = 0; i < std::ssize(spareCell); ++i) cells[spareCell[i]] = spareCells_[i];
    std::copy(skills_.begin(), skills_.end(), cells.begin() + firstSkillCell);
    for (int tag = 0; tag < tagCount; ++tag) cells[firstTagCell + tag] = has(Tag{tag});
    for (int flag = 0; flag < flagCount; ++flag) cells[firstFlagCell + flag] = has(Flag{flag});
    return cells;
}

void person::setNi(IntSpan cells) {
    if (cells.size() != cellCount) fail("a saved person has the wrong number of cells:", std::ssize(cells));
    const int* cell = cells.data();
    visitProperties(*this, [&cell]<class Property>(Property& property) {
        const int value = *cell++;
        // Only exactly 1 counts as true; a plain conversion would also accept 2.
        property = std::is_same_v<Property, bool> || std::is_same_v<Property, Alive> ? value == 1 : value;
    });
    for (int i = 0; i < std::ssize(spareCell); ++i) spareCells_[i] = cells[spareCell[i]];
    std::copy_n(cells.begin() + firstSkillCell, skillCount, skills_.begin());
    // `mark` and not `addtag` or `addflag`, so that loading does not set off consequences again.
    for (int tag = 0; tag < tagCount; ++tag) mark(Tag{tag}, cells[firstTagCell + tag] == 1);
    for (int flag = 0; flag < flagCount; ++flag) mark(Flag{flag}, cells[firstFlagCell + flag] == 1);
    // Age, leaving and the busy flag were written directly, and `live` may have reported before
    // they were all in place. This call reports the finished state.
    noteFreedom();
}

sp person::save() const {
    sp saved;
    const auto startSegment = [&saved] { saved.k.push_back(saved.c.count()); };
    const auto segment = [&](const auto& values) {
        startSegment();
        saved.c.insert(saved.c.end(), values.begin(), values.end());
    };
    for (const IntMap* map : {&loyalty, &love, &reloyalty, &relove}) {
        startSegment();
        for (const auto& entry : *map) saved.c.push_back(entry.first);
        startSegment();
        for (const auto& entry : *map) saved.c.push_back(entry.second);
    }
    segment(didwife);
    segment(didsave);
    for (const IntSet* set : {&cds, &cds0, &apps, &employee}) segment(*set);
    segment(ni());
    segment(history);
    return saved;
}

void person::load(const sp& sa, bool isold) {
    SegmentReader in(sa, isold ? oldSegmentCount : segmentCount);
    for (IntMap* map : {&loyalty, &love, &reloyalty, &relove}) in.read(*map);
    in.read(didwife);
    in.read(didsave);
    // The old skills lie between `didsave` and the sets, so they must be taken here and held until
    // the cells are joined.
    const IntSpan oldSkills = isold ? in.next() : IntSpan();
    for (IntSet* set : {&cds, &cds0, &apps, &employee}) in.read(*set);
    if (isold) {
        setNi(joinOldCells(ni(), oldSkills, in));
    } else if (const IntSpan cells = in.next(); !cells.empty()) {
        setNi(cells);
    }
    in.read(history);
}

Ints person::saveface() {
    // Drawing on demand is why this method is not const. Period 5 then stands in cells 5 and 735,
    // and the face starts at 1460.
    if (!schedule) drawSchedule();
    Ints cells;
    cells.reserve(2 * Schedule::periods + faceCells);
    for (const Schedule::Days& days : schedule->days) cells.push_back(days.first);
    for (const Schedule::Days& days : schedule->days) cells.push_back(days.second);
    cells.append(face);
    return cells;
}

void person::loadface(IntSpan cells) {
    constexpr int digitCount = 2 * Schedule::periods;
    if (cells.size() != digitCount + faceCells) fail("a saved face has the wrong length:", std::ssize(cells));
    // Every digit is checked before anything is assigned, so bad data leaves the present schedule
    // and face alone.
    for (const int digit : cells.first(digitCount)) {
        if (!inRange(digit, 0, 9)) fail("a saved schedule holds the day", digit);
    }
    schedule = std::make_shared<Schedule>();
    for (int period = 0; period < Schedule::periods; ++period) {
        schedule->days[period] = {static_cast<std::int8_t>(cells[period]),
                                  static_cast<std::int8_t>(cells[Schedule::periods + period])};
    }
    face = Ints(cells.last(faceCells));
}

void person::copyto(person& p0, bool withlog) const {
    // `setNi` overwrites the id with the source's, so the target's own is kept aside and put back.
    const int ownId = p0.id;
    if (ownId == id) return;
    p0.setNi(ni());
    p0.id = ownId;
    // The notices inside `setNi` went out under the source's id; this one goes out under the right
    // one.
    p0.noteFreedom();
    // Entry by entry: the copy has the same order, but none of the freed slots.
    for (const auto map : {&person::love, &person::relove, &person::loyalty, &person::reloyalty}) {
        (p0.*map).clear();
        for (const auto& [other, value] : this->*map) (p0.*map).add(other, value);
    }
    for (const auto set : {&person::didwife, &person::cds, &person::cds0, &person::apps, &person::employee}) {
        (p0.*set).clear();
        for (const int member : this->*set) (p0.*set).add(member);
    }
    p0.didsave = didsave;
    // Shared, not duplicated; redrawing or loading either person's schedule later replaces that
    // person's pointer alone.
    p0.schedule = schedule;
    p0.face = who(id).face;
    // Cell 0 of a face holds its owner's id, so it must be corrected before `savenewface` is
    // called.
    p0.face[0] = ownId;
    dns::savenewface(ownId);
    if (withlog) p0.history = history;
}
