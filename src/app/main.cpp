#include <QApplication>

#include "AppTitle.h"
#include "PelorinForm.h"
#include "PelorinOptions.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));

    TPelorinForm form;  // created first: the main window, whose closing ends the program
    PelorinForm = &form;
    TPelorinOpts options;  // created hidden and reused by every opening
    PelorinOpts = &options;

    form.showMaximized();
    return app.exec();
}
