// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/student_progress_view.h"

#include "core/app_context.h"

#include <QWidget>

// Loads the progress window and passes it the results path, or does nothing when the cast gives
// null.
void ShowStudentProgress(AppContext& ctx, const QString& resultsPath) {
    if (auto* view = dynamic_cast<StudentProgressView*>(ctx.windows.loadObject(WindowId::Progress)))
        view->showStudent(resultsPath);
}
