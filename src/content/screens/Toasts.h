#pragma once

#include "content/kit/Kit.h"

namespace Halvex {

/// The `NotificationService` with its five views.
Kit::Piece Toasts();

}  // namespace Halvex
