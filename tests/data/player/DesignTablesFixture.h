#pragma once
// Design tables for the tests of the player record: the shipped tables, or small
// ones written by the test. Every table is forgotten before and after each test.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/tables/DesignTables.h"
#include "data/tables/Hotels.h"
#include "data/tables/TableSource.h"
#include "data/tables/Upgrades.h"
#include "foundation/core/log/Errors.h"

class DesignTablesTest : public ::testing::Test {
protected:
    void SetUp() override { Forget(); }
    void TearDown() override { Forget(); }

    // The tables the game ships with.
    void UseShippedTables() {
        Model::GameData::TableSource::SetReader(
            Model::GameData::TableSource::FromDirectory(std::string(HOTEL_CONTENT_DIR) + "/secure"));
        Model::GameData::DesignTables::Init();
    }

    // The upgrades, hotels and chapters of `files`, by file name.
    void UseTables(std::map<std::string, std::string> files) {
        Model::GameData::TableSource::SetReader([files = std::move(files)](const std::string& name) {
            auto at = files.find(name);
            if (at == files.end()) throw Core::Utils::InvalidOperationError("File " + name + " not found in Bundle");
            return at->second;
        });
        Model::GameData::Upgrades::Init();
        Model::GameData::Hotels::Init();
    }

private:
    static void Forget() {
        Model::GameData::DesignTables::Reset();
        Model::GameData::TableSource::ResetReader();
    }
};
