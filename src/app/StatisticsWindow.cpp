#include "StatisticsWindow.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string_view>

#include "AccessibleText.h"
#include "CloseButton.h"
#include "DialogFit.h"
#include "Difficulty.h"

namespace {

// More depths than this are counted in ranges of equal width, so the table stays short.
constexpr int kMostDepthRows = 12;
constexpr int kLongestBar = 24;  // characters, for the most common depth
const QSize kWanted(440, 600);

MeasuredMaze Measure(const MazeToMeasure& maze) {
    MeasuredMaze measured;
    measured.mazeNumber = maze.mazeNumber;
    try {
        measured.statistics = pelorin::StatisticsOf(*maze.grid, maze.open);
    } catch (const std::exception& e) {
        measured.problem = QString::fromLocal8Bit(e.what());
    }
    return measured;
}

QString ValueOf(const std::vector<pelorin::StatisticText>& texts, std::string_view key) {
    for (const pelorin::StatisticText& text : texts)
        if (key == text.key) return QString::fromStdString(text.value);
    return {};
}

QTreeWidget* ReadOnlyList(const QStringList& columns, QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    list->setColumnCount(int(columns.size()));
    list->setHeaderLabels(columns);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->header()->setStretchLastSection(true);
    return list;
}

}  // namespace

TStatisticsWindow::TStatisticsWindow(QWidget* parent)
    : QDialog(parent),
      work_(*this, [](const std::shared_ptr<const MazeToMeasure>& maze) { return Measure(*maze); },
            [this](const MeasuredMaze& measured) { Show(measured); }) {
    setWindowTitle(tr("Maze Statistics"));
    Heading = new QLabel(tr("No maze has been drawn yet."), this);
    Heading->setWordWrap(true);
    Difficulty = new QLabel(this);
    QFont large = Difficulty->font();
    large.setPointSizeF(large.pointSizeF() * 1.4);
    large.setBold(true);
    Difficulty->setFont(large);
    Figures = ReadOnlyList({tr("Measure"), tr("Value")}, this);
    Depths = ReadOnlyList({tr("Depth"), tr("Dead ends"), QString()}, this);

    auto* figuresLabel = new QLabel(tr("&Figures:"), this);
    figuresLabel->setBuddy(Figures);
    auto* depthsLabel = new QLabel(tr("&Dead ends by depth:"), this);
    depthsLabel->setBuddy(Depths);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Heading);
    layout->addWidget(Difficulty);
    layout->addWidget(figuresLabel);
    layout->addWidget(Figures, 3);
    layout->addWidget(depthsLabel);
    layout->addWidget(Depths, 2);
    CloseButton = AddCloseButton(*this, *layout);

    SetAccessibleTexts({
        {Figures, tr("Figures"),
         tr("Each measure of the maze shown: its cells, solution path, dead ends, decision points, turns, the "
            "expected steps of a random walker and the difficulty")},
        {Depths, tr("Dead ends by depth"),
         tr("How many dead ends lead how many cells away from the solution path or a fork: depth, count, and a bar")},
    });
    FitDialogToScreen(*this, kWanted);
}

void TStatisticsWindow::Follow(const pelorin::GeneratedMaze& pass) {
    if (!pass.Grid) return;
    if (followed_ && followed_->mazeNumber == pass.MazeNumber && followed_->grid == pass.Grid &&
        followed_->open == pass.Open)
        return;
    followed_ = std::make_shared<const MazeToMeasure>(MazeToMeasure{pass.MazeNumber, pass.Grid, pass.Open});
    work_.Start(followed_);
}

void TStatisticsWindow::Show(const MeasuredMaze& measured) {
    Figures->clear();
    Depths->clear();
    if (!measured.problem.isEmpty()) {
        Heading->setText(tr("Maze #%1 could not be measured: %2").arg(measured.mazeNumber).arg(measured.problem));
        Difficulty->clear();
        return;
    }
    Heading->setText(tr("Maze #%1").arg(measured.mazeNumber));
    const std::vector<pelorin::StatisticText> texts = pelorin::StatisticTexts(measured.statistics);
    Difficulty->setText(tr("Difficulty %1 of %2   %3")
                            .arg(ValueOf(texts, "difficulty"), QString::number(pelorin::HighestDifficulty),
                                 ValueOf(texts, "difficulty_stars")));
    for (const pelorin::StatisticText& text : texts) {
        // The table's labels and its words of a value (a loop's yes or no) are marked for
        // translation in the engine; the other values (numbers, depths, stars) stay as written.
        const QString value = text.number ? QString::fromStdString(text.value)
                                          : QCoreApplication::translate("MazeStatistics", text.value.c_str());
        auto* item = new QTreeWidgetItem(Figures, {QCoreApplication::translate("MazeStatistics", text.label), value});
        item->setToolTip(1, value);  // the depths' list may be wider than the window
    }
    ShowDepths(measured.statistics.deadEndDepths);
}

// One row a depth, or a range of depths when there are many, with a bar as long as its
// share of the most common row.
void TStatisticsWindow::ShowDepths(const std::vector<std::int32_t>& deadEndDepths) {
    const int deepest = int(deadEndDepths.size());
    const int width = (deepest + kMostDepthRows - 1) / kMostDepthRows;
    struct Row {
        int from, to;
        std::int64_t count;
    };
    std::vector<Row> rows;
    std::int64_t largest = 0, all = 0;
    for (int from = 1; from <= deepest; from += width) {
        const int to = std::min(from + width - 1, deepest);
        Row row{from, to, 0};
        for (int depth = from; depth <= to; ++depth) row.count += deadEndDepths[std::size_t(depth - 1)];
        largest = std::max(largest, row.count);
        all += row.count;
        rows.push_back(row);
    }
    for (const Row& row : rows) {
        const int bar = row.count == 0 ? 0
                                       : std::max(1, int(std::lround(double(row.count) * kLongestBar / double(largest))));
        const QString depth = row.from == row.to ? QString::number(row.from)
                                                 : QStringLiteral("%1\u2013%2").arg(row.from).arg(row.to);
        auto* item = new QTreeWidgetItem(Depths, {depth, QString::number(row.count), QString(bar, QChar(0x2588))});
        item->setTextAlignment(1, Qt::AlignRight);
        item->setData(2, Qt::AccessibleTextRole,
                      tr("%1% of the dead ends").arg(std::lround(100.0 * double(row.count) / double(all))));
    }
}
