#pragma once

#include <map>
#include <string>

#include "base/Math.h"
#include "engine/scene/Component.h"
#include "shared/economy/CurrencyType.h"

namespace Halvex {

class CurrencyUI;

/// Holds the two balances, and is the one place that changes them. They start at 0 at every launch.
class CurrencyService : public Component {
public:
    int SoftCurrency() const { return _soft.Balance; }
    int HardCurrency() const { return _hard.Balance; }

    /// Takes the backend's balances, by currency key.
    void Refresh(const std::map<std::string, int>& currencyData);
    /// Adds to the balance at once, and has coins fly to its counter from that place in the world.
    void AwardCurrency(CurrencyType type, int value, Vec3 position);

private:
    struct Purse {
        int Balance = 0;
        /// Null until loading has ended.
        Ref<CurrencyUI> Counter;

        void ShowAtOnce() const;
    };

    void OnCreate() override;
    void OnDestroy() override;
    Routine BindCountersRoutine();
    Purse* PurseOf(CurrencyType type);

    Purse _soft;
    Purse _hard;
};

}  // namespace Halvex
