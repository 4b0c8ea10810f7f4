// The game in a window off screen, started as on a new install. The parameter is the language.
#pragma once

#include <gmock/gmock.h>

#include "platform/testing/robot.h"
#include "screens/layers.h"

/// Fails its test on any warning of QML and any failure that the game swallowed, a missing node or text among them.
class ScreenTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Closes the game and starts it again on the same saves and preferences.
    static void restart();
    /// Chooses the language and goes on to the creation form.
    static void playToForm();
    /// Waits until the black screen takes a tap, and taps it.
    static void tapBlackScreen();
    /// Confirms the form and clicks through the intro and the tutorial, after which time runs.
    static void playFromForm();
    /// Plays a first life up to its main screen, and stops time on its first morning.
    static void playToMainScreen();

    /// Waits for a pop-up to be on screen.
    static Node await(std::string_view path);
    /// Reads the tip and taps it away.
    static std::string takeTip();
    /// Takes the screenshot NAME-zh or NAME-en.
    static void shot(const std::string& name);
};

/// Runs the tests of a suite, which is an alias or a subclass of ScreenTest, in Chinese and in English.
#define IN_BOTH_LANGUAGES(Suite)                             \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(0, 1), \
                             [](const auto& run) { return run.param ? "English" : "Chinese"; })
