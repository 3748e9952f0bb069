#pragma once
#include <QScrollArea>
#include <QSize>

class QWidget;

// Sizes a window to `wanted` (its size hint when not given), but no larger than the
// screen it opens on leaves room for with its frame, and moves it onto that screen when
// it is shown, so that its buttons are never off screen, whatever the screen's size and
// scale. Contents larger than that must be able to shrink: a TFittingScrollArea scrolls
// them.
void FitDialogToScreen(QWidget& window, QSize wanted = QSize());

// A scroll area that asks for the whole of its contents (QScrollArea asks for at most
// a small fixed size), so that a window holding it is as large as its contents where the
// screen allows and scrolls them where it does not.
class TFittingScrollArea : public QScrollArea {
public:
    explicit TFittingScrollArea(QWidget* contents, QWidget* parent = nullptr);
    QSize sizeHint() const override;
};
