#pragma once
// Answers the worksheet commands' file questions without a person and records what they showed.
#include <QStringList>

#include "FilePrompts.h"

class TFakeFilePrompts : public TFilePrompts {
public:
    QString saveName;  // empty: the save dialog is cancelled
    QString openName;  // empty: the open dialog is cancelled
    int saveDialogs = 0;
    QStringList suggested;  // where each save dialog opened (folder and name)
    QStringList openedIn;   // the folder each open dialog opened in
    QStringList messages;

    QString AskSaveFileName(QWidget*, const QString&, const QString& offered, const QString&, const QString&) override {
        ++saveDialogs;
        suggested << offered;
        return saveName;
    }
    QString AskOpenFileName(QWidget*, const QString&, const QString& folder, const QString&) override {
        openedIn << folder;
        return openName;
    }
    void ShowMessage(QWidget*, const QString& text) override { messages << text; }
};
