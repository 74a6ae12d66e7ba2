#pragma once
// Finds the template of a class, loads it and makes a live copy: the component T on
// the copy's root, with the copy's name stripped of its "(Clone)" ending. An
// instantiate function lets a wrapper put the copy inside its own (it gets the
// loaded template and returns the root it made).

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/core/log/Errors.h"
#include "foundation/core/log/TypeName.h"
#include "platform/async/Task.h"
#include "platform/scene/GameObject.h"
#include "ui/framework/templates/UseTemplate.h"

namespace Platform {
struct SceneFile;
}

namespace Core::UI {

class Templates {
public:
    using Template = std::shared_ptr<const Platform::SceneFile>;
    using Instantiate = std::function<Platform::GameObject&(const Platform::SceneFile&)>;

    template <class T>
    static std::string GetPath() {
        if constexpr (requires { T::useTemplate.path; }) return std::string(T::useTemplate.path);
        else throw Core::Utils::GameError("No UseTemplate attribute for type " + Detail::FullName<T>());
    }

    // The template at the path; GameError "Template resource not found: \"PATH\"" when
    // there is none.
    static Template LoadResource(std::string_view path);
    template <class T>
    static Template LoadResource() { return LoadResource(GetPath<T>()); }

    template <class T>
    static T& Create(const Platform::SceneFile& file, const Instantiate& instantiate) {
        return As<T>(CreateObject(file, instantiate), Core::Utils::ShortTypeName<T>());
    }
    template <class T>
    static T& Create(std::string_view path, const Instantiate& instantiate = {}) {
        return Create<T>(*LoadResource(path), instantiate);
    }
    template <class T>
    static T& Create(const Instantiate& instantiate = {}) { return Create<T>(GetPath<T>(), instantiate); }
    // After the loading completes; its failure reaches the awaiting caller.
    template <class T>
    static Platform::Task<T*> CreateAsync(Platform::Task<Template> loading, Instantiate instantiate = {}) {
        Template loaded = co_await loading;
        co_return &Create<T>(*loaded, instantiate);
    }

    // The copy's root: instantiate(file), or a plain copy at the root of the scene;
    // renamed without its "(Clone)" ending.
    static Platform::GameObject& CreateObject(const Platform::SceneFile& file, const Instantiate& instantiate);
    // The name without a trailing "(Clone)".
    static std::string WithoutClone(std::string_view name);

private:
    struct Detail {
        template <class T>
        static std::string FullName() {
            return std::string(Core::Utils::Detail::RawTypeName<T>());
        }
    };
    template <class T>
    static T& As(Platform::GameObject& root, const std::string& typeName) {
        T* component = root.GetComponent<T>();
        if (!component) ThrowMissing(root, typeName);
        return *component;
    }
    [[noreturn]] static void ThrowMissing(Platform::GameObject& root, const std::string& typeName);
};

}  // namespace Core::UI
