#pragma once
#include <string>
#include <vector>

// Opens a web or store address. Headless runs only remember it; the front-end hands it to the system.
class UrlOpener {
  public:
    static void openURL(const std::string& url);
    static const std::vector<std::string>& opened() { return opened_; }
    static void resetStatics() { opened_.clear(); }

  private:
    static std::vector<std::string> opened_;
};
