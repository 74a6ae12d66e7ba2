#pragma once
// Keys of the tests' own, so the tests know every key byte; the shipped keys are
// put back afterwards.

#include <gtest/gtest.h>

#include "foundation/core/crypto/KeySettings.h"

namespace TestKeys {

inline constexpr const char* cipherKey = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRST";
inline constexpr uint32_t seed = 0x9747b28c;
inline constexpr uint32_t multiplier = 0x85ebca6b;

class WithTestKeys : public ::testing::Test {
protected:
    void SetUp() override {
        Core::Utils::Crypto::KeySettings::Set({cipherKey, seed, multiplier});
    }
    void TearDown() override { Core::Utils::Crypto::KeySettings::Reset(); }
};

}  // namespace TestKeys
