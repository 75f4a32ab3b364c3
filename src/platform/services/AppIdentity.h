#pragma once
#include <string>

// The game's own package identifier, used for its store page; a build setting.
class AppIdentity {
public:
    static constexpr const char* defaultPackageId = "com.talvorin.game";
    static std::string packageId;
};
