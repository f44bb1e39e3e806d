// The whole game, started on an empty data folder, with a tiny map of the test's own in place of the first one:
// 家 with a notice, a story that names no record and a tree; to its right 关口, shut until the notice has been read.
#pragma once

#include <gtest/gtest.h>

#include "data/records/DataMap.h"
#include "playtest/Driver.h"
#include "support/TestMain.h"

class UIFormLevel;

class RoadTest : public testing::Test {
protected:
    RoadTest();
    ~RoadTest() override;

    // From the opening to the node screen, with a starter.
    void SetOut();
    // Quits, and starts the game again on the same folder.
    void Relaunch();
    void StartStage(const std::string& name);
    static UIFormLevel& Screen();

    TempFolder folder;
    std::optional<playtest::Driver> game;
    DataMap* map = nullptr;

private:
    DataMap original;
};
