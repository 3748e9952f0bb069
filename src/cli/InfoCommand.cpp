#include "InfoCommand.h"

#include <string>
#include <string_view>

#include <QString>

#include "MazeStatistics.h"
#include "OutputFile.h"
#include "PrintableText.h"

namespace pelorin::cli {

int RunInfo(PelorinState& state, bool withStatistics) {
    const GeneratedMaze& maze = state.GrowPass();
    state.UpdateCaption();
    // The caption holds the message, which may hold line breaks: escaped, it stays one line.
    const QString caption = QString::fromLatin1(state.Caption.data(), qsizetype(state.Caption.size()));
    std::string text = "caption: " + EscapeControls(caption).toStdString() +
                             "\nmaze_number: " + std::to_string(state.MazeNumber) +
                             "\nsolution_length: " + std::to_string(maze.SolutionLength) +
                             "\nnext_maze_number: " + std::to_string(maze.NextMazeNumber()) + "\n";
    // After the lines above, which stay as they were.
    if (withStatistics)
        for (const StatisticText& line : StatisticTexts(StatisticsOf(maze)))
            if (std::string_view(line.key) != "solution_length") text += std::string(line.key) + ": " + line.value + "\n";
    WriteToStandardOutput(QByteArray::fromStdString(text));
    return 0;
}

}  // namespace pelorin::cli
