#include "shell/program.h"

#include "records/student_results_window.h"
#include "shell/app_context.h"
#include "sound/default_sounds_window.h"
#include "sound/sound_list_editor.h"
#include "testing/test_editor_window.h"
#include "testing/test_type_chooser.h"

void installProgramWindows(AppContext& ctx) {
    ctx.windows.setFactory(WindowId::Form2, [&ctx] { return new Form2(ctx); });
    ctx.windows.setFactory(WindowId::Form7, [&ctx] { return new Form7(ctx); });
    ctx.windows.setFactory(WindowId::Form4, [&ctx] { return new Form4(ctx); });
    ctx.windows.setFactory(WindowId::Form9, [&ctx] { return new Form9(ctx); });
    ctx.windows.setFactory(WindowId::Form5, [&ctx] { return new Form5(ctx); });
}

void startProgram(AppContext& ctx) {
    ctx.windows.show(WindowId::Form3);
}
