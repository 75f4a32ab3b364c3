#pragma once
#include <filesystem>
#include <string>
#include <system_error>

// Where a stored text that cannot be used is kept for a look later: <name>.corrupt, then <name>.corrupt.2,
// .3, ... Every earlier copy survives; a new one always takes the number after the highest in use, so the
// newest is the highest even when the player removed some.
class KeptCopy {
  public:
    // "<base>.corrupt" for 1, "<base>.corrupt.<n>" from 2 on.
    static std::string nameOf(const std::string& base, int number);
    // The number of a copy of base (1 for "<base>.corrupt"), or 0 when name is not one.
    static int numberOf(const std::string& base, const std::string& name);

    // Stores text in the stored settings under the next copy name of key and returns that name. A text
    // already kept under one of them is not stored twice (a record that keeps failing the same way).
    static std::string keepInStore(const std::string& key, const std::string& text);

    // Moves file aside under the next copy name beside it and returns the new path; ec says why it could
    // not be moved.
    static std::filesystem::path moveAside(const std::filesystem::path& file, std::error_code& ec);
};
