#pragma once

#include "engine/ui/widget.h"

/// Lines its active children up, each at its own size and centred on the line, and takes their
/// length as its own. It runs left to right, or top to bottom when `vertical`.
class Row final : public Widget {
public:
    void Describe(Fields& fields) override;

private:
    void Fit() override;

    bool vertical = false;
    float spacing = 0;
    float padding = 0;  ///< Before the first child and after the last.
};
