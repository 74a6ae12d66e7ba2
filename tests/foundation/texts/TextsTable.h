#pragma once
// Gives NLS a small texts table in place of the data bundle, and puts NLS back
// afterwards.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundation/texts/NLS.h"

class TextsTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        Core::Nls::NLS::Reset();
        Core::Nls::NLS::SetReader([this](const std::string& name) {
            auto found = entries.find(name);
            if (found == entries.end()) throw std::runtime_error("no entry " + name);
            return found->second;
        });
        Core::Nls::NLS::currentLang(Core::Nls::Lang::en);
    }
    void TearDown() override { Core::Nls::NLS::Reset(); }

    void UseTable(std::string csv) { entries["texts.csv"] = std::move(csv); }

    std::map<std::string, std::string> entries;
};
