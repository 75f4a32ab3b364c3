#pragma once
#include <string>
#include <vector>

#include "model/data/DataModel.h"
#include "model/shop/Package.h"
#include "model/shop/SingleItem.h"

namespace Shop {

// The shop catalogue: authored content, stored on the first run and read from the store afterwards.
class ShopDefine : public DataModel {
  public:
    std::vector<Package> packages;
    std::vector<SingleItem> rubys;    // ruby packs
    std::vector<SingleItem> items;    // single real-money offers
    std::vector<SingleItem> staminas; // energy bought with ruby

    std::string typeName() const override { return "Shop.ShopDefine"; }
    void fields(RecordFields& f) override {
        f("packages", packages);
        f("rubys", rubys);
        f("items", items);
        f("staminas", staminas);
    }
    void initFirstTime() override {}

    // First package of that name, else none.
    const Package* getPackage(const std::string& name) const;
};

} // namespace Shop
