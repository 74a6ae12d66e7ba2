#pragma once
// Tables read from texts given by the test; every table is forgotten before
// and after each test.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/tables/DesignTables.h"
#include "data/tables/TableSource.h"
#include "foundation/core/log/Errors.h"

class TablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Model::GameData::DesignTables::Reset();
        Model::GameData::TableSource::SetReader([this](const std::string& name) {
            auto at = files.find(name);
            if (at == files.end()) throw Core::Utils::InvalidOperationError("File " + name + " not found in Bundle");
            return at->second;
        });
    }
    void TearDown() override {
        Model::GameData::DesignTables::Reset();
        Model::GameData::TableSource::ResetReader();
    }

    std::map<std::string, std::string> files;
};

// Runs the statement and expects an exception of that type with exactly that message.
#define EXPECT_THROW_MESSAGE(statement, type, message)                  \
    do {                                                                \
        try {                                                           \
            statement;                                                  \
            ADD_FAILURE() << "no exception from " #statement;           \
        } catch (const type& e) {                                       \
            EXPECT_EQ(std::string(e.what()), message);                  \
        }                                                               \
    } while (false)
