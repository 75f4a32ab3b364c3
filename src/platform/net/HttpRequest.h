#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

// Form fields in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    enum class Method { Get, Post };
    Method method = Method::Post;
    std::string url;
    FormFields form; // sent as application/x-www-form-urlencoded with a POST
    // The transport gives up after this long, so no worker waits on a dead server.
    long timeoutMillis = 15000;
};

struct HttpResponse {
    // No answer at all: no connection, host not found, time-out, cancelled.
    bool networkError = false;
    std::string error; // what went wrong, for the log
    long status = 0;
    std::string body;
    // Header names in lower case.
    std::map<std::string, std::string> headers;
};
