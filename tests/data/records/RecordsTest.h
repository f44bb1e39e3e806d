// A fixture for the configuration records: each test writes the few that it needs into an empty asset folder.
#pragma once

#include <gtest/gtest.h>

#include "data/DataScreens.h"
#include "data/DataSystem.h"
#include "frame/helpers/Mathc.h"
#include "support/TestMain.h"

class RecordsTest : public testing::Test, private DataScreens {
protected:
    using Texts = std::vector<std::string>;

    RecordsTest() {
        Mathc::Seed(1);
        DataScreens::Connect(this);
    }
    ~RecordsTest() override { DataScreens::Connect(nullptr); }

    // Records load in the order in which they are added.
    void Add(std::string_view kind, std::string_view json) {
        folder.Write(fmt::format("Data/{}/{:02}.json", kind, files++), json);
    }
    void Load() {
        engine::Resources::SetRoot(folder.path);
        DataSystem::Load();
    }

    Texts tips;

private:
    void GetTip(const std::string& info) override { tips.push_back(info); }
    void GetDev(const std::string& info) override { tips.push_back(info); }

    TempFolder folder;
    int files = 0;
};
