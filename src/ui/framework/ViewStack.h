#pragma once

#include <typeinfo>
#include <vector>

#include "ui/framework/ViewModel.h"

namespace Halvex {

/// The screens under one object, found by their type. It keeps no history: the last sibling is drawn in front.
class ViewStack : public Component {
public:
    void PushViewModel(ViewModel& viewModel);
    void RemoveFromStack(ViewModel& viewModel);
    /// Without any popup's animation.
    void HideAll();

    template <class T>
    bool HasViewModel() const {
        return Find(typeid(T)) != nullptr;
    }

    // A screen that is not there is logged, and gives null.
    template <class T>
    Ref<T> GetViewModel() const {
        return static_cast<T*>(GetViewModel(typeid(T)));
    }

    template <class T>
    Ref<T> GetViewModelAndPushToTop() {
        return static_cast<T*>(GetViewModelAndPushToTop(typeid(T)));
    }

private:
    ViewModel* Find(const std::type_info& type) const;
    ViewModel* GetViewModel(const std::type_info& type) const;
    ViewModel* GetViewModelAndPushToTop(const std::type_info& type);

    std::vector<Ref<ViewModel>> _viewModels;
};

}  // namespace Halvex
