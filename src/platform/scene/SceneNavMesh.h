#pragma once
// The navigation mesh of a loaded scene, made from the walkable area of its file
// and held on the scene's first root object; find it with
// SceneManager::FindObjectOfType<SceneNavMesh>().

#include <memory>

#include "platform/navigation/NavMesh.h"
#include "platform/scene/Component.h"

namespace Platform {

class SceneNavMesh : public Component {
public:
    const NavMesh& mesh() const { return *navMesh; }
    // The same mesh, for whoever keeps using it after the scene is gone.
    const std::shared_ptr<const NavMesh>& sharedMesh() const { return navMesh; }
    void SetMesh(std::shared_ptr<const NavMesh> value) { navMesh = std::move(value); }

private:
    std::shared_ptr<const NavMesh> navMesh;
};

}  // namespace Platform
