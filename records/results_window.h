// SPDX-License-Identifier: GPL-3.0-or-later
// The results window: the score of a graded test, the honor roll and its
// file, the storing of the student's result, the redo of missed problems and
// a printout of the window.
#pragma once

#include "core/window_set.h"
#include "platform/data_file.h"
#include "records/results_page.h"

#include <QWidget>
#include <functional>

class AppContext;
class Panel3D;
class QCheckBox;
class QImage;
class QLabel;
class QListWidget;
class QTextDocument;
struct PassScore;

class NUMREG7 : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::NUMREG7;
    static constexpr int kWidth = 8145;
    static constexpr int kHeight = 4290;

    // What the redo needs from the test runner, which owns the clock and the
    // pass: starting the clock from now, and one pass over the problems the
    // graded pass left for the redo.
    struct RedoHooks {
        std::function<void()> startClock;
        std::function<void()> runPass;
    };

    NUMREG7(AppContext& ctx, RedoHooks hooks);

    // The student whose result this is; empty for an error file's run.
    void setStudentName(const QString& name);
    QString studentName() const;
    // The score of a graded pass: percentages, counts, the redo offer, and
    // the banner and smiling face of a pass to be congratulated.
    void showScore(const PassScore& score);
    // The time the test allowed, and the time taken so far.
    void showTimeAllowed(const QString& text);
    void showTimeTaken(const QString& text);
    // A line on the honor roll, e.g. "Mary 95%".
    void addToHonorRoll(const QString& line);
    QStringList honorRoll() const;
    // The problems missed in the graded pass with the answers given, for the
    // printed page: cleared when a test starts, one added per miss.
    void clearMissedAnswers();
    void addMissedAnswer(const records::MissedAnswer& missed);
    // What the printed page says under the window's image.
    records::ResultsPage resultsPage() const;

    // How long Continue waits for the folder's lock before it asks.
    int lockWaitMs = datafile::kLockWaitMs;

    // The controls, under their own names, for the tests and the screenshot
    // tool; the rest of the program goes through the functions above.
    Panel3D* Label18 = nullptr;  // student's name
    Panel3D* Label1 = nullptr;   // percent correct
    Panel3D* Label2 = nullptr;   // percent incorrect
    Panel3D* Label3 = nullptr;
    Panel3D* label4 = nullptr;
    Panel3D* Label5 = nullptr;
    Panel3D* Label6 = nullptr;
    Panel3D* Label7 = nullptr;
    Panel3D* Label8 = nullptr;   // problems
    Panel3D* Label9 = nullptr;   // correct
    Panel3D* Label10 = nullptr;  // incorrect
    Panel3D* Label11 = nullptr;  // finished
    Panel3D* Label12 = nullptr;  // not finished
    Panel3D* Label14 = nullptr;
    Panel3D* Label15 = nullptr;  // time allowed
    Panel3D* Label16 = nullptr;
    Panel3D* Label17 = nullptr;  // time taken
    Panel3D* Label13 = nullptr;  // "CONGRATULATIONS"
    QLabel* Image1 = nullptr;    // smiling face
    Panel3D* Label19 = nullptr;  // "Honor Roll"
    Panel3D* Panel3d1 = nullptr;
    QListWidget* List1 = nullptr;  // the honor roll
    Panel3D* Command3 = nullptr;   // "Clear Honor Roll"
    Panel3D* Command2 = nullptr;   // "Print"
    Panel3D* Command1 = nullptr;   // "Continue"
    QCheckBox* Check1 = nullptr;   // "Redo incorrect problems"

private:
    void continueOn();
    void print();
    // With no printer set up: offers to save the page as a PDF file.
    void offerPdf(const QImage& image, QTextDocument& text);
    void clearHonorRoll();
    void runRedoPass();

    AppContext& ctx_;
    RedoHooks hooks_;
    QStringList loadedRoll_;  // the honor roll as read at load
    std::vector<records::MissedAnswer> missedAnswers_;
    QDateTime scoredAt_;
};
