// Lays plain text and names out as one paragraph of single-line pieces. Chinese breaks at any character; a language
// with blanks breaks at them. It needs no window: the caller says how wide a text is.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The measures of a paragraph; the defaults are those of the game's chronicle.
struct FlowMetrics {
    double lineHeight = 40;
    double margin = 8; ///< left and above
    double endMargin = 16; ///< right and below
    double reserve = 36; ///< a line is full when less than this is left of it
    double nameGap = 2; ///< on both sides of a name
    double backStep = 2; ///< by so much a text overlaps what follows it
};

class TextFlow {
public:
    /// The width of one line of plain text.
    using Measure = std::function<double(std::string_view)>;

    /// A stretch of one line. y grows downward.
    struct Piece {
        std::string text; ///< with its colour tags, each closed within the piece
        double x, y, width;
    };

    TextFlow(double width, Measure measure, bool breaksAtBlanks, FlowMetrics metrics = {});

    /// Adds plain text and returns its pieces. Say whether the text after it begins with a mark that may not begin a
    /// line: its last character then goes on to the next line with the mark rather than end a full one.
    std::vector<Piece> addText(std::string_view text, bool markFollows = false);
    /// Adds a name and returns its pieces, each of which becomes a button: one, unless the name is longer than a line.
    /// Say whether the text after it begins with
    /// a mark that may not begin a line, such as a comma: a name that would end its line then starts the next.
    std::vector<Piece> addName(std::string_view name, bool markFollows = false);
    /// Whether a text, its colour tags aside, begins with a comma, a stop or another mark that may not begin a line.
    static bool beginsWithClosingMark(std::string_view text);
    /// The height of the paragraph so far, with its margins.
    double height() const;

private:
    /// How much of some text goes on the present line.
    struct Cut {
        std::size_t length;
        bool lineFull;
    };

    double widthOf(std::u32string_view text) const;
    Cut cutAnywhere(std::u32string_view text, bool markFollows) const;
    Cut cutAtBlank(std::u32string_view text) const;
    std::size_t longestFit(std::u32string_view text, double room) const;
    void newLine();

    Measure measure_;
    bool breaksAtBlanks_;
    FlowMetrics metrics_;
    double right_;
    double x_, y_;
};
