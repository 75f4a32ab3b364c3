/*
 * Lays out reward tiles in a row and slides the row when an arrow is pressed. Adding a tile places
 * it after the existing ones and decides whether the arrows are needed. An arrow press goes to the
 * owning GameResult, which is expected to call drag with itself as host, since this class is no
 * Behaviour and cannot run the timing routine alone.
 */
#include "ui/result/RewardTiles.h"

#include "platform/anim/Tween.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/WaitForSeconds.h"
#include "platform/ui/UIBuilder.h"
#include "ui/result/GameResult.h"

namespace {
// The drag step is in world units; the canvas is in pixels.
constexpr float pixelsPerUnit = 100.0f;
// Tiles of 100 px, 110 px apart, with 5 px either side: three fill the strip exactly.
constexpr float tileSpacing = 110.0f;
// 110 * 3 = 330 px.
constexpr float stripWidth = tileSpacing * RewardTiles::tilesShown;
} // namespace

void RewardTiles::addMaterial(const std::string& code, int count) {
    addTile(parts_.child, "item/" + code, "", "+" + std::to_string(count));
}

void RewardTiles::addScroll(const std::string& code) {
    addTile(parts_.childItem, "item/" + code, "item/scroll", "");
}

// The template is not cloned: it only gives the new tile its name, but a null one means no tile is
// added.
void RewardTiles::addTile(GameObject* templ, const std::string& icon, const std::string& icon2,
                          const std::string& count) {
    GameObject* scrollParent = parts_.scrollParent;
    if (!templ || !scrollParent) return;
    // Read before the tile is created, so it is the new tile's own index: the centres fall at 55,
    // 165 and 275 px.
    const std::size_t index = scrollParent->transform().childCount();
    Image& tile = UIBuilder::image(
        *scrollParent, templ->name(),
        RectTransformData::centeredAt(tileSpacing * (static_cast<float>(index) + 0.5f), 55, 100, 100),
        icon2.empty() ? "ui/tile" : icon2);
    UIBuilder::image(tile, "Icon", RectTransformData::centered(70, 70), icon);
    if (!count.empty())
        UIBuilder::text(tile, "Count", RectTransformData::anchored({1, 1}, {90, 30}), count, 20,
                        Color::white(), Text::Alignment::LowerRight);
    // The fourth tile has index 3, and 3 + 1 > 3 turns the arrows on.
    const bool more = index + 1 > static_cast<std::size_t>(tilesShown);
    for (GameObject* arrow : {parts_.dragLeft, parts_.dragRight})
        if (arrow) arrow->setActive(more);
}

// A press during a step is dropped, not queued, so steps cannot overlap and start from a
// half-moved position.
void RewardTiles::drag(Behaviour& host, int direction) {
    GameObject* scrollParent = parts_.scrollParent;
    if (!canMove_ || !scrollParent) return;
    auto* rect = scrollParent->getComponent<RectTransform>();
    if (!rect) return;
    canMove_ = false;
    const Vec2 from = rect->anchoredPosition();
    // Direction 1 moves the content 1.3 * 100 = 130 px towards smaller x, which brings later tiles
    // into view.
    const Vec2 to = from - Vec2{static_cast<float>(direction) * dragStep * pixelsPerUnit, 0};
    Tween::value(*scrollParent, from.x, to.x, dragTime, [rect, from](float x) {
        rect->setAnchoredPosition({x, from.y});
    });
    host.startRoutine(rearmMove());
}

// Waits as long as the tween lasts. It resumes on this object, which therefore has to outlive the
// step.
Routine RewardTiles::rearmMove() {
    co_await WaitForSeconds{dragTime};
    canMove_ = true;
}

RewardTiles::Parts RewardTiles::build(RectTransform& panel, RectTransform& root, GameResult& owner) {
    Parts parts;
    Handle<GameResult> self(&owner);
    auto dragBy = [self](int direction) {
        return [self, direction] {
            if (GameResult* g = self.get()) g->dragTiles(direction);
        };
    };
    ScrollRect& tiles = UIBuilder::scrollView(
        panel, "Rewards", RectTransformData::centeredAt(700, 350, stripWidth, 120), {1200, 110}, true, false);
    parts.scrollParent = &tiles.content()->gameObject();
    // The strip spans 535 to 865 px, so the two 40 px arrows, centred at 515 and 885, touch its
    // ends.
    Button& left = UIBuilder::button(panel, "DragLeft", RectTransformData::centeredAt(515, 350, 40, 80),
                                     "ui/arrow-left");
    left.onClick.addListener(dragBy(-1));
    Button& right = UIBuilder::button(panel, "DragRight", RectTransformData::centeredAt(885, 350, 40, 80),
                                      "ui/arrow-right");
    right.onClick.addListener(dragBy(1));
    parts.dragLeft = &left.gameObject();
    parts.dragRight = &right.gameObject();
    // Both stay hidden until addTile counts more tiles than fit.
    left.gameObject().setActive(false);
    right.gameObject().setActive(false);
    RectTransform& templates =
        UIBuilder::panel(root, "TileTemplates", RectTransformData::centeredAt(50, 50, 100, 100));
    parts.child = &UIBuilder::image(templates, "MaterialTile",
                                    RectTransformData::centeredAt(50, 50, 100, 100), "ui/tile")
                       .gameObject();
    parts.childItem = &UIBuilder::image(templates, "ScrollTile",
                                        RectTransformData::centeredAt(50, 50, 100, 100), "item/scroll")
                           .gameObject();
    // Hiding the parent hides both templates at once.
    templates.gameObject().setActive(false);
    return parts;
}
