/*
 * Runs whole-file writes on one background thread, started by the first Queue call. Queue numbers
 * a write and puts it in a deque, and Run takes the writes from the front, makes their bytes and
 * replaces the files with the lock released. It then records the result under the lock:
 * doneThrough moves on whether or not the write succeeded, durableThrough only on success. The
 * waiting methods sleep on the same condition variable as the writer and compare their ticket with
 * these numbers. The destructor lets Run empty the deque before it joins the thread.
 */
#include "platform/files/WriteQueue.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include <pthread.h>

#include "platform/files/AtomicFile.h"

#if defined(__SANITIZE_ADDRESS__)
#define HOTEL_WRITE_QUEUE_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HOTEL_WRITE_QUEUE_LSAN 1
#endif
#endif
#ifdef HOTEL_WRITE_QUEUE_LSAN
#include <sanitizer/lsan_interface.h>
#endif

namespace Platform::Files {
namespace {

// What a child made by fork lets go of on purpose: the leak checker is told so.
void LetGo(const void* object) {
#ifdef HOTEL_WRITE_QUEUE_LSAN
    if (object) __lsan_ignore_object(object);
#else
    (void)object;
#endif
}

}  // namespace

struct WriteQueue::State {
    struct Write {
        std::string path;
        Content content;
        Ticket ticket = 0;
        FileAccess access = FileAccess::everyone;
    };

    std::mutex mutex;
    // Made anew in a child made by fork: the copy may hold the parent's writer as a waiter.
    std::unique_ptr<std::condition_variable> changed = std::make_unique<std::condition_variable>();
    std::deque<Write> waiting;
    // Released, never joined, in a child made by fork, where the thread is gone.
    std::unique_ptr<std::thread> thread;
    Ticket lastTicket = 0;
    // One number is enough for the whole queue because tickets rise along the deque and writes run
    // from its front.
    Ticket doneThrough = 0;
    // Per file, the newest ticket queued and the newest one on the disk.
    std::map<std::string, Ticket> lastQueuedOf;
    // A file with no successful write has no entry, which reads as not durable.
    std::map<std::string, Ticket> durableThrough;
    std::vector<std::exception_ptr> failures;
    bool running = false;
    bool stopping = false;
};

WriteQueue::WriteQueue() : state(std::make_unique<State>()) {}

WriteQueue::~WriteQueue() {
    {
        // Set under the lock, so that the writer cannot miss it between testing its condition and
        // going to sleep.
        std::lock_guard lock(state->mutex);
        state->stopping = true;
    }
    state->changed->notify_all();
    if (state->thread) state->thread->join();
}

WriteQueue& WriteQueue::Shared() {
    static WriteQueue queue;
    // A fork takes the lock first, so that the child's copy of the queue is whole; the
    // child has no writer thread and starts its own at its first write (what waited
    // in the parent is the parent's to write).
    static const bool forkHandled = [] {
        ::pthread_atfork([] { queue.state->mutex.lock(); }, [] { queue.state->mutex.unlock(); },
                         [] {
                             // Runs in the child on the thread that called fork, which also took
                             // the lock in the prepare step, so it may unlock it here.
                             State& state = *queue.state;
                             state.mutex.unlock();
                             LetGo(state.changed.release());
                             state.changed = std::make_unique<std::condition_variable>();
                             // Destroying a std::thread that is still joinable ends the program,
                             // and there is no thread to join here, so the object is given up
                             // instead.
                             if (state.thread) LetGo(state.thread.release());
                             state.running = false;
                             state.waiting.clear();
                             // Tickets handed out before the fork count as done, or a wait for one
                             // in the child would never end. They do not become durable by this.
                             state.doneThrough = state.lastTicket;
                         });
        return true;
    }();
    (void)forkHandled;
    return queue;
}

WriteQueue::Ticket WriteQueue::Queue(std::string path, Content content, FileAccess access) {
    std::lock_guard lock(state->mutex);
    const Ticket ticket = ++state->lastTicket;
    // Only the last entry may be replaced. With a, b, a queued as 1, 2, 3, the third stays a write
    // of its own, so the order across files holds. With a, a queued as 1, 2, one entry with ticket
    // 2 remains, and finishing it sets doneThrough to 2, which covers ticket 1 too.
    if (!state->waiting.empty() && state->waiting.back().path == path) {
        state->waiting.back().content = std::move(content);
        state->waiting.back().ticket = ticket;
        state->waiting.back().access = access;
    } else {
        state->waiting.push_back(State::Write{path, std::move(content), ticket, access});
    }
    state->lastQueuedOf[path] = ticket;
    if (!state->running) {
        state->running = true;
        // The new thread first waits for the mutex held here, so it sees the finished entry.
        state->thread = std::make_unique<std::thread>([this] { Run(); });
    }
    state->changed->notify_all();
    return ticket;
}

WriteQueue::Ticket WriteQueue::LastQueued(const std::string& path) const {
    std::lock_guard lock(state->mutex);
    const auto found = state->lastQueuedOf.find(path);
    return found == state->lastQueuedOf.end() ? 0 : found->second;
}

bool WriteQueue::IsDone(Ticket ticket) const {
    std::lock_guard lock(state->mutex);
    return state->doneThrough >= ticket;
}

bool WriteQueue::IsDurable(const std::string& path, Ticket ticket) const {
    if (ticket == 0) return true;
    std::lock_guard lock(state->mutex);
    const auto found = state->durableThrough.find(path);
    return found != state->durableThrough.end() && found->second >= ticket;
}

// The ticket must come from Queue, for the same path. If write 5 of a file failed but write 7 of
// it is already on the disk, waiting for 5 gives true.
bool WriteQueue::Wait(const std::string& path, Ticket ticket) {
    if (ticket == 0) return true;
    std::unique_lock lock(state->mutex);
    state->changed->wait(lock, [&] { return state->doneThrough >= ticket; });
    const auto found = state->durableThrough.find(path);
    return found != state->durableThrough.end() && found->second >= ticket;
}

void WriteQueue::WaitFor(const std::string& path) {
    std::unique_lock lock(state->mutex);
    const auto found = state->lastQueuedOf.find(path);
    if (found == state->lastQueuedOf.end()) return;
    // The ticket is copied before the wait, so writes of the file queued meanwhile do not lengthen
    // it.
    const Ticket last = found->second;
    state->changed->wait(lock, [&] { return state->doneThrough >= last; });
}

void WriteQueue::WaitAll() {
    std::unique_lock lock(state->mutex);
    const Ticket last = state->lastTicket;
    state->changed->wait(lock, [&] { return state->doneThrough >= last; });
}

std::vector<std::exception_ptr> WriteQueue::TakeFailures() {
    std::lock_guard lock(state->mutex);
    return std::exchange(state->failures, {});
}

// The lock is held except while a write is being made and stored.
void WriteQueue::Run() {
    std::unique_lock lock(state->mutex);
    for (;;) {
        state->changed->wait(lock, [&] { return state->stopping || !state->waiting.empty(); });
        // Reached with nothing waiting only when stopping is set, so what was queued is written
        // before the thread ends.
        if (state->waiting.empty()) return;
        State::Write write = std::move(state->waiting.front());
        state->waiting.pop_front();
        // Content and disk work run unlocked, so Queue does not wait for a slow flush.
        lock.unlock();
        std::exception_ptr error;
        try {
            const std::vector<uint8_t> bytes = write.content();
            Platform::Files::ReplaceAtomically(write.path, bytes, write.access);
        } catch (...) {
            // An exception that left the thread function would end the program. This also catches
            // one thrown by the content function.
            error = std::current_exception();
        }
        lock.lock();
        // Both numbers change under one hold of the lock, so a woken Wait never sees a write done
        // without its durable ticket.
        state->doneThrough = write.ticket;
        if (error) {
            state->failures.push_back(error);
        } else {
            Ticket& durable = state->durableThrough[write.path];
            durable = std::max(durable, write.ticket);
        }
        state->changed->notify_all();
    }
}

}  // namespace Platform::Files
