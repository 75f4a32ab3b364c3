#pragma once
#include <string>
#include <utility>

// The game's own package identifier, used for its store page; a build setting.
class AppIdentity {
  public:
    static constexpr const char* defaultPackageId = "com.talvorin.game";
    static const std::string& packageId() { return packageId_; }
    static void setPackageId(std::string id) { packageId_ = std::move(id); }

  private:
    static std::string packageId_;
};
