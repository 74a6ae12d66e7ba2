/*
 * Creates a persistent scene object whose detached coroutine logs an info line and an error line
 * after each delay, waiting on the token tied to that object's destruction.
 */
#include "services/crash/SentryTester.h"

#include "foundation/core/log/Log.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/async/Waits.h"
#include "platform/scene/GameObject.h"

namespace Core::Managers::Sdk::Adapters::Helpers {
namespace {

const Core::Utils::Log& sentryTesterLog() {
    static const Core::Utils::Log instance("SentryTester");
    return instance;
}

::Platform::Task<void> Repeat(const SentryTester* tester, float delaySeconds, ::Platform::CancellationToken token) {
    // The loop has no exit of its own and ends only through the wait, so the token must belong to
    // the object that owns `tester`, which is a raw pointer.
    for (;;) {
        co_await ::Platform::Delay(delaySeconds, token);
        tester->SendError();
    }
}

}  // namespace

SentryTester& SentryTester::Init(const std::string& userId, float delaySeconds) {
    auto* object = ::Platform::GameObject::Create(objectName);
    ::Platform::GameObject::DontDestroyOnLoad(object);
    auto* tester = object->AddComponent<SentryTester>();
    tester->Init0(userId, delaySeconds);
    return *tester;
}

void SentryTester::Init0(const std::string& id, float delaySeconds) {
    userId = id;
    Repeat(this, delaySeconds, gameObject().DestroyToken()).Forget(::Platform::CancelReport::ignore);
}

void SentryTester::SendError() const {
    // The user id goes on a separate info line, so the error text is the same for each player.
    sentryTesterLog().info("UserId:" + userId);
    sentryTesterLog().error("TestSentryError");
}

}  // namespace Core::Managers::Sdk::Adapters::Helpers
