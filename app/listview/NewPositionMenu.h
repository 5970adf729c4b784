#pragma once

class CColorScheme;
class QPoint;
class QWidget;

// The menu of the kinds of new position, shown at the point: plain, or drawn in the scheme's menu colours
// when it has them. The chosen command id (ListCommandIds.h), or 0 when the menu was closed without one.
int ChooseNewPositionKind(QWidget& owner, const CColorScheme& scheme, const QPoint& at);
