/*
 * Builds the skill screen from a fixed table of node positions and the skill records held by
 * DataHolder. Each saved skill with both a place and a definition becomes a button node, and each
 * of its successors with a place gets an elbow line in a dark and a lit version. The nodes and the
 * detail panel's widgets are collected in one Parts value and given to SkillTreeManager at the
 * end; the buy and confirm buttons call that manager. The records must be loaded before build()
 * runs, or the strip stays without nodes and an error is logged.
 */
#include "ui/builders/SkillTreeScreenBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "model/holder/DataHolder.h"
#include "model/progression/SkillData.h"
#include "model/progression/SkillDefine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "ui/builders/MenuScreenFrame.h"
#include "ui/menu/MainMenu.h"
#include "ui/skills/LimitScrollSkill.h"
#include "ui/skills/LineSkillUI.h"
#include "ui/skills/SkillSlotUI.h"
#include "ui/skills/SkillTreeManager.h"

namespace {

// The view starts at x 20 and so ends at 720, 20 pixels before the detail panel, which has the
// same top and height.
constexpr float viewWidth = 700.0f;
constexpr float viewHeight = 554.0f;
// The strip moves between LimitScrollSkill's bounds; it is that much wider than its view.
constexpr float stripWidth = viewWidth + LimitScrollSkill::maxX - LimitScrollSkill::minX;
// Nodes in one column are at least 100 apart in the table, which leaves 24 pixels between them.
// Elbows start and end at half this size from a centre, on the node's edge.
constexpr float nodeSize = 76.0f;
constexpr float lineWidth = 6.0f;

// The column is an index that columnX turns into pixels, while y is already in pixels.
struct Place {
    int column;
    float y; // centre, strip pixels
};

// Node centres on the strip: the active line across the top, the passive lines below it.
const std::map<std::string, Place>& places() {
    // Made on the first call and kept, so iterators from find() stay valid. A new skill needs an
    // entry here, keyed by the same code as its record, or it gets no node.
    static const std::map<std::string, Place> table{
        {"NORMAL-ATK", {0, 260}}, {"TORNADO", {1, 160}},     {"ADD-HP", {1, 440}},
        {"FAST-PUNCH", {2, 160}}, {"ADD-DEF", {2, 320}},     {"ADD-ATK", {2, 480}},
        {"FAST-SHOOT", {3, 50}},  {"ENERGY-WAVE", {3, 150}}, {"SPIRIT-ORB", {3, 250}},
        {"ADD-SPEED", {3, 360}},  {"ADD-GOLD", {3, 480}},    {"SUMMON", {4, 150}},
        {"RESTORE-HP", {4, 360}}, {"ADD-EXP", {4, 480}},     {"RETURN-DAMAGE", {5, 150}},
        {"ADD-MAT", {5, 480}},
    };
    return table;
}

float columnX(int column) {
    // Column 0 is centred at 80 and column 5 at 980. The step of 180 leaves 104 pixels between the
    // edges of neighbouring nodes for the elbows.
    return 80.0f + 180.0f * static_cast<float>(column);
}

// An elbow from one node to the next: out of the first, down or up half way, into the second.
void elbow(UIBuilder::Parent parent, Vec2 from, Vec2 to, Color color) {
    // The target must lie in a later column: within one column midX falls behind startX and the
    // widths turn negative. From (80, 260) to (260, 160), midX is 170, startX 118 and endX 222, so
    // "Out" and "In" are each 55 wide.
    const float midX = (from.x + to.x) * 0.5f;
    const float half = lineWidth * 0.5f;
    const float startX = from.x + nodeSize * 0.5f;
    const float endX = to.x - nodeSize * 0.5f;
    UIBuilder::image(parent, "Out",
                     RectTransformData::at(startX, from.y - half, midX - startX + half, lineWidth), "", color)
        .setRaycastTarget(false);
    // Starting at the smaller y and using the absolute difference makes the upright work both
    // ways. In the example it runs from 157 to 263; the half widths added to each piece make them
    // overlap at the corners, so no notch shows. With equal heights it shrinks to a square inside
    // the line.
    const float top = std::min(from.y, to.y) - half;
    UIBuilder::image(parent, "Across",
                     RectTransformData::at(midX - half, top, lineWidth, std::abs(to.y - from.y) + lineWidth),
                     "", color)
        .setRaycastTarget(false);
    UIBuilder::image(parent, "In",
                     RectTransformData::at(midX - half, to.y - half, endX - midX + half, lineWidth), "",
                     color)
        .setRaycastTarget(false);
}

// The text starts empty; the labels made with this are passed to the manager in Parts.
Text& label(UIBuilder::Parent parent, const std::string& name, const RectTransformData& rect, int size,
            Color color = Color::white(), Text::Alignment align = Text::Alignment::MiddleCenter) {
    return UIBuilder::text(parent, name, rect, "", size, color, align);
}

} // namespace

SkillTreeManager& SkillTreeScreenBuilder::build(UIBuilder::Parent parent, MainMenu& menu) {
    RectTransform& frame = MenuScreenFrame::build(parent, "SkillTree", "Skills", menu);
    SkillTreeManager& stm = frame.gameObject().addComponent<SkillTreeManager>();
    SkillTreeManager::Parts parts;

    // The tree: a strip dragged sideways inside its view. Its pivot is placed so that the view's own
    // limits are exactly the strip's bounds.
    ScrollRect& view =
        UIBuilder::scrollView(frame, "TreeView", RectTransformData::at(20, 76, viewWidth, viewHeight),
                              {stripWidth, viewHeight}, true, false);
    RectTransform& strip = *view.content();
    strip.gameObject().setName("SkillStrip");
    strip.setAnchorMin(Vec2::half());
    strip.setAnchorMax(Vec2::half());
    // The anchor is the view's centre, so the view spans -350 to 350. With the strip at maxX its
    // left edge is maxX - (maxX + 350) = -350; at minX its right edge comes out at 350. Neither
    // end of the travel shows a gap.
    strip.setPivot({(LimitScrollSkill::maxX + viewWidth * 0.5f) / stripWidth, 0.5f});
    // Starts at the maxX end, where the left edge of the strip and the first column are in view.
    strip.setAnchoredPosition({LimitScrollSkill::maxX, 0.0f});
    // With both anchors at one point, the size delta is the strip's full size.
    strip.setSizeDelta({stripWidth, viewHeight});
    strip.gameObject().addComponent<LimitScrollSkill>();
    UIBuilder::image(strip, "StripBack", RectTransformData::stretch(), "ui/skill-strip",
                     Color{0.12f, 0.12f, 0.18f, 1});

    DataHolder* holder = DataHolder::current();
    const SkillDefine* defines = holder != nullptr ? holder->skillDefine() : nullptr;
    const SkillData* saves = holder != nullptr ? holder->skillData() : nullptr;
    // Lines are made before nodes so that the nodes are drawn over them. Both panels fill the
    // strip, so one pair of coordinates means the same spot in either.
    RectTransform& lines = UIBuilder::panel(strip, "Lines", RectTransformData::stretch());
    RectTransform& nodes = UIBuilder::panel(strip, "Nodes", RectTransformData::stretch());
    if (saves != nullptr && defines != nullptr) {
        for (const SkillSave& save : saves->skillSaves) {
            const auto at = places().find(save.code);
            const Skill* skill = defines->getSkill(save.code);
            // One bad record costs only its own node; the rest of the tree is still built.
            if (at == places().end() || skill == nullptr) {
                Log::error("skill tree: no place or definition for skill " + save.code);
                continue;
            }
            const Vec2 centre{columnX(at->second.column), at->second.y};
            Button& nodeBtn =
                UIBuilder::button(nodes, save.code,
                                  RectTransformData::at(centre.x - nodeSize * 0.5f,
                                                        centre.y - nodeSize * 0.5f, nodeSize, nodeSize),
                                  skill->icon);
            SkillSlotUI& node = nodeBtn.gameObject().addComponent<SkillSlotUI>();
            SkillSlotUI::Parts nodeParts;
            // The button's own image doubles as the node's icon, so there is no separate icon
            // object.
            nodeParts.icon = nodeBtn.gameObject().getComponent<Image>();
            for (const std::string& next : skill->nextSkill) {
                const auto to = places().find(next);
                // Only the target's place is checked here, and a target without one is passed over
                // without a log entry.
                if (to == places().end()) continue;
                const Vec2 end{columnX(to->second.column), to->second.y};
                RectTransform& lineObj =
                    UIBuilder::panel(lines, save.code + ">" + next, RectTransformData::stretch());
                LineSkillUI& line = lineObj.gameObject().addComponent<LineSkillUI>();
                RectTransform& dark = UIBuilder::panel(lineObj, "Dark", RectTransformData::stretch());
                elbow(dark, centre, end, Color{0.3f, 0.3f, 0.3f, 1});
                // Same shape as the dark one and made after it, so it covers the dark line once it
                // is activated.
                RectTransform& light = UIBuilder::panel(lineObj, "Light", RectTransformData::stretch());
                elbow(light, centre, end, Color{1.0f, 0.85f, 0.2f, 1});
                light.gameObject().setActive(false);
                // The line is told the code of the skill it leads to; the node it leaves keeps it
                // in its own list.
                line.wire({.dark = &dark.gameObject(), .light = &light.gameObject()}, next);
                nodeParts.line.push_back(&line);
            }
            // Wired after the loop, when the list of outgoing lines is complete.
            node.wire(nodeParts, save.code);
            // The capture refers to the component itself, not to a loop variable, so it stays
            // valid after this pass for as long as the node lives.
            nodeBtn.onClick.addListener([&node] { node.onClick(); });
            parts.skillSlotUIs.push_back(&node);
        }
    } else {
        Log::error("skill tree: built before the skill records were loaded");
    }

    // The selected skill.
    RectTransform& detail =
        UIBuilder::panel(frame, "Detail", RectTransformData::at(740, 76, 520, viewHeight));
    UIBuilder::image(detail, "DetailBack", RectTransformData::stretch(), "ui/panel",
                     Color{0.15f, 0.15f, 0.2f, 1});
    parts.iconPreview =
        &UIBuilder::image(detail, "IconPreview", RectTransformData::at(210, 10, 100, 100), "");
    parts.name = &label(detail, "Name", RectTransformData::at(10, 115, 500, 36), 30);
    parts.level = &label(detail, "Level", RectTransformData::at(10, 152, 500, 30), 24, Color::yellow());
    // This box runs from 186 to 336 and so covers the place of the cool-down line at 300; showing
    // both would need a shorter box.
    parts.des = &label(detail, "Des", RectTransformData::at(20, 186, 480, 150), 20, Color::white(),
                       Text::Alignment::UpperLeft);
    parts.coolDown = &label(detail, "CoolDown", RectTransformData::at(20, 300, 480, 30), 20);
    // The cool-down is part of the description; this line stays for layouts that show it apart.
    parts.coolDown->gameObject().setActive(false);
    parts.lvlReq = &label(detail, "LvlReq", RectTransformData::at(10, 340, 500, 36), 24, Color::red());
    // Ten pips, 36 wide with gaps of 10: the first starts at 35 and the last ends at 485, leaving
    // 35 on each side of the 520 wide panel.
    for (int i = 0; i < 10; ++i) {
        RectTransform& pip =
            UIBuilder::panel(detail, "Pip" + std::to_string(i),
                             RectTransformData::at(35.0f + 46.0f * static_cast<float>(i), 384, 36, 20));
        UIBuilder::image(pip, "Off", RectTransformData::stretch(), "", Color{0.3f, 0.3f, 0.3f, 1});
        GameObject& on =
            UIBuilder::image(pip, "On", RectTransformData::stretch(), "", Color::yellow()).gameObject();
        on.setActive(false);
        // Only the lit image goes to the manager. It lies over the grey one, which can stay
        // active.
        parts.skillLevelNode.push_back(&on);
    }
    parts.upGold =
        &UIBuilder::button(detail, "UpGold", RectTransformData::at(40, 440, 200, 80), "ui/button-gold");
    UIBuilder::image(*parts.upGold, "GoldIcon", RectTransformData::at(12, 20, 40, 40), "icon/gold")
        .setRaycastTarget(false);
    parts.goldCost = &label(*parts.upGold, "GoldCost", RectTransformData::at(56, 0, 136, 80), 28);
    parts.upRuby =
        &UIBuilder::button(detail, "UpRuby", RectTransformData::at(280, 440, 200, 80), "ui/button-ruby");
    UIBuilder::image(*parts.upRuby, "RubyIcon", RectTransformData::at(12, 20, 40, 40), "icon/ruby")
        .setRaycastTarget(false);
    parts.rubyCost = &label(*parts.upRuby, "RubyCost", RectTransformData::at(56, 0, 136, 80), 28);
    // The argument tells the buttons apart: 0 comes from the gold button, 1 from the ruby button.
    parts.upGold->onClick.addListener([&stm] { stm.requestSkillUpgrade(0); });
    parts.upRuby->onClick.addListener([&stm] { stm.requestSkillUpgrade(1); });
    // No rule uses it; it is kept hidden.
    parts.restoreBtn = &UIBuilder::button(detail, "RestoreBtn", RectTransformData::at(10, 530, 160, 20),
                                          "ui/button", "Restore", 16);

    // Learning the first level of a fork's line locks the other lines: ask first.
    RectTransform& warning = UIBuilder::panel(frame, "WaringSkillLine", RectTransformData::stretch());
    UIBuilder::image(warning, "Dimmer", RectTransformData::stretch(), "", Color{0, 0, 0, 0.6f});
    RectTransform& box = UIBuilder::panel(warning, "Box", RectTransformData::centered(640, 300));
    UIBuilder::image(box, "Frame", RectTransformData::stretch(), "ui/popup-frame");
    UIBuilder::text(box, "Message", RectTransformData::at(30, 30, 580, 140),
                    "Learning this skill locks the other skills of its line for good. Learn it?", 28);
    Button& yes =
        UIBuilder::button(box, "Yes", RectTransformData::at(100, 200, 180, 70), "ui/button-green", "Yes");
    Button& no =
        UIBuilder::button(box, "No", RectTransformData::at(360, 200, 180, 70), "ui/button-red", "No");
    GameObject* warningObj = &warning.gameObject();
    // No skill is passed along, so the manager itself has to know which one the question was
    // about.
    yes.onClick.addListener([&stm, warningObj] {
        warningObj->setActive(false);
        stm.upgradeSkill();
    });
    no.onClick.addListener([warningObj] { warningObj->setActive(false); });
    warning.gameObject().setActive(false);
    // Nothing here shows the warning; the manager gets the object to do so.
    parts.warningSkillLine = warningObj;
    // Comes last because the parts are gathered throughout the function.
    stm.wire(parts);
    return stm;
}
