#pragma once
// Maps the component type names of scene files to C++ component classes and
// their field binders, so that loading a file builds real components:
//
//   registry.Add<RoomObj>("RoomObj")
//       .Field("upgradeId", &RoomObj::upgradeId, ReadUpgradeId)
//       .WalkPoint("guestPoint", &RoomObj::guestPoint);
//   registry.AddAbstract<HotelObj>("HotelObj").Field("rooms", &HotelObj::rooms);
//   registry.Add<Hotel_01_Zorod>("Hotel_01_Zorod").Extends<HotelObj>();
//
// A field is read with SceneFileField<M> of its C++ type M unless a reader of
// its own is given. A walk point is a reference whose objects must stand on the
// scene's walkable area; the validator checks it, and that a single walk point is
// given (the game walks to it).

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFileField.h"
#include "platform/scene/SceneFileRefField.h"

namespace Platform {

struct SceneFieldInfo {
    std::string name;
    SceneFieldKind kind = SceneFieldKind::value;
    std::type_index wanted = typeid(void);  // a reference's component type; void for any object
    bool walkPoint = false;
    bool list = false;      // the field takes a list (of references, for a reference field)
    bool required = false;  // a file that leaves it out or null is not loadable
    // Reads a value field's value without a component, so the validator can tell
    // whether loading will take it; throws as the binder would.
    std::function<void(const SceneFileValue&)> check;
};

using SceneFieldBinder = std::function<void(Component&, const SceneFileValue&, SceneFileBindContext&)>;

struct ComponentTypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::vector<std::type_index> kinds;             // the type and the registered types it extends
    std::function<Component&(GameObject&)> create;  // empty for an abstract type
    std::vector<SceneFieldInfo> fields;
    std::vector<SceneFieldBinder> binders;  // one per field

    const SceneFieldInfo* FindField(std::string_view fieldName) const;
    const SceneFieldBinder* FindBinder(std::string_view fieldName) const;
    bool Is(std::type_index kind) const;
};

class ComponentRegistry;

namespace Detail {
// The context of a value field's check: values hold no references.
struct NoReferences final : SceneFileBindContext {
    GameObject& Resolve(const std::string& path) override {
        throw std::invalid_argument("expected a value, found a reference to \"" + path + "\"");
    }
    std::string TypeName(std::type_index type) const override { return type.name(); }
};
}  // namespace Detail

template <typename T>
class ComponentRegistration {
public:
    ComponentRegistration(ComponentRegistry& registry, ComponentTypeInfo& info) : registry(registry), info(info) {}

    template <typename M, typename C>
    ComponentRegistration& Field(std::string name, M C::*member) {
        return Add<SceneFileField<M>::kind>(std::move(name), member, &SceneFileField<M>::Read, false);
    }
    // reader: M (const SceneFileValue&, SceneFileBindContext&), for a value field
    template <typename M, typename C, typename Reader>
    ComponentRegistration& Field(std::string name, M C::*member, Reader reader) {
        return Add<SceneFieldKind::value>(std::move(name), member, std::move(reader), false);
    }
    template <typename M, typename C>
    ComponentRegistration& WalkPoint(std::string name, M C::*member) {
        static_assert(SceneFileField<M>::kind == SceneFieldKind::reference, "a walk point is a reference");
        return Add<SceneFieldKind::reference>(std::move(name), member, &SceneFileField<M>::Read, true);
    }
    // The most general form: the binder sets the component from the value.
    ComponentRegistration& Bind(SceneFieldInfo field, SceneFieldBinder binder) {
        info.fields.push_back(std::move(field));
        info.binders.push_back(std::move(binder));
        return *this;
    }
    // Takes over the fields of a registered base type; references that want the
    // base accept this type.
    template <typename Base>
    ComponentRegistration& Extends();

private:
    template <SceneFieldKind kind, typename M, typename C, typename Reader>
    ComponentRegistration& Add(std::string name, M C::*member, Reader reader, bool walkPoint) {
        static_assert(std::is_base_of_v<C, T>, "the field must be a member of the type or of a base");
        SceneFieldInfo field{std::move(name), kind, typeid(void), walkPoint, IsSceneFileList<M>::value, false, {}};
        field.required = walkPoint && !field.list;
        if constexpr (kind == SceneFieldKind::reference) {
            field.wanted = SceneFileField<M>::Wanted();
        } else {
            field.check = [reader](const SceneFileValue& v) {
                Detail::NoReferences context;
                (void)reader(v, context);
            };
        }
        return Bind(std::move(field),
                    [member, reader = std::move(reader)](Component& c, const SceneFileValue& v,
                                                         SceneFileBindContext& context) {
                        static_cast<T&>(c).*member = reader(v, context);  // made as a T, or a type that extends it
                    });
    }

    ComponentRegistry& registry;
    ComponentTypeInfo& info;
};

class ComponentRegistry {
public:
    // Throws std::logic_error when the name or the type is registered already.
    template <typename T>
    ComponentRegistration<T> Add(std::string name) {
        auto& info = NewType(std::move(name), typeid(T));
        info.create = [](GameObject& object) -> Component& { return AddTo<T>(object); };
        return {*this, info};
    }
    template <typename T>
    ComponentRegistration<T> AddAbstract(std::string name) {
        return {*this, NewType(std::move(name), typeid(T))};
    }

    const ComponentTypeInfo* Find(std::string_view name) const;
    const ComponentTypeInfo* Find(std::type_index type) const;
    // The registered name of a type, or its C++ name when it is not registered.
    std::string NameOf(std::type_index type) const;

private:
    template <typename T>
    static Component& AddTo(GameObject& object) {
        return *object.AddComponent<T>();
    }

    ComponentTypeInfo& NewType(std::string name, std::type_index type);

    // Hashed, as each scene object's components are found by name whenever a scene
    // or a template is built.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
    };

    std::vector<std::unique_ptr<ComponentTypeInfo>> types;
    std::unordered_map<std::string, ComponentTypeInfo*, NameHash, std::equal_to<>> byName;
    // Hashed too: every registration asks whether its class is registered already, and
    // comparing two classes may compare their names.
    std::unordered_map<std::type_index, ComponentTypeInfo*> byType;
};

template <typename T>
template <typename Base>
ComponentRegistration<T>& ComponentRegistration<T>::Extends() {
    static_assert(std::is_base_of_v<Base, T>, "a type extends its base classes only");
    const ComponentTypeInfo* base = registry.Find(typeid(Base));
    if (!base) throw std::logic_error("register the base of " + info.name + " first");
    info.fields.insert(info.fields.end(), base->fields.begin(), base->fields.end());
    info.binders.insert(info.binders.end(), base->binders.begin(), base->binders.end());
    info.kinds.insert(info.kinds.end(), base->kinds.begin(), base->kinds.end());
    return *this;
}

}  // namespace Platform
