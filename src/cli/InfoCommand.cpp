#include "InfoCommand.h"

#include <cstdio>

#include <QString>

namespace pelorin::cli {

int RunInfo(PelorinState& state) {
    const GeneratedMaze& maze = state.GrowPass();
    state.UpdateCaption();
    const QByteArray caption = QString::fromLatin1(state.Caption.data(), qsizetype(state.Caption.size())).toUtf8();
    std::printf("caption: %s\nmaze_number: %d\nsolution_length: %d\nnext_maze_number: %d\n", caption.constData(),
                int(state.MazeNumber), int(maze.SolutionLength), int(maze.NextMazeNumber()));
    return 0;
}

}  // namespace pelorin::cli
