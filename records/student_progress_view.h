// SPDX-License-Identifier: GPL-3.0-or-later
// What the progress window offers to the windows below it: showing one
// student's progress. The window itself lives in a higher layer; the
// student results viewer and the class view reach it through this.
#pragma once

#include <QString>

class AppContext;

class StudentProgressView {
public:
    virtual ~StudentProgressView() = default;
    // Fills the window for the student whose results file is `resultsPath`
    // (the answer log beside it is read too) and shows it.
    virtual void showStudent(const QString& resultsPath) = 0;
};

// Opens the progress window for a student; nothing when the program has no
// progress window built in.
void ShowStudentProgress(AppContext& ctx, const QString& resultsPath);
