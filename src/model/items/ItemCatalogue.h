#pragma once

class MainItemsDefine;

// The item catalogue the rules read: the data holder's table (there from the start-up load on), else the one
// handed to use(). None without both.
class ItemCatalogue {
  public:
    static const MainItemsDefine* current();
    static void use(const MainItemsDefine* define) { given_ = define; }

  private:
    static inline const MainItemsDefine* given_ = nullptr;
};
