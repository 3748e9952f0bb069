#pragma once
#include <QString>
#include <QStringList>

#include "CellGeometry.h"
#include "FormFixture.h"
#include "GeneratedMaze.h"

// The window on maze #4 of 5 x 4 cells (hunt algorithm), as the engine grows it:
//
//   +--+--+--+--+--+     open sides, entrance and exit included:
//                  |       3 2 3 2 2
//   +  +--+  +--+  +       2 1 2 2 1
//   |     |     |  |       2 2 2 2 2
//   +--+--+--+  +--+       2 1 2 2 3
//   |        |     |
//   +  +--+  +--+  +     the way out: (0,0) (1,0) (2,0) (2,1) (3,1) (3,2) (4,2) (4,3)
//   |     |
//   +--+--+--+--+--+
struct SolveFixture : FormFixture {
    static constexpr std::int32_t kMaze = 4;

    SolveFixture() {
        state().Settings.W = 5;
        state().Settings.H = 4;
        state().Settings.Algorithm = pelorin::algHunt;
        state().ResizeGrids();
        state().MazeNumber = kMaze;
        form.RepaintMaze();
    }

    // The same maze grown by the engine itself, with the window's display options.
    pelorin::GeneratedMaze Engine() { return pelorin::Generate(state().Settings, state().Display, state().MazeNumber); }

    void TurnOn() { QTest::keyClick(&form, Qt::Key_F2); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(view(), key, modifiers); }
    pelorin::CellGeometry Geometry() { return pelorin::CellGeometry(state().Layers(), state().View.Zoom); }
    QPoint CellCentre(std::int32_t x, std::int32_t y) {
        const pelorin::CellGeometry g = Geometry();
        return {g.CentreX(x), g.CentreY(y)};
    }
    void Click(std::int32_t x, std::int32_t y) { QTest::mouseClick(view(), Qt::LeftButton, {}, CellCentre(x, y)); }

    const pelorin::MazeWalk& Walk() { return form.Solve().Walk(); }
    QString Marker() { return QStringLiteral("%1,%2").arg(Walk().Marker().X).arg(Walk().Marker().Y); }
    QString Trail() {
        QStringList cells;
        for (const pelorin::WalkCell& c : Walk().Trail()) cells << QStringLiteral("%1,%2").arg(c.X).arg(c.Y);
        return cells.join(QLatin1Char(' '));
    }
    QString LeftBehind() {
        QStringList cells;
        for (std::int32_t y = 0; y < Walk().Height(); ++y)
            for (std::int32_t x = 0; x < Walk().Width(); ++x)
                if (Walk().WasLeftBehind({x, y})) cells << QStringLiteral("%1,%2").arg(x).arg(y);
        return cells.join(QLatin1Char(' '));
    }
};
