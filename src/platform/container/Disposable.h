#pragma once

namespace Platform {

// An object that releases what it holds when its container scope ends.
class Disposable {
public:
    virtual ~Disposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Platform
