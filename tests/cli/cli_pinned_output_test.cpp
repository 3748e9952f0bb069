// The tool's outputs pinned for a table of mazes and settings: the info lines, the dump
// with and without the drawing operations, and the pixels of the rendered PNG. A change
// anywhere between the maze number and the drawing surface that alters what a user gets
// shows here. Hashes are the first 16 hex digits of SHA-256 (of the PNG: of its decoded
// RGB pixels, rows top to bottom, so that the compression level may change).
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QImage>
#include <QTemporaryDir>

#include "CliRun.h"

using namespace pelorin::test;

namespace {

struct Pinned {
    QStringList args;
    int solutionLength;
    int nextMazeNumber;
    const char* info;
    const char* dump;
    const char* dumpOps;
    const char* pngPixels;
};
void PrintTo(const Pinned& p, std::ostream* os) { *os << p.args.join(QLatin1Char(' ')).toStdString(); }

QByteArray Sha(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16);
}

QByteArray PixelSha(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QByteArray bytes;
    for (int y = 0; y < rgb.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), qsizetype(rgb.width()) * 3);
    return Sha(bytes);
}

class PinnedOutput : public ::testing::TestWithParam<Pinned> {};

TEST_P(PinnedOutput, InfoDumpAndPictureStayTheSame) {
    const Pinned& p = GetParam();
    const CliResult info = RunCli(QStringList{QStringLiteral("info")} + p.args);
    ASSERT_EQ(info.exitCode, 0) << info.err.constData();
    EXPECT_EQ(info.Fields()[QStringLiteral("solution_length")].toInt(), p.solutionLength);
    EXPECT_EQ(info.Fields()[QStringLiteral("next_maze_number")].toInt(), p.nextMazeNumber);
    EXPECT_EQ(Sha(info.out), p.info) << info.out.constData();

    const CliResult dump = RunCli(QStringList{QStringLiteral("dump")} + p.args);
    ASSERT_EQ(dump.exitCode, 0) << dump.err.constData();
    EXPECT_EQ(Sha(dump.out), p.dump);
    const CliResult ops = RunCli(QStringList{QStringLiteral("dump"), QStringLiteral("--ops")} + p.args);
    ASSERT_EQ(ops.exitCode, 0) << ops.err.constData();
    EXPECT_EQ(Sha(ops.out), p.dumpOps);

    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("maze.png"));
    const CliResult render = RunCli(QStringList{QStringLiteral("render")} + p.args + QStringList{png});
    ASSERT_EQ(render.exitCode, 0) << render.err.constData();
    EXPECT_EQ(PixelSha(QImage(png)), p.pngPixels);
}

const Pinned kPinned[] = {
    {{"--maze", "42"},
     67, 946729421, "d74a2b001c548550", "4bde857fcbf035d0", "125d9a432bca9969", "27f0ad56db6991ad"},
    {{"--maze", "-17", "--letters", "--show-message", "--message", "HELLO", "--highlight", "--solution", "--zoom", "3"},
     93, 1332869538, "ebc87405af2a6e65", "62b195efeeb3f029", "14774ddf907b584d", "b7edd02830c770de"},
    {{"--maze", "815", "--box", "--columns", "10", "--rows", "7", "--cell-width", "20", "--cell-height", "30", "--tail", "5", "--pen-width", "4", "--algorithm", "prim", "--letters"},
     22, 333562185, "8fdbecea4a1b3d46", "8a7980d9d566e981", "b8bf7cb357b71ac0", "fb93c69f85ef68f5"},
    {{"--maze", "0x7fffffff", "--algorithm", "backtracking", "--columns", "100", "--rows", "100", "--letters", "--show-message", "--message", "the quick brown fox", "--solution"},
     2769, 948756347, "b8774bab2427aa45", "216c093ef9180074", "5ec947f00a715f99", "21c3d56e07384a62"},
    {{"--maze", "1", "--columns", "3", "--rows", "2", "--letters", "--show-message", "--message", "A", "--highlight"},
     4, -1211254405, "5b8d674b11d69f0e", "18161f75e214fa38", "cbf6131cd7764284", "d6e651406619f7db"},
    {{"--maze", "17", "--no-auto-correct", "--pen-width", "30", "--tail", "20", "--box", "--offset-x", "-50", "--offset-y", "30", "--zoom", "2"},
     61, 293494581, "94e621300edb2b8f", "1716cb0dd8886629", "36975b1dbc984ea9", "971b58c109575cc3"},
    {{"--maze", "$FFFFFFFF", "--columns", "1", "--rows", "1", "--letters", "--solution", "--box"},
     1, 866343917, "f40f6826d1a35402", "4b7b0f38752ff973", "c1bbb7b668fac2eb", "557f4f58fe9bcd11"},
    {{"--maze", "-2147483648", "--columns", "7", "--rows", "31", "--cell-width", "5", "--cell-height", "3", "--left-border", "0", "--top-border", "100", "--letters", "--show-message", "--message", "  x ", "--highlight", "--solution"},
     75, -1348788950, "ea11da92b3a81af2", "b46168cb5d415cb9", "beabffc6710e3297", "9352bad77c69b40f"},
    {{"--maze", "123456789", "--algorithm", "prim", "--columns", "60", "--rows", "45", "--letters", "--highlight", "--solution", "--message", "NOTSHOWN"},
     112, 1728800975, "1f51ea417b1b418c", "535db3615572f700", "d4935a055a607965", "68f97669a436f86b"},
    {{"--maze", "2024", "--box", "--letters", "--show-message", "--message", "Pelorin maze message longer than the path of this little maze", "--highlight", "--solution", "--columns", "4", "--rows", "4"},
     9, 794583253, "540bfc42d002ce78", "0588c0ae2d080550", "ce9d53ef40d90dc4", "b925382ba10ffd91"},
    {{"--maze", "815", "--letters", "--show-message", "--message", "caf\u00e9", "--highlight", "--solution", "--zoom", "2"},
     99, -1949837263, "7ddf8371f05cb45d", "da9d76ba4db0a03a", "0794f8dee326c891", "e9a1eecdb8e5f802"}};

INSTANTIATE_TEST_SUITE_P(Mazes, PinnedOutput, ::testing::ValuesIn(kPinned));

}  // namespace
