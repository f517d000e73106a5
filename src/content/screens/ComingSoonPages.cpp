/*
 * Fills the store and events scenes with a placeholder page each, built by one template that
 * varies in title, icon, colour and view model type.
 */
#include "content/screens/ComingSoonPages.h"

#include "content/kit/Kit.h"
#include "economy/store/StoreScreens.h"

namespace Halvex {
namespace {

using namespace Kit;

template <class ViewModelType>
Piece ComingSoon(const std::string& title, const std::string& icon, Color color) {
    // The spacers above and below keep the note in the middle of the page.
    const Piece note = Panel({EmptyNote(icon, Paragraph(Term("coming-soon")))});
    // The page is named after its view model's type. The template keyword is required because the
    // chain before With depends on ViewModelType.
    return TabPage(Heading(Term(title), 84), {Spacer(), note, Spacer()}, color)
        .Named(TypeName<ViewModelType>())
        .template With<ViewModelType>()
        .Fill();
}

}  // namespace

void BuildStoreScene(SceneObject& scene) {
    AddScreens(scene, {ComingSoon<StoreViewModel>("tab-store", "store", Theme::Orange)});
}

void BuildEventsScene(SceneObject& scene) {
    AddScreens(scene, {ComingSoon<EventsViewModel>("tab-events", "trophy", Theme::Purple)});
}

}  // namespace Halvex
