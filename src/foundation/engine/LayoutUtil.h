#pragma once
// Rebuilds the layouts from a changed leaf up to the root in the same frame.

namespace Platform {
class Transform;
}  // namespace Platform

namespace Core::Utils::Engine::LayoutUtil {

// From the leaf up to the root: every rect transform with a layout group is rebuilt
// at once, so a changed leaf resizes every layout above it in the same frame.
void ForceRebuildLayoutImmediateReverse(::Platform::Transform& layoutLeaf);

}  // namespace Core::Utils::Engine::LayoutUtil
