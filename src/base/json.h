// JSON for the shapes that the game stores: numbers, texts, lists, sets, maps (whose order is kept) and plain
// records. Reading builds no tree, and any text of another shape is a `Failure`.
//
//     const std::string text = json::write(dns::preparties);
//     const auto rows = json::read<std::vector<Ints>>(text);
//
// A record names its members:
//
//     struct sp {
//         Ints k, c;
//         static void members(auto& self, auto&& member) { member("k", self.k), member("c", self.c); }
//     };
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/growing_ints.h"
#include "base/ints.h"

namespace json {

class Writer {
public:
    Writer();
    ~Writer();
    void value(bool value);
    void value(int value);
    void value(double value);
    void value(float value);
    void value(std::string_view value);
    void value(IntSpan values);
    void null();
    void beginArray();
    void endArray();
    void beginObject();
    void key(std::string_view name);
    void endObject();
    /// Everything written so far.
    std::string text() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class Reader {
public:
    explicit Reader(std::string_view text);
    ~Reader();
    void value(bool& value);
    void value(int& value);
    void value(double& value);
    void value(float& value);
    void value(std::string& value);
    void value(Ints& values);
    void beginArray();
    /// Whether the array has another element; at its end, steps out of it.
    bool moreElements();
    void beginObject();
    /// Reads the next member's name; at the object's end, steps out of it and answers false.
    bool moreMembers(std::string& name);
    /// Passes over one value of any shape.
    void skip();
    /// Fails unless the whole text was read.
    void finish();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

template <class T>
concept Plain = std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Ints> ||
    std::is_same_v<T, GrowingInts>;
template <class T>
concept Map = requires {
    typename T::value_type::second_type;
};
template <class T>
concept List = requires {
    typename T::value_type;
};
template <class T>
concept Shared = requires {
    typename T::element_type;
};

template <class T>
void put(Writer& out, const T& value) {
    if constexpr (Plain<T>) {
        out.value(value);
    } else if constexpr (Shared<T>) {
        put(out, *value);
    } else if constexpr (Map<T>) {
        out.beginObject();
        for (const auto& [key, element] : value) {
            if constexpr (std::is_arithmetic_v<std::remove_cvref_t<decltype(key)>>) {
                out.key(std::to_string(key));
            } else {
                out.key(key);
            }
            put(out, element);
        }
        out.endObject();
    } else if constexpr (List<T>) {
        out.beginArray();
        for (const typename T::value_type& element : value) put(out, element);
        out.endArray();
    } else {
        out.beginObject();
        T::members(value, [&](std::string_view name, const auto& member) {
            out.key(name);
            put(out, member);
        });
        out.endObject();
    }
}

/// Reads into an empty `value`. A record must have all its members; others are passed over.
template <class T>
void get(Reader& in, T& value) {
    if constexpr (Plain<T>) {
        in.value(value);
    } else if constexpr (Shared<T>) {
        value = std::make_shared<typename T::element_type>();
        get(in, *value);
    } else if constexpr (Map<T>) {
        in.beginObject();
        for (std::string name; in.moreMembers(name);) {
            typename T::value_type::second_type element{};
            get(in, element);
            if constexpr (std::is_arithmetic_v<typename T::value_type::first_type>) {
                value.add(parseInt(name), std::move(element));
            } else {
                value.add(name, std::move(element));
            }
        }
    } else if constexpr (List<T>) {
        for (in.beginArray(); in.moreElements();) {
            typename T::value_type element{};
            get(in, element);
            if constexpr (requires { value.add(element); }) {
                value.add(std::move(element));
            } else {
                value.push_back(std::move(element));
            }
        }
    } else {
        unsigned long long found = 0, bit = 1;
        in.beginObject();
        for (std::string name; in.moreMembers(name);) {
            const unsigned long long before = found;
            bit = 1;
            T::members(value, [&](std::string_view wanted, auto& member) {
                if (wanted == name && !(found & bit)) {
                    get(in, member);
                    found |= bit;
                }
                bit <<= 1;
            });
            if (found == before) in.skip();
        }
        if (found == 0 || found != bit - 1) fail("JSON: a member is missing");
    }
}

template <class T>
std::string write(const T& value) {
    Writer out;
    put(out, value);
    return out.text();
}

template <class T>
T read(std::string_view text) {
    Reader in(text);
    T value{};
    get(in, value);
    in.finish();
    return value;
}

} // namespace json

/// A list wrapped as `{"r":[...]}`.
template <class List>
/// A list as the save files and the working files write it, wrapped as `{"r":[...]}`.
struct mylist {
    List r;
    static void members(auto& self, auto&& member) { member("r", self.r); }
};
