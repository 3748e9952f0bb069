#include "DumpCommand.h"

#include <cstdio>

#include <QJsonDocument>

#include "DumpJson.h"
#include "RecordedPass.h"

namespace pelorin::cli {

int RunDump(PelorinState& state, bool withOps) {
    const GeneratedMaze& maze = state.GrowPass();
    state.UpdateCaption();
    const std::vector<CanvasOp> ops = withOps ? RecordLayers(state) : std::vector<CanvasOp>();
    const QByteArray json = QJsonDocument(DumpObject(state, maze, withOps ? &ops : nullptr)).toJson(QJsonDocument::Compact);
    std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
    std::fputc('\n', stdout);
    return 0;
}

}  // namespace pelorin::cli
