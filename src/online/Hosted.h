#pragma once

#include "hosted/HostedServices.h"

namespace Halvex {

class Engine;

/// The filter under which requests to the backend are logged.
inline constexpr char NetworkLog[] = "Network";

/// Makes the clients of the hosted services for this launch and has the engine poll them. They outlive a restart.
void StartHostedServices(Engine& engine, const HostedOptions& options);

/// Throws before they are started.
HostedServices& Hosted();

}  // namespace Halvex
