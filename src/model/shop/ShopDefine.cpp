/*
 * Looks packages up by name; the returned pointer holds only while the packages list is unchanged.
 */
#include "model/shop/ShopDefine.h"

namespace Shop {

const Package* ShopDefine::getPackage(const std::string& name) const {
    for (const Package& p : packages) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

} // namespace Shop
