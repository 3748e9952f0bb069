#include "SolveStrip.h"

#include <QPainter>
#include <QStyle>

#include "SolveMode.h"

TTailLabel::TTailLabel(QWidget* parent) : QLabel(parent) {}

void TTailLabel::SetText(const QString& caption, const QString& tail) {
    caption_ = caption;
    setText(caption + tail);
}

void TTailLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect room = contentsRect();
    const QString tail = text().mid(caption_.size());
    const QString shown =
        caption_ + fontMetrics().elidedText(tail, Qt::ElideLeft, room.width() - fontMetrics().horizontalAdvance(caption_));
    style()->drawItemText(&painter, room, int(Qt::AlignLeft | Qt::AlignVCenter), palette(), isEnabled(), shown,
                          foregroundRole());
}

TSolveStrip::TSolveStrip(QWidget* parent)
    : QStatusBar(parent),
      Moves(new QLabel(this)),
      Letters(new TTailLabel(this)),
      Message(new QLabel(this)),
      Time(new QLabel(this)),
      Keys(new QLabel(this)) {
    setSizeGripEnabled(false);
    // A long trail must not widen the window: the labels take the width they are given.
    for (QLabel* part : {static_cast<QLabel*>(Letters), Message})
        part->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Widgets of their own rather than showMessage(), whose text the menus' status tips clear.
    addWidget(Moves);
    addWidget(Letters, 2);
    addWidget(Message, 1);
    addPermanentWidget(Keys);
    addPermanentWidget(Time);
    Keys->hide();
}

void TSolveStrip::ShowWalk(std::int64_t moves, const QString& trailLetters, const QString& message) {
    Moves->setText(tr("Moves: %1").arg(moves));
    Letters->SetText(trailLetters.isEmpty() ? QString() : tr("Letters: "), trailLetters);
    Letters->setVisible(!trailLetters.isEmpty());
    Message->setText(message.isEmpty() ? QString() : tr("Message: %1").arg(message));
    Message->setVisible(!message.isEmpty());
}

void TSolveStrip::ShowKeys(const QString& keys) {
    Keys->setText(keys);
    Keys->setVisible(!keys.isEmpty());
}

void TSolveStrip::ShowTime(std::int64_t ms) { Time->setText(tr("Time: %1").arg(SolveTimeText(ms))); }
