/*
 * Follows a purchase from the request through the store's answer to the payout, and checks that a
 * sale is paid once and by the request it belongs to. A test asks through an offer or a price key,
 * lets the simulated store confirm, defer, cancel or redeliver, and then compares balances, the
 * real-money total, the mission and the sales still open at the store. Restarts cover sales
 * recorded in the ledger but not yet paid. The last test checks the mapping between price keys,
 * product ids and shown prices.
 */
#include "shop/PurchaseFixture.h"

#include "model/data/Announcements.h"
#include "model/items/MainItemsDefine.h"
#include "model/progression/ItemFactory.h"
#include "model/shop/PurchaseLedger.h"
#include "model/shop/StoreProducts.h"

namespace {

using Start = Shop::IAPBuy::BuyStart;

TEST_F(PurchaseTest, ARubyPackPaysItsFirstTimeBonusOnceAndSetsItsMarker) {
    // Price key 5 maps to talvorin2_4.99. The first purchase pays 100 + 50 = 150 rubies and the
    // second 100 without the bonus, 250 in all; the total grows by the key, 5 + 5 = 10, not by
    // 4.99.
    const Shop::SingleItem pack = rubyPack(100, 50, 5, "TEST-PACK");
    const int before = player().ruby();
    ASSERT_EQ(start(pack.buy()), Start::Asked);
    EXPECT_TRUE(logged("Purchasing product asychronously: 'talvorin2_4.99'"));
    EXPECT_EQ(store->awaitingProduct(), "talvorin2_4.99");
    store->confirm();
    EXPECT_EQ(player().ruby(), before + 150);
    // The marker's key is the word bought followed by the offer's code, so two offers with the
    // same code would share it.
    EXPECT_EQ(PlayerPrefs::getInt("boughtTEST-PACK"), 1);
    EXPECT_TRUE(logged("ProcessPurchase: PASS. Product: 'talvorin2_4.99'"));
    EXPECT_TRUE(logged("onSuccessPurchaser"));
    EXPECT_EQ(store->completed().size(), 1u);
    EXPECT_TRUE(store->openSales().empty());

    ASSERT_EQ(start(pack.buy()), Start::Asked);
    store->confirm();
    EXPECT_EQ(player().ruby(), before + 250);
    EXPECT_FLOAT_EQ(player().totalIapPurchased(), 10.0f);
    EXPECT_EQ(purchaserDone(), 1); // the daily mission's goal is one purchase
}

// The success step in its order: the real-money total by price key, the mission, the listeners (which
// already see the total), then the rewards; the total opens the VIP tier it reaches.
TEST_F(PurchaseTest, TheSuccessStepAddsThePriceKeyThenTellsListenersThenPays) {
    const struct {
        int price;
        float total;
    } cases[] = {{20, 20.0f}, {5, 25.0f}, {1, 26.0f}};
    std::vector<float> seenTotals;
    std::vector<int> seenRuby;
    // Takes its snapshot inside the signal: the total already includes the current purchase, the
    // rubies do not. For the second one that is 25 with before + 10, its own 10 rubies still to
    // come.
    Connection listener = iap->onBuySuccessIAP.connect([&] {
        seenTotals.push_back(player().totalIapPurchased());
        seenRuby.push_back(player().ruby());
    });
    int paidSignals = 0;
    Connection paid =
        Announcements::get().paid.connect([&](Announcements::Payment /*kind*/) { ++paidSignals; });
    const int before = player().ruby();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        ASSERT_EQ(iap->onClickBuy({rubyItem(10)}, c.price), Start::Asked);
        store->confirm();
        EXPECT_FLOAT_EQ(player().totalIapPurchased(), c.total);
    }
    EXPECT_EQ(seenTotals, (std::vector<float>{20.0f, 25.0f, 26.0f}));
    EXPECT_EQ(seenRuby, (std::vector<int>{before, before + 10, before + 20}));
    EXPECT_EQ(paidSignals, 3);
    EXPECT_EQ(player().ruby(), before + 30);
    EXPECT_EQ(purchaserDone(), 1);
    // 26 reaches the tier of 25 (the third): its gift can be collected.
    EXPECT_EQ(player().curVip(), 2);
    EXPECT_TRUE(player().haveRewardIAPStack());
}

TEST_F(PurchaseTest, APackageNeedingAMaterialSlotIsRefusedBeforeTheStoreWhenTheInventoryIsFull) {
    const std::string material = ItemFactory::catalogue()->resourceItem.at(0).code;
    // Full stacks take a slot each. The limit of 200 ends the loop even if picking up stops using
    // slots, and the assertion below then reports it.
    for (int i = 0; i < 200 && inventory().getFreeSlotResource() > 0; ++i)
        inventory().pickUpAItem(ItemFactory::makeAResItem(material, Inventory::stackSize));
    ASSERT_EQ(inventory().getFreeSlotResource(), 0);
    int notices = 0;
    Connection full = iap->inventoryFull.connect([&] { ++notices; });
    const struct {
        Common::ItemTypeUI type;
        std::string code;
        Start expected;
    } cases[] = {
        {Common::ItemTypeUI::RES, material, Start::InventoryFull},
        {Common::ItemTypeUI::SCROLL, "SCROLL-1", Start::InventoryFull},
        {Common::ItemTypeUI::SCROLL_RANDOM, "2", Start::InventoryFull},
        {Common::ItemTypeUI::KEY, "SILVER-KEY", Start::Asked},
    };
    // One item without room refuses the whole package, the gold included. A key needs no material
    // slot, so that package reaches the store.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Shop::Package package;
        package.name = "test";
        package.realPrice = 10;
        package.items = {{"GOLD", Common::ItemTypeUI::GOLD, 100}, {c.code, c.type, 1}};
        const int requests = store->purchaseRequests();
        EXPECT_EQ(start(package.buy()), c.expected);
        EXPECT_EQ(store->purchaseRequests() - requests, c.expected == Start::Asked ? 1 : 0);
        store->cancel();
    }
    EXPECT_EQ(notices, 3);
}

TEST_F(PurchaseTest, AConfirmationPaysTheRequestItConfirmsWhileAnotherIsPending) {
    const int before = player().ruby();
    const int gold = player().gold();
    // The first request waits for a parent's approval; meanwhile another is asked for.
    ASSERT_EQ(iap->onClickBuy({rubyItem(60)}, 1), Start::Asked);
    store->defer();
    ASSERT_EQ(iap->onClickBuy({{"GOLD", Common::ItemTypeUI::GOLD, 5000}}, 2), Start::Asked);
    // The current price now belongs to the second request, so the approval must be paid from what
    // was noted for its own product; going by the latest request would add 2 instead of 1 and pay
    // gold.
    ASSERT_EQ(iap->curPrice(), 2);
    store->approve();
    EXPECT_EQ(player().ruby(), before + 60);
    EXPECT_EQ(player().gold(), gold);
    EXPECT_FLOAT_EQ(player().totalIapPurchased(), 1.0f);
    store->confirm();
    EXPECT_EQ(player().gold(), gold + 5000);
    EXPECT_EQ(player().ruby(), before + 60);
    EXPECT_FLOAT_EQ(player().totalIapPurchased(), 3.0f);

    // Two requests of one product, the first one pending: the store tells its sales apart by product only,
    // so each sale pays one request, the oldest first, and both are paid once.
    ASSERT_EQ(iap->onClickBuy({rubyItem(1)}, 1), Start::Asked);
    store->defer();
    ASSERT_EQ(iap->onClickBuy({rubyItem(2)}, 1), Start::Asked);
    // The store confirms the second request here, yet the first one's single ruby is paid: 60 + 1
    // = 61. The approval then pays the remaining 2, which makes 63.
    store->confirm();
    EXPECT_EQ(player().ruby(), before + 61);
    store->approve();
    EXPECT_EQ(player().ruby(), before + 63);
    EXPECT_TRUE(store->openSales().empty());
}

TEST_F(PurchaseTest, ACancelledFailedOrRefusedPurchaseChangesNothing) {
    const Shop::SingleItem pack = rubyPack(100, 50, 5, "TEST-PACK");
    enum class Answer { Cancel, Fail };
    for (Answer answer : {Answer::Cancel, Answer::Fail}) {
        const int rubyBefore = player().ruby();
        std::string failed;
        Connection c = iap->purchaseFailed.connect([&](const std::string& id) { failed = id; });
        ASSERT_EQ(start(pack.buy()), Start::Asked);
        answer == Answer::Cancel ? store->cancel() : store->fail();
        EXPECT_EQ(failed, "talvorin2_4.99");
        EXPECT_EQ(player().ruby(), rubyBefore);
        EXPECT_FLOAT_EQ(player().totalIapPurchased(), 0.0f);
        EXPECT_EQ(purchaserDone(), 0);
        // The first-time bonus is still unspent and the request is forgotten, so the second pass
        // starts from the same state as the first.
        EXPECT_TRUE(pack.isFirstTime());
        EXPECT_FALSE(iap->requestFor("talvorin2_4.99").has_value());
    }
    // A price no product has is refused before the store.
    const int requests = store->purchaseRequests();
    EXPECT_EQ(iap->onClickBuy({rubyItem(10)}, 7), Start::NoProduct);
    EXPECT_EQ(store->purchaseRequests(), requests);
}

TEST_F(PurchaseTest, AConfirmationOfAnUnknownProductGrantsNothingAndIsCompleted) {
    const int rubyBefore = player().ruby();
    // Leaves a genuine request open, to show that a stray confirmation neither pays it nor uses it
    // up.
    ASSERT_EQ(iap->onClickBuy({rubyItem(10)}, 1), Start::Asked);
    // Ids must match exactly: a price without a product, another letter case and a foreign prefix
    // all count as unknown. Such sales are completed, so they do not stay open at the store.
    for (const char* id : {"talvorin2_7.99", "TALVORIN2_0.99", "com.other.game_0.99"}) {
        SCOPED_TRACE(id);
        store->deliver(id);
        EXPECT_EQ(player().ruby(), rubyBefore);
        EXPECT_TRUE(store->openSales().empty());
    }
    EXPECT_FLOAT_EQ(player().totalIapPurchased(), 0.0f);
    // The real request is still waiting and pays when confirmed.
    store->confirm();
    EXPECT_EQ(player().ruby(), rubyBefore + 10);
}

TEST_F(PurchaseTest, ASaleHandedOverAgainIsNotPaidTwiceAndOneNeverAskedForStaysWithTheStore) {
    const int rubyBefore = player().ruby();
    ASSERT_EQ(iap->onClickBuy({rubyItem(10)}, 1), Start::Asked);
    store->confirm();
    ASSERT_EQ(store->completed().size(), 1u);
    // Hands over the same transaction id again; the product alone could not tell this from a new
    // purchase.
    store->redeliver({"talvorin2_0.99", store->completed().front()});
    EXPECT_EQ(player().ruby(), rubyBefore + 10);
    // No request for it on this device: what it pays is unknown, so it is neither paid nor completed.
    store->deliver("talvorin2_1.99");
    EXPECT_EQ(player().ruby(), rubyBefore + 10);
    EXPECT_EQ(store->openSales().size(), 1u);
}

// A sale the store confirmed but the game had not paid when it died is paid at the next start, once.
TEST_F(PurchaseTest, ARecordedUnpaidSaleIsPaidAtTheNextStartExactlyOnce) {
    const int rubyBefore = player().ruby();
    Shop::PurchaseLedger ledger;
    // The sale is recorded as confirmed but unpaid: its last field is 0 and becomes 1 once paid.
    // The 150 rubies are paid as they stand, with no first-time bonus added on top.
    ledger.sales.push_back({"txn-1", {"talvorin2_4.99", 5, "Test pack", "TEST-PACK", {rubyItem(150)}}, 0});
    ledger.save();
    // The ledger reaches the next run because restart() passes on the same preferences.
    restart();
    EXPECT_EQ(player().ruby(), rubyBefore + 150);
    EXPECT_FLOAT_EQ(player().totalIapPurchased(), 5.0f);
    EXPECT_EQ(PlayerPrefs::getInt("boughtTEST-PACK"), 1);
    EXPECT_EQ(Shop::PurchaseLedger::load().sales.at(0).granted, 1);
    restart();
    EXPECT_EQ(player().ruby(), rubyBefore + 150);
    EXPECT_EQ(purchaserDone(), 1);
}

TEST_F(PurchaseTest, TheStoreNotReadyAndRestoreAreLoggedAndSaidPlainly) {
    // The log check compares whole lines, so these texts, the platform name included, must match
    // letter by letter.
    EXPECT_EQ(iap->purchaser()->restorePurchases(),
              "RestorePurchases FAIL. Not supported on this platform. Current = Linux");
    EXPECT_TRUE(logged("RestorePurchases FAIL. Not supported on this platform. Current = Linux"));
    store->setSupportsRestore(true);
    EXPECT_EQ(iap->purchaser()->restorePurchases(), "RestorePurchases started ...");
    EXPECT_TRUE(logged("RestorePurchases continuing: True. If no further messages, no purchases available to "
                       "restore."));

    // An adapter whose store never initialised: nothing is asked.
    store->setInitFails(true);
    Shop::Purchaser& fresh = iap->gameObject().addComponent<Shop::Purchaser>();
    fresh.initializePurchasing();
    EXPECT_FALSE(fresh.isInitialized());
    EXPECT_FALSE(fresh.buyProductId("talvorin2_0.99"));
    EXPECT_TRUE(logged("BuyProductID FAIL. Not initialized."));
    EXPECT_EQ(fresh.restorePurchases(), "RestorePurchases FAIL. Not initialized.");
}

TEST(StoreProductsTest, PriceKeysProductsAndShownPrices) {
    // A price key is the shown price rounded up to a whole number: 6 gives 5.99. Key 7 has no
    // product, yet its price can still be shown as 6.99.
    const struct {
        int key;
        const char* id;
        const char* shown;
    } cases[] = {{1, "talvorin2_0.99", "0.99$"},    {6, "talvorin2_5.99", "5.99$"},
                 {5, "talvorin2_4.99", "4.99$"},    {20, "talvorin2_19.99", "19.99$"},
                 {52, "talvorin2_51.99", "51.99$"}, {7, "", "6.99$"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Shop::StoreProducts::idForPrice(c.key), c.id);
        EXPECT_EQ(Shop::StoreProducts::shownPrice(c.key), c.shown);
        if (*c.id) {
            EXPECT_EQ(Shop::StoreProducts::priceOf(c.id), c.key);
        }
    }
    // The lookup accepts no near match: one trailing space makes the id unknown, which is answered
    // with -1.
    EXPECT_EQ(Shop::StoreProducts::priceOf("talvorin2_0.99 "), -1);
}

} // namespace
