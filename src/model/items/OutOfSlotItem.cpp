/*
 * Keeps the state of the notice: init() sets kind, text and action and shows it, ok() hides it and
 * runs the action once. A second ok() without a new init() runs nothing.
 */
#include "model/items/OutOfSlotItem.h"

#include <utility>

const std::map<OutOfSlotItem::TypeOut, std::string> OutOfSlotItem::contentTemplate_ = {
    {TypeOut::SHOP, "You must free at least 1 material slot in your inventory to buy this items. "},
    {TypeOut::DAILY_RES, "You must free at least 1 material slot in your inventory to get this items. "},
    {TypeOut::DAILY_MAIN, "You must free at least 1 item slot in your inventory to get this items. "},
    {TypeOut::CRAFT, "You must free at least 1 item slot in your inventory to craft this items. "},
    {TypeOut::PLAY,
     "You must free at least 3 material slot in your inventory to pickup item what droped in game. "},
    {TypeOut::CHEST_X1, "You must free at least 1 material slot in your inventory to buy this items. "},
    {TypeOut::CHEST_X10, "You must free at least 10 material slot in your inventory to buy this items. "},
};

void OutOfSlotItem::init(TypeOut kind, std::function<void()> okAction) {
    typeOut_ = kind;
    auto it = contentTemplate_.find(kind);
    // A kind without a template still shows the notice, with an empty text.
    content_ = it != contentTemplate_.end() ? it->second : "";
    okAction_ = std::move(okAction);
    shown_ = true;
}

void OutOfSlotItem::ok() {
    shown_ = false;
    if (okAction_) {
        // The action is taken out of the member before it runs, so it may call init() again
        // without replacing the function being executed.
        auto action = std::move(okAction_);
        // A moved-from std::function has an unspecified state, so it is emptied explicitly.
        okAction_ = {};
        action();
    }
}
