#pragma once
// One asynchronous load of a scene that replaces every loaded scene when it
// activates: its progress (0 to 1), whether it is done, and the callback it calls
// once when it ends, done or not (a scene that failed to build is not done).

#include <functional>
#include <memory>
#include <string>

namespace World {

class SceneLoadOperation {
public:
    virtual ~SceneLoadOperation() = default;

    virtual float progress() const = 0;
    virtual bool isDone() const = 0;
    // Why the load is not done, once it ended; empty otherwise.
    virtual std::string error() const { return {}; }
    // Starts the load; `completed` may be called inside the call.
    virtual void Start(std::function<void()> completed) = 0;
};

// Makes the load of the scene at a path.
using SceneLoadStarter = std::function<std::shared_ptr<SceneLoadOperation>(const std::string& scenePath)>;

}  // namespace World
