#include "platform/http/WebRequest.h"

#include <dlfcn.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "platform/async/CompletionSource.h"
#include "platform/http/HttpExchange.h"
#include "platform/time/FrameLoop.h"

namespace Platform {
namespace {

using ExchangeEntry = void (*)(const WebRequestData&, WebResponse&);

void WaitForWorkersAtExit();

// The exchange module, loaded once for the process (from where the build put it, else
// beside the program, else by its file name on the library path) and kept loaded;
// null when it cannot be.
ExchangeEntry LoadExchange() {
    static const ExchangeEntry entry = []() -> ExchangeEntry {
        void* module = dlopen(HOTEL_HTTP_MODULE, RTLD_NOW | RTLD_LOCAL);
        std::error_code noProgram;
        const auto program = std::filesystem::read_symlink("/proc/self/exe", noProgram);
        if (!module && !noProgram)
            module = dlopen((program.parent_path() / HOTEL_HTTP_MODULE_NAME).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) module = dlopen(HOTEL_HTTP_MODULE_NAME, RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            const char* why = dlerror();
            LogWrite(LogLevel::error, "WebRequest", std::string("cannot load the HTTP module: ") + (why ? why : "?"));
            return nullptr;
        }
        // The TLS library the module brings cleans itself up at the program's end; a worker
        // still inside it then crashes the exit. Registered after the module was loaded,
        // this runs before that clean-up and gives the workers a moment to finish.
        std::atexit(&WaitForWorkersAtExit);
        auto* found = reinterpret_cast<ExchangeEntry>(dlsym(module, "hotel_http_exchange"));
        if (!found) LogWrite(LogLevel::error, "WebRequest", "the HTTP module has no exchange");
        return found;
    }();
    return entry;
}

WebResponse Exchange(const WebRequestData& request) {
    WebResponse response;
    if (const ExchangeEntry entry = LoadExchange()) entry(request, response);
    else response.error = WebErrorText::connect;
    return response;
}

// Worker threads and the completions they hand to the main thread. A worker holds
// the shared state, not the system, so one still running at the program's end (after
// the at most 0.5 s the exit waits for it) is left to finish on its own.
class WebRequestSystem final : public FrameSystem {
public:
    struct Job {
        std::thread worker;
        CompletionSource<WebResponse> completion;
        WebResponse response;
        bool finished = false;  // guarded by the mutex
    };
    struct Shared {
        std::mutex mutex;
        std::map<int, std::shared_ptr<Job>> jobs;
    };

    ~WebRequestSystem() override {
        std::map<int, std::shared_ptr<Job>> left;
        {
            std::lock_guard lock(shared->mutex);
            left.swap(shared->jobs);
        }
        for (auto& [id, job] : left) {
            if (!job->worker.joinable()) continue;
            std::unique_lock lock(shared->mutex);
            const bool finished = job->finished;
            lock.unlock();
            if (finished) job->worker.join();
            else job->worker.detach();
        }
    }

    Task<WebResponse> Start(WebRequestData request) {
        Register();
        auto job = std::make_shared<Job>();
        Task<WebResponse> task = job->completion.task();
        std::lock_guard lock(shared->mutex);
        const int id = nextId++;
        shared->jobs.emplace(id, job);
        job->worker = std::thread([state = shared, job, request = std::move(request)] {
            WebResponse response = Exchange(request);
            std::lock_guard lock(state->mutex);
            job->response = std::move(response);
            job->finished = true;
        });
        return task;
    }

    int InFlight() {
        std::lock_guard lock(shared->mutex);
        return int(shared->jobs.size());
    }

    // Waits until no worker is inside an exchange, or the time is up.
    void WaitForWorkers(std::chrono::milliseconds atMost) {
        const auto until = std::chrono::steady_clock::now() + atMost;
        while (std::chrono::steady_clock::now() < until) {
            {
                std::lock_guard lock(shared->mutex);
                bool running = false;
                for (const auto& [id, job] : shared->jobs) running = running || !job->finished;
                if (!running) return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    void RunPhase(FramePhase phase) override {
        if (phase != FramePhase::async) return;
        std::vector<std::shared_ptr<Job>> done;
        {
            std::lock_guard lock(shared->mutex);
            for (auto it = shared->jobs.begin(); it != shared->jobs.end();) {
                if (it->second->finished) {
                    done.push_back(it->second);
                    it = shared->jobs.erase(it);
                } else {
                    ++it;
                }
            }
        }
        for (auto& job : done) {
            job->worker.join();
            job->completion.TrySetResult(std::move(job->response));
        }
    }

    void Reset() override {
        std::vector<std::shared_ptr<Job>> pending;
        {
            std::lock_guard lock(shared->mutex);
            for (auto& [id, job] : shared->jobs) pending.push_back(job);
        }
        for (auto& job : pending) job->completion.TrySetCanceled();
    }

private:
    void Register() {
        static const bool registered = (FrameLoop::AddSystem(*this, 1), true);
        (void)registered;
    }

    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    int nextId = 1;
};

WebRequestSystem& System() {
    static WebRequestSystem system;
    return system;
}

void WaitForWorkersAtExit() { System().WaitForWorkers(std::chrono::milliseconds(500)); }

}  // namespace

Task<WebResponse> WebRequest::Send(WebRequestData request) { return System().Start(std::move(request)); }

WebResponse WebRequest::SendBlocking(const WebRequestData& request) { return Exchange(request); }

int WebRequest::InFlight() { return System().InFlight(); }

}  // namespace Platform
