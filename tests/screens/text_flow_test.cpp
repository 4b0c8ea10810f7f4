/*
 * Checks how TextFlow breaks running text and names into placed pieces, in Chinese and in English,
 * without a screen or a font. A flow keeps its position between calls, so a test first fills part
 * of a line with addText and then looks at where the next text or name lands. Expected pieces are
 * written as text, x, y and width.
 */
#include <gmock/gmock.h>

#include "base/utf.h"
#include "screens/text/flow.h"

using testing::ElementsAre;
using testing::FieldsAre;

namespace {

/// Room for eleven characters of ten units before the reserve is crossed: the twelfth still stays on the line.
TextFlow paragraph(bool breaksAtBlanks) {
    // The measure counts characters, not bytes, so a Chinese character is as wide as a letter and
    // positions can be reckoned by hand.
    return {170, [](std::string_view text) { return 10.0 * utf::length(text); }, breaksAtBlanks};
}

std::vector<std::string> linesOf(const std::vector<TextFlow::Piece>& pieces) {
    std::vector<std::string> lines;
    for (const TextFlow::Piece& piece : pieces) lines.push_back(piece.text);
    return lines;
}

TEST(TextFlow, AnEmptyLastLineIsNotCounted) {
    TextFlow flow = paragraph(false);
    // An empty flow is 24 high and a line adds 40. Twelve characters fill the first line, yet the
    // height stays 64 until a thirteenth opens the second.
    EXPECT_EQ(flow.height(), 24);
    EXPECT_THAT(linesOf(flow.addText("一二三四五六七八九十百千")), ElementsAre("一二三四五六七八九十百千"));
    EXPECT_EQ(flow.height(), 64);
    flow.addText("万");
    EXPECT_EQ(flow.height(), 104);
}

TEST(TextFlow, ANameIsNotBrokenAtALinesEnd) {
    // It goes on to the next line whole, star and all, where the rest of the line cannot hold it.
    for (const char* name : {"皇甫明昭★", "袁令仪★", "欧阳若兰"}) {
        TextFlow flow = paragraph(false);
        flow.addText("一二三四五六七八九十百");
        const std::vector<TextFlow::Piece> pieces = flow.addName(name);
        ASSERT_THAT(linesOf(pieces), ElementsAre(name));
        EXPECT_EQ(std::pair(pieces[0].x, pieces[0].y), std::pair(10.0, 48.0)) << name;
    }
    TextFlow fits = paragraph(false);
    fits.addText("一二三四五六七");
    // Seven characters from x 8 end at 78, where the name starts; its width is four characters and
    // 6 more.
    EXPECT_THAT(fits.addName("袁令仪★"), ElementsAre(FieldsAre("袁令仪★", 78, 8, 46)));
}

TEST(TextFlow, ANameLongerThanALineGoesOnWithTheStarOnItsLastCharacter) {
    EXPECT_THAT(paragraph(false).addName("袁令仪袁令仪袁令仪袁令仪袁令★"),
                ElementsAre(FieldsAre("袁令仪袁令仪袁令仪袁令仪袁", 10, 8, 136), FieldsAre("令★", 10, 48, 26)));
}

TEST(TextFlow, AWordInLettersIsNotSplitInChinese) {
    // A name with letters in it goes on whole, at its blank as between its scripts.
    for (const char* name : {"皇甫Lan", "Lin Wan", "Brontë"}) {
        TextFlow flow = paragraph(false);
        flow.addText("一二三四五六七八九十百");
        EXPECT_THAT(linesOf(flow.addName(name)), ElementsAre(name));
    }
    TextFlow lettersFirst = paragraph(false);
    lettersFirst.addText("一二三四五六七八九十百");
    EXPECT_THAT(lettersFirst.addName("Lanxi"), ElementsAre(FieldsAre("Lanxi", 10, 48, 56)));
    // Chinese text may break between two characters, but the three letters move down together,
    // leaving the twelfth place empty.
    EXPECT_THAT(linesOf(paragraph(false).addText("一二三四五六七八九十百Qin")),
                ElementsAre("一二三四五六七八九十百", "Qin"));
    EXPECT_THAT(linesOf(paragraph(false).addText("一二三四五六七八九十百千万")),
                ElementsAre("一二三四五六七八九十百千", "万"));
}

TEST(TextFlow, AColourIsClosedAndOpenedAgainAtALinesEnd) {
    // The tags take no room: twelve visible characters still fit, and both pieces carry a complete
    // pair of tags.
    EXPECT_THAT(linesOf(paragraph(false).addText("一二三四五六七八九十<color=#112233>百千万</color>亿")),
                ElementsAre("一二三四五六七八九十<color=#112233>百千</color>", "<color=#112233>万</color>亿"));
}

TEST(TextFlow, EnglishBreaksAtBlanksAndKeepsANameWithItsComma) {
    TextFlow flow = paragraph(true);
    EXPECT_THAT(linesOf(flow.addText("the case went to the ")), ElementsAre("the case went", "to the "));
    EXPECT_THAT(flow.addName("Zhao Mingyu"), ElementsAre(FieldsAre("Zhao Mingyu", 10, 88, 116)));
    // The comma stays beside the name. The word is longer than a line, so it is split after
    // fourteen letters.
    EXPECT_THAT(linesOf(flow.addText(", incomprehensibility")), ElementsAre(",", "incomprehensib", "ility"));
}

TEST(TextFlow, NoChineseLineBeginsWithAComma) {
    EXPECT_THAT(linesOf(paragraph(false).addText("一二三四五六七八九十百千，万")),
                ElementsAre("一二三四五六七八九十百", "千，万"));
    TextFlow afterText = paragraph(false);
    afterText.addText("一二三四五六七八九十百");
    EXPECT_THAT(afterText.addText("千。」万"), ElementsAre(FieldsAre("千。」万", 8, 48, 146)));
    TextFlow beforeMark = paragraph(false);
    // The flag says that a closing mark comes in the next call, so the last character moves down
    // to stand before it.
    EXPECT_THAT(linesOf(beforeMark.addText("一二三四五六七八九十百千", true)),
                ElementsAre("一二三四五六七八九十百", "千"));
    EXPECT_THAT(beforeMark.addText("，万"), ElementsAre(FieldsAre("，万", 16, 48, 138)));
    TextFlow afterName = paragraph(false);
    afterName.addText("一二三四五六七八");
    // The name would just fill the line, leaving the comma to begin the next; without the flag,
    // below, it stays at 88.
    EXPECT_THAT(afterName.addName("皇甫明昭", true), ElementsAre(FieldsAre("皇甫明昭", 10, 48, 46)));
    EXPECT_THAT(linesOf(afterName.addText("，万")), ElementsAre("，万"));
    TextFlow noMark = paragraph(false);
    noMark.addText("一二三四五六七八");
    EXPECT_THAT(noMark.addName("皇甫明昭", false), ElementsAre(FieldsAre("皇甫明昭", 88, 8, 46)));
}

TEST(TextFlow, AClosingMarkIsFoundBehindAColourTag) {
    EXPECT_TRUE(TextFlow::beginsWithClosingMark("<color=#112233>，</color>万"));
    EXPECT_FALSE(TextFlow::beginsWithClosingMark("万，"));
    EXPECT_FALSE(TextFlow::beginsWithClosingMark(""));
}

TEST(TextFlow, AnEndlessTextStopsAtAHundredPieces) {
    // At this width the text would need over three hundred lines.
    EXPECT_EQ(paragraph(false).addText(std::string(5000, 'x')).size(), 100U);
}

} // namespace
