#pragma once

#include "base/Event.h"
#include "engine/widgets/Scroller.h"

namespace Halvex {

/// Swipes sideways between pages, and comes to rest on one. Each child of the content is a page, one window and
/// `PageSpacing` from the next.
class ScrollSnap final : public Scroller {
public:
    ScrollSnap() { _sideways = true; }

    int CurrentPage() const { return _page; }

    /// Counts the content's children anew and puts each in its place.
    void DistributePages();
    void GoToPage(int page);
    void JumpToPage(int page);
    void GoToClosestPage();

    void OnDragEnd() override;

    float PageSpacing = 0;
    /// Raised when a swipe has chosen another page.
    Event<int> OnPageChanged;

private:
    void OnLateUpdate() override;
    Vec2 Limits() const override { return {OffsetOf(0), OffsetOf(std::max(_pageCount - 1, 0))}; }

    float OffsetOf(int page) const { return PageSpacing / 2 + page * (WindowLength() + PageSpacing); }
    int PageAt(float offset) const;

    int _pageCount = 0;
    int _page = 0;
};

}  // namespace Halvex
