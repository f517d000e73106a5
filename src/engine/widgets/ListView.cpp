/*
 * Reload turns the source's row heights into running tops and sizes the content. From then on,
 * layouts and scrolling lead to ShowRowsInView, which parks the cells that left the window in
 * _spares and asks the source to fill those that came in. A requested position waits for the next
 * layout, and no rows are shown until then.
 */
#include "engine/widgets/ListView.h"

#include "engine/scene/SceneObject.h"

namespace Halvex {

void ListView::Reload(float position) {
    RecycleRowsOutside(0, 0);
    const int count = _sourceLife.Alive() ? _source->NumberOfCells() : 0;
    _rowTops.assign(1, Padding.Top);
    // A padding of 10, a gap of 5 and rows of 50 and 70 give the tops 10, 65 and 140.
    for (int row = 0; row < count; ++row) _rowTops.push_back(_rowTops.back() + _source->CellSize(row) + Gap);

    _velocity = 0;
    _pendingPosition = position;
    Content().SetHeight(std::max(1.0f, _rowTops.back() - Gap + Padding.Bottom));
    Rectangle().InvalidateLayout();
    Rectangle().LayOutNow();
}

SceneObject& ListView::TakeCell(const ObjectTemplate& cellTemplate) {
    const auto spare = std::ranges::find_if(
        _spares, [&](const Ref<SceneObject>& cell) { return cell && cell->Template() == cellTemplate; });
    SceneObject& cell = spare == _spares.end() ? cellTemplate.Instantiate(Content().Object()) : **spare;
    if (spare != _spares.end()) _spares.erase(spare);
    cell.SetActive(true);
    return cell;
}

void ListView::OnLaidOut() {
    // The pending position is cleared before the move, since SetOffset leads to ShowRowsInView,
    // which does nothing while one is set.
    if (const auto position = std::exchange(_pendingPosition, std::nullopt)) SetOffset(Range() * Clamp01(*position));
    ShowRowsInView();
}

void ListView::ShowRowsInView() {
    if (_pendingPosition || !_sourceLife.Alive()) return;
    const auto rowsAbove = [this](float depth) {
        return static_cast<int>(std::ranges::upper_bound(_rowTops, depth) - _rowTops.begin());
    };
    // The source may have lost rows since it was last asked for all of them.
    const int count = std::min(static_cast<int>(_rowTops.size()) - 1, _source->NumberOfCells());
    // With tops 10, 65 and 140, an offset of 70 has two tops above it, so row 1 is the first in
    // view.
    const int first = std::max(rowsAbove(Offset()) - 1, 0);
    const int end = std::min(rowsAbove(Offset() + WindowLength()), count);

    RecycleRowsOutside(first, end);
    for (int row = first; row < end; ++row) {
        // The row is claimed first, since filling its cell may lay the list out again.
        if (_cells.try_emplace(row).second) ShowRow(row);
    }
}

void ListView::ShowRow(int row) {
    SceneObject& cell = _source->CellForRow(*this, row);
    _cells[row] = cell;
    auto& rect = cell.GetOrAdd<AnchoredRect>();
    rect.SetAnchors(Align::TopLeft, Align::TopRight);
    // Offsets are negative because y points up; the next row's top less the gap is this row's
    // bottom.
    rect.SetOffsets({Padding.Left, Gap - _rowTops[row + 1]}, {-Padding.Right, -_rowTops[row]});
}

void ListView::RecycleRowsOutside(int first, int end) {
    std::erase_if(_cells, [&](const auto& entry) {
        const auto& [row, cell] = entry;
        if (row >= first && row < end) return false;
        if (cell) {
            cell->SetActive(false);
            _spares.push_back(cell);
        }
        return true;
    });
}

}  // namespace Halvex
