#pragma once

#include <QWidget>

namespace combination {

// A control that comes and goes keeps its place in the layout, so that the controls around it stay put.
inline void KeepPlaceWhenHidden(QWidget& widget)
{
    QSizePolicy policy = widget.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget.setSizePolicy(policy);
}

} // namespace combination
