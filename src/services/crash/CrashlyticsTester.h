#pragma once
// The crash reporter's testers the admin panel starts: a scene object that throws out
// of its frame on its first frame and then every 61st, and a routine that throws on a
// later frame. Each exception leaves the engine's loop, which logs it, so it reaches
// the crash reporter.

#include "platform/scene/Component.h"

namespace Core::Managers::Sdk::Adapters::Helpers {

class CrashlyticsTester final : public ::Platform::Component {
public:
    static constexpr const char* objectName = "[CrashlyticsTester]";
    static constexpr const char* message = "[FirebaseTest] Test exception please ignore (CrashlyticsTester)";
    static constexpr const char* routineMessage = "[FirebaseTest] Test exception from coroutine please ignore";

    // A scene object "[FirebaseTest]", gone 5 s later, whose routine throws after 0.1 s.
    static void DoRoutineCrash();
    // Has no effect.
    static void DoStackOverflow() {}

    int updatesBeforeException = 0;

protected:
    void Start() override { updatesBeforeException = 0; }
    void Update() override { ThrowExceptionEvery60Updates(); }

private:
    void ThrowExceptionEvery60Updates();
};

// A component without behaviour that hosts a routine.
class EmptyMB final : public ::Platform::Component {};

}  // namespace Core::Managers::Sdk::Adapters::Helpers
