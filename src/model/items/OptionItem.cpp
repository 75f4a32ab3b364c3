/*
 * Turns an option's base value and per-level growth into a whole number for the rules and into
 * texts for the player. The amounts start from amountAt(); getValue() cuts off the fraction, while
 * the texts keep it. signedText() adds the sign and the percent mark, and the panel line is built
 * from those pieces.
 */
#include "model/items/OptionItem.h"

#include <charconv>
#include <cmath>

// With value 20 and 2.5 per level, level 3 gives 27.5 and so 27.
int OptionItem::getValue(int curLevel) const {
    return static_cast<int>(std::trunc(amountAt(curLevel)));
}

std::string OptionItem::getTypeString() const {
    switch (increTarget) {
    case IncreaTarget::DEF:
        return "Defense";
    case IncreaTarget::ATK:
        return "Attack";
    case IncreaTarget::HP:
        return "Hp";
    case IncreaTarget::SPEED:
        return "Speed";
    case IncreaTarget::CRITDAMAGE:
        return "Crit Damage";
    case IncreaTarget::CRITRATE:
    case IncreaTarget::DAMAGE:
        return "";
    }
    return "";
}

std::string OptionItem::formatAmount(float amount) {
    if (!std::isfinite(amount)) return "0";
    char buf[64];
    // Without a precision argument, to_chars writes the fewest digits that read back as the same
    // float, so 20 has no ".000000" tail.
    auto res = std::to_chars(buf, buf + sizeof buf, amount, std::chars_format::fixed);
    if (res.ec != std::errc()) return "0";
    return std::string(buf, res.ptr);
}

static std::string signedText(TypeBonus type, float amount) {
    switch (type) {
    case TypeBonus::ADD:
        return "+" + OptionItem::formatAmount(amount);
    case TypeBonus::PERCENT:
        return "+" + OptionItem::formatAmount(amount) + "%";
    }
    return "";
}

std::string OptionItem::getOldString(int curLevel) const {
    return signedText(type, amountAt(curLevel));
}

std::string OptionItem::getBonusString(int curLevel) const {
    return signedText(type, amountAt(curLevel) - value);
}

std::string OptionItem::getOpDesRichText(int curLevel) const {
    // The base amount and the gain stand apart: value 20 with 2 per level at level 3 shows "+20"
    // and "(+6)" for a flat bonus.
    const std::string tail = "<color=white>" + getOldString(0) + "</color> <color=#28FF00FF>(" +
                             getBonusString(curLevel) + ")</color>";
    switch (increTarget) {
    case IncreaTarget::DEF:
        return "Additional defense " + tail;
    case IncreaTarget::ATK:
        return "Additional attack " + tail;
    case IncreaTarget::HP:
        return "Additional max HP " + tail;
    case IncreaTarget::SPEED:
        return "Additional speed " + tail;
    // Crit damage shows the full amount at curLevel and leaves the split tail out.
    case IncreaTarget::CRITDAMAGE:
        return "Increase <color=#28FF00FF>" + getOldString(curLevel) + "</color> crit damage";
    case IncreaTarget::CRITRATE:
    case IncreaTarget::DAMAGE:
        return "";
    }
    return "";
}
