/*
 * Turns HTTP form posts into calls on the backup store. The three POST routes share one wrapper
 * that runs a handler, copies its Reply into the response and logs one line. Backup and restore
 * first go through authorise, which gives either the token's hash or a ready refusal; from there
 * on the hash stands for the token in the store, the rate limit and the log. Handlers run at the
 * same time on the pool's threads and share the store and both limiters. bind() has to come before
 * serve().
 */
#include "server/BackupServer.h"

#include <algorithm>
#include <optional>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "server/RecordShape.h"
#include "server/Tokens.h"

namespace {
// The library puts url-encoded fields among the params and multipart parts among the files, so
// both are searched; a param wins over a part of the same name. A field sent empty is an empty
// string, not nullopt.
std::optional<std::string> field(const httplib::Request& req, const char* name) {
    if (req.has_param(name)) return req.get_param_value(name);
    if (req.has_file(name)) return req.get_file_value(name).content;
    return std::nullopt;
}

// Device and game ids are short printable ASCII: they go into the database and the logs as they are.
bool plainText(const std::string& text, size_t most) {
    // A byte of a UTF-8 sequence fails whether char is signed (negative, so below 0x20) or
    // unsigned (above 0x7e).
    return !text.empty() && text.size() <= most &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
}

// Built by the JSON library so that quotes inside the text, as in missing member "gold", are
// escaped.
std::string errorBody(const std::string& what) {
    return nlohmann::json{{"error", what}}.dump();
}

// Used for answers the library refuses by itself. The 413 text repeats maxBodyBytes and has to
// change with it.
const char* statusText(int status) {
    switch (status) {
    case 400:
        return "bad request";
    case 404:
        return "not found";
    case 405:
        return "method not allowed";
    case 413:
        return "body larger than 64 KiB";
    default:
        return "request refused";
    }
}
} // namespace

struct BackupServer::Reply {
    int status;
    std::string body;
    std::string who; // what the log line may show of the caller
    const char* type = "application/json";
};

// One of two states: a hash and no refusal, or an empty hash and the Reply to send back.
struct BackupServer::Caller {
    std::string tokenHash; // empty when refused
    std::optional<Reply> refusal;
};

BackupServer::BackupServer(Parts parts)
    : parts_(std::move(parts)), http_(std::make_unique<httplib::Server>()),
      perToken_(parts_.config.requestsPerMinute, parts_.clock),
      perAddress_(parts_.config.registrationsPerMinute, parts_.clock) {
    // hardware_concurrency() may be 0 when the count is unknown; the floor covers that. 4 cores
    // give 8 threads, 16 cores give 16.
    const int threads = parts_.threads > 0
                            ? parts_.threads
                            : std::max(8, static_cast<int>(std::thread::hardware_concurrency()));
    // The server owns the pool it gets from here and deletes it, hence the bare new.
    http_->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    http_->set_payload_max_length(maxBodyBytes);
    http_->set_keep_alive_max_count(1000);
    http_->set_tcp_nodelay(true); // an answer is one small write: no waiting for the peer's delayed ack
    route();
}

BackupServer::~BackupServer() {
    stop();
}

int BackupServer::bind(const ListenAddress& address) {
    // The library answers with a number for a free port and a bool for a fixed one; both become
    // the port or -1.
    const int port = address.port == 0
                         ? http_->bind_to_any_port(address.host)
                         : (http_->bind_to_port(address.host, address.port) ? address.port : -1);
    if (port < 0) throw std::runtime_error("cannot listen on " + address.text());
    return port;
}

bool BackupServer::serve() {
    return http_->listen_after_bind();
}

void BackupServer::stop() {
    http_->stop();
}

bool BackupServer::running() const {
    return http_->is_running();
}

void BackupServer::route() {
    const auto answer = [this](const char* route, Reply (BackupServer::*handler)(const httplib::Request&)) {
        return [this, route, handler](const httplib::Request& req, httplib::Response& res) {
            // Stays in place when the handler throws, so the caller gets a plain 500 while the
            // cause goes to the log only.
            Reply reply{500, errorBody("server error"), {}};
            try {
                reply = (this->*handler)(req);
            } catch (const std::exception& e) {
                // Storage failures: nothing was acknowledged; the message names no token.
                Log::error(std::string(route) + ": " + e.what());
            }
            res.status = reply.status;
            res.set_content(reply.body, reply.type);
            Log::info(std::string(route) + (reply.who.empty() ? "" : " " + reply.who) + " -> " +
                      std::to_string(reply.status));
        };
    };
    http_->Post("/v1/register", answer("register", &BackupServer::registerDevice));
    http_->Post("/v1/backup", answer("backup", &BackupServer::backup));
    http_->Post("/v1/restore", answer("restore", &BackupServer::restore));
    http_->Get("/v1/config", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(parts_.config.remoteAnswer(), "application/json");
    });
    // What the library answers by itself (413, 404, ...) gets the same kind of body as the rest.
    http_->set_error_handler(
        httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
            // This handler also sees the refusals of our own handlers; they already have a body,
            // which must not be replaced.
            if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
            res.set_content(errorBody(statusText(res.status)), "application/json");
            return httplib::Server::HandlerResponse::Handled;
        }));
}

BackupServer::Caller BackupServer::authorise(const httplib::Request& req) {
    const std::optional<std::string> token = field(req, "token");
    // The order of the checks matters: a malformed token is refused before the store is asked, and
    // the limiter comes last, so unknown tokens never get a bucket in its map.
    if (!token || !Tokens::wellFormed(*token)) return {{}, Reply{401, errorBody("unknown token"), {}}};
    std::string hash = Tokens::hash(*token);
    const std::string who = Tokens::logName(hash);
    if (!parts_.store->hasToken(hash)) return {{}, Reply{401, errorBody("unknown token"), who}};
    if (!perToken_.allow(hash)) return {{}, Reply{429, errorBody("too many requests"), who}};
    return {std::move(hash), std::nullopt};
}

BackupServer::Reply BackupServer::registerDevice(const httplib::Request& req) {
    // Counted before the fields are looked at, so malformed registrations use up the address's
    // allowance too.
    if (!perAddress_.allow(req.remote_addr)) return {429, errorBody("too many requests"), req.remote_addr};
    const std::optional<std::string> deviceId = field(req, "device_id");
    if (!deviceId || !plainText(*deviceId, maxDeviceIdBytes))
        return {400, errorBody("device_id must be 1 to 128 printable characters"), req.remote_addr};
    // The token itself leaves only in this answer; the store gets the hash. It is stored first, so
    // a storage failure gives a 500 and no token. Registering a device id again simply adds
    // another token.
    const std::string token = Tokens::generate();
    const std::string hash = Tokens::hash(token);
    parts_.store->addToken(hash, *deviceId);
    return {200, nlohmann::json{{"token", token}}.dump(), Tokens::logName(hash)};
}

BackupServer::Reply BackupServer::backup(const httplib::Request& req) {
    Caller caller = authorise(req);
    if (caller.refusal) return *caller.refusal;
    const std::string who = Tokens::logName(caller.tokenHash);
    const std::optional<std::string> gameId = field(req, "game_id");
    if (!gameId || !plainText(*gameId, maxGameIdBytes))
        return {400, errorBody("game_id must be 1 to 64 printable characters"), who};
    const std::optional<std::string> data = field(req, "data");
    if (!data) return {400, errorBody("data missing"), who};
    // Checked before saving because a save replaces the last backup: a record the game cannot read
    // must not overwrite a good one.
    const std::string problem = RecordShape::problemOf(*data);
    if (!problem.empty()) return {400, errorBody("not a player record: " + problem), who};
    parts_.store->saveBackup(caller.tokenHash, *gameId, *data);
    return {200, R"({"result":"success"})", who};
}

BackupServer::Reply BackupServer::restore(const httplib::Request& req) {
    Caller caller = authorise(req);
    if (caller.refusal) return *caller.refusal;
    const std::string who = Tokens::logName(caller.tokenHash);
    const std::optional<std::string> gameId = field(req, "game_id");
    if (!gameId || !plainText(*gameId, maxGameIdBytes))
        return {400, errorBody("game_id must be 1 to 64 printable characters"), who};
    std::optional<std::string> data = parts_.store->loadBackup(caller.tokenHash, *gameId);
    // Separates a known token without a backup for this game (404) from an unknown token (401).
    if (!data) return {404, errorBody("no backup"), who};
    return {200, std::move(*data), who};
}
