/*
 * Sets up a running game with a ready simulated store and can end and restart it on the same
 * preferences, which lets tests check what survives between two runs. Small helpers build offers
 * and read balances, the purchase mission and the log of the current engine.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/holder/DataHolder.h"
#include "model/progression/Inventory.h"
#include "model/progression/MissionData.h"
#include "model/progression/PlayerData.h"
#include "model/shop/IAPBuy.h"
#include "model/shop/Purchaser.h"
#include "model/shop/ShopDefine.h"
#include "platform/services/PurchaseServices.h"
#include "platform/services/SimulatedPurchaseService.h"
#include "platform/store/MemoryPrefs.h"
#include "platform/store/PlayerPrefs.h"
#include "support/TestEngine.h"

// The game on its main menu with the simulated store initialised; starts again on the same device with
// restart().
class PurchaseTest : public ::testing::Test {
  protected:
    // Held by pointer so that restart() can destroy one engine before it builds the next.
    std::unique_ptr<TestEngine> t = std::make_unique<TestEngine>();
    Shop::IAPBuy* iap = nullptr;
    SimulatedPurchaseService* store = nullptr;

    void SetUp() override { settle(); }
    void settle() {
        iap = Shop::IAPBuy::current();
        ASSERT_NE(iap, nullptr);
        t->advance(0.05f); // the coordinator's and the adapter's first frame
        store = PurchaseServices::simulated();
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(iap->purchaser()->isInitialized());
    }
    void restart() {
        // Keeps the preferences alive while no engine exists. The old engine goes before the new
        // one is built, and settle() then looks up iap and store again, because the earlier
        // pointers no longer hold. References a test took from player() or inventory() end here
        // too.
        std::shared_ptr<MemoryPrefs> prefs = t->prefs();
        t.reset();
        TestEngine::Options options;
        options.prefs = prefs;
        t = std::make_unique<TestEngine>(options);
        settle();
    }

    PlayerData& player() { return *t->holder().playerData(); }
    Inventory& inventory() { return *t->holder().inventory(); }
    Shop::ShopDefine& shop() { return *t->holder().shopDefine(); }
    int purchaserDone() {
        MissionData::MissionSave* m = t->holder().missionData()->getMission("PURCHASER");
        // -1 tells a mission that does not exist from one without progress, which gives 0.
        return m ? m->done : -1;
    }

    static Common::Item rubyItem(int n) { return {"RUBY", Common::ItemTypeUI::RUBY, n}; }
    static Shop::SingleItem rubyPack(int number, int firstTimeBonus, int realPrice, const std::string& code) {
        Shop::SingleItem offer;
        offer.name = "Test pack";
        offer.price = realPrice;
        offer.realPrice = realPrice;
        offer.item = rubyItem(number);
        offer.code = code;
        offer.firstTimeBonus = firstTimeBonus;
        return offer;
    }
    // An offer's buy() returns its result as an int, while onClickBuy() returns the enumeration
    // itself.
    static Shop::IAPBuy::BuyStart start(int result) { return static_cast<Shop::IAPBuy::BuyStart>(result); }
    bool logged(const std::string& line) const {
        for (const std::string& l : t->logLines())
            if (l == line) return true;
        return false;
    }
};
