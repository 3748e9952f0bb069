#include <QApplication>

#include "AppTitle.h"
#include "PelorinForm.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));

    TPelorinForm form;  // created first: the main window, whose closing ends the program
    PelorinForm = &form;
    // The options dialog is created here, hidden.

    form.showMaximized();
    return app.exec();
}
