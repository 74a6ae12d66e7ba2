#include "common/Constants.h"

#include "foundation/core/crypto/KeySettings.h"
#include "platform/device/DataFolder.h"

namespace Core {

using Utils::Crypto::KeySettings;

void Constants::Initialize() { KeySettings::Current(); }

const Model::Players::Version& Constants::clientVersion() {
    static const Model::Players::Version version = Model::Players::Version::Parse(clientVersionText);
    return version;
}

std::string Constants::playerPath() { return Platform::DataFolder::PathOf(playerFileName); }

const std::string& Constants::alienMessage() { return KeySettings::Current().alienMessage; }

uint32_t Constants::signatureSeed() { return KeySettings::Current().signatureSeed; }

uint32_t Constants::signatureMultiplier() { return KeySettings::Current().signatureMultiplier; }

}  // namespace Core
