/*
 * Checks how objects on screen are named by path, found again, listed and explained when they
 * cannot be seen. Paths run from the scene's name through the object's parents, and the same paths
 * appear in the listing, in find and in the reasons given for a hidden widget. The fixture starts
 * with its cover and panel out of the way; the last test switches them on one after the other, so
 * its later checks depend on the earlier steps.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "app/WidgetInspector.h"

namespace {

class WidgetInspectorTest : public ScriptFixture {
  protected:
    // Asks for the visible widgets anew at each call, so a list taken before a change to the scene
    // does not follow it.
    static std::vector<std::string> lines() {
        std::vector<std::string> out;
        for (const auto& w : WidgetInspector::visible())
            out.push_back(w.line());
        return out;
    }
    static bool listed(const std::string& path) {
        for (const auto& w : WidgetInspector::visible())
            if (w.path() == path) return true;
        return false;
    }
};

TEST_F(WidgetInspectorTest, PathsNumberSameNamedSiblingsAndLeadBackToTheirObjects) {
    EXPECT_EQ(WidgetInspector::pathOf(ok->gameObject()), "Untitled/Screen/Ok");
    EXPECT_EQ(WidgetInspector::pathOf(items[0]->gameObject()), "Untitled/Screen/List/Item");
    EXPECT_EQ(WidgetInspector::pathOf(items[1]->gameObject()), "Untitled/Screen/List/Item[2]");
    EXPECT_EQ(WidgetInspector::pathOf(items[2]->gameObject()), "Untitled/Screen/List/Item[3]");
    // Every listed path is one that finds its object again.
    const auto visible = WidgetInspector::visible();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_GT(visible.size(), 10u);
    for (const auto& w : visible)
        EXPECT_EQ(WidgetInspector::find(w.path()), w.object()) << w.path();
    // Numbers count from 1. The first of several siblings is written without one, but find takes
    // `[1]` for it as well, while `[0]` and `[4]` lead nowhere in a list of three.
    EXPECT_EQ(WidgetInspector::find("Untitled/Screen/List/Item[1]"), &items[0]->gameObject());
    // Hidden objects are found too, so an error can say why they cannot be used.
    EXPECT_NE(WidgetInspector::find("Untitled/Screen/Hidden/Inner"), nullptr);
    for (const char* nowhere : {"Untitled/Screen/List/Item[4]", "Untitled/Screen/Ok/Nothing", "Untitled",
                                "Other/Screen", "Untitled/Screen/List/Item[0]", ""})
        EXPECT_EQ(WidgetInspector::find(nowhere), nullptr) << nowhere;
}

TEST_F(WidgetInspectorTest, AMissingPathSaysWhereItStops) {
    EXPECT_EQ(WidgetInspector::missingPart("Untitled/Screen/List/Item[4]"),
              "Untitled/Screen/List has no child 'Item[4]'");
    // The answer names the first part that is not found, so `Deeper` is never mentioned. The
    // wording depends on where the path stops: at a child, at a root object or at the scene
    // itself.
    EXPECT_EQ(WidgetInspector::missingPart("Untitled/Screen/Nope/Deeper"),
              "Untitled/Screen has no child 'Nope'");
    EXPECT_EQ(WidgetInspector::missingPart("Untitled/Screens"), "Untitled has no root object 'Screens'");
    EXPECT_NE(WidgetInspector::missingPart("MainMenu/MenuCanvas")
                  .find("no loaded scene is called 'MainMenu'; loaded: Untitled"),
              std::string::npos);
}

TEST_F(WidgetInspectorTest, TheListShowsWhatAPersonSeesAndCanPress) {
    const auto all = lines();
    auto has = [&](const std::string& line) { return std::find(all.begin(), all.end(), line) != all.end(); };
    // The columns are path, type, text and either `clickable` or a dash, with a tab between them.
    EXPECT_TRUE(has("Untitled/Screen/Ok\tButton\tOK\tclickable"));
    EXPECT_TRUE(has("Untitled/Screen/Ok/Label\tText\tOK\t-"));
    EXPECT_TRUE(has("Untitled/Screen/Off\tButton\tOff\t-")) << "not interactable";
    // The label's line break comes out as a backslash and an n, since a real one would split the
    // entry.
    EXPECT_TRUE(has("Untitled/Screen/Caption\tText\tHello\\nworld\t-")) << "one line per widget";
    EXPECT_TRUE(has("Untitled/Screen/Name\tInputField\tYour name\tclickable"))
        << "an empty field shows its hint";
    // A slider has no text, so its column stays empty between two tabs.
    EXPECT_TRUE(has("Untitled/Screen/Volume\tSlider\t\tclickable"));
    EXPECT_TRUE(has("Untitled/Screen/Buy\tButton\t250\tclickable"))
        << "a price laid over a button reads as its label";
    EXPECT_FALSE(listed("Untitled/Screen/Hidden/Inner"));
    EXPECT_FALSE(listed("Untitled/Popups/Cover/Dim"));

    name->setText("Ann");
    EXPECT_TRUE(listed("Untitled/Screen/Name"));
    EXPECT_EQ(WidgetInspector::visibleWidget(name->gameObject())->text(), "Ann");
}

TEST_F(WidgetInspectorTest, CoveredWidgetsStayListedButNotClickableAndHiddenOnesSayWhy) {
    cover->setActive(true);
    const auto okWidget = WidgetInspector::visibleWidget(ok->gameObject());
    ASSERT_TRUE(okWidget) << "a clear dimmer hides nothing";
    EXPECT_FALSE(okWidget->clickable());
    // Usable looks at the control itself, clickable also at what lies over it, so a covered button
    // is the first but not the second.
    EXPECT_TRUE(okWidget->usable());
    EXPECT_EQ(WidgetInspector::pressedAt(okWidget->pressPoint()),
              WidgetInspector::find("Untitled/Popups/Cover/Dim"));

    panel->setActive(true);
    EXPECT_FALSE(listed("Untitled/Screen/Caption")) << "all of it lies behind a solid panel";
    EXPECT_TRUE(listed("Untitled/Screen/Off")) << "partly covered is still seen";

    struct Case {
        GameObject* obj;
        std::string why;
    } cases[] = {
        {&caption->gameObject(), "it is behind Untitled/Popups/Panel"},
        {WidgetInspector::find("Untitled/Screen/Hidden/Inner"),
         "it is hidden: Untitled/Screen/Hidden is not active"},
        {WidgetInspector::find("Untitled/Screen/Hidden"), "it is hidden"},
    };
    // Inner is itself active, so its reason names the parent that hides it, while Hidden is the
    // inactive one and its reason names nobody. Two of the objects come from find, which gives
    // null for a wrong path, hence the check before the dereference.
    for (const Case& c : cases) {
        ASSERT_NE(c.obj, nullptr);
        EXPECT_EQ(WidgetInspector::whyNotVisible(*c.obj), c.why);
    }
    caption->setText("");
    // The panel still lies over the caption, yet the reason is now the empty text: having nothing
    // to show is reported ahead of being covered.
    EXPECT_EQ(WidgetInspector::whyNotVisible(caption->gameObject()),
              "it shows nothing (transparent, empty or not filled)");
    // The button's x of 2000 is past the right edge of the 1280 wide canvas.
    ok->gameObject().getComponent<RectTransform>()->setAnchoredPosition({2000, 100});
    EXPECT_EQ(WidgetInspector::whyNotVisible(ok->gameObject()), "it lies outside the canvas");
}

} // namespace
