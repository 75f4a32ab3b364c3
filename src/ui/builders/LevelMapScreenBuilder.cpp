/*
 * Assembles the level-choosing part of the menu from UIBuilder widgets and connects it to the
 * behaviours that run it. Helpers create widgets, store pointers to them in a Parts struct and add
 * listeners that call back into SelectLevel or PrePlay; a struct is handed over with wire() only
 * once it is complete. The pre-play layer hangs under the map root and so disappears with it,
 * while the loading cover and the result layer hang under the outer canvas and do not depend on
 * the map being visible. Chapters have to exist before their pages are built.
 */
#include "ui/builders/LevelMapScreenBuilder.h"

#include <string>
#include <utility>

#include "model/items/OutOfSlotItem.h"
#include "model/level/LevelData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/ui/UIBuilder.h"
#include "ui/builders/MenuControllerBuilder.h"
#include "ui/inventory/AccessoriesManager.h"
#include "ui/levelmap/Chapter.h"
#include "ui/levelmap/LoadingHelper.h"
#include "ui/levelmap/PrePlay.h"
#include "ui/levelmap/SelectLevel.h"
#include "ui/menu/EscapeCloser.h"
#include "ui/menu/MainMenu.h"

namespace {

using TD = RectTransformData;

// Drawing orders: the map sits in the screens canvas; the pre-play panel above the map, the result of a
// skipped level above that, the loading cover above everything but the shared message popup (100).
constexpr int prePlayOrder = 35;
constexpr int resultOrder = 60;
constexpr int loadingOrder = 90;

// The map lies under the 80-pixel top bar.
constexpr float top = 80.0f;
// Comes to 640. Positions inside the map root count from under the bar, so the level pages at y =
// 80 with height 540 end at 620, 20 pixels above the bottom.
constexpr float mapHeight = 720.0f - top;

// The layout has no room for a fourth: it would be centred at x = 600, and its 84-pixel icon would
// reach 642, over the gold icon that starts at 620.
constexpr int scrollSlots = 3;
// Six columns 120 pixels apart from x = 90 put the last centre at 690 in the 900-pixel panel.
constexpr int materialSlots = 6;

constexpr Color dimmer{0, 0, 0, 0.6f};

// Turns a centre into the top-left corner that TD::at takes: box(450, 36, 300, 40) becomes at(300,
// 16, 300, 40).
TD box(float centreX, float centreY, float width, float height) {
    return TD::at(centreX - width / 2, centreY - height / 2, width, height);
}

// A decoration never takes a press meant for the button it sits on.
template <class G> G& passive(G& graphic) {
    graphic.setRaycastTarget(false);
    return graphic;
}

// A nested canvas root with its own drawing order, filling its parent.
GameObject& layer(GameObject& parent, const std::string& name, int order) {
    Canvas& root = UIBuilder::canvas(name, order, &parent);
    GameObject& obj = root.gameObject();
    // The layer is already inactive when the builders add their content, and none of them
    // activates it, so it has to be switched on at run time.
    obj.setActive(false);
    obj.addComponent<RectTransform>(TD::stretch());
    return obj;
}

// A method of a behaviour as a click listener that is safe once the behaviour is gone.
template <class T, class F> auto call(T& target, F fn) {
    // The listener keeps a handle and passes the live object to fn as its argument. An fn that
    // captured the object itself would bypass the check.
    Handle<T> self(&target);
    return [self, fn] {
        if (T* t = self.get()) fn(*t);
    };
}

// Page p holds levels (p % 2) * 10 + 1 ... + 10 of chapter p / 2 + 1, on a snake path of two rows.
void buildStack(RectTransform& root, SelectLevel::Parts& parts, SelectLevel& map, int p) {
    // Five columns of 216 pixels fill the 1080-pixel page, the first centred at 108. The page
    // spans x = 100 to 1180, which leaves the sides to the arrows at 20 to 90 and 1190 to 1260.
    RectTransform& stack = UIBuilder::panel(root, "Stack" + std::to_string(p), TD::at(100, 80, 1080, 540));
    parts.levelsStack.push_back(&stack.gameObject());
    Chapter& chapter = parts.chapters[static_cast<size_t>(p / 2)];
    for (int k = 0; k < SelectLevel::levelsPerStack; ++k) {
        // With p = 3 and k = 4 this is 1 * 10 + 4 = 14, so the button reads 15 and belongs to the
        // second chapter.
        const int index = (p % 2) * SelectLevel::levelsPerStack + k; // 0..19 within the chapter
        const int row = k / 5;
        // The second row runs backwards so that the path can turn straight down: k = 4 and k = 5
        // both land in column 4, and k = 9 ends in column 0.
        const int col = row == 0 ? k % 5 : 4 - k % 5;
        const float cx = 108.0f + 216.0f * static_cast<float>(col);
        const float cy = row == 0 ? 130.0f : 370.0f;

        Chapter::Level level;
        level.name = chapter.chapterName() + "-" + std::to_string(index + 1);
        // The lines fill exactly the gaps between the 120-pixel buttons: centres 216 apart leave
        // 96 across, and rows 240 apart leave 120 down, from y = 190 to 310. The first button of a
        // page gets no line, so level 11 has none although level 10 comes before it.
        if (k > 0) {
            // The path from the previous button: along the row, or down at the turn.
            const TD line =
                k == 5 ? box(cx, 250, 12, 120) : box(cx + (row == 0 ? -108.0f : 108.0f), cy, 96, 12);
            level.prevLine =
                &passive(UIBuilder::image(stack, "Line" + level.name, line, chapter.darkLineSprite()));
        }
        Button& btn =
            UIBuilder::button(stack, "Level" + level.name, box(cx, cy, 120, 120), "ui/level-button");
        level.btn = &btn;
        Image& selected = passive(UIBuilder::image(btn, "Selected", TD::stretch(-8, -8, -8, -8),
                                                   "ui/level-selected", Color::yellow().withAlpha(0.6f)));
        level.selected = &selected.gameObject();
        level.textLevel =
            &UIBuilder::text(btn, "TextLevel", TD::stretch(), std::to_string(index + 1), 40).gameObject();
        // The lock lets presses through, so a click on a locked level still reaches selectLevel();
        // nothing here refuses it.
        level.locked =
            &passive(UIBuilder::image(btn, "Locked", TD::centered(60, 60), "ui/lock", Color::grey()))
                 .gameObject();
        // The stars hang below the button: centred at y = 142 and 28 high, they start at 128, 8
        // pixels under its lower edge.
        for (int s = 0; s < 3; ++s)
            level.stars[static_cast<size_t>(s)] =
                &passive(UIBuilder::image(btn, "Star" + std::to_string(s + 1),
                                          box(30.0f + 30.0f * static_cast<float>(s), 142, 28, 28), "ui/star",
                                          Color::yellow()))
                     .gameObject();
        // The index counts within the chapter, 0 to 19, not within the page, and the chapter
        // itself is not passed along.
        btn.onClick.addListener(call(map, [index](SelectLevel& m) { m.selectLevel(index); }));
        chapter.addLevel(level);
    }
}

// Fills parts.outSlotItems and leaves the wiring to the caller. The warning is a child of the
// pre-play root, so it can be seen only while that layer is active too.
void buildOutOfSlot(GameObject& prePlayRoot, PrePlay::Parts& parts, PrePlay& pre) {
    RectTransform& warning = UIBuilder::panel(prePlayRoot, "OutSlotItems", TD::stretch());
    parts.outSlotItems = &warning.gameObject();
    UIBuilder::image(warning, "Dimmer", TD::stretch(), "", dimmer);
    RectTransform& panel = UIBuilder::panel(warning, "Panel", TD::centered(640, 300));
    UIBuilder::image(panel, "Frame", TD::stretch(), "ui/popup-frame");
    UIBuilder::text(panel, "Content", box(320, 100, 560, 130),
                    OutOfSlotItem::contentTemplate().at(OutOfSlotItem::TypeOut::PLAY), 24);
    UIBuilder::button(panel, "Ignore", box(180, 240, 200, 64), "ui/button", "Ignore", 26)
        .onClick.addListener(call(pre, [](PrePlay& p) { p.onIgnore(); }));
    // Making room: the inventory on its material tab, over the map.
    UIBuilder::button(panel, "Inventory", box(460, 240, 200, 64), "ui/button", "Inventory", 26)
        .onClick.addListener(call(pre, [](PrePlay& p) {
            // The pre-play panel closes first, even when there is no menu, in which case the click
            // ends there. The material tab is chosen after the screen has been opened, and only if
            // the accessories object carries an AccessoriesManager.
            p.closeForInventory();
            MainMenu* menu = MainMenu::current();
            if (menu == nullptr) return;
            menu->open(menu->parts().accessories);
            if (menu->parts().accessories != nullptr)
                if (auto* screen = menu->parts().accessories->getComponent<AccessoriesManager>())
                    screen->openMatTab();
        }));
    warning.gameObject().setActive(false);
}

// Returns the panel unwired: the caller still has to add the loading cover and the result layer to
// parts before wire(). The listeners can be attached earlier because they run only on a click.
PrePlay& buildPrePlay(GameObject& mapRoot, PrePlay::Parts& parts) {
    GameObject& root = layer(mapRoot, "PrePlay", prePlayOrder);
    UIBuilder::image(root, "Dimmer", TD::stretch(), "", dimmer);
    RectTransform& panel = UIBuilder::panel(root, "Panel", TD::centered(900, 540));
    UIBuilder::image(panel, "Frame", TD::stretch(), "ui/popup-frame");
    PrePlay& pre = root.addComponent<PrePlay>();

    Button& close = UIBuilder::button(panel, "Close", box(860, 40, 56, 56), "ui/button-close", "X", 28);
    close.onClick.addListener(call(pre, [](PrePlay& p) { p.gameObject().setActive(false); }));
    EscapeCloser::mark(close);
    // One title per mode, in the same order and colours as the map's difficulty buttons, so index
    // d means the same in both. The three share one box and would overlap if shown together.
    const char* modes[] = {"EASY", "NORMAL", "HARD"};
    const Color modeColors[] = {Color::green(), Color::yellow(), Color::red()};
    for (int d = 0; d < 3; ++d)
        parts.modeTitles.push_back(&UIBuilder::text(panel, std::string("Mode") + modes[d],
                                                    box(450, 36, 300, 40), modes[d], 28, modeColors[d])
                                        .gameObject());
    // The level's code and its name side by side: "1-1  Village Gate".
    parts.name = &UIBuilder::text(panel, "Name", box(370, 84, 160, 44), "", 36, Color::white(),
                                  Text::Alignment::MiddleRight);
    // The code is right-aligned and ends at x = 450, the name is left-aligned and starts at 465,
    // so the two stay side by side whatever their lengths.
    parts.title = &UIBuilder::text(panel, "LevelName", box(645, 84, 360, 44), "", 32, Color::yellow(),
                                   Text::Alignment::MiddleLeft);
    parts.des = &UIBuilder::text(panel, "Des", box(450, 140, 800, 56), "", 22, Color{0.85f, 0.85f, 0.85f, 1});

    UIBuilder::text(panel, "Rewards", box(300, 196, 400, 32), "Rewards", 24, Color::white(),
                    Text::Alignment::MiddleLeft);
    for (int i = 0; i < scrollSlots; ++i) {
        const float x = 150.0f + 150.0f * static_cast<float>(i);
        parts.scrollIcons.push_back(
            &UIBuilder::image(panel, "ScrollIcon" + std::to_string(i), box(x, 262, 84, 84), ""));
        // Names are 144 wide on a 150-pixel pitch, which keeps neighbours 6 pixels apart; the
        // material names do the same with 116 on 120.
        parts.scrollNames.push_back(
            &UIBuilder::text(panel, "ScrollName" + std::to_string(i), box(x, 320, 144, 28), "", 16));
    }
    for (int i = 0; i < materialSlots; ++i) {
        const float x = 90.0f + 120.0f * static_cast<float>(i);
        parts.materialIcons.push_back(
            &UIBuilder::image(panel, "MaterialIcon" + std::to_string(i), box(x, 380, 64, 64), ""));
        parts.materialNames.push_back(
            &UIBuilder::text(panel, "MaterialName" + std::to_string(i), box(x, 428, 116, 26), "", 15));
    }
    UIBuilder::image(panel, "GoldIcon", box(640, 262, 40, 40), "icon/gold");
    parts.goldBonus = &UIBuilder::text(panel, "GoldBonus", box(740, 262, 140, 40), "", 26, Color::yellow(),
                                       Text::Alignment::MiddleLeft);
    UIBuilder::image(panel, "ExpIcon", box(640, 318, 40, 40), "icon/exp");
    parts.expBonus = &UIBuilder::text(panel, "ExpBonus", box(740, 318, 140, 40), "", 26, Color::cyan(),
                                      Text::Alignment::MiddleLeft);

    // The three buttons have different widths but equal spacing: they span 70 to 290, 360 to 540
    // and 610 to 830, with 70 pixels between them and at both ends of the panel.
    parts.watchVideoBtn =
        &UIBuilder::button(panel, "WatchVideo", box(180, 496, 220, 64), "ui/button-video", "Video bonus", 24);
    parts.watchVideoBtn->onClick.addListener(call(pre, [](PrePlay& p) { p.watchVideo(); }));
    parts.skipButton = &UIBuilder::button(panel, "Skip", box(450, 496, 180, 64), "ui/button", "Skip", 26);
    parts.skipButton->onClick.addListener(call(pre, [](PrePlay& p) { p.onSkipClick(true); }));
    parts.playButton =
        &UIBuilder::button(panel, "Play", box(720, 496, 220, 64), "ui/button-play", "Play", 30);
    parts.playButton->onClick.addListener(call(pre, [](PrePlay& p) { p.play(); }));

    buildOutOfSlot(root, parts, pre);
    return pre;
}

GameObject& buildLoading(GameObject& canvas) {
    GameObject& root = layer(canvas, "CanvasLoading", loadingOrder);
    UIBuilder::image(root, "Cover", TD::stretch(), "bg/loading", Color{0.02f, 0.02f, 0.05f, 1});
    LoadingHelper& helper = root.addComponent<LoadingHelper>();
    // The bar gets exactly the same rectangle as this grey track and starts with a fill of 0. The
    // status text ends above them at y = 584, and the tip line starts below at 650.
    UIBuilder::image(root, "LoadingBack", TD::at(240, 600, 800, 28), "", Color{0.25f, 0.25f, 0.25f, 1});
    LoadingHelper::Parts parts;
    parts.loadingBar =
        &UIBuilder::image(root, "LoadingBar", TD::at(240, 600, 800, 28), "", Color{0.3f, 0.8f, 0.3f, 1});
    parts.loadingBar->setFillAmount(0);
    parts.loadingStatus =
        &UIBuilder::text(root, "LoadingStatus", TD::at(440, 540, 400, 44), "Loading 0%", 28);
    helper.wire(parts);
    buildLoadingTip(root);
    return root;
}

} // namespace

GameObject& buildLevelMapScreen(GameObject& canvas) {
    RectTransform& root = UIBuilder::panel(canvas, "SelectLevel", TD::at(0, top, 1280, mapHeight));
    GameObject& obj = root.gameObject();
    SelectLevel& map = obj.addComponent<SelectLevel>();
    SelectLevel::Parts parts;

    parts.chapterSprites = {"bg/chapter-1", "bg/chapter-2"};
    parts.bgChapterImg = &UIBuilder::image(root, "Background", TD::stretch(), parts.chapterSprites[0],
                                           Color{0.12f, 0.16f, 0.14f, 1});
    parts.titleTxt = &UIBuilder::text(root, "Title", TD::at(440, 10, 400, 56), SelectLevel::titles[0], 36);
    parts.difficultColors = {Color::green(), Color::yellow(), Color::red()};
    parts.difficultSprites = {"ui/difficult-on", "ui/difficult-off"};

    Button& back = UIBuilder::button(root, "Back", TD::at(20, 10, 140, 56), "ui/button-back", "Back");
    // Closing goes through the menu when there is one; otherwise the map just hides itself. The
    // button is a child of obj, so the captured reference holds for as long as the button exists.
    back.onClick.addListener([&obj] {
        if (MainMenu* menu = MainMenu::current())
            menu->close(&obj);
        else
            obj.setActive(false);
    });
    EscapeCloser::mark(back);
    const char* difficulties[] = {"Easy", "Normal", "Hard"};
    for (int d = 0; d < 3; ++d) {
        // All three start with the "off" sprite. The Image stored below is the button's own, so
        // changing its sprite changes the button's face.
        Button& b = UIBuilder::button(root, std::string("Difficult") + difficulties[d],
                                      TD::at(850.0f + 140.0f * static_cast<float>(d), 10, 130, 56),
                                      parts.difficultSprites[1], difficulties[d], 24);
        parts.difficultIcons.push_back(b.gameObject().getComponent<Image>());
        b.onClick.addListener(call(map, [d](SelectLevel& m) { m.setDifficul(d); }));
    }

    // All chapters are added before the pages, because buildStack() indexes parts.chapters and
    // adds its levels to the entry it finds there.
    for (int c = 1; c <= LevelData::mapCount; ++c)
        parts.chapters.emplace_back(std::to_string(c), "ui/line-light", "ui/line-dark");
    // Two pages per chapter, built in order, so that levelsStack[p] is page p: pages 2 and 3 hold
    // levels 1 to 10 and 11 to 20 of chapter 2.
    for (int p = 0; p < LevelData::mapCount * 2; ++p)
        buildStack(root, parts, map, p);

    parts.backBtn = &UIBuilder::button(root, "PrevMap", TD::at(20, 270, 70, 100), "ui/arrow-left", "<", 40);
    parts.backBtn->onClick.addListener(call(map, [](SelectLevel& m) { m.prevMap(); }));
    parts.nextBtn =
        &UIBuilder::button(root, "NextMap", TD::at(1190, 270, 70, 100), "ui/arrow-right", ">", 40);
    parts.nextBtn->onClick.addListener(call(map, [](SelectLevel& m) { m.nextMap(); }));

    PrePlay::Parts preParts;
    PrePlay& pre = buildPrePlay(obj, preParts);
    parts.prePlay = &pre;
    preParts.canvasLoading = &buildLoading(canvas);

    // A skipped level shows its result over the menu, as after playing it; the panel makes it there.
    preParts.resultCanvas = &layer(canvas, "ResultCanvas", resultOrder);
    // Both structs are moved away here, so nothing may be read from them afterwards, and
    // parts.prePlay and the two layers have to be set before this point.
    pre.wire(std::move(preParts));
    map.wire(std::move(parts));

    obj.setActive(false);
    return obj;
}
