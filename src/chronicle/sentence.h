// A line of the chronicle while it is being written. A screen lays segments side by side with nothing between them, so
// the sentence itself supplies what English needs: the blanks, the opening capital, and the "and" between two persons
// whom a composition names one straight after the other. In Chinese it only strings the pieces together.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "state/segments.h"

class person;

namespace chronicle {

/// The words for a title code as `bearer` bears it, `age` years old. A child born to a trade's status is its
/// child, not its master: a merchant's daughter of five is no merchant, and a servant's son is a page at twelve.
std::string titleFor(int titleCode, const person* bearer, int age);
/// Whether a title code is worn as the child of its trade at `age` ("Merchant's son"): a title, like a borrowed
/// one, that names the parent it comes from.
bool isTradesChild(int titleCode, int age);

/// Where English sets the words that a composition puts before a name. A title of office stands bare before it
/// ("Minister Li Wei"); a word of kinship takes the apposition ("her mother, Yuan Lingyi"); a relation borrowed from
/// someone's title, a trade's child or a long title of a place goes after the name ("Mu Yunlian, wife of the Director
/// of State Farms", "Huangfu Baozhu, Commandery Princess of Qingguang"). In either language the title and name may
/// give way to what the line calls the person by (皇上), which is still the piece the player taps.
struct Apposition {
    enum class Kind { bare, kin, after, shown };
    Kind kind = Kind::bare;
    /// For `kin`, whose relative it is ("her"), where the words before do not say it; for `after`, the words that
    /// follow the name; for `shown`, the words that stand for the title and name.
    std::string words;
};

/// The words of a title as the composer chose them, and where English sets them.
struct TitleWords {
    std::string words;
    Apposition apposition;
};

class Sentence {
public:
    /// Adds words to the current text segment, or opens one.
    Sentence& text(std::string_view words);
    /// Adds a date. The sentence proper starts after a date that opens the line.
    Sentence& date(std::string_view words);
    /// Opens the line with words that are set like a date but begin the sentence itself ("Before these annals, with
    /// no one to host…"): the word after them keeps its own case.
    Sentence& opening(std::string_view words);
    /// Adds the title of the person who is named next, to be set as `how` says once the line is done; `code`, where it
    /// is not 0, is the title code that the words stand for, which the name then keeps (see `titleCodeAt`).
    Sentence& title(std::string_view words, int code = 0, Apposition how = {});
    /// Adds a word of kinship that a composition writes before the name that follows, set as `how` says.
    Sentence& kin(std::string_view words, Apposition how);
    /// Adds person `id` by the words `shown`, which take the place of the title just written, if it is `title`.
    Sentence& shownName(int id, std::string_view shown, std::string_view title);
    /// Adds a person's name, which is a segment of its own.
    Sentence& name(int id);
    /// Adds the words for a title code, then the name.
    Sentence& titled(int titleCode, int id);
    /// Ends the current text segment.
    Sentence& cut();
    /// Marks the segments from `first` on as an aside, such as the party at which a scene happens. A reader takes a
    /// word of kinship later in the line as relative to the subject, never to someone named only in an aside.
    Sentence& aside(std::size_t first);
    /// Whether segment `index` lies in an aside.
    bool inAside(std::size_t index) const;

    /// The segments as they stand while the line is written, every title before its name.
    const Segments& segments() const { return segments_; }
    /// The finished line: in English, each title and kin word set where an editor sets it (see `Apposition`).
    Segments told() const;
    /// Where the sentence proper begins in the first segment: after the date that opens the line, or 0.
    std::size_t dateEnds() const { return dateEnds_; }
    /// Whether the last piece was a title, which waits for its name.
    bool followsTitle() const { return titled_; }
    /// The title code by which the name of segment `index` was styled just before it, whether its words were written
    /// or left off; 0 where no title went before it.
    int titleCodeAt(std::size_t index) const;

    /// When set, it answers the words of a title code for the person named after them, as `titled` writes them.
    std::function<TitleWords(int titleCode, int id)> titles;
    /// When set, it answers the name that a screen will show for a person, for the words that follow it to fit.
    std::function<std::string(int id)> names;

private:
    void joinToPreviousName();
    /// The name segments of a list of three or more parted by commas alone, where English keeps titles before names.
    std::set<std::size_t> namesInALongList() const;
    /// Notes where the words now being written before a name begin.
    void markTitle(std::size_t from, Apposition how);

    /// A title or kin word written before a name that English sets otherwise.
    struct Apposed {
        std::size_t segment; ///< The text segment that ends with the words
        std::size_t from; ///< Where in it they begin
        std::size_t name; ///< The name's segment
        Apposition how;
    };
    std::vector<Apposed> apposed_;
    std::optional<Apposed> pending_; ///< Words written just now, which wait for their name

    Segments segments_;
    std::vector<std::pair<std::size_t, std::size_t>> asides_; ///< Each aside's first segment and the one after it
    std::string last_; ///< The last piece that shows anything
    std::string lastName_; ///< The name last added, as `names` answers it
    bool open_ = false; ///< The last segment is a text that may still grow
    bool capitalDue_ = true; ///< No word but a date has been written
    bool afterName_ = false; ///< The last piece was a name
    bool titled_ = false; ///< The last piece was a title
    std::size_t dateEnds_ = 0; ///< The length of the date that opens the line
    std::optional<std::size_t> againAt_; ///< Where "again", the last piece, begins in the open segment
    std::string beforeAgain_; ///< The piece before that "again"
    int pendingTitle_ = 0; ///< The code of the title just written, which waits for its name
    std::vector<std::pair<std::size_t, int>> titleCodes_; ///< Each styled name's segment and its title code
};

} // namespace chronicle
