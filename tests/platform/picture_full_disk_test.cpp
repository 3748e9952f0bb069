// A picture file that meets a full disk: the failure names the system's cause in every
// format, and the folder is left as it was, an earlier file of the name included.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "PictureWriter.h"
#include "SmallFilesystem.h"

using namespace pelorin;
using namespace pelorin::test;

namespace {

class FullDisk : public ::testing::TestWithParam<PictureFormat> {};

TEST_P(FullDisk, NamesTheCauseAndKeepsTheEarlierFile) {
    // 12 kB: the earlier file fits, the picture (letters at scale 10) does not, in any format.
    SmallFilesystem disk(12);
    if (disk.Path().isEmpty()) GTEST_SKIP() << "mounting a small filesystem needs root";
    const QString file = disk.FilePath(QStringLiteral("maze.") + PictureSuffix(GetParam()));
    {
        QFile earlier(file);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        ASSERT_EQ(earlier.write("earlier"), 7);
    }
    RandomSource random;
    PelorinState state(random);
    state.FormCreateWithMaze(1);
    state.Display.ShowLetters = true;

    EXPECT_EQ(SavePicture(state, 10, GetParam(), file), QStringLiteral("No space left on device"));

    EXPECT_EQ(QDir(disk.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QFileInfo(file).fileName()});
    QFile earlier(file);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("earlier"));
}

INSTANTIATE_TEST_SUITE_P(Formats, FullDisk,
                         ::testing::Values(PictureFormat::Png, PictureFormat::Svg, PictureFormat::Pdf),
                         [](const auto& info) { return PictureSuffix(info.param).toStdString(); });

}  // namespace
