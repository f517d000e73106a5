#pragma once

#include "ui/framework/ViewModel.h"

// The screens of two tabs that have nothing to offer yet.
namespace Halvex {

class StoreViewModel : public ViewModel {};
class EventsViewModel : public ViewModel {};

}  // namespace Halvex
