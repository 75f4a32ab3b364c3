/*
 * Sends requests for a screen object and drops answers it no longer waits for. Each request takes
 * a new serial_, and its answer counts only while that number is current; a newer request, the
 * time-out watch and onDisable each raise it. isRequestDone_ tells the watch whether the latest
 * request is settled.
 */
#include "model/online/NetworkAble.h"

#include "platform/core/Log.h"
#include "platform/core/WaitForSeconds.h"
#include "platform/net/Http.h"
#include "platform/net/HttpClient.h"

void NetworkAble::callAPI(const std::string& url, const FormFields& datas, TextCallback onSuccess,
                          TextCallback onFail) {
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = url;
    request.form = datas;
    callAPI(std::move(request),
            [onSuccess = std::move(onSuccess), onFail = std::move(onFail)](const HttpResponse& r) {
                // Only a network error counts as a failure here; an answer with an error status
                // still reaches onSuccess with its body.
                if (r.networkError) {
                    Log::info("error");
                    if (onFail) onFail("Error");
                    return;
                }
                if (onSuccess) onSuccess(r.body);
            });
}

void NetworkAble::callAPI(HttpRequest request, AnswerCallback onAnswer) {
    isRequestDone_ = false;
    // If request 5 is open when request 6 starts, the late answer to 5 finds serial_ at 6 and is
    // dropped without a callback.
    const uint64_t serial = ++serial_;
    // Zero or a negative value means no limit was chosen and gets the ceiling; shorter limits are
    // kept.
    if (request.timeoutMillis <= 0 || request.timeoutMillis > transportTimeoutMillis)
        request.timeoutMillis = transportTimeoutMillis;
    std::weak_ptr<const void> alive = lifeToken();
    Http::client().send(std::move(request),
                        [this, alive, serial, onAnswer = std::move(onAnswer)](const HttpResponse& r) {
                            // Gone (scene change) or given up on (time-out): nobody is waiting for this
                            // answer any more.
                            if (alive.expired() || serial != serial_) return;
                            // Set before the callback, which may start another request and set the
                            // flag to false again.
                            isRequestDone_ = true;
                            if (onAnswer) onAnswer(r);
                        });
}

void NetworkAble::timeOut(std::function<void()> callback) {
    // Restarting replaces the earlier watch, so two never run side by side.
    stopTimeOut();
    timeOutRoutine_ = startRoutine(watch(std::move(callback)));
}

void NetworkAble::stopTimeOut() {
    if (timeOutRoutine_) stopRoutine(timeOutRoutine_);
    timeOutRoutine_ = {};
}

Routine NetworkAble::watch(std::function<void()> callback) {
    co_await WaitForSeconds{timeOutSeconds};
    // Cleared before the callback, so a stopTimeOut or timeOut call made there does not stop the
    // routine that is running it.
    timeOutRoutine_ = {};
    if (isRequestDone_) co_return;
    // Makes a late answer stale before the callback hears of the time-out, so the two do not both
    // report.
    ++serial_;
    isRequestDone_ = true;
    Log::warning("the server did not answer in " + std::to_string(static_cast<int>(timeOutSeconds)) + " s");
    if (callback) callback();
}

void NetworkAble::onDisable() {
    // Hidden stops the time-out watch with the object's routines; the request it guarded is given up too,
    // so its answer does not reach a screen nobody sees.
    if (!isRequestDone_) {
        ++serial_;
        isRequestDone_ = true;
    }
    timeOutRoutine_ = {};
}
