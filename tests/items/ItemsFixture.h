/*
 * Sets up the global state that item tests share, with a fixed seed so that random draws repeat,
 * and takes it down again after each test.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/items/MainItemsDefine.h"
#include "model/progression/ItemFactory.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/store/MemoryPrefs.h"
#include "platform/store/PlayerPrefs.h"

// Fresh stored settings, the authored catalogue handed to the factory, and the error lines logged.
class ItemsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayerPrefs::setBackend(std::make_unique<MemoryPrefs>());
        define.load();
        ItemFactory::init(&define);
        Random::seed(3);
        Log::setSink([this](Log::Level level, const std::string& line) {
            if (level == Log::Level::Error) errors.push_back(line);
        });
    }
    // The sink captured this and the factory was given the address of define; both end with the
    // fixture, so neither may stay in use after the test.
    void TearDown() override {
        Log::setSink({});
        Random::clearForced();
        ItemFactory::resetStatics();
    }

    MainItemsDefine define;
    std::vector<std::string> errors;
};
