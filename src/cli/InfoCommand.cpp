#include "InfoCommand.h"

#include <cstdio>

#include <QString>

#include "RecordedPass.h"

namespace pelorin::cli {

int RunInfo(PelorinState& state) {
    RunRecordedPass(state);
    const QByteArray caption = QString::fromLatin1(state.Caption.data(), qsizetype(state.Caption.size())).toUtf8();
    std::printf("caption: %s\nmaze_number: %d\nsolution_length: %d\nnext_maze_number: %d\n", caption.constData(),
                int(state.MazeNumber), int(state.SolutionLength), int(state.Random->SignedState()));
    return 0;
}

}  // namespace pelorin::cli
