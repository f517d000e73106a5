#include "engine/widgets/ScrollSnap.h"

#include "engine/widgets/LayoutGroup.h"

namespace Halvex {
namespace {

/// A swipe is judged by where it would be after this many seconds more, so that a short flick turns the page too.
constexpr float FlickTime = 0.3f;

}  // namespace

void ScrollSnap::DistributePages() {
    Rectangle().LayOutNow();
    _pageCount = 0;
    ForEachLaidOutChild(Content().Object(), [this](AnchoredRect& page) {
        page.SetAnchors(Align::TopLeft, Align::TopLeft);
        page.SetAnchoredPosition({OffsetOf(_pageCount++) + WindowLength() / 2, -Rectangle().Size().y / 2});
    });
    JumpToPage(_page);
}

void ScrollSnap::GoToPage(int page) {
    _page = std::max(0, std::min(page, _pageCount - 1));
}

void ScrollSnap::JumpToPage(int page) {
    GoToPage(page);
    SetOffset(OffsetOf(_page));
}

void ScrollSnap::GoToClosestPage() {
    GoToPage(PageAt(Offset()));
}

void ScrollSnap::OnDragEnd() {
    Scroller::OnDragEnd();
    const int before = _page;
    GoToPage(std::clamp(PageAt(Offset() + _velocity * FlickTime), before - 1, before + 1));
    if (_page != before) OnPageChanged.Raise(_page);
}

void ScrollSnap::OnLateUpdate() {
    if (!IsDragging()) Approach(OffsetOf(_page));
}

int ScrollSnap::PageAt(float offset) const {
    const float pitch = OffsetOf(1) - OffsetOf(0);
    return pitch > 0 ? static_cast<int>(std::lround((offset - OffsetOf(0)) / pitch)) : 0;
}

}  // namespace Halvex
