/*
 * Keeps one process-wide record of the graphics device, whose fields read "none" until SetFacts
 * fills them and again after ResetFacts.
 */
#include "platform/device/GraphicsDevice.h"

#include <utility>

namespace Platform {
namespace {

GraphicsDeviceFacts& Current() {
    static GraphicsDeviceFacts facts;
    return facts;
}

}  // namespace

const GraphicsDeviceFacts& GraphicsDevice::Facts() { return Current(); }

void GraphicsDevice::SetFacts(GraphicsDeviceFacts facts) { Current() = std::move(facts); }

void GraphicsDevice::ResetFacts() { Current() = GraphicsDeviceFacts{}; }

}  // namespace Platform
