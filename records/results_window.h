// SPDX-License-Identifier: GPL-3.0-or-later
// The results window: shows the score of a graded test and the honor roll,
// prints the result, and hands Continue back to the test runner, which
// stores the result and runs the redo of missed problems.
#pragma once

#include "core/window_set.h"
#include "platform/data_file.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class AppContext;
class Panel3D;
class QCheckBox;
class QFont;
class QImage;
class QLabel;
class QListWidget;
class QTextDocument;
struct PassScore;

namespace records {
struct TestSession;
}

class NUMREG7 : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::NUMREG7;
    static constexpr int kWidth = 8145;
    static constexpr int kHeight = 4290;

    explicit NUMREG7(AppContext& ctx);
    ~NUMREG7() override;

    // The run these results are of: its student is shown at once, and Print
    // prints it as it then stands. Continue calls `onContinue`, the runner's
    // way on (store the result, redo, back to the testing menu); a window
    // shown without a run just goes back to the testing menu.
    void showSession(std::shared_ptr<const records::TestSession> session,
                     std::function<void()> onContinue);
    // The score of a graded pass: percentages, counts, the redo offer, and
    // the banner and smiling face of a pass to be congratulated.
    void showScore(const PassScore& score);
    // The time the test allowed, and the time taken so far.
    void showTimeAllowed(const QString& text);
    void showTimeTaken(const QString& text);

    // The honor roll as it was read when the window loaded, and as it stands
    // now: with the lines added since, or emptied by Clear Honor Roll.
    const QStringList& loadedHonorRoll() const { return loadedRoll_; }
    const QStringList& honorRoll() const { return roll_; }
    // A line on the honor roll, e.g. "Mary 95%".
    void addToHonorRoll(const QString& line);

    // Whether the student asked to redo the incorrect problems.
    bool redoChosen() const;
    // Puts the window away after Continue: the banner and face go with it.
    void putAway();

    // How long Continue waits for the folder's lock before it asks.
    int lockWaitMs = datafile::kLockWaitMs;

private:
    void buildScore(const QFont& font);
    void buildTimes(const QFont& font);
    void buildCongratulations();
    void buildHonorRoll(const QFont& font);
    void buildButtons();
    void fitCaptions();
    void loadHonorRoll();

    void continueOn();
    void print();
    // With no printer set up: offers to save the page as a PDF file.
    void offerPdf(const QImage& image, QTextDocument& text);
    void clearHonorRoll();

    AppContext& ctx_;
    std::shared_ptr<const records::TestSession> session_;
    std::function<void()> onContinue_;
    QStringList loadedRoll_;  // the honor roll as read at load
    QStringList roll_;        // the honor roll as shown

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
};
