/*
 * Creates a canvas under the parent with a backdrop, a title and two pairs of icon and amount, and
 * returns pointers to the canvas, its root and the amount texts. Both amounts start empty and the
 * root inactive, so the caller has to fill and activate them.
 */
#include "ui/inventory/WalletWindow.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"

namespace {
using TD = RectTransformData;

// Turns a centre into a corner: box(640, 40, 400, 50) passes 640 - 200 = 440 and 40 - 25 = 15,
// with the size unchanged.
TD box(float centreX, float centreY, float width, float height) {
    return TD::at(centreX - width / 2, centreY - height / 2, width, height);
}
} // namespace

WalletWindow WalletWindow::build(GameObject& parent, const std::string& name, const std::string& title,
                                 int order) {
    Canvas& rootCanvas = UIBuilder::canvas(name, order, &parent);
    GameObject& root = rootCanvas.gameObject();
    // Switched off before the widgets are added, so a half-built window is not shown.
    root.setActive(false);
    root.addComponent<RectTransform>(TD::stretch());
    UIBuilder::image(rootCanvas, "Background", TD::stretch(), "ui/inventory-bg",
                     Color{0.08f, 0.08f, 0.12f, 1});
    UIBuilder::text(rootCanvas, "Title", box(640, 40, 400, 50), title, 36);
    UIBuilder::image(rootCanvas, "GoldIcon", box(800, 40, 36, 36), "icon/gold");
    Text& gold = UIBuilder::text(rootCanvas, "Gold", box(880, 40, 110, 40), "", 24, Color::yellow(),
                                 Text::Alignment::MiddleLeft);
    UIBuilder::image(rootCanvas, "RubyIcon", box(980, 40, 36, 36), "icon/ruby");
    Text& ruby = UIBuilder::text(rootCanvas, "Ruby", box(1060, 40, 110, 40), "", 24, Color::magenta(),
                                 Text::Alignment::MiddleLeft);
    return {&rootCanvas, &root, &gold, &ruby};
}
