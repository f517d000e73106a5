#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/ObjectTemplate.h"
#include "engine/widgets/ScrollView.h"

namespace Halvex {

class ListView;

/// What a list shows.
class ListSource {
public:
    virtual int NumberOfCells() const = 0;
    /// The row's height.
    virtual float CellSize(int row) const = 0;
    /// Takes a cell with `list.TakeCell` and fills it in.
    virtual SceneObject& CellForRow(ListView& list, int row) = 0;

protected:
    ~ListSource() = default;
};

/// A column of any number of rows, of which only those in view have a cell. Cells are used over and over.
class ListView final : public ScrollView {
public:
    /// The source is an `Owner` too; the list is empty once it is gone.
    template <class Source>
    void SetSource(Source& source) {
        _source = &source;
        _sourceLife = source.Watch();
    }

    /// Asks the source for everything again, and scrolls to a position from 0 at the top to 1 at the end.
    void Reload(float position = 0);
    /// The position in the measure that `Reload` takes.
    float ScrollFactor() const { return Clamp01(1 - NormalizedPosition()); }

    /// A spare instance of the template, or else a new one; it is switched on.
    SceneObject& TakeCell(const ObjectTemplate& cellTemplate);

    void OnLaidOut() override;

    float Gap = 0;
    Insets Padding;

private:
    void OnMoved() override { ShowRowsInView(); }

    void ShowRowsInView();
    void ShowRow(int row);
    void RecycleRowsOutside(int first, int end);

    ListSource* _source = nullptr;
    LifeWatch _sourceLife;
    /// Where each row begins, from the top of the content; one more entry closes the last.
    std::vector<float> _rowTops{0};
    std::map<int, Ref<SceneObject>> _cells;
    std::vector<Ref<SceneObject>> _spares;
    /// Asked for while the list was hidden and had no size to go by.
    std::optional<float> _pendingPosition;
};

}  // namespace Halvex
