/*
 * Writing passes straight through to RapidJSON's streaming writer, which places commas and colons
 * itself. Reading parses the whole text at construction and queues one token for each parser
 * event, with real numbers and texts kept in side lists that the tokens index. The reading methods
 * then take tokens off the front, so they must be called in the order of the text. A token of
 * another kind ends in `fail`, and the queue closes with an `end` token that `finish` takes.
 */
#include "base/json.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <cmath>
#include <deque>
#include <limits>

namespace json {

struct Writer::Impl {
    rapidjson::StringBuffer buffer;
    // Must stay below `buffer`: members are built in order, and this one holds a reference to it.
    rapidjson::Writer<rapidjson::StringBuffer> writer{buffer};
};

Writer::Writer() : impl_(std::make_unique<Impl>()) {}
Writer::~Writer() = default;
void Writer::value(bool value) { impl_->writer.Bool(value); }
void Writer::value(int value) { impl_->writer.Int(value); }
void Writer::value(double value) {
    if (!impl_->writer.Double(value)) fail("JSON: not a finite number");
}
// Gives the shortest digits that read back as the same float: 0.1F becomes 0.1, where widening to
// double would give 0.10000000149011612. The check comes first because `RawValue` takes the
// characters as they are, even "inf" or "nan".
void Writer::value(float value) {
    if (!std::isfinite(value)) fail("JSON: not a finite number");
    char digits[32];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    impl_->writer.RawValue(digits, end - digits, rapidjson::kNumberType);
}
// An empty view may hold a null pointer, which RapidJSON's `String` asserts against.
void Writer::value(std::string_view value) { impl_->writer.String(value.empty() ? "" : value.data(), value.size()); }
void Writer::value(IntSpan values) {
    beginArray();
    for (const int element : values) impl_->writer.Int(element);
    endArray();
}
void Writer::null() { impl_->writer.Null(); }
void Writer::beginArray() { impl_->writer.StartArray(); }
void Writer::endArray() { impl_->writer.EndArray(); }
void Writer::beginObject() { impl_->writer.StartObject(); }
void Writer::key(std::string_view name) { value(name); }
void Writer::endObject() { impl_->writer.EndObject(); }
std::string Writer::text() const { return {impl_->buffer.GetString(), impl_->buffer.GetSize()}; }

namespace {
enum class Token { null, boolean, whole, real, text, key, beginArray, endArray, beginObject, endObject, end };
}

/// The parser turns the text into a flat run of small tokens, which the reader then takes one by one.
struct Reader::Impl : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Impl> {
    struct Item {
        Token kind;
        int value; ///< The number itself, or its place in `reals` or `texts`.
    };

    // The iterative parse keeps its nesting on a heap stack, so deeply nested text does not
    // exhaust the call stack.
    explicit Impl(std::string_view source) {
        rapidjson::MemoryStream stream(source.data(), source.size());
        const auto result = rapidjson::Reader().Parse<rapidjson::kParseIterativeFlag>(stream, *this);
        if (result.IsError()) fail(std::string("JSON: ") + rapidjson::GetParseError_En(result.Code()));
        saw(Token::end);
    }

    bool Null() { return saw(Token::null); }
    bool Bool(bool value) { return saw(Token::boolean, value); }
    bool Int(int value) { return saw(Token::whole, value); }
    // RapidJSON reports non-negative numbers here, so 5 becomes a whole token, while 3000000000
    // does not fit an int and becomes a real one, which an int reader refuses.
    bool Uint(unsigned value) {
        return value > std::numeric_limits<int>::max() ? Double(value) : Int(static_cast<int>(value));
    }
    bool Int64(std::int64_t value) { return Double(static_cast<double>(value)); }
    bool Uint64(std::uint64_t value) { return Double(static_cast<double>(value)); }
    bool Double(double value) {
        reals.push_back(value);
        return saw(Token::real, static_cast<int>(reals.size()) - 1);
    }
    bool String(const char* characters, rapidjson::SizeType length, bool) {
        return sawText(Token::text, {characters, length});
    }
    bool Key(const char* characters, rapidjson::SizeType length, bool) {
        return sawText(Token::key, {characters, length});
    }
    bool StartObject() { return saw(Token::beginObject); }
    bool EndObject(rapidjson::SizeType) { return saw(Token::endObject); }
    bool StartArray() { return saw(Token::beginArray); }
    bool EndArray(rapidjson::SizeType) { return saw(Token::endArray); }

    // Answering true keeps the parser going; false would stop it with an error.
    bool saw(Token kind, int value = 0) {
        items.push_back({kind, value});
        return true;
    }
    bool sawText(Token kind, std::string text) {
        texts.push_back(std::move(text));
        return saw(kind, static_cast<int>(texts.size()) - 1);
    }

    Token peek() const { return items.empty() ? Token::end : items.front().kind; }
    /// Takes the next token, which must be of this kind.
    int take(Token kind) {
        // The empty check is needed because `peek` answers `end` for an empty queue too.
        if (items.empty() || peek() != kind) fail("JSON: a value of the wrong kind");
        const int value = items.front().value;
        items.pop_front();
        return value;
    }
    /// Takes the next token when it is of this kind.
    bool accept(Token kind) {
        if (peek() != kind) return false;
        take(kind);
        return true;
    }

    std::deque<Item> items;
    std::vector<double> reals;
    std::vector<std::string> texts;
};

Reader::Reader(std::string_view text) : impl_(std::make_unique<Impl>(text)) {}
Reader::~Reader() = default;
void Reader::value(bool& value) { value = impl_->take(Token::boolean) != 0; }
void Reader::value(int& value) { value = impl_->take(Token::whole); }
// A double may be written without a fraction, so 2 is accepted here; the reverse fails, as 2.0 is
// a real token.
void Reader::value(double& value) {
    value = impl_->peek() == Token::whole ? impl_->take(Token::whole) : impl_->reals[impl_->take(Token::real)];
}
void Reader::value(float& value) {
    double wide = 0;
    this->value(wide);
    // Must precede the cast, which is undefined for a value beyond float's range.
    if (std::abs(wide) > std::numeric_limits<float>::max()) fail("JSON: a number is too large");
    value = static_cast<float>(wide);
}
void Reader::value(std::string& value) { value = std::move(impl_->texts[impl_->take(Token::text)]); }
// Appends to what `values` already holds; a real number among the elements fails.
void Reader::value(Ints& values) {
    for (beginArray(); moreElements();) values.push_back(impl_->take(Token::whole));
}
void Reader::beginArray() { impl_->take(Token::beginArray); }
bool Reader::moreElements() { return !impl_->accept(Token::endArray); }
void Reader::beginObject() { impl_->take(Token::beginObject); }
// After true, the caller must read or skip the member's value before asking again, since a key is
// expected next. At the end `name` is left unchanged.
bool Reader::moreMembers(std::string& name) {
    if (impl_->accept(Token::endObject)) return false;
    name = std::move(impl_->texts[impl_->take(Token::key)]);
    return true;
}
// Must stand at the start of a value. A plain value leaves the depth at 0 and takes one token; for
// [1,{}] the depth runs 1, 1, 2, 1, 0 and the loop stops after the outer bracket.
void Reader::skip() {
    int depth = 0;
    do {
        const Token token = impl_->peek();
        if (token == Token::end) fail("JSON: the text ends early");
        depth += token == Token::beginArray || token == Token::beginObject;
        depth -= token == Token::endArray || token == Token::endObject;
        impl_->take(token);
    } while (depth > 0);
}
void Reader::finish() { impl_->take(Token::end); }

} // namespace json
