// A small hand-built world for tests of the rules, and screens that remember what they were shown.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/random.h"
#include "state/calendar.h"
#include "state/history_list.h"
#include "state/recorder.h"
#include "state/screens.h"
#include "state/stores.h"

struct RecordingScreens : Screens {
    void showtip(const std::string& text) override { tips.push_back(text); }
    void addpasthis(IntSpan record) override { feed.emplace_back(record); }

    std::vector<std::string> tips;
    std::vector<Ints> feed;
};

/// What a made-up person is like: `add({.age = 17, .sex = Sex::female})`.
struct PersonSketch {
    int id = -1; ///< -1 takes the next free id from 2000, clear of the story cast.
    int age = 30;
    int sex = Sex::male;
    int job = 0;
    int pos = 0;
    int fa = -1;
    int mo = -1;
};

/// Starts from cleared state, in English, at slot 1, with three adults: the player, the ruler and the informant.
class WorldFixture : public testing::Test {
protected:
    WorldFixture();
    ~WorldFixture() override;

    /// Registers a person, enters them among their parents' children and rebuilds the indexes.
    static person& add(PersonSketch sketch = {});
    /// Makes two persons each other's spouse, without any event.
    static void wed(person& first, person& second);
    /// Sets the clock and the date fields.
    static void setDate(int year, int month, int day, int part = DayPart::morning);
    static void useLanguage(int language);
    /// From now on every `chance` below 0.999 fails, or every one succeeds.
    static void neverByChance() { scriptDraws({}, 0.999F); }
    static void alwaysByChance() { scriptDraws({}, 0.0F); }

    /// The stored types of all records, in order.
    static Ints recordedTypes();
    /// The arguments of the last record of a type, at a party or not; fails when there is none.
    static Ints argumentsOf(int type);

    RecordingScreens shown;
};
