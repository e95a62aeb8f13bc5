/*
 * Lays out children in two passes: the first fits each child and adds up the length, the second
 * places them along the line once the row has its final size.
 */
#include "engine/ui/row.h"

void Row::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Add("vertical", vertical);
    fields.Add("spacing", spacing);
    fields.Add("padding", padding);
}

void Row::Fit() {
    const int axis = vertical ? 1 : 0;
    std::vector<Widget*> cells;
    Vec2 size = Size();
    size[axis] = 2 * padding;
    for (const Object* child : GetObject().Children()) {
        Widget* cell = child->IsActiveSelf() ? child->Find<Widget>() : nullptr;
        if (!cell) continue;
        Widget::Fit(*cell);
        // Spacing goes only between cells: three of 50 with spacing 10 and padding 5 make 180.
        size[axis] += cell->Size()[axis] + (cells.empty() ? 0 : spacing);
        cells.push_back(cell);
    }
    Resize(size);

    const Vec2 direction = vertical ? Vec2(0, -1) : Vec2(1, 0);
    // With that 180 the edge starts at -85 from the centre, so the cells are centred at -60, 0 and
    // 60. A vertical row starts at the top, as y runs up.
    Vec2 edge = LocalRect().Center() + direction * (padding - size[axis] / 2);
    for (Widget* cell : cells) {
        const Vec2 half = cell->Size() * 0.5f;
        const Vec2 center = edge + direction * half[axis];
        cell->SetRectInParent({center - half, center + half});
        edge = center + direction * (half[axis] + spacing);
    }
}
