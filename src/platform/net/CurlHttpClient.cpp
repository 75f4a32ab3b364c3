/*
 * Runs each HTTP request as a blocking libcurl transfer on its own thread and hands the answer
 * back on the thread that polls. send() files the callback under a fresh id and starts a worker;
 * the worker performs the transfer and puts the answer, with that id, on a shared list; poll()
 * takes the list and runs the callbacks found by id. The shared mutex guards that list, but the
 * callback map and worker list have no lock, so send() and poll() must be called from one thread.
 */
#include "platform/net/CurlHttpClient.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <mutex>

#include "platform/net/CurlLibrary.h"

namespace {

// libcurl takes any count other than the one it passed as a write error. An answer of exactly
// maxBodyBytes still fits; one byte more fails the transfer.
size_t appendBody(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    // A body beyond any answer of the game's server ends the transfer (a network error) before it fills
    // the memory.
    if (body->size() + size * count > CurlHttpClient::maxBodyBytes) return 0;
    body->append(data, size * count);
    return size * count;
}

// Gets one header line at a time, without a terminating null. "Content-Type: text/html\r\n" is
// stored as "content-type" with "text/html"; a status line has no colon and is skipped; a repeated
// name keeps its last value.
size_t readHeader(char* data, size_t size, size_t count, void* user) {
    const std::string line(data, size * count);
    const size_t colon = line.find(':');
    if (colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        std::string value = line.substr(colon + 1);
        const auto first = value.find_first_not_of(" \t");
        const auto last = value.find_last_not_of(" \t\r\n");
        value = first == std::string::npos ? std::string() : value.substr(first, last - first + 1);
        (*static_cast<std::map<std::string, std::string>*>(user))[name] = value;
    }
    return size * count;
}

// Called by libcurl while a transfer runs; a non-zero answer aborts it (the client is shutting down).
int checkStop(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

// Fields a=1 and b="x y" give "a=1&b=x%20y". The escaped strings belong to libcurl, so they go
// back through its own free.
std::string encodeForm(const CurlLibrary& lib, CURL* curl, const FormFields& form) {
    std::string out;
    for (const auto& [name, value] : form) {
        char* n = lib.easyEscape(curl, name.c_str(), static_cast<int>(name.size()));
        char* v = lib.easyEscape(curl, value.c_str(), static_cast<int>(value.size()));
        if (!out.empty()) out += '&';
        out += std::string(n ? n : "") + "=" + (v ? v : "");
        lib.free(n);
        lib.free(v);
    }
    return out;
}

} // namespace

CurlHttpClient::CurlHttpClient(Delivery delivery) : delivery_(delivery) {
}

CurlHttpClient::~CurlHttpClient() {
    // Must come before the joins: running transfers see the flag in checkStop and abort, where a
    // join alone would wait for them to end or time out.
    shared_->stopping = true;
    for (Worker& w : workers_)
        if (w.thread.joinable()) w.thread.join();
}

HttpResponse CurlHttpClient::perform(const HttpRequest& request, const std::atomic<bool>& stopping) {
    HttpResponse response;
    const CurlLibrary* lib = CurlLibrary::get();
    if (!lib) {
        response.networkError = true;
        response.error = CurlLibrary::failure();
        return response;
    }
    CURL* curl = lib->easyInit();
    if (!curl) {
        response.networkError = true;
        response.error = "the HTTP library could not start a transfer";
        return response;
    }
    // libcurl keeps only a pointer to the POST data, so this string has to live until easyPerform
    // returns.
    const std::string body = encodeForm(*lib, curl, request.form);
    lib->easySetopt(curl, CURLOPT_URL, request.url.c_str());
    // Only the web protocols, also after a redirect: the address is a setting a player can change.
    lib->easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    lib->easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for time-outs, which does not work with several threads.
    lib->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib->easySetopt(curl, CURLOPT_TIMEOUT_MS, request.timeoutMillis);
    // Connecting gets at most 5 s of the whole: 15000 gives 5000, 2000 stays 2000.
    lib->easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, std::min(request.timeoutMillis, 5000L));
    lib->easySetopt(curl, CURLOPT_WRITEFUNCTION, &appendBody);
    lib->easySetopt(curl, CURLOPT_WRITEDATA, &response.body);
    lib->easySetopt(curl, CURLOPT_HEADERFUNCTION, &readHeader);
    lib->easySetopt(curl, CURLOPT_HEADERDATA, &response.headers);
    // Without this libcurl would not call checkStop at all.
    lib->easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    lib->easySetopt(curl, CURLOPT_XFERINFOFUNCTION, &checkStop);
    lib->easySetopt(curl, CURLOPT_XFERINFODATA, &stopping);
    if (request.method == HttpRequest::Method::Post) {
        lib->easySetopt(curl, CURLOPT_POST, 1L);
        lib->easySetopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        lib->easySetopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    } else {
        lib->easySetopt(curl, CURLOPT_HTTPGET, 1L);
    }
    const CURLcode code = lib->easyPerform(curl);
    // Only a failed transfer lands here, and its partial body is dropped. A 404 or 500 is an
    // answer like any other, told by its status.
    if (code != CURLE_OK) {
        response.networkError = true;
        response.error = lib->easyStrerror(code);
        response.body.clear();
    } else {
        lib->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    }
    lib->easyCleanup(curl);
    return response;
}

void CurlHttpClient::send(HttpRequest request, Done done) {
    reapWorkers();
    const uint64_t id = nextId_++;
    callbacks_[id] = std::move(done);
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<Shared> shared = shared_;
    // The thread holds the shared block and the flag, not the client or its Worker, which moves
    // when the vector grows.
    workers_.push_back({id, std::thread([shared, finished, id, request = std::move(request)] {
                            HttpResponse response = perform(request, shared->stopping);
                            {
                                // Answer and flag change under one lock, so poll() cannot miss the
                                // wake-up between its check and its sleep, and a set flag means
                                // the answer is already listed.
                                std::lock_guard lock(shared->mutex);
                                shared->finished.emplace_back(id, std::move(response));
                                *finished = true;
                            }
                            shared->answered.notify_all();
                        }),
                        finished});
}

void CurlHttpClient::reapWorkers() {
    for (auto it = workers_.begin(); it != workers_.end();) {
        // A set flag means the thread has at most its notify left, so this join is short.
        if (*it->done) {
            it->thread.join();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

void CurlHttpClient::poll() {
    if (delivery_ == Delivery::NextFrame) {
        // One deadline for the whole poll: if the first worker takes 1500 ms, the next has 500
        // left. waitedFor keeps a slow worker from holding up later frames too.
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(maxFrameWaitMillis);
        std::unique_lock lock(shared_->mutex);
        for (Worker& w : workers_) {
            if (w.waitedFor) continue;
            w.waitedFor = true;
            shared_->answered.wait_until(lock, deadline, [&w] { return w.done->load(); });
        }
    }
    std::vector<std::pair<uint64_t, HttpResponse>> now;
    {
        std::lock_guard lock(shared_->mutex);
        // Taken in one swap so callbacks run without the lock and workers can go on storing
        // answers.
        now.swap(shared_->finished);
    }
    for (auto& [id, response] : now) {
        auto it = callbacks_.find(id);
        if (it == callbacks_.end()) continue;
        // Moved out and erased before the call, so the callback can send again and pending() no
        // longer counts it.
        Done done = std::move(it->second);
        callbacks_.erase(it);
        if (done) done(response);
    }
    reapWorkers();
}
