// SPDX-License-Identifier: GPL-3.0-or-later
// The record viewer: one row per stored result of a student, the test
// average, and the clearing of the student's results file.
#pragma once

#include "core/state.h"
#include "core/window_set.h"
#include "platform/data_file.h"

#include <QByteArray>
#include <QWidget>
#include <optional>
#include <vector>

class AppContext;
class Panel3D;
class QListWidget;

class Form2 : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Form2;
    static constexpr int kWidth = 5235;
    static constexpr int kHeight = 5760;

    explicit Form2(AppContext& ctx);

    // The testing menu's "Student Results": asks for a results file, lists
    // its records and shows the window; with no file or no record it goes
    // back to the testing menu and the window is unloaded. Leaves
    // TestFilePath holding the results file's path.
    void ShowStudentResults();

    // How long Clear list waits for the folder's lock before it asks.
    int lockWaitMs = datafile::kLockWaitMs;

private:
    // The results file the teacher picks: a typed name that matches a
    // student's file in all but letter case and trailing blanks and dots
    // opens that file. Nothing when the dialog is cancelled.
    std::optional<QString> chooseResultsFile();
    // The records of the file, or nothing (told) when there is none to show;
    // `bytes` gets what the file held.
    std::optional<std::vector<ResultRecord>> readRecords(const QString& path, QByteArray* bytes);
    void listRecords(const std::vector<ResultRecord>& records);
    // Asks, then takes the folder's lock (asking again while another copy of
    // the program holds it) and clears the file under it.
    void clearList();
    // Deletes the results file when it still holds what the list shows;
    // when results were stored since, lists them and deletes nothing.
    void clearShownFile(const QString& path);
    void continueToMenu();

    AppContext& ctx_;
    // The results file's bytes that the list shows; empty once cleared.
    QByteArray shownBytes_;

    Panel3D* Panel3d2 = nullptr;    // heading with the student's name
    Panel3D* SSPanel2 = nullptr;    // column headings
    Panel3D* Panel3d1 = nullptr;    // frame of the list
    QListWidget* List1 = nullptr;   // one row per record
    Panel3D* Panel3d3 = nullptr;    // the test average
    Panel3D* Command3d1 = nullptr;  // "Clear list"
    Panel3D* Command3d2 = nullptr;  // "Continue"
    // "Progress": the progress window for the student whose file is shown;
    // in the free space between "Clear list" and "Continue".
    Panel3D* ProgressButton = nullptr;
};
