#pragma once
// The server names the core's SHA-256 as its own.

#include "foundation/core/crypto/Sha256.h"

namespace Server {

using Core::Utils::Crypto::Sha256Hex;

}  // namespace Server
