// The options dialog and its command, driven through the real modal dialog.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStandardItemModel>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "ModalDriver.h"
#include "PelorinOptions.h"

using pelorin::PelorinState;

namespace {

// What an opening of the dialog shows.
struct Shown {
    QList<int> sliders;
    QStringList values;
    QStringList items;
    QString algorithm;
    bool autoCorrect = false;
};

QList<QSlider*> Sliders(TPelorinOpts& d) {
    return {d.WSet, d.HSet, d.WISet, d.HISet, d.PicLeftSet, d.PicTopSet, d.PicTailSet, d.PicPenWidthSet};
}

QList<QLabel*> ValueLabels(TPelorinOpts& d) {
    return {d.WVal, d.HVal, d.WIVal, d.HIVal, d.PicLeftVal, d.PicTopVal, d.PicTailVal, d.PicPenWidthVal};
}

Shown Read(TPelorinOpts& d) {
    Shown s;
    for (QSlider* slider : Sliders(d)) s.sliders << slider->value();
    for (QLabel* label : ValueLabels(d)) s.values << label->text();
    for (int i = 0; i < d.MazeAlgorithm->count(); ++i) s.items << d.MazeAlgorithm->itemText(i);
    s.algorithm = d.MazeAlgorithm->currentText();
    s.autoCorrect = d.AutoCorrectSet->isChecked();
    return s;
}

// Opens the dialog, reads what it shows, lets `edit` change the controls and closes it
// with OK. Returns the command's result.
bool OpenAndAccept(PelorinState& state, TPelorinOpts& dialog, Shown* shown,
                   const std::function<void(TPelorinOpts&)>& edit = {}) {
    WhenShown<TPelorinOpts>([&](TPelorinOpts& d) {
        if (shown) *shown = Read(d);
        if (edit) edit(d);
        QTest::mouseClick(d.OKBtn, Qt::LeftButton);
    });
    return RunOptionsCommand(state, dialog);
}

// The first three in their places, then the generators that came after them.
const QStringList AlgorithmTexts{"Hunt Algorithm",
                                 "Recursive Backtracking (DFS)",
                                 "Prim's Algorithm (BFS)",
                                 "Wilson's Algorithm (Uniform)",
                                 "Aldous-Broder (Uniform)",
                                 "Kruskal's Algorithm",
                                 "Eller's Algorithm (Row by Row)",
                                 "Growing Tree (Mix)",
                                 "Binary Tree",
                                 "Sidewinder",
                                 "Recursive Division"};

// Whether each item of the list can be chosen, as the dialog shows it.
QList<bool> EnabledItems(TPelorinOpts& d) {
    QList<bool> enabled;
    const auto* items = qobject_cast<QStandardItemModel*>(d.MazeAlgorithm->model());
    for (int i = 0; i < items->rowCount(); ++i) enabled << items->item(i)->isEnabled();
    return enabled;
}

}  // namespace

class OptionsDialogTest : public QObject {
    Q_OBJECT

    PelorinState state;
    std::unique_ptr<TPelorinOpts> dialog;

private slots:
    void init() {
        state = PelorinState();
        state.FormCreateWithMaze(4711);
        dialog = std::make_unique<TPelorinOpts>();
    }
    void cleanup() { dialog.reset(); }

    void createdHiddenWithItsControls() {
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QString("PelorinOpts"));
        QVERIFY(dialog->OKBtn->isDefault());
        QVERIFY(!dialog->MazeAlgorithm->isEditable());
        const QList<int> minimums{1, 1, 1, 1, 0, 0, 0, 1};
        const QList<QSlider*> sliders = Sliders(*dialog);
        for (int i = 0; i < sliders.size(); ++i) {
            QSlider* s = sliders[i];
            QCOMPARE(s->orientation(), Qt::Horizontal);
            QCOMPARE(s->minimum(), minimums[i]);
            QCOMPARE(s->maximum(), 100);
            QCOMPARE(s->pageStep(), 10);
            QCOMPARE(s->singleStep(), 1);
            QCOMPARE(s->tickInterval(), 10);
            QCOMPARE(s->tickPosition(), QSlider::TicksBelow);
            QCOMPARE(ValueLabels(*dialog)[i]->text(), QString::number(minimums[i]));
        }
        // Each label's access key reaches the control it names.
        QCOMPARE(dialog->WLabel->buddy(), dialog->WSet);
        QCOMPARE(dialog->HLabel->buddy(), dialog->HSet);
        QCOMPARE(dialog->WILabel->buddy(), dialog->WISet);
        QCOMPARE(dialog->HILabel->buddy(), dialog->HISet);
        QCOMPARE(dialog->PicLeftLabel->buddy(), dialog->PicLeftSet);
        QCOMPARE(dialog->PicTopLabel->buddy(), dialog->PicTopSet);
        QCOMPARE(dialog->PicTailLabel->buddy(), dialog->PicTailSet);
        QCOMPARE(dialog->PicPenWidthLabel->buddy(), dialog->PicPenWidthSet);
        QCOMPARE(dialog->MazeGenLabel->buddy(), dialog->MazeAlgorithm);
        QCOMPARE(dialog->PicTailLabel->text(), QString("\"T&ail\" of Openings"));
    }

    void tabOrderRunsDownTheSlidersThenButtonsListAndBox() {
        const QList<QWidget*> order{dialog->WSet,       dialog->HSet,      dialog->WISet,         dialog->HISet,
                                    dialog->PicLeftSet, dialog->PicTopSet, dialog->PicTailSet,    dialog->PicPenWidthSet,
                                    dialog->OKBtn,      dialog->CancelBtn, dialog->MazeAlgorithm, dialog->AutoCorrectSet};
        for (int i = 0; i + 1 < order.size(); ++i) {
            QWidget* next = order[i]->nextInFocusChain();
            while (next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
            QCOMPARE(next, order[i + 1]);
        }
    }

    void firstOpeningShowsTheDefaults() {
        Shown shown;
        QVERIFY(OpenAndAccept(state, *dialog, &shown));
        QCOMPARE(shown.sliders, (QList<int>{24, 18, 36, 36, 23, 23, 3, 3}));
        QCOMPARE(shown.values, (QStringList{"24", "18", "36", "36", "23", "23", "3", "3"}));
        QCOMPARE(shown.items, AlgorithmTexts);
        QCOMPARE(shown.algorithm, QString("Hunt Algorithm"));
        QVERIFY(shown.autoCorrect);
        QVERIFY(state.AlgorithmsListed);
    }

    void sliderMovesUpdateTheirLabels() {
        WhenShown<TPelorinOpts>([](TPelorinOpts& d) {
            d.WSet->setFocus();
            QTest::keyClick(d.WSet, Qt::Key_PageUp);
            QCOMPARE(d.WVal->text(), QString("34"));
            QTest::keyClick(d.WSet, Qt::Key_Right);
            QCOMPARE(d.WVal->text(), QString("35"));
            const QList<QSlider*> sliders = Sliders(d);
            const QList<QLabel*> labels = ValueLabels(d);
            for (int i = 0; i < sliders.size(); ++i) {
                sliders[i]->setValue(100 - i);
                QCOMPARE(labels[i]->text(), QString::number(100 - i));
                sliders[i]->setValue(-5);  // clamped
                QCOMPARE(labels[i]->text(), QString::number(sliders[i]->minimum()));
            }
            d.reject();
        });
        QVERIFY(!RunOptionsCommand(state, *dialog));
    }

    // Every way of closing but OK leaves the state exactly as it was; the next opening
    // shows the state again, not what was left in the controls.
    void closingWithoutOkChangesNothing_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("Cancel button") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("close box") << 2;
    }
    void closingWithoutOkChangesNothing() {
        QFETCH(int, how);
        state.View.OffsetX = 17;
        state.View.OffsetY = -9;
        state.Pass.PathIndex[2][3] = 77;
        const PelorinState before = state;
        WhenShown<TPelorinOpts>([how](TPelorinOpts& d) {
            for (QSlider* slider : Sliders(d)) slider->setValue(slider->value() + 7);
            d.MazeAlgorithm->setCurrentIndex(2);
            d.AutoCorrectSet->setChecked(false);
            if (how == 0) QTest::mouseClick(d.CancelBtn, Qt::LeftButton);
            if (how == 1) QTest::keyClick(&d, Qt::Key_Escape);
            if (how == 2) d.close();
        });
        QVERIFY(!RunOptionsCommand(state, *dialog));
        QVERIFY(state.Settings == before.Settings);
        QCOMPARE(state.View.OffsetX, 17);
        QCOMPARE(state.View.OffsetY, -9);
        QCOMPARE(state.Pass.PathIndex[2][3], 77);

        Shown shown;
        QVERIFY(OpenAndAccept(state, *dialog, &shown));
        QCOMPARE(shown.values, (QStringList{"24", "18", "36", "36", "23", "23", "3", "3"}));
        QCOMPARE(shown.algorithm, QString("Hunt Algorithm"));
        QVERIFY(shown.autoCorrect);
    }

    void enterAcceptsAndKeepsAnUnchangedMaze() {
        state.View.OffsetX = 5;
        state.Pass.PathIndex[0][0] = 99;
        WhenShown<TPelorinOpts>([](TPelorinOpts& d) {
            d.WSet->setFocus();
            QTest::keyClick(d.WSet, Qt::Key_Return);
        });
        QVERIFY(RunOptionsCommand(state, *dialog));
        QCOMPARE(state.Settings.W, 24);
        QCOMPARE(state.Settings.PicPenWidth, 3);
        QCOMPARE(state.Settings.Algorithm, pelorin::algHunt);
        QCOMPARE(state.View.OffsetX, 5);
        QCOMPARE(state.Pass.PathIndex[0][0], 99);
    }

    void newMazeSizeResizesGridsAndResetsThePan_data() {
        QTest::addColumn<int>("slider");  // index into Sliders()
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("resized");
        QTest::newRow("columns 24 -> 30") << 0 << 30 << true;
        QTest::newRow("rows 18 -> 1") << 1 << 1 << true;
        QTest::newRow("cell width only") << 2 << 50 << false;
        QTest::newRow("top border only") << 5 << 0 << false;
    }
    void newMazeSizeResizesGridsAndResetsThePan() {
        QFETCH(int, slider);
        QFETCH(int, value);
        QFETCH(bool, resized);
        state.View.OffsetX = 40;
        state.View.OffsetY = -30;
        state.Pass.PathIndex[0][0] = 99;
        state.Pass.Walls[0][0].Down = 1;
        QVERIFY(OpenAndAccept(state, *dialog, nullptr, [&](TPelorinOpts& d) { Sliders(d)[slider]->setValue(value); }));
        if (resized) {
            QCOMPARE(state.View.OffsetX, 0);
            QCOMPARE(state.View.OffsetY, 0);
            QCOMPARE(std::int32_t(state.Pass.Walls.size()), state.Settings.H);
            QCOMPARE(std::int32_t(state.Pass.PathIndex.size()), state.Settings.H);
            for (std::int32_t r = 0; r < state.Settings.H; ++r) {
                QCOMPARE(std::int32_t(state.Pass.Walls[std::size_t(r)].size()), state.Settings.W);
                QCOMPARE(std::int32_t(state.Pass.PathIndex[std::size_t(r)].size()), state.Settings.W);
            }
            QCOMPARE(state.Pass.PathIndex[0][0], 0);
            QCOMPARE(int(state.Pass.Walls[0][0].Down), 0);
        } else {
            QCOMPARE(state.View.OffsetX, 40);
            QCOMPARE(state.View.OffsetY, -30);
            QCOMPARE(state.Pass.PathIndex[0][0], 99);
            QCOMPARE(int(state.Pass.Walls[0][0].Down), 1);
        }
        if (slider == 0) QCOMPARE(state.Settings.W, 30);
        if (slider == 1) QCOMPARE(state.Settings.H, 1);
        if (slider == 2) QCOMPARE(state.Settings.WI, 50);
        if (slider == 5) QCOMPARE(state.Settings.PicTop, 0);
    }

    void autoCorrectFitsPenAndTailToTheCell_data() {
        QTest::addColumn<bool>("traditional");
        QTest::addColumn<bool>("autoCorrect");
        QTest::addColumn<int>("cellWidth");
        QTest::addColumn<int>("cellHeight");
        QTest::addColumn<int>("pen");
        QTest::addColumn<int>("tail");
        QTest::addColumn<int>("storedPen");
        QTest::addColumn<int>("storedTail");
        QTest::newRow("traditional, ticked") << true << true << 10 << 10 << 20 << 3 << 5 << 1;
        QTest::newRow("traditional, unticked") << true << false << 10 << 10 << 20 << 3 << 20 << 3;
        QTest::newRow("box style, ticked") << false << true << 36 << 36 << 30 << 10 << 6 << 6;
        QTest::newRow("box style, thin cell") << false << true << 5 << 36 << 3 << 3 << 0 << 0;
        QTest::newRow("never raises") << true << true << 36 << 36 << 1 << 0 << 1 << 0;
    }
    void autoCorrectFitsPenAndTailToTheCell() {
        QFETCH(bool, traditional);
        QFETCH(bool, autoCorrect);
        QFETCH(int, cellWidth);
        QFETCH(int, cellHeight);
        QFETCH(int, pen);
        QFETCH(int, tail);
        QFETCH(int, storedPen);
        QFETCH(int, storedTail);
        state.Display.IsTraditional = traditional;
        QVERIFY(OpenAndAccept(state, *dialog, nullptr, [&](TPelorinOpts& d) {
            d.WISet->setValue(cellWidth);
            d.HISet->setValue(cellHeight);
            d.PicPenWidthSet->setValue(pen);
            d.PicTailSet->setValue(tail);
            d.AutoCorrectSet->setChecked(autoCorrect);
        }));
        QCOMPARE(state.Settings.PicPenWidth, storedPen);
        QCOMPARE(state.Settings.PicTail, storedTail);
        QCOMPARE(state.Settings.AutoCorrect, autoCorrect);

        // The next opening shows the stored values, a pen of 0 at the slider's minimum.
        Shown shown;
        QVERIFY(OpenAndAccept(state, *dialog, &shown));
        QCOMPARE(shown.sliders[7], std::max(storedPen, 1));
        QCOMPARE(shown.values[7], QString::number(std::max(storedPen, 1)));
        QCOMPARE(shown.values[6], QString::number(storedTail));
        QCOMPARE(shown.autoCorrect, autoCorrect);
        // OK stores the slider's 1, which the correction lowers to 0 again.
        QCOMPARE(state.Settings.PicPenWidth, storedPen);
    }

    void listItemsMapToAlgorithmCodes_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("code");
        QTest::newRow("Hunt Algorithm") << 0 << int(pelorin::algHunt);
        QTest::newRow("Recursive Backtracking (DFS)") << 1 << int(pelorin::algBacktracking);
        QTest::newRow("Prim's Algorithm (BFS)") << 2 << int(pelorin::algPrim);
        QTest::newRow("Wilson's") << 3 << int(pelorin::algWilson);
        QTest::newRow("Aldous-Broder") << 4 << int(pelorin::algAldousBroder);
        QTest::newRow("Kruskal's") << 5 << int(pelorin::algKruskal);
        QTest::newRow("Eller's") << 6 << int(pelorin::algEller);
        QTest::newRow("growing tree") << 7 << int(pelorin::algGrowingTree);
        QTest::newRow("binary tree") << 8 << int(pelorin::algBinaryTree);
        QTest::newRow("sidewinder") << 9 << int(pelorin::algSidewinder);
        QTest::newRow("division") << 10 << int(pelorin::algDivision);
    }
    void listItemsMapToAlgorithmCodes() {
        QFETCH(int, item);
        QFETCH(int, code);
        QCOMPARE(int(AlgorithmOfItem(item)), code);
        QCOMPARE(ItemOfAlgorithm(pelorin::AlgorithmCode(code)), item);

        // Choosing the item stores its code; the code selects the item again.
        QVERIFY(OpenAndAccept(state, *dialog, nullptr, [&](TPelorinOpts& d) { d.MazeAlgorithm->setCurrentIndex(item); }));
        QCOMPARE(int(state.Settings.Algorithm), code);
        Shown shown;
        QVERIFY(OpenAndAccept(state, *dialog, &shown));
        QCOMPARE(shown.algorithm, AlgorithmTexts[item]);
        QCOMPARE(int(state.Settings.Algorithm), code);
    }

    void generatorsThatCannotGrowTheShapeCannotBeChosen() {
        // On a mask: every generator but the rectangle's binary tree, sidewinder and
        // division; on the rectangle, opened again, all of them.
        const QList<bool> onMask{true, true, true, true, true, true, true, true, false, false, false};
        for (const auto& [shape, expected] :
             {std::pair{pelorin::ShapeKind::Mask, onMask}, std::pair{pelorin::ShapeKind::Rectangle, QList<bool>(11, true)}}) {
            state.Settings.Shape.Kind = shape;
            QList<bool> enabled;
            WhenShown<TPelorinOpts>([&](TPelorinOpts& d) {
                enabled = EnabledItems(d);
                d.reject();
            });
            QVERIFY(!RunOptionsCommand(state, *dialog));
            QCOMPARE(enabled, expected);
        }
    }

    void reopeningNeverListsAnAlgorithmTwice() {
        Shown shown;
        for (int i = 0; i < 4; ++i) {
            if (i % 2 == 0) {
                QVERIFY(OpenAndAccept(state, *dialog, &shown));
            } else {
                WhenShown<TPelorinOpts>([&](TPelorinOpts& d) {
                    shown = Read(d);
                    d.reject();
                });
                QVERIFY(!RunOptionsCommand(state, *dialog));
            }
            QCOMPARE(shown.items, AlgorithmTexts);
        }
    }

    void accessKeysFocusTheirControls() {
        WhenShown<TPelorinOpts>([](TPelorinOpts& d) {
            // Access keys reach only the active window: wait until the dialog is, however
            // slowly the machine runs.
            d.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            const QList<std::pair<Qt::Key, QWidget*>> keys{
                {Qt::Key_R, d.HSet},        {Qt::Key_W, d.WISet},
                {Qt::Key_P, d.PicPenWidthSet}, {Qt::Key_Z, d.MazeAlgorithm}, {Qt::Key_C, d.WSet}};
            for (const auto& [key, target] : keys) {
                QTest::keyClick(&d, key, Qt::AltModifier);
                QTRY_COMPARE(QApplication::focusWidget(), target);
            }
            d.reject();
        });
        RunOptionsCommand(state, *dialog);
    }
};

QTEST_MAIN(OptionsDialogTest)
#include "options_dialog_test.moc"
