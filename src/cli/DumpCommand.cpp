#include "DumpCommand.h"

#include <cstdio>

#include <QJsonDocument>

#include "DumpJson.h"
#include "RecordedPass.h"

namespace pelorin::cli {

namespace {

// The pass releases its path; growing the same maze number again gives the same one.
SolutionList RegrowPath(const PelorinState& state) {
    RandomSource rng;
    rng.SetState(std::uint32_t(state.MazeNumber));
    AAWallExists walls(std::size_t(state.H), std::vector<WallCell>(std::size_t(state.W)));
    SolutionList path;
    GenerateMaze(rng, walls, path, state.Algorithm);
    return path;
}

}  // namespace

int RunDump(PelorinState& state, bool withOps) {
    const std::vector<CanvasOp> ops = RunRecordedPass(state);
    const std::int32_t next = state.Random->SignedState();
    const SolutionList path = RegrowPath(state);
    const QByteArray json = QJsonDocument(DumpObject({state, path, ops, next}, withOps)).toJson(QJsonDocument::Compact);
    std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
    std::fputc('\n', stdout);
    return 0;
}

}  // namespace pelorin::cli
