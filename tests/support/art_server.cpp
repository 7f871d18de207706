/*
 * Serves pictures over HTTP on loopback from a thread of its own, so that a test decides for each
 * name what the reply holds and how it arrives. A request is counted, matched to the reply set
 * through `answer` or else to the usual one, and then sent whole, in chunks, cut short or after a
 * wait. The test and the request handlers share the maps and the release flag under one mutex.
 */
#include "tests/support/art_server.hpp"

#include "platform/sdl/file_resources.hpp"
#include "tests/support/temp_dir.hpp"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace vellmoor {

struct ArtServer::State {
    /// Counts the request, and waits while its reply is held.
    Reply replyTo(const std::string& name) {
        std::unique_lock lock(mutex);
        ++requests[name];
        // A copy, because the wait below gives up the mutex and `answer` may replace the entry
        // meanwhile. The count is already raised by then, so a test can see that a held request
        // has arrived.
        Reply reply = replies.contains(name) ? replies.at(name) : usual;
        released.wait(lock, [&] { return isReleased || reply.delivery != Delivery::Held; });
        return reply;
    }

    void serve(const httplib::Request& request, httplib::Response& response) {
        const Reply reply = replyTo(request.matches[1]);
        // Holds its own copy of the body, since the content providers run after `serve` has
        // returned and its locals are gone.
        const auto sendBody = [body = reply.body](httplib::DataSink& sink) {
            sink.write(body.data(), body.size());
        };
        response.status = reply.status;
        if (!reply.location.empty()) {
            response.set_header("Location", reply.location);
        }
        if (reply.delivery == Delivery::CutOff) {
            // A body of 100 bytes is announced as 101. Returning false then ends the connection
            // with one byte still owed.
            response.set_content_provider(reply.body.size() + 1, "image/png", [=](auto, auto, auto& sink) {
                sendBody(sink);
                return false;
            });
        } else if (reply.delivery == Delivery::Unsized) {
            response.set_chunked_content_provider("image/png", [=](auto, auto& sink) {
                sendBody(sink);
                sink.done();
                return true;
            });
        } else {
            response.set_content(reply.body, "image/png");
        }
    }

    Reply usual;
    std::mutex mutex;
    std::condition_variable released;
    bool isReleased = false;
    std::map<std::string, Reply> replies;
    std::map<std::string, int> requests;
    httplib::Server http;
    int port = 0;
    std::thread thread;
};

ArtServer::ArtServer() : state_(std::make_unique<State>()) {
    httplib::Server& http = state_->http;
    http.set_keep_alive_max_count(1);
    http.Get("/art/(.+)", [this](const auto& request, auto& response) { state_->serve(request, response); });
    state_->port = http.bind_to_any_port("127.0.0.1");
    if (state_->port < 0) {
        throw std::runtime_error("cannot listen on loopback");
    }
    state_->thread = std::thread([&http] { http.listen_after_bind(); });
    // A server that has not begun to run would miss its `stop`.
    while (!http.is_running()) {
        std::this_thread::yield();
    }
}

ArtServer::~ArtServer() {
    // Comes first: a handler still waiting in `replyTo` would keep the listening thread from
    // ending, and the join would hang.
    release();
    state_->http.stop();
    state_->thread.join();
}

std::string ArtServer::picture() {
    const TempDir folder;
    Bitmap bitmap(64, 48);
    savePng(bitmap, folder.path() / "picture.png");
    return folder.read("picture.png");
}

std::string ArtServer::link() const {
    return fmt::format("http://127.0.0.1:{}/art", state_->port);
}

void ArtServer::answer(const std::string& name, Reply reply) {
    const std::lock_guard lock(state_->mutex);
    state_->replies.insert_or_assign(name, std::move(reply));
}

void ArtServer::release() {
    const std::lock_guard lock(state_->mutex);
    state_->isReleased = true;
    state_->released.notify_all();
}

int ArtServer::requestsFor(const std::string& name) const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests[name];
}

} // namespace vellmoor
