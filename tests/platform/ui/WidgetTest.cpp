/*
 * Drives the widgets through their public calls and checks three things together: the state left
 * behind, the returned flag, and which listeners ran. Listeners write into local counters and
 * vectors captured by reference, and comparing these at the end catches a missing notification as
 * well as a surplus one. User actions such as a click or typing are refused when the widget is not
 * interactable, while setters called from code still work. Steps build on the state of earlier
 * ones, so their order matters.
 */
#include <limits>

#include <gtest/gtest.h>

#include "UIFixture.h"

namespace {

using Widgets = UIFixture;

// click() needs an interactable button, an enabled component, and an active object under active
// parents. It returns whether the press was accepted.
TEST_F(Widgets, ButtonClicksOnlyWhenInteractableAndShown) {
    Canvas& canvas = UIBuilder::canvas("Canvas");
    RectTransform& panel = UIBuilder::panel(canvas, "Panel", RectTransformData::stretch());
    Button& btn = UIBuilder::button(panel, "Play", RectTransformData::centered(200, 80), "ui/button", "PLAY");
    ASSERT_NE(UIBuilder::labelOf(btn), nullptr);
    EXPECT_EQ(UIBuilder::labelOf(btn)->text(), "PLAY");

    int clicks = 0;
    btn.onClick.addListener([&] { ++clicks; });
    // The weights 1 and 10 make the sum 11 only if both listeners ran exactly once.
    btn.onClick.addListener([&] { clicks += 10; });

    struct Case {
        std::string name;
        bool interactable;
        bool buttonActive;
        bool panelActive;
        bool componentEnabled;
        bool runs;
    };
    const std::vector<Case> cases = {
        {"usable", true, true, true, true, true},
        {"not interactable", false, true, true, true, false},
        {"hidden", true, false, true, true, false},
        {"parent hidden", true, true, false, true, false},
        {"component disabled", true, true, true, false, false},
    };
    // Each row sets all four switches, so no row inherits a state from the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        btn.setInteractable(c.interactable);
        btn.gameObject().setActive(c.buttonActive);
        panel.gameObject().setActive(c.panelActive);
        btn.setEnabled(c.componentEnabled);
        clicks = 0;
        EXPECT_EQ(btn.click(), c.runs);
        EXPECT_EQ(clicks, c.runs ? 11 : 0);
    }

    // The last row left the component disabled. All switches go back on so that the empty listener
    // list is the only thing under test.
    btn.setInteractable(true);
    btn.gameObject().setActive(true);
    panel.gameObject().setActive(true);
    btn.setEnabled(true);
    btn.onClick.removeAllListeners();
    clicks = 0;
    // True even without listeners: the result reports an accepted press, not that something
    // reacted to it.
    EXPECT_TRUE(btn.click());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(btn.onClick.listenerCount(), 0u);
}

// Changing the listener list during a click takes effect at once for removals and at the next
// click for additions. The first press records just "close": "also" was removed before its turn
// and "next" was added too late for that round.
TEST_F(Widgets, ButtonListenerMayHideOrRebindItsOwnButton) {
    Canvas& canvas = UIBuilder::canvas("Canvas");
    Button& btn = UIBuilder::button(canvas, "Ok", RectTransformData::centered(100, 40), "ui/button");
    std::vector<std::string> calls;
    btn.onClick.addListener([&] {
        calls.push_back("close");
        btn.gameObject().setActive(false);
        // This removes the listener that is running, which then still uses its captures on the
        // next line. The event therefore has to keep the running callable alive until it returns.
        btn.onClick.removeAllListeners();
        btn.onClick.addListener([&] { calls.push_back("next"); });
    });
    btn.onClick.addListener([&] { calls.push_back("also"); });
    EXPECT_TRUE(btn.click());
    EXPECT_FALSE(btn.click()); // hidden now
    btn.gameObject().setActive(true);
    EXPECT_TRUE(btn.click());
    EXPECT_EQ(calls, (std::vector<std::string>{"close", "next"}));
}

// The graphic is the check mark, and its enabled flag mirrors the on state. Only the first click
// reports: the set to true changes nothing, the silent set skips listeners, and the last click is
// refused.
TEST_F(Widgets, ToggleFlipsAndNotifiesOnChangeOnly) {
    Canvas& canvas = UIBuilder::canvas("Canvas");
    Toggle& toggle =
        UIBuilder::toggle(canvas, "Music", RectTransformData::at(0, 0, 40, 40), "ui/box", "ui/check", false);
    std::vector<bool> seen;
    toggle.onValueChanged.addListener([&](bool on) { seen.push_back(on); });
    EXPECT_FALSE(toggle.graphic()->enabled());
    EXPECT_TRUE(toggle.click());
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(toggle.graphic()->enabled());
    toggle.setIsOn(true);
    toggle.setIsOnWithoutNotify(false);
    toggle.setInteractable(false);
    EXPECT_FALSE(toggle.click());
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(seen, (std::vector<bool>{true}));
}

TEST_F(Widgets, SliderClampsAndNotifiesOnlyRealChanges) {
    Canvas& canvas = UIBuilder::canvas("Canvas");
    Slider& slider = UIBuilder::slider(canvas, "Sound", RectTransformData::at(100, 100, 200, 20), 0, 1, 0.5f);
    std::vector<float> seen;
    slider.onValueChanged.addListener([&](float v) { seen.push_back(v); });

    struct Step {
        float set;
        float expected;
    };
    // Each step starts from the value the previous one left. The second 0.25 is no change, and NaN
    // arrives when the value is already 0 and leaves it there, so six steps give four
    // notifications.
    const std::vector<Step> steps = {
        {0.25f, 0.25f}, {0.25f, 0.25f}, {1.5f, 1.0f}, {-3.0f, 0.0f}, {std::nanf(""), 0.0f}, {0.75f, 0.75f},
    };
    for (const Step& s : steps) {
        slider.setValue(s.set);
        EXPECT_FLOAT_EQ(slider.value(), s.expected);
    }
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 1.0f, 0.0f, 0.75f}));

    // The fill and the handle follow the value.
    const Image* fill = slider.transform().find("Fill")->gameObject().getComponent<Image>();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.75f);
    // Its pivot travels with it: at the ends the handle lies on the bar, not half past it.
    const GameObject& handle = slider.transform().find("Handle")->gameObject();
    // The bar spans x 100 to 300, so 0.75 falls at x 250. The pivot there is 0.75 of the handle's
    // width, which puts the centre a quarter of that width to the left: 250 - 5 = 245 for a handle
    // 20 wide.
    EXPECT_NEAR(RectTransform::rectOf(handle).center().x, 245.0f, 1e-3f);
    slider.setValue(1.0f);
    EXPECT_NEAR(RectTransform::rectOf(handle).xMax(), 300.0f, 1e-3f);
    slider.setValue(0.0f);
    EXPECT_NEAR(RectTransform::rectOf(handle).xMin(), 100.0f, 1e-3f);
    slider.setValue(0.75f);

    // From here on the list collects only what the silent set and the range changes report.
    seen.clear();
    slider.setValueWithoutNotify(0.1f);
    EXPECT_FLOAT_EQ(slider.value(), 0.1f);
    EXPECT_TRUE(seen.empty());

    // A narrower range pulls the value in, and says so.
    slider.setRange(0.2f, 0.6f);
    EXPECT_FLOAT_EQ(slider.value(), 0.2f);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.0f);

    // A count-to-sell slider: whole numbers from 1 to the stack.
    slider.setRange(1, 7);
    slider.setWholeNumbers(true);
    slider.setValue(3.6f);
    EXPECT_FLOAT_EQ(slider.value(), 4.0f);
    EXPECT_TRUE(slider.setValueFromPoint({300, 110}));
    EXPECT_FLOAT_EQ(slider.value(), 7.0f);
    EXPECT_EQ(seen, (std::vector<float>{0.2f, 1.0f, 4.0f, 7.0f}));

    // Refuses input by point, yet the range change below still moves the value from 7 to 1,
    // because it comes from code.
    slider.setInteractable(false);
    EXPECT_FALSE(slider.setValueFromPoint({100, 110}));
    EXPECT_FLOAT_EQ(slider.value(), 7.0f);

    // One stack item: min equals max, nothing moves and nothing divides by zero.
    slider.setRange(1, 1);
    slider.setNormalizedValue(0.5f);
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.0f);
}

// NaN fails every ordered comparison, so a plain clamp would let it through. It has to end up as 0
// here, while infinity becomes the upper bound 1.
TEST_F(Widgets, ImageFillAmountStaysInRange) {
    Canvas& canvas = UIBuilder::canvas("Canvas");
    Image& bar = UIBuilder::image(canvas, "ExpSlider", RectTransformData::at(0, 0, 100, 10), "ui/exp");
    const std::vector<std::pair<float, float>> cases = {{0.4f, 0.4f},
                                                        {2.0f, 1.0f},
                                                        {-1.0f, 0.0f},
                                                        {std::nanf(""), 0.0f},
                                                        {std::numeric_limits<float>::infinity(), 1.0f}};
    for (const auto& [set, expected] : cases) {
        bar.setFillAmount(set);
        EXPECT_FLOAT_EQ(bar.fillAmount(), expected) << set;
    }
}

// The content is 1000 wide in a viewport of 400, which leaves 600 pixels of travel: its x runs
// from 100 down to -500. The normalized position is the distance moved over that travel, so a drag
// of -300 puts x at -200 and gives 300 / 600 = 0.5.
TEST_F(Widgets, ScrollViewStopsAtTheContentsEdges) {
    Canvas& canvas = UIBuilder::canvas("Canvas");
    ScrollRect& scroll = UIBuilder::scrollView(canvas, "Tiles", RectTransformData::at(100, 100, 400, 200),
                                               {1000, 200}, true, false);
    std::vector<float> seen;
    scroll.onValueChanged.addListener([&](Vec2 n) { seen.push_back(n.x); });
    RectTransform& content = *scroll.content();
    EXPECT_EQ(scroll.normalizedPosition(), (Vec2{0, 0}));

    struct Step {
        Vec2 drag;
        float contentX;
        float normalized;
    };
    // Drags add up from row to row. The third starts at the right end, -500, and returns to -400,
    // which is 500 / 600 of the way.
    const std::vector<Step> steps = {
        {{-300, 50}, -200, 0.5f}, // y does not scroll
        {{-900, 0}, -500, 1.0f},  // stops at the right end
        {{+100, 0}, -400, 5.0f / 6},
        {{+2000, 0}, 100, 0.0f}, // back to the start
    };
    for (const Step& s : steps) {
        scroll.scrollBy(s.drag);
        EXPECT_NEAR(content.rect().x, s.contentX, 1e-3f);
        EXPECT_NEAR(content.rect().y, 100.0f, 1e-3f);
        EXPECT_NEAR(scroll.normalizedPosition().x, s.normalized, 1e-4f);
    }
    // One notification for each drag, since each of the four moved the content.
    EXPECT_EQ(seen.size(), 4u);

    // 0.25 of the 600 pixels is 150, so x becomes 100 - 150 = -50. The y part has no effect in a
    // view that scrolls only sideways.
    scroll.setNormalizedPosition({0.25f, 0.9f});
    EXPECT_NEAR(content.rect().x, -50.0f, 1e-3f);
    // Positions above 1 are held at the end of the travel.
    scroll.setNormalizedPosition({7.0f, 0});
    EXPECT_NEAR(content.rect().x, -500.0f, 1e-3f);

    // The content shrinks to fit the viewport: the next late update brings it back to the start.
    content.setSizeDelta({300, 200});
    // Resizing the content does not correct its position by itself; the step has to run the late
    // update. With content 300 wide in a viewport of 400 there is no travel left, so the
    // normalized position is 0 and the drag below moves nothing.
    engine.stepFixed();
    EXPECT_NEAR(content.rect().x, 100.0f, 1e-3f);
    EXPECT_EQ(scroll.normalizedPosition(), (Vec2{0, 0}));
    scroll.scrollBy({-100, 0});
    EXPECT_NEAR(content.rect().x, 100.0f, 1e-3f);
}

// Drags are given in canvas pixels, not in the popup's own units. At half scale the travel on
// screen is 600 - 200 = 400, so a drag of 100 is a quarter of the way, although it is 200 in the
// content's own units.
TEST_F(Widgets, ScrollViewInsideAScaledPopupMovesByCanvasPixels) {
    Canvas& canvas = UIBuilder::canvas("Canvas");
    RectTransform& popup = UIBuilder::panel(canvas, "Popup", RectTransformData::stretch());
    popup.transform().setLocalScale({0.5f, 0.5f, 1});
    ScrollRect& scroll =
        UIBuilder::scrollView(popup, "List", RectTransformData::at(0, 0, 400, 400), {400, 1200}, false, true);
    // On screen: viewport 200 high, content 600 high.
    const float top = scroll.viewportRect().y;
    scroll.scrollBy({0, -100});
    EXPECT_NEAR(scroll.content()->rect().y, top - 100, 1e-3f);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.25f, 1e-4f);
    // A vertical position of 1 is the end of the content, where its lower edge meets that of the
    // viewport.
    scroll.setNormalizedPosition({0, 1});
    EXPECT_NEAR(scroll.content()->rect().yMax(), scroll.viewportRect().yMax(), 1e-3f);
}

// Covers both ways text gets in, set from code and typed by the user. Both obey a limit of 8 that
// counts characters rather than bytes.
TEST_F(Widgets, InputFieldKeepsItsTextWithinTheLimitAndClean) {
    Canvas& canvas = UIBuilder::canvas("Canvas");
    InputField& field =
        UIBuilder::inputField(canvas, "Name", RectTransformData::at(0, 0, 300, 50), "Enter your name", 8);
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    field.onValueChanged.addListener([&](const std::string& t) { changes.push_back(t); });
    field.onEndEdit.addListener([&](const std::string& t) { ends.push_back(t); });
    Text& shown = *field.textComponent();

    struct Case {
        std::string name;
        std::string set;
        std::string expected;
    };
    // In the broken UTF-8 row the lone lead byte C3 is dropped but the "(" after it survives. The
    // rest are a byte that never occurs in UTF-8, an encoded surrogate, an overlong form and a
    // code point above the Unicode range. The literals are split before "d" and "cd" because those
    // letters would otherwise be read as part of the hex escape.
    const std::vector<Case> cases = {
        {"fits", "Guest305", "Guest305"},
        {"cut at the limit", "Guest30517", "Guest305"},
        {"limit counts characters, not bytes", "Ngọc Ánh Trần", "Ngọc Ánh"},
        {"never splits a character", "abcdefg\xC3\xA9xyz", "abcdefg\xC3\xA9"},
        {"control characters dropped",
         "a\nb\tc\x7F"
         "d",
         "abcd"},
        {"broken UTF-8 dropped",
         "ab\xC3\x28\xFF\xED\xA0\x80\xC0\xAF\xF4\x90\x80\x80"
         "cd",
         "ab(cd"},
        {"tags kept as typed", "<b>x</b>", "<b>x</b>"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field.setText(c.set);
        EXPECT_EQ(field.text(), c.expected);
        EXPECT_LE(InputField::characterCount(field.text()), 8);
        EXPECT_EQ(shown.plainText(), c.expected);
    }
    // The last row left the field empty, which is when the placeholder shows.
    EXPECT_TRUE(field.placeholder()->enabled());
    // Every case but the cut one, which came out as the text before it.
    EXPECT_EQ(changes.size(), cases.size() - 1);

    // Typing stops at the limit; backspace takes whole characters.
    changes.clear();
    // Four characters in six bytes, which leaves room for four more.
    EXPECT_TRUE(field.typeText("Tr\xE1\xBA\xA7n"));
    EXPECT_FALSE(field.placeholder()->enabled());
    // Only "Van " fits of these eight characters. A partial insert still returns true, whereas the
    // "!" typed into a full field returns false.
    EXPECT_TRUE(field.typeText("Van Long"));
    EXPECT_EQ(field.text(), "Tr\xE1\xBA\xA7nVan ");
    EXPECT_FALSE(field.typeText("!"));
    EXPECT_TRUE(field.backspace());
    EXPECT_TRUE(field.backspace());
    EXPECT_TRUE(field.backspace());
    EXPECT_TRUE(field.backspace());
    EXPECT_TRUE(field.backspace());
    EXPECT_EQ(field.text(), "Tr\xE1\xBA\xA7");
    // Two accepted inserts and five backspaces; the refused "!" reports nothing.
    EXPECT_EQ(changes.size(), 7u);

    // A lower limit cuts what is there.
    field.setCharacterLimit(2);
    EXPECT_EQ(field.text(), "Tr");

    // The focused field is shared by all input fields and read through a static call. endEdit
    // clears it and hands the current text to its listeners once.
    field.activate();
    EXPECT_EQ(InputField::focusedField(), &field);
    field.endEdit();
    EXPECT_EQ(InputField::focusedField(), nullptr);
    EXPECT_EQ(ends, (std::vector<std::string>{"Tr"}));

    field.setInteractable(false);
    EXPECT_FALSE(field.typeText("x"));
    EXPECT_FALSE(field.backspace());
    // Text set from code is accepted on a field that is not interactable, but the limit of 2
    // lowered above still cuts it.
    field.setTextWithoutNotify("Guest1");
    EXPECT_EQ(field.text(), "Gu");
}

} // namespace
