#include "ui/framework/tasks/UITaskTools.h"

#include <memory>

#include "platform/async/CompletionSource.h"

namespace Core::UI::UITaskTools {
namespace {

Platform::Task<void> OnNextRaise(Platform::Signal<>& signal) {
    Platform::CompletionSource<> source;
    SubscribeOnce(signal, [source]() mutable { source.TrySetResult(); });
    return source.task();
}

}  // namespace

UITaskPtr AndThen(const UITaskPtr& self, UITaskPtr task) {
    if (!task) return self;
    UITask* last = self.get();
    while (last->next()) last = last->next().get();
    last->SetNext(task);
    return task;
}

UITaskPtr AndThenFn(const UITaskPtr& self, std::function<UITaskPtr()> taskFn) {
    if (!taskFn) return self;
    return AndThen(self, SimpleUITask::FromTaskFn(std::move(taskFn), true));
}

UITaskPtr AndThenAction(const UITaskPtr& self, std::function<void()> action) {
    return AndThen(self, SimpleUITask::FromAction(std::move(action)));
}

UITaskPtr AsUiTask(SimpleUITask::Work work) { return SimpleUITask::FromWork(std::move(work)); }

UITaskPtr ParallelWith(UITaskPtr t1, UITaskPtr t2) {
    if (!t1) return t2;
    if (!t2) return t1;
    return SimpleUITask::FromWork([t1, t2](SimpleUITask::Done done) {
        auto ended = std::make_shared<int>(0);
        auto end = [ended, done] {
            if (++*ended == 2) done();
        };
        SubscribeOnce(t1->onEndQueue(), end);
        SubscribeOnce(t2->onEndQueue(), end);
        t1->StartTask();
        t2->StartTask();
    });
}

Platform::Task<void> ToTaskOnFinish(const UITaskPtr& task) { return OnNextRaise(task->onFinish()); }
Platform::Task<void> ToTaskOnEndQueue(const UITaskPtr& task) { return OnNextRaise(task->onEndQueue()); }

}  // namespace Core::UI::UITaskTools
