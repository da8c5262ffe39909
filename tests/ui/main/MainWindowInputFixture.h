// Fixture of the tests that click and type in the main window through the X server.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "support/UserInput.h"
#include "ui/main/MainWindowFixture.h"

class MainWindowInputFixture : public MainWindowFixture {
  protected:
    void TearDown() override {
        input.reset();
        MainWindowFixture::TearDown();
    }

    // Makes the window, shows it with the keyboard focus and readies the mouse and keyboard.
    void OpenForInput() {
        MakeWindow();
        ASSERT_TRUE(testsupport::ShowAndActivate(frame));
        input = std::make_unique<testsupport::UserInput>();
    }

    std::unique_ptr<testsupport::UserInput> input;
};
