#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/RoutineHandle.h"
#include "platform/net/HttpRequest.h"

// The base of scene objects that talk to a web server. A request runs off the main thread; its answer
// comes back on the main thread in a later frame, and never after the object is gone.
class NetworkAble : public Behaviour {
  public:
    using TextCallback = std::function<void(const std::string&)>;
    using AnswerCallback = std::function<void(const HttpResponse&)>;

    static constexpr float timeOutSeconds = 10.0f;
    // The transport's own limit, a little beyond the game's, so no worker outlives a dead server for long.
    static constexpr long transportTimeoutMillis = 15000;

    // False while a request is in flight.
    bool isRequestDone() const { return isRequestDone_; }

    // A form POST. A network error logs "error" and runs onFail("Error"); any answer runs onSuccess with
    // its body, whatever the status code.
    void callAPI(const std::string& url, const FormFields& datas, TextCallback onSuccess,
                 TextCallback onFail);
    // The same for callers that judge the status code too; onAnswer also hears network errors.
    void callAPI(HttpRequest request, AnswerCallback onAnswer);
    // Waits 10 s of game time; if the request is still in flight, its late answer is dropped and callback
    // runs. Starting a new watch stops the previous one.
    void timeOut(std::function<void()> callback);
    // Stops the time-out watch (the caller's work is over).
    void stopTimeOut();

  protected:
    void onDisable() override;

  private:
    Routine watch(std::function<void()> callback);

    bool isRequestDone_ = true;
    // Answers of an abandoned request carry an older serial and are dropped.
    uint64_t serial_ = 0;
    RoutineHandle timeOutRoutine_;
};
