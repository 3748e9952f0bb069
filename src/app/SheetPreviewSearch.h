#pragma once
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include <QImage>
#include <QObject>
#include <QString>

#include "Worksheet.h"

// What the worksheet dialog previews: the first puzzle page and the first answer page.
struct SheetPreviews {
    QImage puzzle;
    QImage answer;    // null without answer pages
    QString problem;  // why the book cannot be made; empty when it can
    bool stopped = false;
};

// Paints the previews of a book off the interface thread: finding mazes that meet the
// bounds may try up to MaxMazeSearch numbers. The book has a copy of the choices and
// random sources of its own, so nothing of the window changes. At most one search runs at
// a time: a new one stops the one running and begins only once it has ended, and the
// results of a search superseded or dropped are never reported.
class TSheetPreviewSearch : public QObject {
    Q_OBJECT
public:
    // Pages are painted as large as `bounds` allows.
    explicit TSheetPreviewSearch(QSize bounds, QObject* parent = nullptr);
    // Stops a search still running and waits for it.
    ~TSheetPreviewSearch() override;

    // Paints the previews of `sheet`, after stopping the search running.
    void Start(pelorin::Worksheet sheet);
    // Stops the search; it reports Finished with `stopped` set.
    void Stop();
    // Stops the search and never reports it.
    void Drop();

    bool Running() const { return worker_.joinable(); }
    // How many searches have begun (each ran or is running on its own thread).
    int Started() const { return started_; }

signals:
    void Finished(const SheetPreviews& previews);

private:
    void Launch();
    void Ended(const SheetPreviews& previews);

    QSize bounds_;
    std::optional<pelorin::Worksheet> next_;  // asked for while another still ran
    std::shared_ptr<std::atomic<bool>> stop_;
    bool report_ = true;
    int started_ = 0;
    std::jthread worker_;
};
