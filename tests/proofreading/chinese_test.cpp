// What a Chinese reader stops at in a line put together from fragments.
#include "proofreading/made_up_lines.h"
#include "state/vocabulary/cast.h"
#include "state/vocabulary/offices.h"
#include "support/world_fixture.h"

namespace {

using ChinesePhrasing = WorldFixture;

TEST_F(ChinesePhrasing, PhrasesAndSlipsAreCountedByTheirClass) {
    useLanguage(0);
    const int man = add().id, girl = add({.age = 15, .sex = Sex::female}).id, consort = add({.sex = Sex::female}).id;
    const int other = add().id;
    const auto name = Segment::name;
    const Case cases[] = {
        {{"", name(man), "难得清闲，难得这般畅快"}, "a marked word said twice in one line"},
        {{"", name(man), "在书房中秉烛夜谈，流连忘返"}, "an outing's ending on a scene at home"},
        {{"", name(man), "问了许多问题"}, "a modern word in a chronicle"},
        {{"", name(man), "心情正好"}, "a modern word in a chronicle"},
        {{"", name(man), "和和气气地见了", name(girl)}, "和和"},
        {{"", name(man), "送了3两银子"}, "Western digits in a Chinese line"},
        {{"", name(man), "练了一堂书法"}, "练 for book learning"},
        {{"", name(man), "拜见了妃", name(consort)}, "妃 bare before a name"},
        {{"", name(man), "向", name(girl), "道贺，口称“福寿绵长”"}, "a wish for the old to someone young"},
        {{"", name(man), "练了一堂剑法"}, "练 for book learning", 0},
        {{"", name(man), "见其夫", name(other), "技压群英，从此念念不忘"}, "one's own spouse met as a new love"},
        {{"", name(man), "拜见上官", name(other)}, "上官 before a name, read as its surname"},
        {{"", name(man), "等妻子", name(consort), "等了大半日"}, "等 said on both sides of a name"},
        {{"", name(man), "与从兄", name(other), "对弈"}, "a father's-side cousin of another family name"},
        {{"", name(man), "说起旧事，众人哄笑，都不敢作声"}, "onlookers silent after a scene they shared"},
        {{"", name(man), "登门求见", name(Cast::ruler)}, "the Emperor called on at the door or brought by family"},
        {{"", name(man), "入宫求见", name(Cast::ruler)}, "the Emperor called on at the door or brought by family", 0},
        {{"", name(man), "拜见了贵妃", name(consort)}, "妃 bare before a name", 0},
        {{"", name(man), "向", name(man), "道贺，口称“福寿绵长”"}, "a wish for the old to someone young", 0},
        {{"", name(man), "难得清闲"}, "a marked word said twice in one line", 0},
        {{"", name(man), "去护国寺进香，恰逢旧友，一直玩到散场"}, "a show's ending on an outing that had none"},
        {{"", name(man), "同去赴宴，恰逢旧友，一直玩到散场"}, "a show's ending on an outing that had none", 0},
        {{"", name(man), "秉烛夜谈，直说到夜深方歇，尽兴方休"}, "a marked word said twice in one line"},
        {{"", name(man), "秉烛夜谈，直说到夜深方歇"}, "a marked word said twice in one line", 0},
        {{"", name(man), "和其夫", name(other), "郊外踏青，约好了下回再聚"},
         "a parting in an outing that may be of a married couple"},
    };
    expectCounts(cases, {40, 0, -1, 99, 0, man});
}

} // namespace
