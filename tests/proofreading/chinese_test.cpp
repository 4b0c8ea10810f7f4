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
    const std::string repeated = "a name said again where 他 or 她 would do";
    const std::string twoOfASex = "他 or 她 opening a clause after two persons of that sex";
    const Case cases[] = {
        {{"", name(man), "难得清闲，难得这般畅快"}, "a marked word said twice in one line"},
        {{"", name(man), "在书房中秉烛夜谈，流连忘返"}, "an outing's ending on a scene at home"},
        {{"", name(man), "到马场遛了几圈马，一口气跑出老远，才勒马回头"}, "an ending that its scene contradicts"},
        {{"", name(man), "出城跑马，一口气跑出老远，才勒马回头"}, "an ending that its scene contradicts", 0},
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
        // The subject who goes on acting is not named again, nor anyone twice in one clause; a new subject opening
        // its clause, one of two who act together, or one after a clause that both did is named.
        {{"", name(man), "做了点心给", name(consort), "，", name(man), "却吃得一块不剩"}, repeated},
        {{"", name(man), "把", name(consort), "的书还给了", name(consort)}, repeated},
        {{"", name(man), "拜访", name(consort), "，专拣", name(consort), "最爱的诗文来谈"}, repeated},
        // The princess told by her title is the subject, and the one she writes to is named as the next one.
        {{"公主写了一首诗给", name(consort), "，", name(consort), "读到第二遍才红了脸"}, repeated, 0},
        {{"", name(man), "向", name(other), "寻衅，", name(other), "却连眼皮也没抬一下"}, repeated, 0},
        {{"", name(man), "扶住了", name(other), "，", name(man), "一时忘了松手"}, repeated, 0},
        {{"", name(man), "扶住了", name(consort), "，四目相对，", name(man), "一时忘了松手"}, repeated, 0},
        {{"", name(man), "与", name(consort), "比试投壶，", name(man), "胜了一筹"}, repeated, 0},
        {{"", name(man), "致信", name(consort), "。", name(consort), "读罢，对他添了几分好感"}, repeated, 0},
        // Who turned away, and who was stopped.
        {{"", name(consort), "给", name(girl), "带了一份心意，谁知她转手便赏了下人"}, twoOfASex},
        {{"", name(man), "给", name(girl), "带了一份心意，谁知她转手便赏了下人"}, twoOfASex, 0},
        {{"", name(consort), "给", name(girl), "带了一份心意，她们都笑了"}, twoOfASex, 0},
        {{"公主看见", name(man), "责打别家的仆人，被", name(other), "上前拦下"},
         "a passive after a scene seen, read as the one who saw"},
        {{"公主看见", name(man), "责打别家的仆人，", name(other), "上前拦了下来"},
         "a passive after a scene seen, read as the one who saw",
         0},
        {{"", name(man), "遇刺一事震动朝野，亲自责令刑部查出主使"},
         "a deed with no one to do it after a matter made the subject"},
        {{"", name(man), "遇刺一事震动朝野，", name(other), "责令刑部查出主使"},
         "a deed with no one to do it after a matter made the subject",
         0},
        {{"", name(man), "去护国寺进香，恰逢旧友，一直玩到散场"}, "a show's ending on an outing that had none"},
        {{"", name(man), "同去赴宴，恰逢旧友，一直玩到散场"}, "a show's ending on an outing that had none", 0},
        {{"", name(man), "秉烛夜谈，直说到夜深方歇，尽兴方休"}, "a marked word said twice in one line"},
        {{"", name(man), "秉烛夜谈，直说到夜深方歇"}, "a marked word said twice in one line", 0},
        // A character that Chinese does not double, said twice; a doubling made on purpose, an idiom and a name that
        // ends where the next word begins are left aside.
        {{"", name(man), "写信给给事中", name(other)}, "a word said twice in a row"},
        {{"", name(man), "在在书房中读书"}, "a word said twice in a row"},
        {{"", name(man), "连声谢谢，渐渐走远"}, "a word said twice in a row", 0},
        {{"", name(man), "告", name(other), "的状，一样不了了之"}, "a word said twice in a row", 0},
        {{"", name(man), "在", name(other), "在场时读书"}, "a word said twice in a row", 0},
        {{"", name(man), "和其夫", name(other), "郊外踏青，约好了下回再聚"},
         "a parting in an outing that may be of a married couple"},
    };
    expectCounts(cases, {40, 0, -1, 99, 0, man});
}

/// Chinese doubles a character on purpose only inside one text: where two texts meet, any character said twice is a
/// slip, and inside one a character that Chinese does not double is one too.
TEST_F(ChinesePhrasing, ACharacterSaidTwiceWhereTwoTextsMeetOrThatIsNeverDoubledIsASlip) {
    useLanguage(0);
    const int man = add().id, other = add().id;
    for (const auto& [key, text] : {std::pair{"t_give", "写信给"},
                                    {"t_title", "给事中"},
                                    {"t_quiet", "悄悄离去"},
                                    {"t_half", "悄"},
                                    {"t_rest", "悄离去"},
                                    {"t_talk", "越谈越投投机"}})
        dns::af.set(key, text);
    const struct {
        std::string words;
        std::vector<std::string> keys;
        int count;
    } cases[] = {
        {"写信给给事中", {"t_give", "t_title"}, 1},
        {"悄悄离去", {"t_half", "t_rest"}, 1},
        {"越谈越投投机", {"t_talk"}, 1},
        {"悄悄离去", {"t_quiet"}, 0},
    };
    for (const auto& each : cases) {
        const Reading line{{40, 0, -1, 99, 0, man},
                           {"", Segment::name(man), each.words, Segment::name(other)},
                           false,
                           {},
                           {},
                           each.keys};
        EXPECT_EQ(counted({line}, "all: a word said twice in a row"), each.count) << each.words;
    }
}

/// A private betrothal names someone married: a fault; between two who are free, none.
TEST_F(ChinesePhrasing, APrivateBetrothalOfSomeoneMarriedIsCounted) {
    useLanguage(0);
    person& husband = add();
    person& wife = add({.sex = Sex::female});
    wed(husband, wife);
    const int free = add().id, alsoFree = add({.sex = Sex::female}).id;
    const auto name = Segment::name;
    const Case cases[] = {
        {{"", name(husband.id), "与", name(alsoFree), "私订终身"}, "a private betrothal of someone married", 1},
        {{"", name(free), "与", name(alsoFree), "私订终身"}, "a private betrothal of someone married", 0},
    };
    expectCounts(cases);
}

} // namespace
