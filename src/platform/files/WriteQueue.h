#pragma once
// Whole-file writes on a thread of their own, so that the frame thread never waits
// for the disk. The writes run in the order they were queued, each through the
// safe write of platform/files/AtomicFile (flushed, renamed, the folder flushed).
//
// A write queued while the last queued write of the same file has not started yet
// takes its place: the newer content is the whole file, so one write serves both
// (the saves of a busy moment become one). Each write is numbered (its ticket);
// a ticket is durable once its write, or a later write of the same file, is on the
// disk. Whatever is confirmed to somebody else on the strength of a write waits
// for its ticket to be durable.
//
// A write that fails is kept as a failure for the frame thread to report
// (TakeFailures); its ticket never becomes durable unless a later write of the file
// succeeds.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/AtomicFile.h"

namespace Platform::Files {

class WriteQueue {
public:
    using Ticket = uint64_t;
    // The file's bytes, made on the writer thread; it must read nothing the frame
    // thread changes.
    using Content = std::function<std::vector<uint8_t>()>;

    WriteQueue();
    // Writes what is queued, then ends the thread.
    ~WriteQueue();
    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;

    // The queue of the game's files in the data folder.
    static WriteQueue& Shared();

    Ticket Queue(std::string path, Content content, FileAccess access = FileAccess::everyone);

    // The newest ticket queued of that file; 0 when none was.
    Ticket LastQueued(const std::string& path) const;
    // The ticket's write has run (written or failed).
    bool IsDone(Ticket ticket) const;
    // The file holds that ticket's content or a newer one (ticket 0: always).
    bool IsDurable(const std::string& path, Ticket ticket) const;
    // Waits for the ticket's write; true when it is durable.
    bool Wait(const std::string& path, Ticket ticket);
    // Waits until every write queued so far of that file has run.
    void WaitFor(const std::string& path);
    // Waits until every write queued so far has run.
    void WaitAll();

    // The failures of writes since the last call, oldest first.
    std::vector<std::exception_ptr> TakeFailures();

private:
    struct State;
    void Run();

    std::unique_ptr<State> state;
};

}  // namespace Platform::Files
