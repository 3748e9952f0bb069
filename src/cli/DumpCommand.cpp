#include "DumpCommand.h"

#include <QJsonDocument>

#include "DumpJson.h"
#include "OutputFile.h"
#include "RecordedPass.h"

namespace pelorin::cli {

int RunDump(PelorinState& state, bool withOps, bool withGrid, bool withStatistics) {
    const GeneratedMaze& maze = state.GrowPass();
    state.UpdateCaption();
    const std::vector<CanvasOp> ops = withOps ? RecordLayers(state) : std::vector<CanvasOp>();
    WriteToStandardOutput(
        QJsonDocument(DumpObject(state, maze, withOps ? &ops : nullptr, withGrid, withStatistics)).toJson(QJsonDocument::Compact) + '\n');
    return 0;
}

}  // namespace pelorin::cli
