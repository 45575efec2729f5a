#include "shell/program.h"

#include "records/results_window.h"
#include "records/student_results_window.h"
#include "shell/app_context.h"
#include "sound/default_sounds_window.h"
#include "sound/sound_list_editor.h"
#include "testing/test_runner.h"
#include "testing/test_timer.h"
#include "testing/testing_menu.h"

void installProgramWindows(AppContext& ctx) {
    ctx.windows.setFactory(WindowId::Form2, [&ctx] { return new Form2(ctx); });
    ctx.windows.setFactory(WindowId::Form7, [&ctx] { return new Form7(ctx); });
    ctx.windows.setFactory(WindowId::Form4, [&ctx] { return new Form4(ctx); });
    ctx.windows.setFactory(WindowId::TESTMENU, [&ctx] { return new TESTMENU(ctx); });
    ctx.windows.setFactory(WindowId::NUMREG7, [&ctx] {
        return new NUMREG7(ctx, {[&ctx] { StartTestClock(ctx); }, [&ctx] { RunTestPass(ctx); }});
    });
}

void startProgram(AppContext& ctx) {
    ctx.windows.show(WindowId::Form3);
}
