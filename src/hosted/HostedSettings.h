#pragma once

#include <string>

#include "base/JsonRecord.h"

namespace Halvex {

/// The keys, salts and addresses of a deployment: assets/hosted-services.json.
struct HostedSettings {
    std::string RealtimeSubscribeKey;
    std::string RealtimePublishKey;
    std::string ReferralSalt;
    std::string StreamRegion;
    std::string StreamIdentityPoolId;
    /// Shared by the test identities that are chosen by name.
    std::string TestIdentitySecret;
    HALVEX_JSON_FIELDS(RealtimeSubscribeKey, RealtimePublishKey, ReferralSalt, StreamRegion, StreamIdentityPoolId,
                       TestIdentitySecret)
};

}  // namespace Halvex
