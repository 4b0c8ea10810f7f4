/*
 * Binds labels to numbers of the game state. Each public function picks a source, a person's
 * feeling or a store entry, and a format. The helpers wrap the source as an optional value for
 * `follow`, which remembers the last number shown.
 */
#include "screens/text/live_labels.h"

#include <cmath>
#include <optional>

#include "state/persons.h"
#include "state/stores.h"
#include "state/texts.h"

namespace root {
namespace {

/// `read` gives the value, or nothing while there is none to show.
void follow(const Node& label, std::function<std::optional<double>()> read, std::string (*format)(double)) {
    // Shared, since an action is copied before it runs.
    label.everyFrame([=, shown = std::make_shared<std::optional<double>>()] {
        // The first value is written in any case, since nothing counts as shown yet. While there
        // is none, the label keeps its last text.
        const std::optional<double> value = read();
        if (!value || value == *shown) return;
        *shown = value;
        label.text(format(*value));
    });
}

std::string whole(double value) { return std::to_string(static_cast<long long>(value)); }

// Rounding to whole hundredths first lets a carry reach the integer part: 1.999 becomes 200 and
// gives 2.00. A value that rounds to zero, such as -0.004, loses its minus.
std::string twoDecimals(double value) {
    const long long hundredths = std::llround(std::abs(value) * 100);
    return (value < 0 && hundredths > 0 ? "-" : "") + std::to_string(hundredths / 100) +
           (hundredths % 100 < 10 ? ".0" : ".") + std::to_string(hundredths % 100);
}

template <std::string (*small)(double)>
std::string inTenThousands(double value) {
    // 12,340 gives 12.34K in a language with blanks, otherwise 1.23 and the word under `wan`.
    if (value < 10'000) return small(value);
    // English has no word for ten thousand, and its stand-in, a nought and a K, cannot follow decimals.
    return typography::spaced() ? twoDecimals(value / 1'000) + "K" : twoDecimals(value / 10'000) + dns::af["wan"];
}

void followFeeling(const Node& label, int id, int (*feeling)(const person&)) {
    const auto read = [id, feeling]() -> std::optional<double> {
        const person* p = id > 0 ? dns::persons.find(id) : nullptr;
        return p ? std::optional<double>(feeling(*p)) : std::nullopt;
    };
    follow(label, read, whole);
}

// The store is held by reference and must outlive the binding; the key is copied.
template <class Value>
void followEntry(const Node& label, const Store<Value>& store, const std::string& key, std::string (*format)(double)) {
    follow(
        label, [&store, key] { return key.empty() ? std::nullopt : std::optional<double>(store[key]); }, format);
}

} // namespace

void showlove(const Node& label, int id) {
    followFeeling(label, id, [](const person& p) { return p.getlove(dns::hid); });
}

// Capped before `follow` compares, so a change from 130 to 120 rewrites nothing.
void showloyalty(const Node& label, int id) {
    followFeeling(label, id, [](const person& p) { return std::min(p.getloyalty(dns::hid), 100); });
}

void showints(const Node& label, const std::string& key) { followEntry(label, dns::ints, key, inTenThousands<whole>); }

void showfloats(const Node& label, const std::string& key) {
    followEntry(label, dns::floats, key, inTenThousands<twoDecimals>);
}

void showfloatstoint(const Node& label, const std::string& key) {
    followEntry(label, dns::floats, key, inTenThousands<whole>);
}

} // namespace root
