#pragma once
#include <functional>
#include <string>

#include "model/online/NetworkAble.h"

// The backup server's protocol, sent through the screen that asks: register this device on first use,
// send or fetch the player record, and register again once when the server no longer knows the token.
// onFail hears "Error" when no answer came, else the server's answer text.
class CloudBackup {
  public:
    using TextCallback = NetworkAble::TextCallback;

    explicit CloudBackup(NetworkAble& via) : via_(via) {}

    // Stores the record text on the server; onSuccess gets the server's answer.
    void backup(const std::string& data, TextCallback onSuccess, TextCallback onFail);
    // Fetches the last stored record text.
    void restore(TextCallback onSuccess, TextCallback onFail);

  private:
    // Runs next with a token, registering first when there is none.
    void withToken(std::function<void(const std::string&)> next, TextCallback onFail);
    void registerDevice(std::function<void(const std::string&)> next, TextCallback onFail);
    // Sends the request made for a token; a 401 answer registers again and sends once more.
    void authorised(std::function<HttpRequest(const std::string&)> make,
                    std::function<void(const HttpResponse&)> onAnswer, TextCallback onFail, bool again);

    NetworkAble& via_;
};
