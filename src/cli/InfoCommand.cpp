#include "InfoCommand.h"

#include <string>

#include <QString>

#include "OutputFile.h"
#include "PrintableText.h"

namespace pelorin::cli {

int RunInfo(PelorinState& state) {
    const GeneratedMaze& maze = state.GrowPass();
    state.UpdateCaption();
    // The caption holds the message, which may hold line breaks: escaped, it stays one line.
    const QString caption = QString::fromLatin1(state.Caption.data(), qsizetype(state.Caption.size()));
    const std::string text = "caption: " + EscapeControls(caption).toStdString() +
                             "\nmaze_number: " + std::to_string(state.MazeNumber) +
                             "\nsolution_length: " + std::to_string(maze.SolutionLength) +
                             "\nnext_maze_number: " + std::to_string(maze.NextMazeNumber()) + "\n";
    WriteToStandardOutput(QByteArray::fromStdString(text));
    return 0;
}

}  // namespace pelorin::cli
