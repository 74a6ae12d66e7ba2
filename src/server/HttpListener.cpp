#include "server/HttpListener.h"

#include <httplib.h>
#include <sys/socket.h>

#include "progress/sync/SyncRecords.h"
#include "server/GameServer.h"

namespace Server {

struct HttpListener::Impl {
    httplib::Server http;
    int listenSocket = -1;
};

HttpListener::HttpListener(GameServer& game) : impl(std::make_unique<Impl>()) {
    auto& http = impl->http;
    http.set_payload_max_length(8 * 1024 * 1024);
    http.new_task_queue = [] { return new httplib::ThreadPool(32); };
    http.set_socket_options([this](int socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        impl->listenSocket = socket;
    });
    http.Post(R"(/api/v1/.*)", [&game](const httplib::Request& request, httplib::Response& response) {
        std::string path = request.path;
        if (path == "/api/v1/player/apply" && request.get_param_value("version") == "2")
            path = Core::Managers::Network::SyncPaths::apply;
        const Reply reply = game.Handle(path, request.body);
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
    });
}

HttpListener::~HttpListener() = default;

void HttpListener::ServeGet(std::function<bool(const std::string& path)> accepts,
                            std::function<Reply(const std::string& path)> get) {
    impl->http.Get(R"(/.*)", [accepts = std::move(accepts), get = std::move(get)](const httplib::Request& request,
                                                                                  httplib::Response& response) {
        if (!accepts(request.path)) {
            response.status = 404;
            return;
        }
        const Reply reply = get(request.path);
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
    });
}

int HttpListener::Bind(const std::string& host, int port) {
    int bound = -1;
    if (port == 0) bound = impl->http.bind_to_any_port(host);
    else if (impl->http.bind_to_port(host, port)) bound = port;
    // The library listens with a queue of 5 waiting connections; many clients at
    // once need the system's limit (listening again only changes the queue).
    if (bound > 0 && impl->listenSocket >= 0) ::listen(impl->listenSocket, SOMAXCONN);
    return bound;
}

bool HttpListener::Run() { return impl->http.listen_after_bind(); }

void HttpListener::Stop() { impl->http.stop(); }

bool HttpListener::running() const { return impl->http.is_running(); }

}  // namespace Server
