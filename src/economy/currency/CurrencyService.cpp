#include "economy/currency/CurrencyService.h"

#include "core/Service.h"
#include "core/startup/LoadingController.h"
#include "economy/SaturatedSum.h"
#include "economy/currency/CurrencyUI.h"
#include "ui/framework/UIService.h"

namespace Halvex {

void CurrencyService::Refresh(const std::map<std::string, int>& currencyData) {
    for (const CurrencyType type : {CurrencyType::HC, CurrencyType::SC}) {
        const auto balance = currencyData.find(EnumName(type));
        if (balance == currencyData.end()) {
            Log::Error("No currency found using key '{0}'", EnumName(type));
            continue;
        }
        Purse& purse = *PurseOf(type);
        purse.Balance = balance->second;
        purse.ShowAtOnce();
    }
}

void CurrencyService::AwardCurrency(CurrencyType type, int value, Vec3 position) {
    Purse* purse = PurseOf(type);
    if (!purse) return;

    purse->Balance = SaturatedSum(purse->Balance, value);
    if (purse->Counter) purse->Counter->EarnCurrency(purse->Balance, value, position);
}

void CurrencyService::Purse::ShowAtOnce() const {
    if (Counter) Counter->InstantUpdateValue(Balance);
}

void CurrencyService::OnCreate() {
    Service<CurrencyService>::Register(this);
    RunRoutine(*this, BindCountersRoutine());
}

void CurrencyService::OnDestroy() {
    Service<CurrencyService>::Unregister(this, true);
}

Routine CurrencyService::BindCountersRoutine() {
    co_await Until([] {
        const Ref<LoadingController> loading = Service<LoadingController>::Get();
        return loading && !loading->IsLoading() && Service<UIService>::Exists();
    });
    const Ref<UIService> ui = Service<UIService>::Get();
    _soft.Counter = ui->SoftCurrencyUI();
    _hard.Counter = ui->HardCurrencyUI();
    _soft.ShowAtOnce();
    _hard.ShowAtOnce();
}

CurrencyService::Purse* CurrencyService::PurseOf(CurrencyType type) {
    if (type == CurrencyType::SC) return &_soft;
    return type == CurrencyType::HC ? &_hard : nullptr;
}

}  // namespace Halvex
