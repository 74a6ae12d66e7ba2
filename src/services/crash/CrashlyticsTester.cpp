/*
 * Throws test exceptions by two routes: out of a component's frame update, and out of a detached
 * coroutine hosted by a temporary scene object.
 */
#include "services/crash/CrashlyticsTester.h"

#include <stdexcept>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/async/Waits.h"
#include "platform/scene/GameObject.h"

namespace Core::Managers::Sdk::Adapters::Helpers {
namespace {

::Platform::Task<void> ThrowLater(::Platform::CancellationToken token) {
    co_await ::Platform::Delay(0.1f, token);
    throw std::runtime_error(CrashlyticsTester::routineMessage);
}

::Platform::Task<void> DestroyLater(::Platform::GameObject* object, ::Platform::CancellationToken token) {
    co_await ::Platform::Delay(5.0f, token);
    ::Platform::GameObject::Destroy(object);
}

}  // namespace

void CrashlyticsTester::ThrowExceptionEvery60Updates() {
    if (updatesBeforeException < 1) {
        // The counter is reset before the throw because nothing after it runs; left at 0 it would
        // throw on each update. Starting from 0, updates 1, 62 and 123 throw.
        updatesBeforeException = 60;
        throw std::runtime_error(message);
    }
    --updatesBeforeException;
}

void CrashlyticsTester::DoRoutineCrash() {
    auto* object = ::Platform::GameObject::Create("[FirebaseTest]");
    // The two routines wait on different tokens: this one on the object's, the throwing one on its
    // component's.
    DestroyLater(object, object->DestroyToken()).Forget(::Platform::CancelReport::ignore);
    auto* host = object->AddComponent<EmptyMB>();
    ThrowLater(host->RoutineToken()).Forget(::Platform::CancelReport::ignore);
}

}  // namespace Core::Managers::Sdk::Adapters::Helpers
