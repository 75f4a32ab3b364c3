/*
 * Sends backup and restore requests that carry this device's token. Both go through authorised,
 * which gets a token from withToken, builds the request with it and sends it through via_;
 * withToken calls registerDevice when none is stored. The token lives in CloudAccount, so one
 * registration serves later calls. The steps continue in callbacks that hold this, so the object
 * has to outlive the request. An answer that via_ drops calls neither onSuccess nor onFail.
 */
#include "model/online/CloudBackup.h"

#include <nlohmann/json.hpp>

#include "model/online/CloudAccount.h"
#include "model/online/OnlineSettings.h"
#include "platform/core/Log.h"

namespace {

constexpr long unauthorized = 401;

bool isOk(long status) {
    return status >= 200 && status < 300;
}

HttpRequest post(const std::string& path, FormFields form) {
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = OnlineSettings::endpoint(path);
    request.form = std::move(form);
    return request;
}

} // namespace

void CloudBackup::registerDevice(std::function<void(const std::string&)> next, TextCallback onFail) {
    // deviceId() makes and stores an id on first use, so a repeated registration sends the stored
    // one.
    via_.callAPI(post("/v1/register", {{"device_id", CloudAccount::deviceId()}}),
                 [next = std::move(next), onFail = std::move(onFail)](const HttpResponse& r) {
                     if (r.networkError) {
                         Log::info("error");
                         onFail("Error");
                         return;
                     }
                     // The answer holds the secret: it is read, never logged.
                     const nlohmann::json j = nlohmann::json::parse(r.body, nullptr, false);
                     // A body that is no JSON object gets j.end(), so the single test against
                     // end() below covers both that and a missing token.
                     const auto it = j.is_object() ? j.find("token") : j.end();
                     // The order matters: the status and type are tested before the text is taken,
                     // and setToken comes last because it checks and stores the token. An error
                     // answer therefore leaves the stored account as it was.
                     if (!isOk(r.status) || it == j.end() || !it->is_string() ||
                         !CloudAccount::setToken(it->get<std::string>())) {
                         Log::warning("the backup server refused to register this device (status " +
                                      std::to_string(r.status) + ")");
                         onFail("Error");
                         return;
                     }
                     // Hands on the token as read back from the store, not the text of the answer.
                     next(CloudAccount::token());
                 });
}

void CloudBackup::withToken(std::function<void(const std::string&)> next, TextCallback onFail) {
    const std::string token = CloudAccount::token();
    if (!token.empty()) {
        // With a stored token, next runs at once, before withToken returns; otherwise it runs when
        // the registration answer arrives.
        next(token);
        return;
    }
    registerDevice(std::move(next), std::move(onFail));
}

void CloudBackup::authorised(std::function<HttpRequest(const std::string&)> make,
                             std::function<void(const HttpResponse&)> onAnswer, TextCallback onFail,
                             bool again) {
    // make, onAnswer and onFail are copied, not moved, because a second round may need them again.
    withToken(
        [this, make, onAnswer, onFail, again](const std::string& token) {
            via_.callAPI(make(token), [this, make, onAnswer, onFail, again](const HttpResponse& r) {
                if (r.networkError) {
                    Log::info("error");
                    onFail("Error");
                    return;
                }
                // again allows a single repeat: the first 401 comes in with true and starts a
                // round with false, and a 401 in that round goes to onAnswer like other answers.
                // Without the flag, a server that kept answering 401 would be asked without end.
                if (r.status == unauthorized && again) {
                    Log::info("the backup server no longer knows this device; registering again");
                    // Must come before the new round, or withToken would find the refused token
                    // and send it again instead of registering.
                    CloudAccount::clearToken();
                    authorised(make, onAnswer, onFail, false);
                    return;
                }
                onAnswer(r);
            });
        },
        onFail);
}

void CloudBackup::backup(const std::string& data, TextCallback onSuccess, TextCallback onFail) {
    authorised(
        [data](const std::string& token) {
            // Built per token, so a repeat after registration carries the new token with the same
            // data.
            return post("/v1/backup",
                        {{"token", token}, {"game_id", OnlineSettings::gameId()}, {"data", data}});
        },
        [onSuccess, onFail](const HttpResponse& r) {
            // An error page is not a committed backup, whatever words it holds.
            if (isOk(r.status))
                onSuccess(r.body);
            else
                onFail(r.body);
        },
        onFail, true);
}

void CloudBackup::restore(TextCallback onSuccess, TextCallback onFail) {
    authorised(
        [](const std::string& token) {
            return post("/v1/restore", {{"token", token}, {"game_id", OnlineSettings::gameId()}});
        },
        [onSuccess, onFail](const HttpResponse& r) {
            // 404: nothing stored yet for this device and game.
            if (isOk(r.status))
                onSuccess(r.body);
            else
                onFail(r.body);
        },
        onFail, true);
}
