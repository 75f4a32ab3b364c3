/*
 * Checks the texts shown for counts, item bonuses, prices and the notice about a full inventory.
 * The classes are used on their own, without catalogue or store. An option's amount is its value
 * plus the gain per level times the level; its text methods show that amount for the given level,
 * for the next one, or only the part gained by levels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/items/CustomInt.h"
#include "model/items/NItem.h"
#include "model/items/OptionItem.h"
#include "model/items/OutOfSlotItem.h"
#include "model/progression/MainItemInven.h"

namespace {

OptionItem option(float value, TypeBonus type, IncreaTarget target, float perLevel) {
    OptionItem o;
    o.value = value;
    o.type = type;
    o.increTarget = target;
    o.increaPerlevel = perLevel;
    return o;
}

} // namespace

TEST(CustomIntTest, CompactCounts) {
    struct Case {
        int value;
        const char* text;
    };
    // From 10000 up the count is rounded to whole thousands, and from 1000000 up to whole
    // millions: 12345 gives 12k, 12500 gives 13k and 2600000 gives 3m. Smaller counts stay as they
    // are.
    const std::vector<Case> cases = {
        {0, "0"},        {-50, "-50"},    {9999, "9999"},        {10000, "10k"},  {12345, "12k"},
        {12500, "13k"},  {25000, "25k"},  {999000, "999k"},      {1000000, "1m"}, {2000000, "2m"},
        {1400000, "1m"}, {2600000, "3m"}, {2147483647, "2147m"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CustomInt::toString(c.value), c.text) << c.value;
}

TEST(OptionItemTest, AmountsAtALevel) {
    struct Case {
        OptionItem o;
        int level;
        int value;
        const char* oldText;
        const char* newText;
        const char* bonus;
    };
    // First row at level 2: 5 plus 2 times 2.5 is 10, the next level gives 12.5, and the levels
    // alone add 5. getValue cuts the fraction toward zero, so 10.5 gives 10 and -3.5 gives -3,
    // while the texts keep it.
    const std::vector<Case> cases = {
        {option(5, TypeBonus::PERCENT, IncreaTarget::HP, 2.5f), 2, 10, "+10%", "+12.5%", "+5%"},
        {option(10.5f, TypeBonus::ADD, IncreaTarget::DEF, 0), 2, 10, "+10.5", "+10.5", "+0"},
        {option(20, TypeBonus::ADD, IncreaTarget::ATK, 3), 2, 26, "+26", "+29", "+6"},
        {option(2, TypeBonus::ADD, IncreaTarget::HP, 0.5f), 3, 3, "+3.5", "+4", "+1.5"},
        {option(100, TypeBonus::ADD, IncreaTarget::HP, 25), 0, 100, "+100", "+125", "+0"},
        {option(-3.5f, TypeBonus::ADD, IncreaTarget::SPEED, 0), 0, -3, "+-3.5", "+-3.5", "+0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.o.getValue(c.level), c.value) << c.oldText;
        EXPECT_EQ(c.o.getOldString(c.level), c.oldText);
        EXPECT_EQ(c.o.getNewString(c.level), c.newText);
        EXPECT_EQ(c.o.getBonusString(c.level), c.bonus);
    }
    // A type outside the table writes nothing.
    OptionItem odd = option(5, static_cast<TypeBonus>(7), IncreaTarget::ATK, 1);
    EXPECT_EQ(odd.getOldString(1), "");
    EXPECT_EQ(odd.getBonusString(1), "");
}

TEST(OptionItemTest, TextsByTarget) {
    struct Case {
        IncreaTarget target;
        const char* typeText;
        const char* rich;
    };
    // At level 2 the amount is 20 plus 2 times 3. Four targets show the base 20 and the gain 6
    // apart, crit damage shows the sum 26, and the last two have no text.
    const std::vector<Case> cases = {
        {IncreaTarget::DEF, "Defense",
         "Additional defense <color=white>+20</color> <color=#28FF00FF>(+6)</color>"},
        {IncreaTarget::ATK, "Attack",
         "Additional attack <color=white>+20</color> <color=#28FF00FF>(+6)</color>"},
        {IncreaTarget::HP, "Hp", "Additional max HP <color=white>+20</color> <color=#28FF00FF>(+6)</color>"},
        {IncreaTarget::SPEED, "Speed",
         "Additional speed <color=white>+20</color> <color=#28FF00FF>(+6)</color>"},
        {IncreaTarget::CRITDAMAGE, "Crit Damage", "Increase <color=#28FF00FF>+26</color> crit damage"},
        {IncreaTarget::CRITRATE, "", ""},
        {IncreaTarget::DAMAGE, "", ""},
    };
    for (const Case& c : cases) {
        const OptionItem o = option(20, TypeBonus::ADD, c.target, 3);
        EXPECT_EQ(o.getTypeString(), c.typeText);
        EXPECT_EQ(o.getOpDesRichText(2), c.rich);
        // getOpDes writes the amount even for a target without a name; the text then ends in a
        // space.
        EXPECT_EQ(o.getOpDes(2), std::string("+26 ") + c.typeText);
    }
}

TEST(ItemTextTest, SellAndLevelTexts) {
    NItem item;
    item.setSellValue(150);
    EXPECT_EQ(item.getSellValue(), "Sell for: 150");
    EXPECT_EQ(item.getSell(), 150);
    MainItemInven piece;
    piece.level = 3;
    EXPECT_EQ(piece.getLevelString(), "+3");
}

TEST(OutOfSlotItemTest, MessagesAndOk) {
    OutOfSlotItem notice;
    int ran = 0;
    notice.init(OutOfSlotItem::TypeOut::CHEST_X10, [&] { ++ran; });
    EXPECT_TRUE(notice.shown());
    EXPECT_EQ(notice.content(),
              "You must free at least 10 material slot in your inventory to buy this items. ");
    notice.ok();
    EXPECT_FALSE(notice.shown());
    EXPECT_EQ(ran, 1);
    // No action is passed here, so init has to drop the one from the first notice; otherwise ok
    // would run it again and ran would be 2.
    notice.init(OutOfSlotItem::TypeOut::PLAY);
    notice.ok();
    EXPECT_EQ(ran, 1) << "no action given this time";
    EXPECT_EQ(OutOfSlotItem::contentTemplate().size(), 7u);
}
