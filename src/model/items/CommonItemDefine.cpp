/*
 * Answers which name, picture and scale to show for a reward entry. getIcon and getName share
 * describe, which picks the source by type and lets the caller's small function choose the field;
 * getScale reads the table's own entry directly. Missing data gives empty text or the default
 * scale, not an error.
 */
#include "model/items/CommonItemDefine.h"

#include <charconv>

#include "model/items/ItemCatalogue.h"
#include "model/items/MainItemsDefine.h"
#include "platform/store/ContentLoader.h"

namespace Common {

namespace {

// The rarity index of a SCROLL_RANDOM code; -1 when the text is not a whole number.
int rarityIndex(const std::string& code) {
    int v = -1;
    auto res = std::from_chars(code.data(), code.data() + code.size(), v);
    // Trailing characters count as failure too, so "2a" gives -1 and not 2.
    if (res.ec != std::errc() || res.ptr != code.data() + code.size()) return -1;
    return v;
}

// The -1 of an unreadable code fails the same range check as a number past the end; with six
// entries, "0" to "5" are accepted. The result points into the list, so it must not outlive a
// change to it.
const std::string* atIndex(const std::vector<std::string>& list, const std::string& code) {
    const int i = rarityIndex(code);
    if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(i)];
}

// The only types whose own table entry supplies the text in describe; others that reach its
// default case, such as SCROLL, give empty text.
bool isCurrency(ItemTypeUI type) {
    return type == ItemTypeUI::GOLD || type == ItemTypeUI::RUBY || type == ItemTypeUI::SKIP;
}

} // namespace

void ItemDefine::load() {
    loadContent(*this, "data/Common.ItemDefine");
}

const ItemDefine::Item* ItemDefine::getItem(ItemTypeUI type) const {
    for (const Item& e : items)
        if (e.type == type) return &e;
    return nullptr;
}

// What getIcon and getName read: the item the catalogue holds for a material, key or piece, the
// rarity's entry for a random scroll, and the table's own entry for currencies.
template <class Field>
std::string ItemDefine::describe(ItemTypeUI type, const std::string& code,
                                 const std::vector<std::string>& byRarity, Field field) const {
    const MainItemsDefine* define = ItemCatalogue::current();
    const NItem* item = nullptr;
    switch (type) {
    case ItemTypeUI::RES:
        item = define ? define->getResByCode(code) : nullptr;
        break;
    case ItemTypeUI::KEY:
        item = define ? define->getAttrByCode(code) : nullptr;
        break;
    case ItemTypeUI::MAINITEM:
        item = define ? define->getMainByCode(code) : nullptr;
        break;
    case ItemTypeUI::SCROLL_RANDOM: {
        const std::string* text = atIndex(byRarity, code);
        return text ? *text : "";
    }
    default: {
        const Item* entry = getItem(type);
        return entry && isCurrency(entry->type) ? field(*entry) : "";
    }
    }
    return item ? field(*item) : "";
}

std::string ItemDefine::getIcon(ItemTypeUI type, const std::string& code) const {
    // The parameter is generic because describe applies the function to both a catalogue item and
    // a table entry.
    return describe(type, code, scrollIcons, [](const auto& e) { return e.icon; });
}

std::string ItemDefine::getName(ItemTypeUI type, const std::string& code) const {
    return describe(type, code, scrollName, [](const auto& e) { return e.name; });
}

ItemDefine::Vector2 ItemDefine::getScale(ItemTypeUI type) const {
    // No currency check here: an entry of any type supplies its scale.
    const Item* entry = getItem(type);
    return entry ? entry->scale : Vector2{};
}

} // namespace Common
