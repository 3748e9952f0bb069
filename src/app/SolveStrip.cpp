#include "SolveStrip.h"

#include <QLabel>

TSolveStrip::TSolveStrip(QWidget* parent)
    : QStatusBar(parent), Moves(new QLabel(this)), Letters(new QLabel(this)), Message(new QLabel(this)) {
    setSizeGripEnabled(false);
    // A long trail must not widen the window: the labels take the width they are given,
    // and the trail's letters keep their newest end in sight.
    for (QLabel* part : {Letters, Message}) part->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Letters->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Widgets of their own rather than showMessage(), whose text the menus' status tips clear.
    addWidget(Moves);
    addWidget(Letters, 2);
    addWidget(Message, 1);
}

void TSolveStrip::ShowWalk(std::int64_t moves, const QString& trailLetters, const QString& message) {
    Moves->setText(QStringLiteral("Moves: %1").arg(moves));
    Letters->setText(trailLetters.isEmpty() ? QString() : QStringLiteral("Letters: %1").arg(trailLetters));
    Letters->setVisible(!trailLetters.isEmpty());
    Message->setText(message.isEmpty() ? QString() : QStringLiteral("Message: %1").arg(message));
    Message->setVisible(!message.isEmpty());
}
