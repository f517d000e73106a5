#pragma once

#include "base/Ref.h"

namespace Halvex {

class EquipmentRTEnviroment;
class PinataEnvironment;

/// The two off-screen stages, each of which puts itself here when it is created.
class RTEnviroments {
public:
    const Ref<PinataEnvironment>& PinataRTEnvironment() const { return _pinataRTEnvironment; }
    const Ref<Halvex::EquipmentRTEnviroment>& EquipmentRTEnviroment() const { return _equipmentRTEnviroment; }

    void SetPinataEnviroment(Ref<PinataEnvironment> stage) { _pinataRTEnvironment = std::move(stage); }
    void SetEquipmentRTEnviroment(Ref<Halvex::EquipmentRTEnviroment> stage) { _equipmentRTEnviroment = std::move(stage); }

private:
    Ref<PinataEnvironment> _pinataRTEnvironment;
    Ref<Halvex::EquipmentRTEnviroment> _equipmentRTEnviroment;
};

}  // namespace Halvex
