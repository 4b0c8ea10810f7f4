#include "sim/faults_court_phrases.h"

#include <string>

namespace sim {
namespace {

bool has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

/// 练 is for what the body drills: dance, swordplay, riding, archery. Letters, strategy, painting and the like are
/// studied, read or gone over.
constexpr std::string_view bookArts[] = {"诗文", "兵法", "经义", "医术", "棋艺", "算学", "策论", "丹青",
                                         "书法", "琴艺", "音律", "天文", "律法", "礼仪", "史书", "茶道"};

/// The onlookers can hardly hold their tongues where they have just laughed, or been told the tale themselves.
constexpr std::string_view sharedScenes[] = {"窃笑", "哄笑", "大笑", "笑成一片", "讲给了在场的每一个人"};

} // namespace

void countCourtPhraseFaults(std::string_view text, Counts& faults) {
    if (has(text, "费了的心思")) ++faults["费了的心思 for 费的心思"];
    for (std::string_view art : bookArts) {
        if (has(text, std::string("练了一堂") + std::string(art))) ++faults["练 for book learning"];
    }
    if (has(text, "心情正好，脸上带着")) ++faults["a servant's smile read as the Dowager's"];
    // A greeting in town may be for one who lives in the palace, where there is no 府上 to ask after.
    if (has(text, "问候了府上")) ++faults["府上 asked after where the one greeted may live in the palace"];
    // Two cups set out on the day of a death are for a husband or wife; a friend mourns otherwise.
    if (has(text, "两只酒杯")) ++faults["a friend's mourning told as a lover's"];
    // An everyday meeting may be of two children of one house, who neither part nor pay calls.
    if (has(text, "分手时意犹未尽") || has(text, "时鲜果子去看"))
        ++faults["a parting or a call in a meeting that may be of one house"];
    if (has(text, "不敢作声")) {
        for (std::string_view scene : sharedScenes) {
            if (has(text, scene)) {
                ++faults["onlookers silent after a scene they shared"];
                break;
            }
        }
    }
}

} // namespace sim
