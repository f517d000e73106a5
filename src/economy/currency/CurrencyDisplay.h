#pragma once

#include "engine/scene/Component.h"

namespace Halvex {

class CurrencyUI;

struct CurrencyDisplayFields {
    Ref<SceneObject> _container;
    Ref<CurrencyUI> _currencyUISoft;
    Ref<CurrencyUI> _currencyUIHard;
};

/// The bar at the top of the screen, with a counter for each currency that the title data has switched on.
class CurrencyDisplay : public Wired<CurrencyDisplayFields> {
public:
    void Show();
    void Hide();

private:
    void OnStart() override;
};

}  // namespace Halvex
