// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/program.h"

#include "core/app_context.h"
#include "factpractice/certificate_window.h"
#include "factpractice/fact_practice_window.h"
#include "factpractice/fact_summary_window.h"
#include "practice/flash_card_window.h"
#include "practice/multiplication_table_window.h"
#include "practice/practice_menu.h"
#include "progress/class_view_window.h"
#include "progress/progress_window.h"
#include "records/results_window.h"
#include "records/student_results_window.h"
#include "settings/limits_window.h"
#include "settings/preferences_window.h"
#include "shell/help_window.h"
#include "shell/main_menu_window.h"
#include "shell/splash_window.h"
#include "sound/default_sounds_window.h"
#include "sound/sound_list_editor.h"
#include "testing/test_editor_window.h"
#include "testing/test_type_chooser.h"
#include "testing/testing_menu.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

namespace {

// Waits for the first window to be drawn, then sets the icon.
class IconOnceDrawn : public QObject {
public:
    using QObject::QObject;

protected:
    // Installed on the application, so it sees events for all widgets before they are delivered.
    // Paints of child controls don't count, only those of a top-level window. It returns false in
    // every case, so the paint itself still reaches the window.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            // Removed at the first match, so later paints cannot queue the icon a second time.
            QCoreApplication::instance()->removeEventFilter(this);
            // The filter runs before the window has painted, so loading the icon here would hold
            // up that very drawing. A zero timer puts it off until control is back in the event
            // loop.
            QTimer::singleShot(0, this, [this] {
                QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/numerola.png")));
                deleteLater();
            });
        }
        return false;
    }
};

}  // namespace

// Only registers how to create the windows; none is built here. The factories keep a reference to
// ctx, so ctx must outlive them.
void installProgramWindows(AppContext& ctx) {
    ctx.windows.setFactory(WindowId::Form3, [&ctx] { return new Form3(ctx); });
    ctx.windows.setFactory(WindowId::MENUFORM, [&ctx] { return new MENUFORM(ctx); });
    // Besides setting the help window's factory, this puts the F1 filter on the application at
    // once, so the QApplication must already exist.
    installHelpWindow(ctx);
    ctx.windows.setFactory(WindowId::Form1, [&ctx] { return new Form1(ctx); });
    ctx.windows.setFactory(WindowId::MENURUN, [&ctx] { return new MENURUN(ctx); });
    ctx.windows.setFactory(WindowId::FORM6, [&ctx] { return new FORM6(ctx); });
    ctx.windows.setFactory(WindowId::FactPractice, [&ctx] { return new FactPracticeWindow(ctx); });
    ctx.windows.setFactory(WindowId::FactSummary, [&ctx] { return new FactSummaryWindow(ctx); });
    ctx.windows.setFactory(WindowId::FactCertificate,
                           [&ctx] { return new CertificateWindow(ctx); });
    ctx.windows.setFactory(WindowId::Form2, [&ctx] { return new Form2(ctx); });
    ctx.windows.setFactory(WindowId::Progress, [&ctx] { return new ProgressWindow(ctx); });
    ctx.windows.setFactory(WindowId::ClassView, [&ctx] { return new ClassViewWindow(ctx); });
    ctx.windows.setFactory(WindowId::LIMITSFORM, [&ctx] { return new LIMITSFORM(ctx); });
    ctx.windows.setFactory(WindowId::PREFMENU, [&ctx] { return new PREFMENU(ctx); });
    ctx.windows.setFactory(WindowId::Form7, [&ctx] { return new Form7(ctx); });
    ctx.windows.setFactory(WindowId::Form4, [&ctx] { return new Form4(ctx); });
    ctx.windows.setFactory(WindowId::TESTMENU, [&ctx] { return new TESTMENU(ctx); });
    ctx.windows.setFactory(WindowId::NUMREG7, [&ctx] { return new NUMREG7(ctx); });
    ctx.windows.setFactory(WindowId::Form9, [&ctx] { return new Form9(ctx); });
    ctx.windows.setFactory(WindowId::Form5, [&ctx] { return new Form5(ctx); });
}

// Needs installProgramWindows() to have run, since the splash comes from its factory. Its
// constructor sets the starting state and plays the welcome before it appears; Continue then leads
// to the main menu.
void startProgram(AppContext& ctx) {
    ctx.windows.show(WindowId::Form3);
}

void putProgramIconOnceDrawn() {
    QCoreApplication* app = QCoreApplication::instance();
    // The application is the parent, so the filter is still freed if no window is ever drawn;
    // otherwise it deletes itself once the icon is set.
    app->installEventFilter(new IconOnceDrawn(app));
}
