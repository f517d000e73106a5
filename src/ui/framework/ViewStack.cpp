/*
 * Keeps a list of screens and finds them by their class. A pushed screen becomes a child of the
 * stack's object, and its place among the children, not in the list, decides what is in front.
 * Entries whose screen is gone are passed over.
 */
#include "ui/framework/ViewStack.h"

#include <algorithm>

#include "base/TypeName.h"
#include "engine/scene/SceneObject.h"

namespace Halvex {

void ViewStack::PushViewModel(ViewModel& viewModel) {
    // A second push is refused before anything is moved.
    if (std::ranges::count(_viewModels, Ref(viewModel)) > 0) {
        return Log::Error("ViewModel '{0}' allready exist in viewstack!", viewModel.Object().Name());
    }
    viewModel.Object().SetParent(Object());
    _viewModels.emplace_back(viewModel);
}

// Takes the screen off the list only; its object keeps its parent and stays as visible as it was.
void ViewStack::RemoveFromStack(ViewModel& viewModel) {
    if (std::erase(_viewModels, &viewModel) == 0) {
        Log::Error("Can't remove viewmodel {0} because it is not in the viewstack", viewModel.Object().Name());
    }
}

void ViewStack::HideAll() {
    // The size is read afresh at each step, so a screen that adds another while hiding leaves no
    // stale iterator.
    for (size_t i = 0; i < _viewModels.size(); ++i) {
        if (_viewModels[i]) _viewModels[i]->Hide();
    }
}

ViewModel* ViewStack::Find(const std::type_info& type) const {
    for (const Ref<ViewModel>& held : _viewModels) {
        // The match is on the exact class, which makes the `static_cast` in the templates valid:
        // asking for a base such as `Popup` does not find a `GenericPopup`. Of several screens of
        // one class, the one pushed first is returned.
        if (ViewModel* viewModel = held.Get(); viewModel && typeid(*viewModel) == type) return viewModel;
    }
    return nullptr;
}

ViewModel* ViewStack::GetViewModel(const std::type_info& type) const {
    ViewModel* viewModel = Find(type);
    if (!viewModel) Log::Error("Cant get viewmodel '{0}'", PlainTypeName(type.name()));
    return viewModel;
}

ViewModel* ViewStack::GetViewModelAndPushToTop(const std::type_info& type) {
    ViewModel* viewModel = Find(type);
    if (viewModel) {
        viewModel->Object().SetAsLastSibling();
    } else {
        Log::Error("ERROR: No viewmodel '{0}' is found in the viewstack!", PlainTypeName(type.name()));
    }
    return viewModel;
}

}  // namespace Halvex
