/*
 * Callers queue their changes under one mutex and sleep on a shared answer, while a single thread
 * swaps out the whole queue, runs it as one SQLite transaction and then marks that answer done.
 * Each batch has its own answer object, replaced at the moment the queue is taken. Errors travel
 * back inside the queued change.
 */
#include "server/GroupCommit.h"

#include <pthread.h>
#include <sqlite3.h>

#include <stdexcept>
#include <utility>

namespace Server {

GroupCommit::GroupCommit(sqlite3* db, std::string what) : db(db), what(std::move(what)), control(db) {
    thread = std::thread([this] {
        pthread_setname_np(pthread_self(), "group-commit");
        Loop();
    });
}

GroupCommit::~GroupCommit() {
    {
        std::lock_guard lock(queueMutex);
        stopping = true;
    }
    arrived.notify_one();
    // Loop returns only on an empty queue, so changes queued before stopping was set are still run
    // before join returns.
    thread.join();
}

void GroupCommit::Run(const std::function<void()>& change) {
    const auto mine = std::make_shared<Change>();
    // A bare pointer is enough: this call does not return before the committing thread is done
    // with the change.
    mine->run = &change;
    std::shared_ptr<Answer> answered;
    {
        std::lock_guard lock(queueMutex);
        if (stopping) throw std::runtime_error(what + ": the store is closing");
        queue.push_back(mine);
        // Taken under the lock that queued the change, so it is the answer of the very batch that
        // will carry it.
        answered = answer;
    }
    arrived.notify_one();
    {
        std::unique_lock lock(answered->mutex);
        answered->given.wait(lock, [&] { return answered->done; });
    }
    if (mine->error) std::rethrow_exception(mine->error);
}

size_t GroupCommit::waiting() const {
    std::lock_guard lock(queueMutex);
    return queue.size();
}

void GroupCommit::Loop() {
    for (;;) {
        Batch batch;
        std::shared_ptr<Answer> answered;
        {
            std::unique_lock lock(queueMutex);
            arrived.wait(lock, [this] { return stopping || !queue.empty(); });
            if (queue.empty()) return;
            batch.swap(queue);
            answered = std::exchange(answer, std::make_shared<Answer>());
        }
        Commit(batch);
        {
            std::lock_guard lock(answered->mutex);
            answered->done = true;
        }
        answered->given.notify_all();
    }
}

bool GroupCommit::Try(const char* sql, std::exception_ptr& error) {
    try {
        Sqlite::Statement statement(control, sql);
        statement.Step();
        return true;
    } catch (const std::exception& e) {
        error = std::make_exception_ptr(std::runtime_error(what + ": " + sql + ": " + e.what()));
        return false;
    }
}

void GroupCommit::Commit(const Batch& batch) {
    std::lock_guard connection(connectionMutex);
    std::vector<Change*> held;  // the changes in the open transaction
    std::exception_ptr ignored;
    for (const auto& change : batch) {
        // Autocommit is on when no transaction is open: before the first change, and again after
        // SQLite has rolled one back mid-batch.
        if (sqlite3_get_autocommit(db) && !Try("BEGIN IMMEDIATE", change->error)) continue;
        if (!Try("SAVEPOINT change", change->error)) continue;
        try {
            (*change->run)();
            std::exception_ptr released;
            // A failed release counts as the change's own failure and takes the catch below.
            if (!Try("RELEASE change", released)) std::rethrow_exception(released);
            held.push_back(change.get());
        } catch (...) {
            change->error = std::current_exception();
            if (sqlite3_get_autocommit(db)) {
                // SQLite ended the whole transaction (a full disk, an I/O error): the
                // changes before this one in it are gone as well.
                for (Change* lost : held) lost->error = change->error;
                held.clear();
            } else {
                // ROLLBACK TO undoes the work but keeps the savepoint on the stack; the RELEASE
                // removes it.
                Try("ROLLBACK TO change", ignored);
                Try("RELEASE change", ignored);
            }
        }
    }
    if (sqlite3_get_autocommit(db)) return;
    if (held.empty()) {
        Try("ROLLBACK", ignored);
        return;
    }
    std::exception_ptr failure;
    if (!Try("COMMIT", failure)) {
        if (!sqlite3_get_autocommit(db)) Try("ROLLBACK", ignored);
        for (Change* change : held) change->error = failure;
        return;
    }
    ++committed;
}

}  // namespace Server
